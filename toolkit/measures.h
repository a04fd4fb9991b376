// The colour and size arithmetic of the skins, the same on both toolkits.
#pragma once

#include <array>
#include <cstdint>

namespace kestara {

// The default GUI font of the Chinese systems the skins were made for:
// 宋体 at 12 pixels (9 points), whatever the system's own default is.
constexpr int kDefaultFontPixels = 12;

// Points are 72 and pixels 96 to the inch; rounded to the nearest, halves up.
int PointsFromPixels(int pixels);
int PixelsFromPoints(int points);

// Column x of a label's three-colour gradient `width` columns wide, as a
// colour value (0x00BBGGRR): two equal linear segments, so that the first
// column is exactly the first colour and the last exactly the third.
std::uint32_t GradientColour(const std::array<std::uint32_t, 3>& colours, int x, int width);

}  // namespace kestara
