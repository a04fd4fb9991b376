// The slide-up notification popup.
#pragma once

#include <string>

#include "toolkit/toolkit.h"

namespace kestara {

// Opacity the next rise step applies, blink ticks so far, fade-out progress.
extern int g_popupAlpha;
extern int g_trayBlinkCount;
extern int g_fadeOutStep;

void ShowNotification(const std::string& title = {}, const std::string& content = {}, const std::string& link = {},
                      std::uint32_t textColour = 0, int alignment = 0, const std::string& fontName = {},
                      int fontSize = 0, int seconds = 0, const Bytes& sound = {});
void PlaceNotification(bool show, int minutes = 0);

// Handlers of the popup's form.
void OnNotificationCreated();
void OnNotificationMouseMoved();
void OnStartDelayTick();               // popup::kStartDelayTimer
void OnRiseTick();                     // popup::kRiseTimer
void OnBlinkTick();                    // popup::kBlinkTimer
void OnFadeOutTick();                  // popup::kFadeOutTimer
void OnAutoCloseTick();                // popup::kAutoCloseTimer
void OnNotificationCloseClick();       // popup::kCloseButton
void OnNotificationCloseGlyphClick();  // popup::kCloseGlyph
void OnNotificationViewClick();        // popup::kViewButton
void OnNotificationDropClick();        // popup::kDropGlyph

}  // namespace kestara
