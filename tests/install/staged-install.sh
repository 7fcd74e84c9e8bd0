#!/usr/bin/env bash
# Installs the game into a temporary DESTDIR and looks at it as a player's system would: exactly the listed files
# (but those it marks "(package only)"); a desktop entry and a metainfo file that the desktop's own validators
# accept and that agree with the installed program, icons, version and languages; the manual page in English and
# in Russian, each rendered by man without a warning; then the installed copy run end to end
# (tst_InstalledCopy placed in the staged games folder) twice with a fresh HOME. Its two files must appear under
# the default XDG folders, and nothing may appear in the installation or in the folder it was started from. Last,
# the installed game itself starts under Xvfb with the window class the desktop entry names. Every program is
# called by its full path: root's PATH on Debian lacks the games folder.
#   staged-install.sh BUILD_DIR PROBE_PROGRAM FILE_LIST GAMES_DIR (the games folder under the prefix)
set -euo pipefail
build=$1 probe=$2 list=$3 games=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

stage=$work/stage
prefix=$stage/usr
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null

echo "== The installed files"
[ "$(ls -A "$stage")" = usr ] || fail "installed outside the prefix: $(ls -A "$stage")"
diff -u <(grep -v ' (package only)$' "$list" | LC_ALL=C sort) \
        <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) ||
  fail "the installed files differ from the list (- listed, + installed)"

echo "== The desktop entry and the metainfo file"
id=org.example.Gemrow
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate refused $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused $metainfo"
value() { sed -n "s/^$1=//p" "$desktop"; }
program=$(value Exec | cut -d' ' -f1)
# A bare name, found through the desktop session's PATH, which holds the games folders for every player.
[ -x "$prefix/$games/$program" ] || fail "Exec=$program is not the installed program in $games/"
[ "$(value TryExec)" = "$program" ] || fail "TryExec is not $program"
# Qt names an X11 window's class after the program's file name; the dock groups windows by it.
[ "$(value StartupWMClass)" = "$program" ] || fail "StartupWMClass is not the window's class, $program"
[ "$(value Icon)" = "$id" ] || fail "Icon is not the application id"
for size in 16 24 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "no $size-pixel icon"
done
[ "$(value Name)" = Gemrow ] || fail "Name is not Gemrow"
for key in 'Comment' 'Comment\[ru\]' 'GenericName' 'GenericName\[ru\]'; do
  [ -n "$(value "$key")" ] || fail "no $key"
done
[[ ";$(value Categories)" == *";Game;"* && ";$(value Categories)" == *";LogicGame;"* ]] ||
  fail "Categories lack Game or LogicGame: $(value Categories)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "no launchable $id.desktop"
grep -q '<metadata_license>CC0-1.0</metadata_license>' "$metainfo" || fail "metadata_license is not CC0-1.0"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "project_license is not MIT"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release entry for $version"
grep -q '<image>https://example.org/' "$metainfo" || fail "no screenshot under https://example.org/"
grep -q '<content_rating type="oars-' "$metainfo" || fail "no content rating"
for lang in ru en; do
  grep -q "<lang percentage=\"100\">$lang</lang>" "$metainfo" || fail "the metainfo does not list $lang as complete"
done

# The manual page in each language, each page in its own language (its NAME heading), and as man renders it
# for lintian: no warning.
while read -r page heading; do
  # Read whole before grep looks: under pipefail, grep -q leaving early would fail the pipe (SIGPIPE) on a match.
  manual=$(zcat "$prefix/share/man/$page" || true)
  grep -q '^\.TH GEMROW 6 ' <<<"$manual" || fail "no manual page in section 6 at $page"
  grep -q "^\.TH GEMROW 6 [^ ]* \"Gemrow $version\"" <<<"$manual" || fail "$page does not name version $version"
  grep -qx "\.SH $heading" <<<"$manual" || fail "$page has no $heading section: not in its language"
  grep -qx "\.I /usr/$games/gemrow" <<<"$manual" || fail "$page does not name /usr/$games/gemrow"
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$prefix/share/man/$page" \
               2>&1 >/dev/null) || fail "man could not render $page: $warnings"
  [ -z "$warnings" ] || fail "man warns about $page: $warnings"
done <<'PAGES'
man6/gemrow.6.gz NAME
ru/man6/gemrow.6.gz НАЗВАНИЕ
PAGES

echo "== The installed copy, twice, with a fresh HOME"
cp "$probe" "$prefix/$games/"
snapshot() { (cd "$stage" && find . -printf '%p %y %s %m %T@\n' | LC_ALL=C sort); }
before=$(snapshot)
home=$work/home start=$work/start
mkdir "$home" "$work/home2" "$start"
run() {
  (cd "$start" && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen \
    "$prefix/$games/$(basename "$probe")" "$1") || fail "the installed copy's $1 failed"
}
run firstStart
# Qt's file dialog and the sound library keep files of their own in the home folder; the game's folders hold
# its files and nothing else (no temporary left behind): the settings, the hall of fame and, the game having
# ended, its history beside it.
[ "$(ls -A "$home/.config/gemrow" 2>/dev/null)" = gemrow.ini ] || fail "no gemrow.ini alone in ~/.config/gemrow"
[ "$(ls -A "$home/.local/share/gemrow" 2>/dev/null | tr '\n' ' ')" = "gemrow.history gemrow.hof " ] ||
  fail "not gemrow.hof and gemrow.history alone in ~/.local/share/gemrow"
run secondStart

echo "== The installed game itself under X11: its window's class is the desktop entry's StartupWMClass"
# xwininfo lists the main window as: 0x... "Gemrow": ("instance" "class")  ...
# Under AddressSanitizer, libxkbcommon-x11 (Qt's X11 keyboard set-up) trips the strict string checks with a
# strndup of a name that ends its reply buffer; the rest of the checks stay on.
wmclass=$(cd "$start" && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$work/home2" QT_QPA_PLATFORM=xcb \
  ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"} \
  xvfb-run -a bash -c '
    "$1" 2>/dev/null & game=$!
    # Up to a minute on a loaded machine, usually a fraction of a second; no longer once the game is gone.
    deadline=$((SECONDS + 60))
    until line=$(xwininfo -root -tree | grep -m1 "\"Gemrow\": (") || [ "$SECONDS" -ge "$deadline" ] ||
          ! kill -0 "$game" 2>/dev/null; do
      sleep 0.1
    done
    kill "$game"
    wait "$game" 2>/dev/null
    sed -n "s/.*\"Gemrow\": (\"[^\"]*\" \"\([^\"]*\)\").*/\1/p" <<<"${line:-}"' _ "$prefix/$games/gemrow") ||
  fail "xvfb-run could not start an X server"
[ -n "$wmclass" ] || fail "the installed game showed no window under Xvfb"
[ "$wmclass" = "$(value StartupWMClass)" ] || fail "the window's class is $wmclass, StartupWMClass $(value StartupWMClass)"

[ "$(snapshot)" = "$before" ] || fail "the installed copy changed the installation"
[ -z "$(ls -A "$start")" ] || fail "the installed copy wrote into the folder it was started from"
echo "The staged install is complete and the installed copy keeps its files in the home folder."
