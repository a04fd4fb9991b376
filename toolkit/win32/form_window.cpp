#include "toolkit/win32/form_window.h"

#include "toolkit/handler_calls.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/file_drops.h"
#include "toolkit/win32/form_keys.h"
#include "toolkit/win32/form_registry.h"
#include "toolkit/win32/gdi_objects.h"
#include "toolkit/win32/tab_order.h"

namespace kestara::win32 {
namespace {

void PaintBackground(HWND window, HDC dc) {
  RECT area{};
  GetClientRect(window, &area);
  const FormRecord* form = FindFormOfWindow(window);
  if (!form || form->background.empty()) {
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    return;
  }
  TilePicture(dc, form->background, area);
}

// The handler is looked up at the tick itself: an earlier handler may
// have destroyed the window or stopped the timer.
void RaiseTimer(HWND window, UINT_PTR id) {
  FormRecord* form = FindFormOfWindow(window);
  ControlRecord* timer = form ? form->FindTimer(id) : nullptr;
  if (timer && timer->period > 0) CallHandler(timer->onTimer);
}

void RaiseClick(HWND window, UINT_PTR id) {
  FormRecord* form = FindFormOfWindow(window);
  ControlRecord* control = form ? form->FindById(id) : nullptr;
  // Wine's BM_CLICK notifies even for a disabled button.
  if (control && control->kind == Kind::Button && IsWindowEnabled(control->window)) CallHandler(control->onClick);
}

void RaiseMouseMove(HWND window) {
  if (const FormRecord* form = FindFormOfWindow(window)) CallHandler(form->def.onMouseMove);
}

// The background of a borderless window drags it, where the form allows.
LRESULT HitTest(HWND window, WPARAM wParam, LPARAM lParam) {
  const LRESULT hit = DefWindowProcW(window, WM_NCHITTEST, wParam, lParam);
  const FormRecord* form = FindFormOfWindow(window);
  return hit == HTCLIENT && form && form->def.dragAnywhere ? HTCAPTION : hit;
}

// Once, when the window is first activated; posted, so that the handler
// runs from the event loop and not inside whatever activated the window.
constexpr UINT kFirstActivated = WM_APP + 1;
constexpr UINT kLastWindowGone = WM_APP + 2;  // a thread message

void NoteActivation(HWND window, WPARAM wParam) {
  FormRecord* form = FindFormOfWindow(window);
  if (!form || form->activated || LOWORD(wParam) == WA_INACTIVE) return;
  form->activated = true;
  PostMessageW(window, kFirstActivated, 0, 0);
}

void RaiseFirstActivated(HWND window) {
  const FormRecord* form = FindFormOfWindow(window);
  if (!form) return;
  // A window that comes up gives the keyboard to the first stop of its
  // chain (a message box's OK), unless the program put it somewhere.
  if (GetFocus() == window) {
    if (HWND first = NextTabStop(*form, window, true)) SetFocus(first);
  }
  CallHandler(form->def.onFirstActivated);
}

// Edit boxes and hyperlink boxes in their colours; the default colour is
// white in edit boxes, as text boxes are, and the button face elsewhere.
LRESULT ControlColours(HWND window, HDC dc, HWND control) {
  FormRecord* form = FindFormOfWindow(window);
  ControlRecord* record = form ? form->FindById(static_cast<UINT_PTR>(GetDlgCtrlID(control))) : nullptr;
  if (!record || (record->kind != Kind::EditBox && record->kind != Kind::HyperlinkBox))
    return DefWindowProcW(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
  const bool enabled = IsWindowEnabled(control) != FALSE;
  SetTextColor(dc, enabled ? ColourOf(record->textColour) : GetSysColor(COLOR_GRAYTEXT));
  const COLORREF standIn = record->kind == Kind::EditBox ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNFACE);
  const COLORREF back = record->backColour == kDefaultColour ? standIn : ColourOf(record->backColour);
  SetBkColor(dc, back);
  SetDCBrushColor(dc, back);
  return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER: RaiseTimer(window, wParam); return 0;
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) RaiseClick(window, LOWORD(wParam));
      return 0;
    case WM_NCHITTEST: return HitTest(window, wParam, lParam);
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE: RaiseMouseMove(window); break;
    case WM_ERASEBKGND: PaintBackground(window, reinterpret_cast<HDC>(wParam)); return 1;
    case WM_PRINTCLIENT: PaintBackground(window, reinterpret_cast<HDC>(wParam)); return 0;
    case WM_ACTIVATE: NoteActivation(window, wParam); break;
    case kFirstActivated: RaiseFirstActivated(window); return 0;
    case WM_DROPFILES: TakeDroppedFiles(window, reinterpret_cast<HDROP>(wParam)); return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      return ControlColours(window, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_CLOSE:
      if (const FormRecord* form = FindFormOfWindow(window)) {
        DestroyForm(form->def.name);
        return 0;
      }
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

bool RegisterFormClass() {
  static const bool registered = RegisterWindowClass(kFormClass, FormProc);
  return registered;
}

void Dispatch(const MSG& message) {
  if (!message.hwnd && message.message == kLastWindowGone) {
    if (!AnyFormLoaded() && LastWindowEndsTheProgram()) ExitProgram(0);
    return;
  }
  if (AnswerFormKey(message)) return;
  // Moves over the controls count as moves over their window.
  if (message.message == WM_MOUSEMOVE && message.hwnd) {
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    if (root != message.hwnd) RaiseMouseMove(root);
    if (!IsWindow(message.hwnd)) return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void WakeEventLoop() { PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0); }

void EndWithTheLastWindow() { PostThreadMessageW(GetCurrentThreadId(), kLastWindowGone, 0, 0); }

}  // namespace kestara::win32
