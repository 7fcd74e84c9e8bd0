#!/usr/bin/env bash
# Builds the Debian package twice in the player's build (cmake --build build --target package) from two copies
# of the sources that differ in everything a build must not depend on: the folder and its depth, the clock (the
# second a year behind, through faketime), the umask, the locale and the user's name. The two packages must be
# the same bytes; where they are not, diffoscope shows what differs. No compiler cache: each build compiles
# everything itself.
#   reproducible-package.sh SOURCE_DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in faketime diffoscope; do
  command -v "$tool" >/dev/null || fail "$tool is missing (tools/install-deps.sh developer installs it)"
done

# A copy as a clone of the sources holds: the last commit (whose time dates the sources) and the files of the
# working tree, changes not yet committed included, so that what is checked is what the folder holds. Sources
# without git are copied as they are, their build folders left out; the changelog dates them.
copy_sources() {
  local copy=$1 commit
  mkdir -p "$copy"
  if commit=$(git -C "$source" rev-parse --verify -q HEAD 2>/dev/null); then
    git clone -q --no-checkout "$source" "$copy"
    git -C "$copy" update-ref --no-deref HEAD "$commit"
    (cd "$source" && git ls-files -z --cached --others --exclude-standard)
  else
    (cd "$source" && find . -path './build*' -prune -o ! -type d -print0)
  fi | (cd "$source" && tar --null --files-from=- --ignore-failed-read -cf -) |
    tar -xf - --no-same-permissions --no-same-owner -C "$copy"
}

# build NAME FOLDER UMASK LOCALE USER [CLOCK...]: the copy in FOLDER, built and packed into $work/NAME.
build() {
  local name=$1 folder=$2 mask=$3 locale=$4 user=$5
  shift 5
  echo "== $name: $folder, umask $mask, $locale, user $user${1:+, ${*}}"
  (
    umask "$mask"
    copy_sources "$folder"
    cd "$folder"
    export LC_ALL=$locale LANG=$locale USER=$user LOGNAME=$user CCACHE_DISABLE=1
    unset SOURCE_DATE_EPOCH CMAKE_CXX_COMPILER_LAUNCHER
    "$@" cmake --preset player >"$work/$name.log" 2>&1 &&
      "$@" cmake --build build --target package >>"$work/$name.log" 2>&1
  ) || { tail -n 40 "$work/$name.log" || true; fail "the $name build failed"; }
  grep 'Sources dated' "$work/$name.log"
  mkdir "$work/$name"
  mv "$folder"/build/*.deb "$work/$name/"
}

build first "$work/a/gemrow" 022 C.UTF-8 gemrow
build second "$work/b/one/two/three/gemrow-copy" 002 POSIX someone faketime -f -365d
debs=("$work"/first/*.deb "$work"/second/*.deb)
[ ${#debs[@]} -eq 2 ] && [ -f "${debs[0]}" ] && [ -f "${debs[1]}" ] || fail "not one package from each build: ${debs[*]}"
sha256sum "${debs[@]}"
if ! cmp -s "${debs[@]}"; then
  # diffoscope exits 1 when it finds differences; what it prints is the story.
  timeout 600 diffoscope --no-progress "${debs[@]}" || true
  fail "the two builds' packages differ"
fi
echo "Both builds made the same package."
