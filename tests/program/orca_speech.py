#!/usr/bin/python3
"""Works the running program from the keyboard with Orca beside it and
checks what Orca spoke, as its debug log records it: the windows at start
and the welcome notification (once), a whole Tab cycle with every control
named as words, a translation (the busy notice, then the translation, and
the focus back in the source box), the empty-input message and a failure
message (each once). Every wait is bounded.

Usage: orca_speech.py PROGRAM PORT WORKDIR ORCA_LOG"""
import atexit
import http.server
import os
import re
import subprocess
import sys
import threading
import time

import pyatspi

PROGRAM, PORT, WORK, LOG = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
TRANSLATION = '欢迎使用 Kestara translator'
MAIN_TITLE = '在线翻译器 - Kestara专版'
COMMANDS = ['导入', '粘贴', '清空', '翻译', '保存', '复制', '主页']
WELCOME = '欢迎使用Kestara专版智能英汉互译工具'
EMPTY_INPUT = '貌似你还没有输入需要翻译的内容'
SERVER_ERROR = '翻译服务器出错啦(错误码 500)'


def fail(message):
    print('FAIL: ' + message, file=sys.stderr)
    sys.exit(1)


# The service: the first request is answered after a pause long enough to
# hear the busy notice, every later one with a server error.
class Service(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    count = 0

    def do_POST(self):
        self.rfile.read(int(self.headers.get('Content-Length', '0')))
        Service.count += 1
        if Service.count == 1:
            time.sleep(1.5)
            page = ('<p><textarea class="o" wrap="SOFT" name="o">%s</textarea></p>' % TRANSLATION).encode()
            self.send_response(200)
        else:
            page = b'<html>down</html>'
            self.send_response(500)
        self.send_header('Content-Type', 'text/html; charset=utf-8')
        self.send_header('Content-Length', str(len(page)))
        self.end_headers()
        self.wfile.write(page)

    def log_message(self, *args):
        pass


def start_service():
    # The service of a test that just ended may still hold the port a moment.
    server = wait_for('the port to be free', lambda: http.server.ThreadingHTTPServer(('127.0.0.1', PORT), Service))
    threading.Thread(target=server.serve_forever, daemon=True).start()


ENTRY = re.compile(r'(?m)^\d\d:\d\d:\d\d\.\d{6} - ')
SPOKEN = re.compile(r"(?s)SPEECH OUTPUT: '(.*)'(\{.*\}| voice=\S+)?$")


def spoken():
    """Every utterance Orca has spoken so far (the log's entries start with
    a time; an utterance may hold line breaks)."""
    with open(LOG, encoding='utf-8', errors='replace') as log:
        entries = ENTRY.split(log.read().replace('\r', ''))
    return [m.group(1) for m in (SPOKEN.match(entry.rstrip()) for entry in entries) if m]


def wait_for(what, probe, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # an object that went away while being read
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail('timed out waiting for ' + what)


def said_since(mark):
    return spoken()[mark:]


def wait_said(what, mark, test, seconds=10):
    """Waits until a line spoken after `mark` passes `test`; returns it."""
    return wait_for('Orca to say ' + what + '; it said ' + repr(said_since(mark)[-12:]),
                    lambda: next((line for line in said_since(mark) if test(line)), None), seconds)


def times_said(mark, text):
    return sum(text in line for line in said_since(mark))


def once(what, mark, text, settle=2.5):
    """`text` is spoken, and after a pause it still was spoken only once."""
    wait_said(what, mark, lambda line: text in line)
    time.sleep(settle)
    if times_said(mark, text) != 1:
        fail('%s was spoken %d times: %r' % (what, times_said(mark, text), said_since(mark)))


def key(*keys):
    subprocess.run(['xdotool', 'key', '--clearmodifiers'] + list(keys), check=True, timeout=10)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        child = desktop.getChildAtIndex(i)
        if child is not None and child.name == 'kestara-translator':
            return child
    return None


def window(name):
    app = application()
    for i in range(app.childCount if app else 0):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == name:
            return child
    return None


def find(root, role, name):
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is None:
            continue
        if child.getRole() == role and child.name == name:
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def press(root, name):
    button = find(root, pyatspi.ROLE_PUSH_BUTTON, name)
    if button is None:
        fail('no %r button' % name)
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == 'press':
            action.doAction(i)
            return
    fail('%r offers no press action' % name)


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def focus_in(root):
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is not None and focused(child):
            return child
    return None


def settle(quiet=1.0, seconds=10):
    """Waits until Orca has said nothing new for `quiet` seconds."""
    deadline = time.monotonic() + seconds
    count = len(spoken())
    while time.monotonic() < deadline:
        time.sleep(quiet)
        now = len(spoken())
        if now == count:
            return
        count = now


def click(node):
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(['xdotool', 'mousemove', str(x + width // 2), str(y + height // 2), 'click', '1'],
                   check=True, timeout=10)


def check_start():
    main = wait_for('the main window', lambda: window(MAIN_TITLE), 15)
    wait_said('the main window', 0, lambda line: MAIN_TITLE in line, 15)
    once('the welcome notification', 0, WELCOME)
    press(wait_for('the welcome popup', lambda: window('欢迎使用')), '关闭')
    wait_for('the welcome popup to close', lambda: window('欢迎使用') is None, 10)
    return main


def check_tab_cycle(main):
    source = find(main, pyatspi.ROLE_TEXT, '原始内容')
    click(source)
    wait_for('the source box to take the focus', lambda: focused(source), 5)
    wait_said('the source box', 0, lambda line: '原始内容 text' in line)
    settle()
    mark = len(spoken())
    for _ in range(20):
        # One key at a time, each spoken before the next: Orca drops what
        # lost the focus before it was spoken.
        before = focus_in(main)
        pressed = len(spoken())
        key('Tab')
        now = wait_for('the focus to move on from %r' % before.name,
                       lambda: (lambda node: node if node is not None and node != before else None)(focus_in(main)), 5)
        wait_said(now.name, pressed, lambda line: now.name in line)
        if now == source:
            break
    else:
        fail('Tab never came back to the source box')
    heard = ' | '.join(said_since(mark))
    for caption in COMMANDS:
        if caption + ' push button' not in heard:
            fail('%r was not spoken as a word: %s' % (caption, heard))
        if ' '.join(caption) in heard:
            fail('%r was spelt out: %s' % (caption, heard))
    if not re.search(r'最小化 push button[^|]*grayed', heard):
        fail('the inert minimise glyph was not announced as unavailable: %s' % heard)
    return source


def check_translation(main, source):
    source.queryEditableText().setTextContents('hello')
    mark = len(spoken())
    key('ctrl+Return')
    wait_said('the busy notice', mark, lambda line: '正在翻译中中,请稍候' in line, 5)
    wait_said('the translation', mark, lambda line: TRANSLATION in line, 10)
    result = find(main, pyatspi.ROLE_TEXT, '翻译结果')
    wait_for('the translation in the result box', lambda: result.queryText().getText(0, -1) == TRANSLATION, 5)
    wait_for('the focus back in the source box', lambda: focused(source), 5)


def check_message(what, text, trigger):
    mark = len(spoken())
    trigger()
    box = wait_for('the message box for ' + what, lambda: window('出错啦'), 10)
    once(what, mark, text)
    press(box, '确定')
    wait_for('the message box to close', lambda: window('出错啦') is None, 5)


def main():
    start_service()
    with open(os.path.join(WORK, 'program.log'), 'w') as log:
        program = subprocess.Popen([PROGRAM], cwd=WORK, stdout=log, stderr=subprocess.STDOUT)
    atexit.register(program.kill)
    main_window = check_start()
    source = check_tab_cycle(main_window)
    check_translation(main_window, source)
    check_message('the empty-input message', EMPTY_INPUT,
                  lambda: (source.queryEditableText().setTextContents(''), key('ctrl+Return')))
    check_message('the failure message', SERVER_ERROR,
                  lambda: (source.queryEditableText().setTextContents('hello'), key('ctrl+Return')))
    press(main_window, '关闭')
    try:
        code = program.wait(10)
    except subprocess.TimeoutExpired:
        program.kill()
        fail('the close glyph did not end the program')
    if code != 0:
        fail('exit code %d' % code)
    print('Orca spoke every window once and the translation')


main()
