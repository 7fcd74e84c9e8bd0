#!/usr/bin/env bash
# The build's program and sounds' module as Debian hardens its own: Debian's hardening-check passes (stack
# protector, fortified C library calls, read-only relocations, immediate binding; control-flow integrity aside,
# which no program on Debian 12 gets: its C start files carry no IBT/SHSTK note, so the linker drops it). Every
# compile unit in them, the generated ones included, was compiled with the stack protector and the stack clash
# and control-flow protections (which hardening-check cannot see where no stack frame needs probing), and no
# path of the source or build folder is left in them, debug information included.
#   hardening.sh SOURCE_DIR BUILD_DIR BINARY...
set -euo pipefail
source=$1 build=$2
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v hardening-check >/dev/null || fail "hardening-check is missing (Debian package devscripts)"

for binary in "$@"; do
  echo "== $binary"
  hardening-check --nocfprotection "$binary" || fail "hardening-check refused $binary"
  # Each compile unit's DW_AT_producer names the compiler and the code generation flags it was given.
  producers=$(readelf --debug-dump=info --dwarf-depth=1 "$binary" | sed -n 's/.*DW_AT_producer *: (.*): //p')
  [ -n "$producers" ] || fail "$binary has no compile unit in its debug information"
  echo "$(wc -l <<<"$producers") compile units"
  for flag in -fstack-protector-strong -fstack-clash-protection -fcf-protection=full; do
    unprotected=$(grep -v -e " $flag\( \|$\)" <<<"$producers" || true)
    [ -z "$unprotected" ] ||
      fail "$(wc -l <<<"$unprotected") compile units of $binary built without $flag, as: $(head -1 <<<"$unprotected")"
  done
  for folder in "$source" "$build"; do
    ! grep -q -F "$folder" "$binary" || fail "$binary holds the path $folder"
  done
done
echo "Hardened, and free of the build's paths."
