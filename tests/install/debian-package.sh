#!/usr/bin/env bash
# Makes the Debian package from the build and looks inside: Debian's file name, the control fields, the
# dependencies (the libraries dpkg-shlibdeps finds and the packages it cannot see), exactly the listed files
# under /usr (those marked "(package only)" included), a stripped, hardened program and sounds' module with no
# run path, and a changelog for this version. Then Debian's own checks: lintian with no error, warning,
# informational or pedantic note but those its override file accepts, and apt resolving the package's
# dependencies here.
#   debian-package.sh BUILD_DIR FILE_LIST GAMES_DIR LIB_DIR (the games and libraries folders under the prefix)
set -euo pipefail
build=$1 list=$2 games=$3 lib=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$work/gemrow_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(cd "$work" && ls -- *.deb 2>/dev/null)"

dpkg-deb -I "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = gemrow ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), not $version"
[[ "$(field Maintainer)" == *"<"*@*">" ]] || fail "no contact in Maintainer: $(field Maintainer)"
depends=$(field Depends)
# qt6-base-abi: the zoom uses Qt's private API, so the package holds to the exact Qt it was built with.
for package in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 \
               fonts-liberation fonts-dejavu-core fonts-wine qt6-qpa-plugins qt6-wayland qt6-translations-l10n \
               qt6-base-abi; do
  [[ ", $depends," =~ ,\ $package[\ ,] ]] || fail "Depends lacks $package: $depends"
done

dpkg-deb -c "$deb"
diff -u <(sed 's|^|usr/|; s| (package only)$||' "$list" | LC_ALL=C sort) \
        <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | LC_ALL=C sort) ||
  fail "the package's files differ from the list (- listed, + packaged)"

dpkg-deb -x "$deb" "$work/root"
for binary in "usr/$games/gemrow" "usr/$lib/gemrow/libgemrow-sound.so"; do
  # Read whole before grep looks: under pipefail, grep -q leaving early would fail the pipe (SIGPIPE) on a match.
  grep -q ', stripped' <<<"$(file "$work/root/$binary")" || fail "$binary is not stripped"
  ! grep -qE 'RPATH|RUNPATH' <<<"$(readelf -d "$work/root/$binary")" || fail "$binary has a run path"
  # Control-flow integrity aside: no program on Debian 12 gets it (tests/install/hardening.sh says why).
  hardening-check --nocfprotection "$work/root/$binary" || fail "hardening-check refused $binary"
done
zcat "$work/root/usr/share/doc/gemrow/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
  fail "the changelog's latest entry is not $version"

echo "== lintian"
# Every note counts, down to the pedantic ones; what the package's override file accepts carries its reason, and
# an override that no longer matches is a note of its own. (With --show-overrides lintian would count the
# overridden ones too.)
lintian --info --display-info --pedantic --fail-on error,warning,info,pedantic "$deb" ||
  fail "lintian found errors, warnings, informational or pedantic notes"
echo "== apt"
apt-get install --simulate "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt cannot install the package"; }
grep '^Inst gemrow ' "$work/apt.log" || { cat "$work/apt.log"; fail "apt would not install gemrow"; }
echo "$(basename "$deb") holds the game, depends on what it needs and passes Debian's checks."
