#!/usr/bin/env bash
# The built program's windows on the test desktop, whatever it is (plain,
# composited or scaled): once the main window has faded in and the welcome
# popup rests at the bottom-right corner of the screen, their see-through
# labels show the skin beneath them and their rounded-off corners show what
# lies behind; so does the title of the message box an empty translation
# brings up. On a composited desktop the screen also shows the main
# window opaque once it has faded in.
set -u
PROGRAM=$(realpath "$1")
MEDIA=$(realpath "$2")
here=$(dirname "$0")
source "$here/desktop_helpers.sh"

screen_w=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1] }')
screen_h=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[2] }')
main_size="$(px 601)x$(px 451)"
popup_size="$(px 325)x$(px 262)"
rest="$((screen_w - $(px 325))) $((screen_h - $(px 288)))"

grab() { /usr/bin/python3 -c 'import os, sys; from PIL import ImageGrab; ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).save(sys.argv[1])' "$1"; }
# The desktop before the windows come, to compare what lies around them.
grab "$work/desktop.png"
start_program
wait_for 10 has_window "$main_size" || fail "no main window"
popup_rests() {
  local x y
  read -r x y < <(window_at "$popup_size")
  [ "$x $y" = "$rest" ]
}
wait_for 15 popup_rests || fail "the popup does not rest at $rest: '$(window_at "$popup_size")'"
read -r mx my < <(window_at "$main_size")
read -r px_ py_ < <(window_at "$popup_size")
# The popup rests part transparent until the pointer moves over it; on a
# composited desktop that would blend it with what lies behind.
xdotool mousemove $((px_ + $(px 5))) $((py_ + $(px 130)))
sleep 1
echo "main window at $mx,$my, popup at $px_,$py_"
looks() { /usr/bin/python3 "$here/check_looks.py" "$MEDIA" "$@" || fail "the windows do not look right"; }
looks "main=$mx,$my" "popup=$px_,$py_" "before=$work/desktop.png"

# The popup's close button (on a small screen the popup covers the main
# window's buttons), then 清空 and 翻译 on the empty source: the message box.
click_at $((px_ + $(px 176) + $(px 40))) $((py_ + $(px 218) + $(px 12)))
popup_gone() { ! has_window "$popup_size"; }
wait_for 10 popup_gone || fail "the popup did not close"
box_size="$(px 352)x$(px 125)"
click_at $((mx + $(px 180) + $(px 37))) $((my + $(px 214) + $(px 12)))
sleep 0.5
# What lies around the box before it comes, for the shadow check.
xdotool mousemove $((mx + $(px 262) + $(px 37))) $((my + $(px 214) + $(px 12)))
sleep 0.3
grab "$work/before_box.png"
click_at $((mx + $(px 262) + $(px 37))) $((my + $(px 214) + $(px 12)))
wait_for 10 has_window "$box_size" || fail "no message box"
sleep 1
read -r bx by < <(window_at "$box_size")
echo "message box at $bx,$by"
looks "main=$mx,$my" "box=$bx,$by" "before=$work/before_box.png"
