// The notification popup: filling, placing, and its buttons.
#include "popups/notification.h"

#include "effects/effects.h"
#include "popups/message_box.h"
#include "popups/popup_form.h"
#include "popups/popup_controls.h"

namespace kestara {

using namespace popup;

// Reset to 0 each time PlaceNotification shows the popup; OnRiseTick applies it and then adds 10,
// so the window climbs from fully transparent by 10 per 18 px step.
int g_popupAlpha = 0;
int g_trayBlinkCount = 0;
int g_fadeOutStep = 0;

// Each empty string or zero number leaves the form's default in place, so black (colour 0),
// alignment 0 or size 0 cannot be asked for through this call; an empty sound keeps whatever
// g_alertSound already holds.
void ShowNotification(const std::string& title, const std::string& content, const std::string& link,
                      std::uint32_t textColour, int alignment, const std::string& fontName, int fontSize, int seconds,
                      const Bytes& sound) {
  LoadForm(PopupForm(), false);
  if (!title.empty()) SetProp(Popup(kTitle), Prop::Text, title);
  if (!content.empty()) SetProp(Popup(kContent), Prop::Text, content);
  if (!link.empty()) SetProp(Popup(kLink), Prop::LinkTarget, link);
  if (textColour != 0) SetProp(Popup(kContent), Prop::TextColor, static_cast<std::int64_t>(textColour));
  if (alignment != 0) SetProp(Popup(kContent), Prop::HorizontalAlignment, alignment);
  if (!fontName.empty()) SetProp(Popup(kContent), Prop::Font, kFontName, fontName);
  if (fontSize != 0) SetProp(Popup(kContent), Prop::Font, kFontSize, fontSize);
  // The period comes out as seconds × 1000, e.g. 8 gives 8000 ms; with 0 the period is 0, the
  // value the other handlers use for a stopped timer.
  SetProp(Popup(kAutoCloseTimer), Prop::TimerPeriod, Milliseconds(seconds, 1000));
  PlaceNotification(true, 0);
  if (!sound.empty()) g_alertSound = sound;
}

// Right-aligns the window with its top at the screen height, just below the visible area, from
// where the rise timer lifts it 18 px per tick. The start delay is minutes × 60000 ms (2 gives
// 120000), or 100 ms when minutes is 0.
void PlaceNotification(bool show, int minutes) {
  SetProp(PopupWindow(), Prop::Left, ScreenWidth() - GetProp(PopupWindow(), Prop::Width).Number());
  SetProp(PopupWindow(), Prop::Top, ScreenHeight());
  if (!show) return;
  RoundWindowCorners(WindowHandle(PopupWindow()), 9);
  SetProp(PopupWindow(), Prop::Visible, true);
  g_popupAlpha = 0;
  SetWindowAlpha(PopupWindow(), 255);
  SetProp(PopupWindow(), Prop::AlwaysOnTop, false);
  SetProp(Popup(kStartDelayTimer), Prop::TimerPeriod, minutes != 0 ? Milliseconds(minutes, 60000) : 100);
}

void OnNotificationCreated() {
  SetProp(PopupWindow(), Prop::Visible, false);
  PlaceNotification(true, 0);
}

// While a fade-out runs (period not 0), OnFadeOutTick owns the alpha, so a mouse move must not
// lift it back to 255.
void OnNotificationMouseMoved() {
  if (GetProp(Popup(kFadeOutTimer), Prop::TimerPeriod).Number() == 0) SetWindowAlpha(PopupWindow(), 255);
}

// At 100 ms per tick, OnFadeOutTick sets 255 − step × 10 while the step goes 0, 2, … 24 (255 down
// to 15) and destroys the form on the next tick, about 1.4 s from step 0.
void OnNotificationCloseClick() { SetProp(Popup(kFadeOutTimer), Prop::TimerPeriod, 100); }

void OnNotificationCloseGlyphClick() { SetProp(Popup(kFadeOutTimer), Prop::TimerPeriod, 100); }

void OnAutoCloseTick() { SetProp(Popup(kFadeOutTimer), Prop::TimerPeriod, 100); }

void OnNotificationViewClick() {
  OpenLink(Popup(kLink));
  DestroyForm(kPopup);
}

void OnNotificationDropClick() {
  // The pump can run handlers that destroy the popup, so its presence is checked again before
  // touching it.
  PumpEvents();
  if (!IsFormLoaded(kPopup)) return;
  SetProp(PopupWindow(), Prop::AlwaysOnTop, false);
  for (int i = 0; i < 50; ++i) {
    SetProp(PopupWindow(), Prop::Top, GetProp(PopupWindow(), Prop::Top).Number() + 10);
  }
  // Puts the top back at screen height and restarts the 100 ms start delay, so the popup rises
  // again as on first show.
  PlaceNotification(true, 0);
}

}  // namespace kestara
