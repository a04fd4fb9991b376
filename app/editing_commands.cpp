// Copy, paste and clear.
#include "app/main_controls.h"
#include "app/main_window.h"

namespace kestara {

using namespace main_window;

// Copies from the result box, not the source.
void OnCopyClick() { SetClipboardText(GetProp(Main(kResultBox), Prop::Text).Text()); }

// Replaces the whole source text with the clipboard text.
void OnPasteClick() { SetProp(Main(kSourceBox), Prop::Text, GetClipboardText()); }

// Empties both boxes, including the welcome text the source starts with.
void OnClearClick() {
  SetProp(Main(kSourceBox), Prop::Text, "");
  SetProp(Main(kResultBox), Prop::Text, "");
}

}  // namespace kestara
