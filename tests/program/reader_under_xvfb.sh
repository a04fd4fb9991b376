#!/usr/bin/env bash
# The built program as a screen reader meets it: on a private session bus
# with the accessibility bus behind it, reader_tree.py reads the main
# window, the welcome popup and the message box over AT-SPI, translates
# through the readers' actions alone and closes the program, which must
# end with code 0.
set -u
if [ -z "${KESTARA_PRIVATE_BUS:-}" ]; then
  exec env KESTARA_PRIVATE_BUS=1 timeout 80 dbus-run-session -- bash "$0" "$@"
fi
PROGRAM=$(realpath "$1")
PORT=$2
here=$(dirname "$0")
source "$here/desktop_helpers.sh"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
# The accessibility bus comes up before the program looks for it.
timeout 10 dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null || fail "no accessibility bus"

python3 "$here/fake_service.py" "$PORT" "$work" &
service_pid=$!
wait_for 10 test -e "$work/ready" || fail "the loopback service did not start"

start_program  # a first run: the welcome popup comes too
timeout 60 /usr/bin/python3 "$here/reader_tree.py" "$work" || fail "the reader's walk: see above"
wait_for 10 program_ended || fail "the close glyph did not end the program"
wait "$program_pid"
code=$?
program_pid=
[ "$code" -eq 0 ] || fail "exit code $code"
