#!/usr/bin/env bash
# The built program on a Wayland session (scripts/desktop-session's wayland
# desktop). With the session's X server (Xwayland) at hand it runs on X:
# its windows are X windows and the welcome popup comes to rest at the
# bottom-right corner of the screen. Without one it still starts on Wayland
# itself and shows its main window there (the headless session has no
# keyboard, so the window is never activated and the fade-in does not
# start). Skipped (77) outside a Wayland session.
set -u
PROGRAM=$(realpath "$1")
here=$(dirname "$0")
[ -n "${WAYLAND_DISPLAY:-}" ] || { echo "not a Wayland session"; exit 77; }
source "$here/desktop_helpers.sh"
unset QT_QPA_PLATFORM

screen_w=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1] }')
screen_h=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[2] }')
rest="$((screen_w - 325)) $((screen_h - 288))"
popup_rests() {
  local x y
  read -r x y < <(window_at 325x262)
  [ "$x $y" = "$rest" ]
}
program_windows() { xwininfo -root -tree 2>/dev/null | grep -c '"kestara-translator"'; }
has_x_windows() { [ "$(program_windows)" -gt 0 ]; }

start_program
wait_for 10 has_x_windows || fail "the program made no X window: $(cat "$work/program.log")"
wait_for 15 popup_rests || fail "the popup does not rest at $rest: '$(window_at 325x262)'"
echo "on X: the popup rests at $rest"
kill "$program_pid"
wait "$program_pid" 2>/dev/null
program_pid=

# No X server: the program starts on Wayland and shows a window there.
rm -f "$work/pendrix.ini"
(cd "$work" && WAYLAND_DEBUG=client exec env -u DISPLAY "$PROGRAM" >"$work/program.log" 2>&1) &
program_pid=$!
shows_a_window() { grep -q 'xdg_toplevel@[0-9]*\.set_title' "$work/program.log"; }
wait_for 10 shows_a_window || fail "no window on Wayland: $(tail -5 "$work/program.log")"
sleep 2
program_running || fail "the program ended without X: $(grep -v '^\[' "$work/program.log" | tail -5)"
[ "$(program_windows)" -eq 0 ] || fail "the program made X windows without DISPLAY"
echo "on Wayland alone: started and shows its window"
