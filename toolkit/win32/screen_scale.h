// The program lays its windows out in the pixels of a 96-DPI screen. On a
// scaled screen (144 or 192 DPI, say) the toolkit turns those into screen
// pixels for every window, control, font, picture and region, and back
// for what the program reads, so that the windows keep their size to the
// eye and their text is drawn at the screen's own resolution.
#pragma once

namespace kestara::win32 {

// The screen's DPI, read once; the process is made DPI-aware first, so
// that Windows reports it instead of stretching the windows.
int ScreenDpi();

int ToScreen(int layout);
int FromScreen(int screen);

// BMP resolution (pixels per metre) of a picture made at the screen's DPI.
int ScreenPixelsPerMetre();

}  // namespace kestara::win32
