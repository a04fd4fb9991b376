#!/usr/bin/env bash
# The built Windows program under Wine on the test desktop, against a
# loopback service. The .exe needs no DLL but Windows' own and carries the
# program icon and its version, its resources all in Simplified Chinese.
# Its first start in a fresh directory: the main window, the marker file
# and the welcome popup. A later start: 翻译 posts exactly the form the
# service expects, for typed and for Chinese text, the translation shows in
# the result box and reaches the clipboard through 复制, an empty text
# brings the message box, which closes itself, and Esc ends the program
# with code 0.
# Runs in the Wine prefix the caller set up (scripts/test-windows).
set -u
PROGRAM=$(realpath "$1")
PORT=$2
PROBE=$(realpath "$3")
ICON=$4     # resources/kestara-translator.ico
VERSION=$5  # the file version the .exe must carry
here=$(dirname "$0")
source "$here/desktop_helpers.sh"

start_program() {
  (cd "$work" && exec wine "$PROGRAM" >"$work/program.log" 2>&1) &
  program_pid=$!
}

stop_program() {
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=
}

# The probe looks at the windows from inside Wine (window_probe_win32.cpp).
probe() { wine "$PROBE" "$@" 2>/dev/null; }
form_at() { probe window "$1" "$2" | head -n 1; }
has_form() { [ -n "$(form_at "$1" "$2")" ]; }
no_form() { ! has_form "$1" "$2"; }
form_region() { probe window "$1" "$2" | sed -n 2p; }

screen_w=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1] }')
screen_h=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[2] }')

echo "== the program file"
system32=${WINEPREFIX:-$HOME/.wine}/drive_c/windows/system32
for dll in $("${OBJDUMP:-x86_64-w64-mingw32-objdump}" -p "$PROGRAM" | awk '/DLL Name:/ { print tolower($3) }'); do
  [ -e "$system32/$dll" ] || fail "the program needs $dll, which is not part of Windows"
done
resources=$(probe resources "$PROGRAM")
echo "$resources"
# The version texts in the Simplified Chinese string table, named as the
# project names them (FileVersion A.B.C for the file version A.B.C.0).
[ "$resources" = "icons $(od -An -tu2 -j4 -N2 "$ICON" | tr -d ' ')
version $VERSION
FileVersion ${VERSION%.0}
ProductVersion ${VERSION%.0}
CompanyName Tavrilo
ProductName Kestara专版智能英汉互译工具
LegalCopyright © 2026 Tavrilo
language 0804" ] || fail "the program's icon, version or language is not the expected"

echo "== first start"
start_program
wait_for 30 has_form 601 451 || fail "no 601x451 main window: $(cat "$work/program.log")"
read -r x y _ < <(form_at 601 451)
echo "main window at $x,$y"
has_window "601x451" || fail "the desktop shows no 601x451 window"
rounded() { [ "$(form_region 601 451)" = "region corner=0 centre=1" ]; }
wait_for 5 rounded || fail "main window region: $(form_region 601 451)"
wait_for 10 test -e "$work/pendrix.ini" || fail "no marker file"
grep -q '^Tavrilo - http' "$work/pendrix.ini" || fail "marker content: $(cat "$work/pendrix.ini")"
rest_x=$((screen_w - 325))
rest_y=$((screen_h - 288))
# What the X server shows meanwhile, for a failure to tell: a window the
# window manager took over sits in its frame.
xwatch() {
  local last="" now
  for _ in $(seq 1 100); do
    now=$(xwininfo -root -tree | grep -E '325x262' | tr -s ' ' | paste -sd ',')
    if [ "$now" != "$last" ]; then
      echo "$now"
      last=$now
    fi
    sleep 0.2
  done
}
xwatch >"$work/xwatch.log" 2>&1 &
xwatch_pid=$!
places=$(probe rest 325 262 "$rest_x" "$rest_y" 15) ||
  fail "the popup does not come to rest at the screen's corner ($rest_x $rest_y); seen at: $(paste -sd ";" <<<"$places");" \
    "on the X screen: $(paste -sd ";" "$work/xwatch.log")"
kill "$xwatch_pid" 2>/dev/null
echo "popup rose through: $(paste -sd ";" <<<"$places")"
stop_program

echo "== a later start"
: >"$work/pendrix.ini"
python3 "$here/fake_service.py" "$PORT" "$work" &
service_pid=$!
wait_for 10 test -e "$work/ready" || fail "the loopback service did not start"
start_program
wait_for 30 has_form 601 451 || fail "no main window"
read -r x y _ < <(form_at 601 451)
has_form 325 262 && fail "a welcome popup although the marker file is there"
sleep 2  # the fade-in takes 1.25 s
first_line=$(probe text 601 451 30 73 | head -n 1 | tr -d '\r')
[ "$first_line" = "欢迎使用Kestara专版智能英汉互译工具" ] || fail "the source box begins with '$first_line'"

# 清空, then a text of our own typed into the source box, then 翻译.
click_at $((x + 180 + 37)) $((y + 214 + 12))
click_at $((x + 20 + 280)) $((y + 63 + 70))
xdotool type --delay 50 'Hello, world!'
[ "$(probe text 601 451 30 73)" = "Hello, world!" ] ||
  fail "the source box holds '$(probe text 601 451 30 73)'"
click_at $((x + 262 + 37)) $((y + 214 + 12))
wait_for 15 test -e "$work/request-1" || fail "the translate click never reached the service"
head -c 300 "$work/request-1"; echo
grep -q $'^POST /translate HTTP/1.1\r$' "$work/request-1" || fail "not a POST to /translate"
grep -q "^Referer: http://127.0.0.1:$PORT/translate"$'\r\\?$' "$work/request-1" || fail "no Referer naming the page"
form='ue=UTF-8&keyfrom=fanyi.web&o=&action=%E7%BF%BB%E8%AF%91&type=AUTO&i='
# The record: the request line, the headers, an empty line, the body.
body_of() {
  python3 -c 'import re, sys; print(re.split(rb"\r?\n\r?\n", open(sys.argv[1], "rb").read(), 1)[1].decode())' "$1"
}
[ "$(body_of "$work/request-1")" = "${form}Hello%2C world%21" ] || fail "form body '$(body_of "$work/request-1")'"

translation='欢迎使用 Kestara translator'
result_shown() { [ "$(probe text 601 451 30 277)" = "$translation" ]; }
wait_for 10 result_shown || fail "the result box holds '$(probe text 601 451 30 277)'"
click_at $((x + 426 + 37)) $((y + 214 + 12))
copied() { [ "$(probe clipboard)" = "$translation" ]; }
wait_for 5 copied || fail "the clipboard holds '$(probe clipboard)'"

# Chinese put into the source box as a paste would: the form carries it
# as percent-escaped UTF-8.
probe settext 601 451 30 73 '你好，世界' || fail "could not put text into the source box"
click_at $((x + 262 + 37)) $((y + 214 + 12))
wait_for 15 test -e "$work/request-2" || fail "the second translate click never reached the service"
[ "$(body_of "$work/request-2")" = "${form}%E4%BD%A0%E5%A5%BD%EF%BC%8C%E4%B8%96%E7%95%8C" ] ||
  fail "form body '$(body_of "$work/request-2")'"
wait_for 10 result_shown || fail "the result box holds '$(probe text 601 451 30 277)'"

# 清空 and 翻译 on the empty box: the message box, with rounded corners;
# it closes itself after 5 s and nothing reaches the service.
click_at $((x + 180 + 37)) $((y + 214 + 12))
sleep 0.5
click_at $((x + 262 + 37)) $((y + 214 + 12))
# One look for its place and its region: it stays only 5 s.
box_seen() { box=$(probe window 352 125) && [ -n "$box" ]; }
wait_for 10 box_seen || fail "no message box on an empty text"
echo "message box at $(head -n 1 <<<"$box")"
[ "$(sed -n 2p <<<"$box")" = "region corner=0 centre=1" ] || fail "message box region: $(sed -n 2p <<<"$box")"
wait_for 10 no_form 352 125 || fail "the message box did not close itself"
[ -e "$work/request-3" ] && fail "an empty text was sent to the service"

# Esc in the source box closes the main window and so ends the program.
click_at $((x + 20 + 280)) $((y + 63 + 70))
xdotool key Escape
wait_for 10 program_ended || fail "Esc did not end the program"
wait "$program_pid"
code=$?
program_pid=
[ "$code" -eq 0 ] || fail "exit code $code"
echo "ok"
