#include "toolkit/win32/services_tray.h"

#include <shellapi.h>

#include <algorithm>
#include <map>

#include "toolkit/toolkit.h"
#include "toolkit/tray_tip.h"
#include "toolkit/win32/form_registry.h"
#include "toolkit/win32/icon_file.h"
#include "toolkit/win32/wide_text.h"

namespace kestara {
namespace {


// The shell shows the icon until it is deleted: it is kept alive as long.
struct TrayIcon {
  HWND window = nullptr;
  win32::Icon icon;
};

std::map<std::string, TrayIcon>& TrayIcons() {
  static std::map<std::string, TrayIcon> icons;
  return icons;
}

NOTIFYICONDATAW NotifyData(HWND window) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = window;
  data.uID = win32::kTrayIconId;
  return data;
}

// Taking an icon away leaves the activation where it was. Under Wine, when
// the icon held the desktop's focus, its going activates the window it
// belonged to; Wine then hands that window to the window manager, which
// moves it (a popup resting at the screen's corner jumped to the top left).
void Delete(const TrayIcon& tray) {
  const HWND active = GetActiveWindow();
  NOTIFYICONDATAW data = NotifyData(tray.window);
  Shell_NotifyIconW(NIM_DELETE, &data);
  if (active != tray.window && GetActiveWindow() == tray.window) SetActiveWindow(active);
}

}  // namespace

namespace win32 {

void RemoveTrayIcon(const std::string& form) {
  const auto found = TrayIcons().find(form);
  if (found == TrayIcons().end()) return;
  Delete(found->second);
  TrayIcons().erase(found);
}

void RemoveTrayIcons() {
  for (const auto& [form, tray] : TrayIcons()) Delete(tray);
  TrayIcons().clear();
}

}  // namespace win32

void SetTrayIcon(const std::string& form, const Bytes& iconBytes, const std::string& tip) {
  if (iconBytes.empty()) {
    win32::RemoveTrayIcon(form);
    return;
  }
  // Only a loaded window has an icon: its destruction removes it again.
  const win32::FormRecord* record = win32::FindForm(form);
  if (!record || !record->window) return;
  // An icon that does not decode changes nothing rather than showing an
  // empty square.
  win32::Icon icon = win32::Icon::FromIcoBytes(iconBytes, GetSystemMetrics(SM_CXSMICON));
  if (icon.empty()) return;

  NOTIFYICONDATAW data = NotifyData(record->window);
  data.uFlags = NIF_ICON | NIF_TIP;
  data.hIcon = icon.get();
  const std::wstring wideTip = win32::WideFromLocal(CutTrayTip(tip));
  std::copy_n(wideTip.c_str(), std::min(wideTip.size() + 1, std::size(data.szTip)), data.szTip);
  data.szTip[std::size(data.szTip) - 1] = L'\0';

  TrayIcon& tray = TrayIcons()[form];
  const bool shown = tray.window == record->window && Shell_NotifyIconW(NIM_MODIFY, &data);
  if (!shown && !Shell_NotifyIconW(NIM_ADD, &data)) {
    TrayIcons().erase(form);
    return;
  }
  tray.window = record->window;
  tray.icon = std::move(icon);  // the one shown before is let go only now
}

}  // namespace kestara
