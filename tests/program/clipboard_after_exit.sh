#!/usr/bin/env bash
# Text copied with 复制 outlives the program where a clipboard manager runs:
# the built program hands it over as it ends, by the close button and by
# Esc on its last window, and the clipboard still holds it afterwards.
set -u
PROGRAM=$(realpath "$1")
PORT=$2
MANAGER=$(realpath "$3")
here=$(dirname "$0")
source "$here/desktop_helpers.sh"

manager_pid=
stop_all() {
  [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null
  cleanup
}
trap stop_all EXIT

: >"$work/pendrix.ini"  # not the first run: no welcome popup
"$MANAGER" 80 >"$work/manager.log" 2>&1 &
manager_pid=$!
wait_for 5 grep -q ready "$work/manager.log" || fail "the clipboard manager did not start"

clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }

# copy_then_end TRANSLATION close|escape
copy_then_end() {
  local translation=$1 ending=$2
  rm -f "$work"/request-* "$work/ready"
  KESTARA_FAKE_TRANSLATION=$translation python3 "$here/fake_service.py" "$PORT" "$work" &
  service_pid=$!
  wait_for 10 test -e "$work/ready" || fail "the loopback service did not start"

  start_program
  wait_for 10 has_window 601x451 || fail "no main window"
  read -r x y < <(window_at 601x451)
  sleep 2  # the fade-in takes 1.25 s
  click_at $((x + 262 + 37)) $((y + 214 + 12))  # 按钮1: translate
  wait_for 10 test -e "$work/request-1" || fail "the translate click never reached the service"
  sleep 1
  click_at $((x + 426 + 37)) $((y + 214 + 12))  # 按钮4: copy
  wait_for 5 sh -c "timeout 5 xclip -o -selection clipboard | grep -qF '$translation'" ||
    fail "the copy did not reach the clipboard: '$(clipboard)'"

  if [ "$ending" = close ]; then
    click_at $((x + 550 + 22)) $((y + 1 + 9))  # 图形按钮1: fading close
  else
    xdotool key Escape
  fi
  wait_for 10 program_ended || fail "the program did not end ($ending)"
  wait "$program_pid"
  local code=$?
  program_pid=
  [ "$code" -eq 0 ] || fail "exit code $code ($ending)"
  kill "$service_pid" 2>/dev/null
  wait "$service_pid" 2>/dev/null
  service_pid=

  local after
  after=$(clipboard)
  echo "after the end ($ending): '$after'"
  [ "$after" = "$translation" ] || fail "the clipboard lost the copied text when the program ended ($ending)"
}

copy_then_end "关闭之后 still here" close
copy_then_end "按下Esc之后 still here" escape
cat "$work/manager.log"
