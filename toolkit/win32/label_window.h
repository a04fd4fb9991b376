// The window class of labels: painted by the toolkit (back colour, tiled
// picture or gradient, border, text in its font, colour and alignment,
// raised or flat), clicked like a button.
#pragma once

#include "toolkit/win32/windows_api.h"

#include <array>
#include <cstdint>

namespace kestara::win32 {

constexpr wchar_t kLabelClass[] = L"KestaraLabel";

// Registers the class once; false when that failed.
bool RegisterLabelClass();

// Colour of the column x of a gradient across width pixels.
COLORREF GradientColour(const std::array<std::uint32_t, 3>& colours, int x, int width);

}  // namespace kestara::win32
