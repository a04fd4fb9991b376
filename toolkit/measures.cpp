/*
 * Converts between points and pixels with integer rounding, and computes each column's colour in a
 * three-stop label gradient by blending the three 8-bit channels separately.
 */
#include "toolkit/measures.h"

#include <cmath>

namespace kestara {
namespace {

// n / d rounded to nearest, halves up; n >= 0, d > 0.
int DivideRounded(int n, int d) { return (n + d / 2) / d; }

std::uint32_t Channel(std::uint32_t colour, int shift) { return (colour >> shift) & 0xFF; }

std::uint32_t Blend(std::uint32_t from, std::uint32_t to, double t) {
  std::uint32_t blended = 0;
  for (int shift : {0, 8, 16}) {
    const double value = Channel(from, shift) * (1.0 - t) + Channel(to, shift) * t;
    blended |= static_cast<std::uint32_t>(std::lround(value)) << shift;
  }
  return blended;
}

}  // namespace

// Example: 12 pixels give (36 + 2) / 4 = 9 points, and 9 points give (36 + 1) / 3 = 12 pixels.
int PointsFromPixels(int pixels) { return DivideRounded(pixels * 3, 4); }

int PixelsFromPoints(int points) { return DivideRounded(points * 4, 3); }

std::uint32_t GradientColour(const std::array<std::uint32_t, 3>& colours, int x, int width) {
  if (width <= 1) return colours[0] & 0xFFFFFF;
  // half is the midpoint column; with width 2 it is 0.5, so column 0 gets t = 0 and column 1 gets
  // (1 - 0.5) / 0.5 = 1, the third colour exactly.
  const double half = (width - 1) / 2.0;
  if (x <= half) return Blend(colours[0], colours[1], half > 0 ? x / half : 0.0);
  return Blend(colours[1], colours[2], (x - half) / half);
}

}  // namespace kestara
