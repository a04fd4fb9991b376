; The Windows setup: installs for the current user without administrator
; rights, a Start-menu shortcut that starts the program in a folder of the
; user's own (it leaves its first-run marker in the folder it starts in),
; an entry among the installed programs and an uninstaller. /S installs
; silently. scripts/package defines VERSION, EXE, ICON and OUTFILE.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define PRODUCT "Kestara专版智能英汉互译工具"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KestaraTranslator"
!define WORK_DIR "$APPDATA\Kestara Translator"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Kestara Translator"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=2052 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=2052 "CompanyName" "Tavrilo"
VIAddVersionKey /LANG=2052 "LegalCopyright" "© 2026 Tavrilo"
VIAddVersionKey /LANG=2052 "FileDescription" "${PRODUCT} 安装程序"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "ProductVersion" "${VERSION}"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

Section "!${PRODUCT}" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${EXE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; A shortcut's working directory is the output path when it is made.
  CreateDirectory "${WORK_DIR}"
  SetOutPath "${WORK_DIR}"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\kestara-translator.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tavrilo"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kestara-translator.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section /o "桌面快捷方式" SecDesktop
  SetOutPath "${WORK_DIR}"
  CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\kestara-translator.exe"
SectionEnd

Function StartProgram
  SetOutPath "${WORK_DIR}"
  Exec '"$INSTDIR\kestara-translator.exe"'
FunctionEnd

; The marker file is the program's; files the user saved beside it stay,
; and so does the folder then.
Section "Uninstall"
  Delete "${SHORTCUT}"
  Delete "$DESKTOP\${PRODUCT}.lnk"
  Delete "$INSTDIR\kestara-translator.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  RMDir "$LOCALAPPDATA\Programs"  ; only if the setup left it empty
  Delete "${WORK_DIR}\pendrix.ini"
  RMDir "${WORK_DIR}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
