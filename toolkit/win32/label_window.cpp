/*
 * Paints each label from its ControlRecord: the back colour, then a tiled picture or, failing
 * that, a gradient, then an optional black frame, then the text with an optional white raised
 * copy. Painting runs for WM_PAINT and also for WM_PRINTCLIENT, so other windows can draw a label
 * into their own device context. Presses and releases go to the shared click handling.
 */
#include "toolkit/win32/label_window.h"

#include <string>

#include "toolkit/measures.h"
#include "toolkit/win32/control_clicks.h"
#include "toolkit/win32/form_registry.h"
#include "toolkit/win32/gdi_objects.h"
#include "toolkit/win32/screen_scale.h"
#include "translate/code_page.h"

namespace kestara::win32 {
namespace {

ControlRecord* LabelOf(HWND label) { return FindControlOfWindow(label, Kind::Label); }

COLORREF Colour(std::uint32_t value) {
  // kDefaultColour means the system button-face colour; any other value keeps its low 24 bits.
  return value == kDefaultColour ? GetSysColor(COLOR_BTNFACE) : ColourOf(value);
}

void PaintGradient(const ControlRecord& label, HDC dc, const RECT& area) {
  // One brush is made per column, so a 200-pixel label creates and deletes 200 brushes. Each
  // column's colour is taken at x out of the full width.
  for (int x = 0; x < area.right; ++x) {
    const RECT column{x, 0, x + 1, area.bottom};
    const GdiObject brush(CreateSolidBrush(GradientColour(label.gradientColours, x, area.right)));
    FillRect(dc, &column, static_cast<HBRUSH>(brush.handle));
  }
}

// The picture if there is one, else the gradient if there is one; the
// colour fills whatever they leave.
void PaintBackground(const ControlRecord& label, HDC dc, const RECT& area) {
  const GdiObject back(CreateSolidBrush(Colour(label.backColour)));
  FillRect(dc, &area, static_cast<HBRUSH>(back.handle));
  if (!label.picture.empty()) {
    TilePicture(dc, label.picture, area);
  } else if (label.gradient) {
    PaintGradient(label, dc, area);
  }
}

UINT TextFlags(const ControlRecord& label) {
  // Alignment 1 centres, 2 aligns right, and any other value aligns left.
  UINT flags = DT_NOPREFIX | (label.alignment == 1 ? DT_CENTER : label.alignment == 2 ? DT_RIGHT : DT_LEFT);
  // Wrapped text is always top-aligned. Vertical alignment applies only to a single line: 0 is
  // top, 2 is bottom, and any other value centres.
  if (label.wordWrap) return flags | DT_TOP | DT_WORDBREAK;
  flags |= DT_SINGLELINE;
  return flags | (label.verticalAlignment == 0 ? DT_TOP : label.verticalAlignment == 2 ? DT_BOTTOM : DT_VCENTER);
}

// Raised text is drawn in white one (layout) pixel right and down first.
void PaintText(const ControlRecord& label, HDC dc, RECT area) {
  std::u16string text = LocalToWide(label.text);
  // Carriage returns are dropped from unwrapped text before it is drawn as one line.
  if (!label.wordWrap) std::erase(text, u'\r');
  const SelectedObject font(dc, label.font.handle());
  SetBkMode(dc, TRANSPARENT);
  const auto draw = [&](COLORREF colour, RECT at) {
    SetTextColor(dc, colour);
    DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &at, TextFlags(label));
  };
  if (label.raised) {
    RECT shifted = area;
    OffsetRect(&shifted, ToScreen(1), ToScreen(1));
    draw(RGB(255, 255, 255), shifted);
  }
  draw(ColourOf(label.textColour), area);
}

void Paint(HWND window, HDC dc) {
  const ControlRecord* label = LabelOf(window);
  if (!label) return;
  RECT area{};
  GetClientRect(window, &area);
  PaintBackground(*label, dc, area);
  if (label->border) {
    FrameRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // The text area shrinks by one pixel on each side, so the text does not cover the frame.
    InflateRect(&area, -1, -1);
  }
  PaintText(*label, dc, area);
}

LRESULT CALLBACK LabelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Erasing is skipped because Paint covers the whole client area itself.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: PaintWith(window, Paint); return 0;
    case WM_PRINTCLIENT: Paint(window, reinterpret_cast<HDC>(wParam)); return 0;
    case WM_LBUTTONDOWN: PressForClick(window, LabelOf(window), lParam); return 0;
    case WM_LBUTTONUP: ReleaseForClick(window, LabelOf(window), lParam); return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

COLORREF GradientColour(const std::array<std::uint32_t, 3>& colours, int x, int width) {
  return ColourOf(kestara::GradientColour(colours, x, width));
}

bool RegisterLabelClass() {
  static const bool registered = RegisterWindowClass(kLabelClass, LabelProc);
  return registered;
}

}  // namespace kestara::win32
