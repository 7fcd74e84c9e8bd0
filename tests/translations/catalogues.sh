#!/usr/bin/env bash
# The game's catalogues against its sources: brought up to date on a copy as tools/update-translations.sh does it,
# each stays byte for byte as it is (no text new to it, none gone from the sources), and none holds an unfinished
# entry or an empty form.
# Usage: catalogues.sh <source folder>
set -euo pipefail
root=${1:?usage: $0 <source folder>}
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$root"/translations/gemrow_*.ts "$copy"/
if ! CATALOGUES="$copy" "$root/tools/update-translations.sh" >"$copy/lupdate.log" 2>&1; then
  cat "$copy/lupdate.log"
  exit 1
fi

status=0
for file in "$root"/translations/gemrow_*.ts; do
  name=${file##*/}
  if ! cmp -s "$file" "$copy/$name"; then
    echo "FAIL: $name is not up to date with the sources; tools/update-translations.sh changes it so:"
    diff -u "$file" "$copy/$name" | head -60
    status=1
  fi
  if grep -n -B3 'type="unfinished"\|type="vanished"\|type="obsolete"' "$file"; then
    echo "FAIL: $name holds the entries above unfinished"
    status=1
  fi
  if grep -n -B4 '<numerusform></numerusform>\|<numerusform/>\|<translation></translation>\|<translation/>' "$file"; then
    echo "FAIL: $name leaves the entries above empty"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "$(ls "$root"/translations/gemrow_*.ts | wc -l) catalogues up to date and complete"
exit "$status"
