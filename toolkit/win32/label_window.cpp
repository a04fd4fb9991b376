#include "toolkit/win32/label_window.h"

#include <string>

#include "toolkit/win32/form_registry.h"
#include "toolkit/win32/handler_calls.h"
#include "translate/code_page.h"

namespace kestara::win32 {
namespace {

// Looked up at every message: a handler may have destroyed the form.
ControlRecord* LabelOf(HWND label) {
  FormRecord* form = FindFormOfWindow(GetParent(label));
  ControlRecord* control = form ? form->FindById(static_cast<UINT_PTR>(GetDlgCtrlID(label))) : nullptr;
  return control && control->kind == Kind::Label ? control : nullptr;
}

COLORREF Colour(std::uint32_t value) {
  return value == kDefaultColour ? GetSysColor(COLOR_BTNFACE) : static_cast<COLORREF>(value & 0xFFFFFF);
}

struct Brush {
  HBRUSH brush;
  explicit Brush(COLORREF colour) : brush(CreateSolidBrush(colour)) {}
  ~Brush() { DeleteObject(brush); }
  Brush(const Brush&) = delete;
  Brush& operator=(const Brush&) = delete;
};

void PaintBackground(const ControlRecord& label, HDC dc, const RECT& area) {
  const Brush back(Colour(label.backColour));
  FillRect(dc, &area, back.brush);
  if (label.picture.empty()) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, label.picture.bitmap());
  for (int y = 0; y < area.bottom; y += label.picture.height())
    for (int x = 0; x < area.right; x += label.picture.width())
      BitBlt(dc, x, y, label.picture.width(), label.picture.height(), source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
}

UINT TextFlags(const ControlRecord& label) {
  UINT flags = label.alignment == 1 ? DT_CENTER : label.alignment == 2 ? DT_RIGHT : DT_LEFT;
  if (label.wordWrap) return flags | DT_TOP | DT_WORDBREAK;
  flags |= DT_SINGLELINE;
  return flags | (label.verticalAlignment == 0 ? DT_TOP : label.verticalAlignment == 2 ? DT_BOTTOM : DT_VCENTER);
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (const ControlRecord* label = LabelOf(window)) {
    RECT area{};
    GetClientRect(window, &area);
    PaintBackground(*label, dc, area);
    if (label->border) {
      FrameRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      InflateRect(&area, -1, -1);
    }
    std::u16string text = LocalToWide(label->text);
    if (!label->wordWrap) std::erase(text, u'\r');
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Colour(label->textColour));
    DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &area, TextFlags(*label));
    SelectObject(dc, oldFont);
  }
  EndPaint(window, &paint);
}

// A click is a press and a release on the label.
void Release(HWND window, LPARAM lParam) {
  ControlRecord* label = LabelOf(window);
  if (!label || !label->pressed) return;
  label->pressed = false;
  ReleaseCapture();
  RECT area{};
  GetClientRect(window, &area);
  const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  if (PtInRect(&area, at)) CallHandler(label->onClick);
}

LRESULT CALLBACK LabelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(window); return 0;
    case WM_LBUTTONDOWN:
      if (ControlRecord* label = LabelOf(window)) {
        label->pressed = true;
        SetCapture(window);
      }
      return 0;
    case WM_LBUTTONUP: Release(window, lParam); return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

bool RegisterLabelClass() {
  static const bool registered = RegisterWindowClass(kLabelClass, LabelProc);
  return registered;
}

}  // namespace kestara::win32
