#!/usr/bin/env bash
# The built program with Orca itself beside it: on a private session bus
# with the accessibility bus behind it, Orca runs with its debug log, which
# holds every line it speaks, and orca_speech.py works the program from the
# keyboard and checks what Orca said.
set -u
if [ -z "${KESTARA_PRIVATE_BUS:-}" ]; then
  exec env KESTARA_PRIVATE_BUS=1 timeout 110 dbus-run-session -- bash "$0" "$@"
fi
PROGRAM=$(realpath "$1")
PORT=$2
here=$(dirname "$0")
source "$here/desktop_helpers.sh"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
timeout 10 dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null || fail "no accessibility bus"

# Orca's settings start from its defaults, in a home of the test's own.
mkdir -p "$work/home"
orca_pid=
stop_orca() { [ -n "$orca_pid" ] && kill "$orca_pid" 2>/dev/null; cleanup; }
trap stop_orca EXIT
# Orca's log is a file it opens itself, written in blocks; opened on a
# terminal it is written line by line, so it runs on script's terminal,
# which copies every line to the log at once.
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  script -qfec "orca --debug-file=/dev/tty" "$work/orca.log" </dev/null >"$work/orca.out" 2>&1 &
orca_pid=$!
wait_for 30 grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" || fail "Orca did not start: $(cat "$work/orca.out")"

if ! timeout 95 /usr/bin/python3 "$here/orca_speech.py" "$PROGRAM" "$PORT" "$work" "$work/orca.log"; then
  echo "Orca's last words:" >&2
  grep -a "SPEECH OUTPUT" "$work/orca.log" | tail -40 >&2
  fail "what Orca said: see above"
fi
