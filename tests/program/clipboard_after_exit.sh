#!/usr/bin/env bash
# Text copied with 复制 outlives the program, with the clipboard managers
# people run and with none: a manager that claims CLIPBOARD_MANAGER (a small
# one of the tests') takes it over as the program ends; elsewhere (CopyQ,
# Parcellite, no manager) the program's clipboard keeper serves it. The
# clipboard is read 1 s and 5 s after the end, also when the program ends
# 0.1 s after the copy; the keeper gives way, and ends, when another program
# copies.
set -u
PROGRAM=$(realpath "$1")
PORT=$2
MANAGER=$(realpath "$3")
here=$(dirname "$0")
source "$here/desktop_helpers.sh"

manager_pid=
newer_pid=
stop_manager() {
  [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null && wait "$manager_pid" 2>/dev/null
  manager_pid=
}
stop_all() {
  stop_manager
  # A keeper left serving gives way to another owner and ends.
  [ -n "$newer_pid" ] || take_clipboard "the end of the test"
  wait_for 5 no_keeper
  kill "$newer_pid" 2>/dev/null
  cleanup
}
trap stop_all EXIT

: >"$work/pendrix.ini"  # not the first run: no welcome popup
mkdir -p "$work/home"
# The managers keep their settings and history in a home of the test's own.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share

clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }

# The keepers serving this display (a keeper that ended may linger as a
# zombie, whose environment is empty).
keepers() {
  local p
  for p in $(pgrep -x kestara-clipboa); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" && echo "$p"
  done
}
no_keeper() { [ -z "$(keepers)" ]; }

# Another program copies TEXT and keeps serving it.
take_clipboard() {
  [ -n "$newer_pid" ] && kill "$newer_pid" 2>/dev/null
  printf '%s' "$1" | xclip -quiet -i -selection clipboard >/dev/null 2>&1 &
  newer_pid=$!
  wait_for 5 sh -c "timeout 5 xclip -o -selection clipboard | grep -qxF '$1'"
}

# copyq's server answers its own command line once it runs.
copyq_ready() { timeout 5 copyq count >/dev/null 2>&1; }
# Parcellite has nothing to ask: it is ready once its hidden windows are up.
parcellite_ready() { xwininfo -root -tree 2>/dev/null | grep -qi '"parcellite"'; }

start_manager() {
  case "$1" in
    test)
      "$MANAGER" 120 >"$work/manager.log" 2>&1 &
      manager_pid=$!
      wait_for 5 grep -q ready "$work/manager.log" || fail "the test's clipboard manager did not start"
      ;;
    copyq)
      QT_QPA_PLATFORM=xcb copyq >"$work/manager.log" 2>&1 &
      manager_pid=$!
      wait_for 20 copyq_ready || fail "CopyQ did not start: $(cat "$work/manager.log")"
      ;;
    parcellite)
      parcellite -n >"$work/manager.log" 2>&1 &
      manager_pid=$!
      wait_for 20 parcellite_ready || fail "Parcellite did not start: $(cat "$work/manager.log")"
      ;;
    none) ;;
  esac
}

# copy_then_end MANAGER TRANSLATION close|escape PAUSE: 复制, then after
# PAUSE seconds the program ends by its close button or by Esc.
copy_then_end() {
  local manager=$1 translation=$2 ending=$3 pause=$4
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
  sleep "$pause"
  if [ "$ending" = close ]; then
    click_at $((x + 550 + 22)) $((y + 1 + 9))  # 图形按钮1: fading close
  else
    xdotool key Escape
  fi
  wait_for 10 program_ended || fail "the program did not end ($manager, $ending)"
  wait "$program_pid"
  local code=$?
  program_pid=
  [ "$code" -eq 0 ] || fail "exit code $code ($manager, $ending)"
  kill "$service_pid" 2>/dev/null
  wait "$service_pid" 2>/dev/null
  service_pid=

  local after
  sleep 1
  after=$(clipboard)
  echo "$manager, $ending ${pause} s after the copy: 1 s after the end '$after'"
  [ "$after" = "$translation" ] || fail "1 s after the end the clipboard holds '$after' ($manager, $ending)"
  sleep 4
  after=$(clipboard)
  echo "$manager, $ending ${pause} s after the copy: 5 s after the end '$after'"
  [ "$after" = "$translation" ] || fail "5 s after the end the clipboard holds '$after' ($manager, $ending)"
  # A manager that took the text over needs no keeper.
  if [ "$manager" = test ]; then
    no_keeper || fail "a keeper runs though the clipboard manager took the text"
  fi
}

for manager in test copyq parcellite none; do
  start_manager "$manager"
  # Each run's text differs, so that nothing of an earlier one passes.
  copy_then_end "$manager" "关闭之后 still here ($manager)" close 1
  copy_then_end "$manager" "按下Esc之后 at once ($manager)" escape 0.1
  if [ "$manager" = none ]; then
    [ -n "$(keepers)" ] || fail "no keeper serves the text"
    # Another program's copy wins, the keeper ends, and its text does not
    # come back once that program is gone too.
    take_clipboard "newer text" || fail "another program could not take the clipboard"
    wait_for 5 no_keeper || fail "the keeper still runs after another program took the clipboard"
    kill "$newer_pid" 2>/dev/null
    wait "$newer_pid" 2>/dev/null
    newer_pid=
    sleep 0.5
    after=$(clipboard)
    [ -z "$after" ] || fail "after the newer owner went, the clipboard holds '$after'"
  fi
  stop_manager
done
