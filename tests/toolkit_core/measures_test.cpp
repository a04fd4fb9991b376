// The skins' colour and size arithmetic, the same on every toolkit.
#include <gtest/gtest.h>

#include "toolkit/measures.h"

namespace kestara {
namespace {

TEST(Measures, PointsAndPixelsRoundToTheNearestHalvesUp) {
  struct Case {
    int pixels, points;
  } cases[] = {{12, 9}, {16, 12}, {14, 11}, {15, 11}, {1, 1}, {0, 0}};  // 10.5 points up, 11.25 down
  for (const Case& c : cases) EXPECT_EQ(PointsFromPixels(c.pixels), c.points) << c.pixels << " px";
  struct Back {
    int points, pixels;
  } back[] = {{9, 12}, {12, 16}, {10, 13}, {11, 15}, {1, 1}};  // 13.33 down, 14.67 up
  for (const Back& c : back) EXPECT_EQ(PixelsFromPoints(c.points), c.pixels) << c.points << " pt";
}

TEST(Measures, GradientIsTwoEqualLinearSegments) {
  const std::array<std::uint32_t, 3> colours = {0x000000, 0x0000FF, 0x00FF00};  // black, red, green
  struct Case {
    int x, width;
    std::uint32_t colour;
  } cases[] = {
      {0, 101, 0x000000}, {25, 101, 0x000080}, {50, 101, 0x0000FF}, {75, 101, 0x008080},
      {100, 101, 0x00FF00}, {0, 1, 0x000000}, {0, 0, 0x000000}, {1, 2, 0x00FF00},
  };
  for (const Case& c : cases) EXPECT_EQ(GradientColour(colours, c.x, c.width), c.colour) << c.x << "/" << c.width;
  // The high byte of a colour value is no channel.
  EXPECT_EQ(GradientColour({0xFF000000u, 0, 0}, 0, 5), 0u);
}

}  // namespace
}  // namespace kestara
