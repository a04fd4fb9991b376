#!/usr/bin/python3
"""How quickly the program answers a screen reader while an exchange waits:
the round trip of an AT-SPI name query while the service stays silent,
against the same query while the program is idle, and the CPU time the
program spends while it waits, against the same stretch idle. Runs on a
private session bus with the accessibility bus (scripts/bench starts it) on
an X display, with a program built for a service on 127.0.0.1.

Usage: reader_lag.py PROGRAM PORT [ROUNDS]"""
import os
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402

PROGRAM, PORT = os.path.abspath(sys.argv[1]), int(sys.argv[2])
ROUNDS = int(sys.argv[3]) if len(sys.argv) > 3 else 200
MAIN_TITLE = '在线翻译器 - Kestara专版'


def fail(message):
    print('reader_lag: ' + message, file=sys.stderr)
    sys.exit(1)


def silent_service(requested):
    """Takes requests and never answers them."""
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(('127.0.0.1', PORT))
    listener.listen()
    held = []

    def serve():
        while True:
            connection, _ = listener.accept()
            held.append(connection)
            connection.recv(65536)
            requested.set()

    threading.Thread(target=serve, daemon=True).start()


def wait_for(what, probe, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail('timed out waiting for ' + what)


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        child = desktop.get_child_at_index(i)
        if child is not None and child.get_name() == 'kestara-translator':
            return child
    return None


def main_window():
    app = application()
    for i in range(app.get_child_count() if app else 0):
        child = app.get_child_at_index(i)
        if child is not None and child.get_name() == MAIN_TITLE:
            return child
    return None


def named(root, role, name):
    for i in range(root.get_child_count()):
        child = root.get_child_at_index(i)
        if child.get_role() == role and child.get_name() == name:
            return child
    return None


def round_trips(node):
    """Seconds per name query, asked of the program every time."""
    times = []
    for _ in range(ROUNDS):
        node.clear_cache()
        start = time.perf_counter()
        node.get_name()
        times.append(time.perf_counter() - start)
    return times


def cpu_seconds(pid):
    with open('/proc/%d/stat' % pid) as stat:
        fields = stat.read().rsplit(')', 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf('SC_CLK_TCK')


def cpu_over(pid, seconds):
    before = cpu_seconds(pid)
    time.sleep(seconds)
    return cpu_seconds(pid) - before


def main():
    requested = threading.Event()
    silent_service(requested)
    work = tempfile.mkdtemp(prefix='kestara-bench-reader.')
    open(os.path.join(work, 'pendrix.ini'), 'w').close()  # no welcome popup
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_QPA_PLATFORM='xcb')
    program = subprocess.Popen([PROGRAM], cwd=work, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = wait_for('the main window', main_window)
        source = wait_for('the source box', lambda: named(window, Atspi.Role.TEXT, '原始内容'))
        translate = wait_for('the translate button', lambda: named(window, Atspi.Role.PUSH_BUTTON, '翻译'))
        time.sleep(2)  # the fade-in
        idle = round_trips(source)
        idle_cpu = cpu_over(program.pid, 3)
        translate.do_action(0)
        if not requested.wait(10):
            fail('the translate button did not reach the service')
        time.sleep(0.5)
        waiting = round_trips(source)
        waiting_cpu = cpu_over(program.pid, 3)
    finally:
        program.kill()
        program.wait()
    idle_ms = statistics.median(idle) * 1e3
    waiting_ms = statistics.median(waiting) * 1e3
    print('reader round trip (name query), median of %d: idle %.2f ms, exchange waiting %.2f ms, '
          'ratio %.2fx (target <= 2)' % (ROUNDS, idle_ms, waiting_ms, waiting_ms / idle_ms))
    print('  slowest: idle %.2f ms, exchange waiting %.2f ms' % (max(idle) * 1e3, max(waiting) * 1e3))
    print('CPU time over 3 s: idle %.3f s, exchange waiting %.3f s (target about 0)' % (idle_cpu, waiting_cpu))


main()
