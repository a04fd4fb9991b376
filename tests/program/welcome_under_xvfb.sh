#!/usr/bin/env bash
# The first start of the built program in a fresh directory, on a desktop
# with a system tray: the marker is written, the welcome popup rises out of
# the bottom-right corner with a tray icon that is gone once it rests, and
# the popup closes itself about 10 s after it appeared. The popup never
# takes the keyboard: the main window keeps the focus, and what is typed
# meanwhile goes into its source box.
set -u
PROGRAM=$(realpath "$1")
PORT=$2
here=$(dirname "$0")
source "$here/desktop_helpers.sh"

python3 "$here/fake_service.py" "$PORT" "$work" &
service_pid=$!
wait_for 10 test -e "$work/ready" || fail "the loopback service did not start"

screen_w=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1] }')
screen_h=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[2] }')

tray_baseline=$(tray_icons)
start_program
popup_size="$(px 325)x$(px 262)"
wait_for 10 has_window "$(px 601)x$(px 451)" || fail "no main window"
wait_for 10 has_window "$popup_size" || fail "no welcome popup"
[ -e "$work/pendrix.ini" ] || fail "no marker file"
grep -q '^Tavrilo - http' "$work/pendrix.ini" || fail "marker content: $(cat "$work/pendrix.ini")"

# Follow the rise: the popup's left edge stays on the right edge of the
# screen and its top climbs; the tray icon shows up meanwhile.
seen_icon=0
tops=()
for _ in $(seq 1 60); do
  read -r x y < <(window_at "$popup_size")
  [ -n "${x:-}" ] || break
  [ "$x" -eq $((screen_w - $(px 325))) ] || fail "popup's left edge at $x"
  if [ ${#tops[@]} -eq 0 ] || [ "${tops[-1]}" != "$y" ]; then tops+=("$y"); fi
  has_tray_icon && seen_icon=1
  [ "$y" -eq $((screen_h - $(px 288))) ] && break
  sleep 0.1
done
echo "tops seen: ${tops[*]}"
rest=$((screen_h - $(px 288)))
[ "${tops[-1]}" -eq "$rest" ] || fail "popup rests at ${tops[-1]}, not $rest"
[ ${#tops[@]} -ge 4 ] || fail "the popup did not rise step by step"
[ "$seen_icon" -eq 1 ] || fail "no tray icon while the popup rose"
wait_for 3 no_tray_icon ||
  fail "the tray icon is still there at rest"

# The keyboard while the popup rests: with the main window's, typed text
# reaches the source box, which 翻译 then sends.
# (the window manager may frame the window: the focused one is the
# program's own, of the main window's size).
focused=$(xdotool getwindowfocus)
focused_size=$(xwininfo -id "$focused" 2>/dev/null | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
echo "focus on window $focused, $focused_size"
[ "$focused_size" = "$(px 601)x$(px 451)" ] || fail "the main window lost the focus (to a window of $focused_size)"
xdotool type --delay 30 'TypedWhileThePopupRests'
read -r mx my < <(window_at "$(px 601)x$(px 451)")
# 翻译, at its left end: on a screen scaled 2x the popup covers the rest.
click_at $((mx + $(px 262) + $(px 8))) $((my + $(px 214) + $(px 12)))
wait_for 10 test -e "$work/request-1" || fail "the translate click never reached the service"
grep -q 'TypedWhileThePopupRests' "$work/request-1" ||
  fail "the typed text did not reach the source box: $(tail -c 200 "$work/request-1")"

# The automatic close after 10 s, then a 1.4 s fade-out.
popup_gone() { ! has_window "$popup_size"; }
wait_for 15 popup_gone || fail "the popup never closed"
program_running || fail "the program ended with the popup"
