#!/usr/bin/env bash
# The built program on a desktop without a locale (the C locale of a fresh
# root) and on one in the non-UTF-8 zh_CN.GBK does what it does in
# C.UTF-8: Chinese typed into the source box and pasted into it (Ctrl+V and
# 粘贴) is posted as typed, a GBK file with a Chinese name in a folder with
# a Chinese name imports, and the translation saves to a file with a
# Chinese name as GBK bytes.
set -u
PROGRAM=$(realpath "$1")
PORT=$2
here=$(dirname "$0")
source "$here/desktop_helpers.sh"

# zh_CN.GBK is made for this test alone, in its own folder (glibc reads
# LOCPATH), from the definitions of Debian's locales package.
locales="$work/locales"
mkdir -p "$locales"
localedef -i zh_CN -f GBK "$locales/zh_CN.GBK" >/dev/null 2>&1 ||
  fail "cannot make the zh_CN.GBK locale"
[ "$(LOCPATH=$locales LC_ALL=zh_CN.GBK locale charmap 2>/dev/null)" = GBK ] ||
  fail "the zh_CN.GBK locale does not load"

: >"$work/pendrix.ini"  # not the first run: no welcome popup
folder="$work/中文文件夹"
mkdir -p "$folder"
printf '\xce\xc4\xbc\xfe\xc0\xef\xb5\xc4\xbb\xb0' >"$folder/原文.txt"  # 文件里的话, GBK
python3 "$here/fake_service.py" "$PORT" "$work" &
service_pid=$!
wait_for 10 test -e "$work/ready" || fail "the loopback service did not start"

translation="欢迎使用 Kestara translator"
requests=0
main_size="$(px 601)x$(px 451)"

# Clicks a control of the main window by its place in the form.
click_control() { click_at $((x + $(px "$1"))) $((y + $(px "$2"))); }
click_source_box() { click_control 120 100; }
click_translate() { click_control 299 226; }

# 复制 puts the result box on the clipboard; once that holds the
# translation, the translation has ended and the controls are enabled.
copy_shows_translation() {
  click_control 463 226
  sleep 0.2
  [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$translation" ]
}

# The next request the service records carries this form value.
expect_posted() {
  requests=$((requests + 1))
  local request="$work/request-$requests"
  wait_for 10 test -e "$request" || fail "$1: nothing was posted"
  grep -q "type=AUTO&i=$2\$" "$request" ||
    fail "$1: posted '$(tail -c 120 "$request")', not i=$2"
  wait_for 10 copy_shows_translation || fail "$1: the translation never arrived"
}

# Every Chinese character typed here gets a key of its own for the whole
# test, bound before the program starts. Left to itself xdotool binds such
# a character to a spare key only for the moment, and the program now and
# then reads the key after the binding has moved on (in every locale).
bind_keys() {
  local free text=$1 i
  read -r -a free < <(xmodmap -pke | awk 'NF == 3 && $2 > 8 { printf "%s ", $2 }')
  for ((i = 0; i < ${#text}; i++)); do
    [ "$i" -lt "${#free[@]}" ] || fail "no spare key left for '${text:i:1}'"
    xmodmap -e "keycode ${free[i]} = $(printf 'U%04X' "'${text:i:1}")" || fail "cannot bind '${text:i:1}'"
  done
}
bind_keys "你好，世界中文件夹原译"

# Replaces what the focused field holds with the text, typed.
type_text() { xdotool key ctrl+a type --delay 20 "$1"; }

typed_and_posted() {
  click_source_box
  type_text "$2"
  click_translate
  expect_posted "$1" "$3"
}

# The file dialog is the active window until it closes.
main_id=
dialog_open() { [ "$(xdotool getactivewindow 2>/dev/null)" != "$main_id" ]; }
dialog_closed() { ! dialog_open; }
answer_dialog() {
  wait_for 10 dialog_open || fail "$1: no file dialog"
  sleep 0.3
  type_text "$2"
  xdotool key Return
  wait_for 10 dialog_closed || fail "$1: the file dialog stayed open"
  sleep 0.5  # the command goes on once the dialog is gone
}

run_in_locale() {
  local name=$1
  shift
  echo "== $name"
  (cd "$work" && exec env -u LANG -u LC_ALL -u LANGUAGE "$@" "$PROGRAM" >"$work/program.log" 2>&1) &
  program_pid=$!
  wait_for 10 has_window "$main_size" || fail "$name: no main window"
  read -r x y < <(window_at "$main_size")
  sleep 2  # the fade-in takes 1.25 s

  click_source_box
  main_id=$(xdotool getactivewindow)
  typed_and_posted "$name, typed" "你好，世界" '%E4%BD%A0%E5%A5%BD%EF%BC%8C%E4%B8%96%E7%95%8C'

  printf '粘贴的中文' | xclip -selection clipboard -i
  click_source_box
  xdotool key ctrl+a ctrl+v
  click_translate
  expect_posted "$name, Ctrl+V" '%E7%B2%98%E8%B4%B4%E7%9A%84%E4%B8%AD%E6%96%87'

  printf '按钮粘贴' | xclip -selection clipboard -i
  click_control 135 226  # 粘贴
  click_translate
  expect_posted "$name, 粘贴" '%E6%8C%89%E9%92%AE%E7%B2%98%E8%B4%B4'

  click_control 53 226  # 导入
  answer_dialog "$name, 导入" "$folder/原文.txt"
  click_translate
  expect_posted "$name, 导入" '%E6%96%87%E4%BB%B6%E9%87%8C%E7%9A%84%E8%AF%9D'

  local saved="$folder/译文-${name// /-}.txt"
  click_control 381 226  # 保存
  answer_dialog "$name, 保存" "$saved"
  wait_for 5 test -e "$saved" || fail "$name: nothing saved as $saved"
  [ "$(od -An -tx1 "$saved" | tr -d ' \n')" = \
    "bbb6d3adcab9d3c3204b657374617261207472616e736c61746f72" ] ||
    fail "$name: saved $(od -An -tx1 "$saved")"

  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=
}

run_in_locale C.UTF-8 LC_ALL=C.UTF-8
run_in_locale "no locale"
run_in_locale zh_CN.GBK LOCPATH="$locales" LC_ALL=zh_CN.GBK
echo "the same in every locale"
