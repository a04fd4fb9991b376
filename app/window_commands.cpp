// The home-page link and the fading close.
#include "app/main_controls.h"
#include "app/main_window.h"
#include "effects/effects.h"

namespace kestara {

using namespace main_window;

void OnHomePageClick() { OpenLink(Main(kMakerLink)); }

void OnHomeGlyphClick() { OnHomePageClick(); }

void OnCloseClick() { FadeOutAndExit(MainWindow()); }

}  // namespace kestara
