#!/usr/bin/env bash
# The Win32 toolkit's scaling cases again with the Wine prefix's screen at
# 144 and 192 DPI (150 % and 200 %): the windows, their skins, corners and
# text scaled. The prefix goes back to 96 DPI afterwards, whatever happens.
# Usage: scaled_under_wine.sh TEST_PROGRAM.exe
set -euo pipefail
program=$1

set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}
trap 'set_dpi 96' EXIT

for dpi in 144 192; do
  echo "== $dpi DPI"
  set_dpi "$dpi"
  # Each process reads the DPI when it starts.
  KESTARA_SCREEN_DPI=$dpi wine "$program" --gtest_filter='Win32Scaling.*' --gtest_brief=1
done
