#!/usr/bin/env bash
# Files dragged from another X11 program (drag_source, offering copy, move
# and link as a file manager does) onto the running program: each is
# imported into the source box in its own encoding and copied, never
# moved. What the source box holds is read where it leaves the program: in
# the form 翻译 posts to the loopback service.
set -u
PROGRAM=$(realpath "$1")
PORT=$2
DRAG_SOURCE=$(realpath "$3")
here=$(dirname "$0")
source "$here/desktop_helpers.sh"

source_pid=
stop_all() {
  [ -n "$source_pid" ] && kill "$source_pid" 2>/dev/null
  cleanup
}
trap stop_all EXIT

# The text of the form field i in the request the service recorded.
posted_text() {
  python3 -c '
import re, sys, urllib.parse
body = re.split(rb"\r?\n\r?\n", open(sys.argv[1], "rb").read(), 1)[1].decode("ascii")
print(urllib.parse.parse_qs(body, keep_blank_values=True)["i"][0])' "$1"
}

# drag_file N FILE X Y: drags FILE from a new drag source to X,Y on the screen.
drag_file() {
  local n=$1 file=$2 to_x=$3 to_y=$4
  "$DRAG_SOURCE" 30 "$file" >"$work/drag-$n.log" 2>&1 &
  source_pid=$!
  wait_for 10 grep -q ready "$work/drag-$n.log" || fail "the drag source did not start"
  local id
  wait_for 10 xdotool search --name '^drag source$' || fail "no drag source window"
  id=$(xdotool search --name '^drag source$' | head -1)
  eval "$(xdotool getwindowgeometry --shell "$id")"  # X Y WIDTH HEIGHT
  local from_x=$((X + WIDTH / 2)) from_y=$((Y + HEIGHT / 2))
  xdotool mousemove "$from_x" "$from_y"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.5
  # In steps, as a hand moves: the drag follows the pointer's motion.
  local i
  for ((i = 1; i <= 10; i++)); do
    xdotool mousemove $((from_x + (to_x - from_x) * i / 10)) $((from_y + (to_y - from_y) * i / 10))
    sleep 0.1
  done
  sleep 0.5  # the target answers where the drop would land
  xdotool mouseup 1
  wait_for 10 sh -c "! kill -0 $source_pid 2>/dev/null" || fail "the drag did not end: $(cat "$work/drag-$n.log")"
  wait "$source_pid"
  local code=$?
  source_pid=
  echo "drag $n: $(cat "$work/drag-$n.log")"
  [ "$code" -eq 0 ] || fail "the drop of $file was not taken ($code)"
  grep -qx copy "$work/drag-$n.log" || fail "the drop of $file was not a copy"
  [ -e "$file" ] || fail "the dragged file is gone"
}

# translate N: clicks 翻译 and waits for the service's request N.
translate() {
  click_at $((x + $(px 262) + $(px 37))) $((y + $(px 214) + $(px 12)))  # 按钮1
  wait_for 10 test -e "$work/request-$1" || fail "translation $1 never reached the service"
  sleep 1  # the answer comes back and the controls are enabled again
}

: >"$work/pendrix.ini"  # not the first run: no welcome popup
python3 "$here/fake_service.py" "$PORT" "$work" &
service_pid=$!
wait_for 10 test -e "$work/ready" || fail "the loopback service did not start"

# Saved as editors save them today: UTF-8 without a mark, and UTF-16 with
# one under a name local text cannot hold.
hello='你好，世界。这是一个测试。'
printf '%s' "$hello" >"$work/hello.txt"
second='第二个文件 from UTF-16'
utf16_file="$work/한국 😀.txt"
python3 -c 'import sys; open(sys.argv[1], "wb").write(sys.argv[2].encode("utf-16"))' "$utf16_file" "$second"

start_program
main_size="$(px 601)x$(px 451)"
wait_for 10 has_window "$main_size" || fail "no main window"
read -r x y < <(window_at "$main_size")
echo "main window at $x,$y"
sleep 2  # the fade-in takes 1.25 s

drag_file 1 "$work/hello.txt" $((x + $(px 300))) $((y + $(px 134)))  # onto 编辑框1, the source box
translate 1
text=$(posted_text "$work/request-1")
echo "posted: $text"
[ "$text" = "$hello" ] || fail "the source box does not hold the dropped UTF-8 file's text"

drag_file 2 "$utf16_file" $((x + $(px 300))) $((y + $(px 348)))  # onto 编辑框2, the result box
translate 2
text=$(posted_text "$work/request-2")
echo "posted: $text"
[ "$text" = "$second" ] || fail "the source box does not hold the dropped UTF-16 file's text"

program_running || fail "the program ended"
