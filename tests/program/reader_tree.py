#!/usr/bin/python3
"""Reads the running program's windows as a screen reader does, over the
AT-SPI bus, and works it through the readers' actions alone: every window
and control has a role and a name (captions as words), the message box and
the popup are alerts whose text is one label of theirs, text typed into the
source box is translated, and the close glyph ends the program. Every wait is bounded.

Usage: reader_tree.py WORKDIR (the program's working directory, where the
loopback service records its requests)."""
import os
import sys
import time

import pyatspi

WORK = sys.argv[1]
MAIN_TITLE = '在线翻译器 - Kestara专版'
COMMANDS = ['导入', '粘贴', '清空', '翻译', '保存', '复制', '主页']


def fail(message):
    print('FAIL: ' + message, file=sys.stderr)
    sys.exit(1)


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


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        child = desktop.getChildAtIndex(i)
        if child is not None and child.name == 'kestara-translator':
            return child
    return None


def window(name):
    app = application()
    if app is None:
        return None
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == name:
            return child
    return None


def descendants(root):
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name):
    for node in descendants(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def expect(root, role, name):
    node = find(root, role, name)
    if node is None:
        fail('no %s named %r in %r' % (pyatspi.Role(role), name, root.name))
    return node


def alert_text(alert):
    """What a reader speaks of an alert beyond its name: its one label with
    more than a line, and no description to say it twice."""
    if alert.description:
        fail('%r also has the description %r' % (alert.name, alert.description))
    texts = [node.name for node in descendants(alert)
             if node.getRole() == pyatspi.ROLE_LABEL and '\n' in node.name]
    if len(texts) != 1:
        fail('%r has the texts %r' % (alert.name, texts))
    return texts[0]


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == 'press':
            action.doAction(i)
            return
    fail('%r offers no press action' % button.name)


def check_main_window(main):
    if main.getRole() != pyatspi.ROLE_FRAME:
        fail('the main window reads as %s' % main.getRoleName())
    for i in range(main.childCount):
        child = main.getChildAtIndex(i)
        if child.name == '' or child.getRole() == pyatspi.ROLE_FILLER:
            fail('an unnamed %s in the main window' % child.getRoleName())
    expect(main, pyatspi.ROLE_TEXT, '原始内容')
    expect(main, pyatspi.ROLE_TEXT, '翻译结果')
    expect(main, pyatspi.ROLE_LABEL, '原始内容:')
    expect(main, pyatspi.ROLE_LABEL, '翻译结果:')
    expect(main, pyatspi.ROLE_LABEL, '- Kestara专版')
    expect(main, pyatspi.ROLE_NOTIFICATION, '正在翻译中中,请稍候')
    expect(main, pyatspi.ROLE_ANIMATION, '正在翻译')
    for caption in COMMANDS:
        expect(main, pyatspi.ROLE_PUSH_BUTTON, caption)
    for glyph in ['最小化', '最大化', '关闭']:
        node = expect(main, pyatspi.ROLE_PUSH_BUTTON, glyph)
        if not node.getState().contains(pyatspi.STATE_FOCUSABLE):
            fail('the %s glyph cannot take the focus' % glyph)
    # The minimise glyph does nothing: it is offered as unavailable.
    inert = expect(main, pyatspi.ROLE_PUSH_BUTTON, '最小化')
    actions = inert.queryAction()
    names = [actions.getName(i).lower() for i in range(actions.nActions)]
    if inert.getState().contains(pyatspi.STATE_SENSITIVE) or 'press' in names:
        fail('the inert minimise glyph is offered as working: %r' % names)
    home = expect(main, pyatspi.ROLE_PUSH_BUTTON, '最大化')
    if home.description != '打开作者主页':
        fail('the maximise glyph says %r' % home.description)


def check_popup():
    popup = wait_for('the welcome popup', lambda: window('欢迎使用'))
    if popup.getRole() != pyatspi.ROLE_ALERT:
        fail('the popup reads as %s' % popup.getRoleName())
    text = alert_text(popup)
    if not (text.startswith('欢迎使用Kestara专版智能英汉互译工具\n') and text.endswith('\n点击查看进入Kestara')):
        fail('the popup says %r' % text)
    for name in ['查看', '关闭', '最小化']:
        expect(popup, pyatspi.ROLE_PUSH_BUTTON, name)


def check_message_box(main):
    press(expect(main, pyatspi.ROLE_PUSH_BUTTON, '清空'))
    source = expect(main, pyatspi.ROLE_TEXT, '原始内容')
    wait_for('the source box to empty', lambda: source.queryText().characterCount == 0, 5)
    press(expect(main, pyatspi.ROLE_PUSH_BUTTON, '翻译'))
    box = wait_for('the message box', lambda: window('出错啦'), 5)
    if box.getRole() != pyatspi.ROLE_ALERT:
        fail('the message box reads as %s' % box.getRoleName())
    expected = 'Hi,亲爱的网友:很高兴见到你!\n\n貌似你还没有输入需要翻译的内容,叫我怎么翻译呀?'
    if alert_text(box) != expected:
        fail('the message box says %r' % alert_text(box))
    expect(box, pyatspi.ROLE_PUSH_BUTTON, '关闭')
    press(expect(box, pyatspi.ROLE_PUSH_BUTTON, '确定'))
    wait_for('the message box to close', lambda: window('出错啦') is None, 3)


def translate(main):
    source = expect(main, pyatspi.ROLE_TEXT, '原始内容')
    if not source.queryEditableText().setTextContents('hello'):
        fail('the source box took no text')
    press(expect(main, pyatspi.ROLE_PUSH_BUTTON, '翻译'))
    wait_for('the request at the service', lambda: os.path.exists(os.path.join(WORK, 'request-1')))
    result = expect(main, pyatspi.ROLE_TEXT, '翻译结果')
    wait_for('the translation', lambda: result.queryText().getText(0, -1) == '欢迎使用 Kestara translator')


def main():
    check_popup()
    main_window = wait_for('the main window', lambda: window(MAIN_TITLE))
    check_main_window(main_window)
    check_message_box(main_window)
    translate(main_window)
    press(expect(main_window, pyatspi.ROLE_PUSH_BUTTON, '关闭'))
    print('read and worked all three windows')


main()
