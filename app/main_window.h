// Handlers of the main window.
#pragma once

#include <string>

namespace kestara {

// Start-up and life of the window.
void OnMainWindowCreated();
void OnMainWindowFirstActivated();
void ReleaseAlertSound();

// Translate command.
void OnTranslateClick();

// Editing, file and link commands.
void OnCopyClick();
void OnPasteClick();
void OnClearClick();
void OnImportClick();
void OnMainWindowFileDropped(const std::string& fileName);  // imports it as OnImportClick does
void OnSaveClick();
void OnHomePageClick();
void OnHomeGlyphClick();  // main_window::kHomeGlyph: the same as the home-page button
void OnCloseClick();

}  // namespace kestara
