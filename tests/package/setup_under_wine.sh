#!/usr/bin/env bash
# The Windows setup under Wine, in a Wine prefix of its own: /S installs
# for the user without asking; the Start-menu shortcut, read as the shell
# reads it, starts the installed program in a folder the user may write to,
# where it leaves its marker; the program carries the version and language
# it should; the installed-programs entry names the uninstaller, and that
# uninstaller leaves no file and no registry key of the program behind.
# Needs a desktop (DISPLAY; scripts/desktop-session).
# Usage: setup_under_wine.sh SETUP.exe window_probe.exe VERSION
set -u
SETUP=$(realpath "$1")
PROBE=$(realpath "$2")
VERSION=$3  # A.B.C
source "$(dirname "$0")/../program/desktop_helpers.sh"

export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko prompts, and no menu entries on the Linux desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
trap 'wineserver -k 2>/dev/null; cleanup' EXIT
probe() { wine "$PROBE" "$@" 2>/dev/null | tr -d '\r'; }
unix_path() { winepath -u "$1" 2>/dev/null; }
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\KestaraTranslator'
reg_value() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"; }
# Every file and folder but the temporary ones (the uninstaller runs from a
# copy there, which Windows removes at the next start).
files() { (cd "$WINEPREFIX/drive_c" && find . | grep -v -i -E '^\./(users/[^/]+/temp|windows/temp)(/|$)' | sort); }

wineboot -i >/dev/null 2>&1
wineserver -w
[ -f "$WINEPREFIX/system.reg" ] || fail "no Wine prefix"
files >"$work/before"

echo "== silent setup"
timeout 60 wine "$SETUP" /S || fail "the setup failed"
uninstaller=$(reg_value UninstallString | tr -d '"')
[ -n "$uninstaller" ] || fail "no installed-programs entry"
[ "$(reg_value DisplayVersion)" = "$VERSION" ] || fail "listed version '$(reg_value DisplayVersion)'"
install_dir=$(reg_value InstallLocation)
case "$install_dir" in
  'C:\users\'*'\AppData\Local\Programs\'*) ;;
  *) fail "installed in '$install_dir', not among the user's programs" ;;
esac
shortcut=$(ls "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/*.lnk)
[ "$(wc -l <<<"$shortcut")" -eq 1 ] || fail "Start-menu shortcuts: $shortcut"
lnk=$(probe shortcut "$(winepath -w "$shortcut")") || fail "the shortcut cannot be read"
echo "$lnk"
target=$(sed -n 's/^target //p' <<<"$lnk")
folder=$(unix_path "$(sed -n 's/^workdir //p' <<<"$lnk")")
[ "$target" = "$install_dir\\kestara-translator.exe" ] || fail "the shortcut starts '$target'"
[ -d "$folder" ] && [ -w "$folder" ] || fail "the shortcut's working folder '$folder' is not there to write in"
case "$folder" in "$(unix_path "$install_dir")"*) fail "the program would start in its install folder" ;; esac

echo "== the installed program"
program=$(unix_path "$target")
resources=$(probe resources "$target")
echo "$resources"
grep -qx "version $VERSION.0" <<<"$resources" && grep -qx "FileVersion $VERSION" <<<"$resources" &&
  grep -qx "ProductVersion $VERSION" <<<"$resources" && grep -qx "language 0804" <<<"$resources" ||
  fail "version block or language"
(cd "$folder" && exec wine "$program" >"$work/program.log" 2>&1) &
program_pid=$!
wait_for 30 test -e "$folder/pendrix.ini" || fail "no marker in the shortcut's folder: $(cat "$work/program.log")"
wait_for 30 eval 'probe window 601 451 | grep -q .' || fail "no main window"
kill "$program_pid"
wait "$program_pid" 2>/dev/null
program_pid=
wineserver -w

echo "== uninstall"
timeout 60 wine "$uninstaller" /S || fail "the uninstaller failed"
# It runs on from its copy in the temporary folder.
wait_for 30 eval '[ ! -e "$program" ] && [ ! -e "$(unix_path "$uninstaller")" ]' || fail "files left: $(ls "$(dirname "$program")")"
wineserver -w
files >"$work/after"
diff "$work/before" "$work/after" >&2 && left= || left=yes
[ -z "$left" ] || fail "the uninstaller left the files above"
wine reg query "$key" >/dev/null 2>&1 && fail "the installed-programs entry is left"
wineserver -k
grep -i -l -e kestara -e 'pendrix' "$WINEPREFIX"/*.reg && fail "registry entries left"
echo "ok"
