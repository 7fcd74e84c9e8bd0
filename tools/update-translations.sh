#!/usr/bin/env bash
# Brings the game's catalogues (translations/*.ts) up to date with its sources: new texts come in unfinished for
# a translator, texts gone from the sources go. The game's texts are written in Russian, so its Russian catalogue
# holds only the plural forms of the texts that count something (-pluralonly).
#   tools/update-translations.sh            every catalogue
#   tools/update-translations.sh LANG...    the catalogues of these languages (en, ru, ...)
# tests/translations/catalogues.sh runs the same on a copy (CATALOGUES=folder) and fails on any change.
set -euo pipefail
cd "$(dirname "$0")/.."
catalogues=${CATALOGUES:-translations}

lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
# Every folder whose code shows or says a text; tests, tools and benchmarks show none to a player.
sources=(engine session formats controls dialogs ui)

# catalogue_options LANG: the options every run on that language's catalogue takes.
catalogue_options() {
  local options=(-locations none -no-obsolete -source-language ru -target-language "$1" -extensions cpp,h)
  [ "$1" = ru ] && options+=(-pluralonly)
  echo "${options[@]}"
}

languages=("$@")
if [ ${#languages[@]} -eq 0 ]; then
  for file in "$catalogues"/gemrow_*.ts; do
    name=${file##*/gemrow_}
    languages+=("${name%.ts}")
  done
fi
for language in "${languages[@]}"; do
  # shellcheck disable=SC2046 # the options are words without blanks
  "$lupdate" $(catalogue_options "$language") "${sources[@]}" -ts "$catalogues/gemrow_$language.ts"
done
