// The embedded media: formats, sizes and the pixels that must line up with
// the form definitions.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/forms/media_parsers.h"
#include "toolkit/media.h"

namespace kestara::test {
namespace {

// Pairs a file name under resources/media with its expected length in bytes; kMedia holds one
// entry per file, and the tests below look files up by these names.
struct MediaItem {
  const char* name;
  std::size_t size;
};

// Every file of resources/media and its exact size.
const MediaItem kMedia[] = {
    {"main_background.gif", 18224},
    {"popup_background.gif", 5530},
    {"msgbox_background.gif", 4697},
    {"busy.gif", 6454},
    {"main_minimise.bmp", 1494},
    {"main_minimise_hover.bmp", 1494},
    {"main_maximise.bmp", 1494},
    {"main_maximise_hover.bmp", 1494},
    {"main_close.bmp", 2430},
    {"main_close_hover.bmp", 2430},
    {"popup_close_button.gif", 1283},
    {"popup_close_button_hover.gif", 1296},
    {"popup_view_button.gif", 1264},
    {"popup_view_button_hover.gif", 1277},
    {"popup_minimise.gif", 1055},
    {"popup_minimise_hover.gif", 1163},
    {"popup_close.gif", 1412},
    {"popup_close_hover.gif", 1368},
    {"msgbox_close.gif", 1362},
    {"msgbox_close_hover.gif", 1424},
    {"msgbox_ok.gif", 1209},
    {"msgbox_ok_hover.gif", 1221},
    {"alert.wav", 6947},
    {"speaker.ico", 894},
    {"blank.ico", 1078},
    {"program.ico", 34494},
};

// Climbs three directories up from the path that __FILE__ holds for this source, then goes into
// resources/media. Moving this file, or a compiler that gives __FILE__ with fewer parents, changes
// where the files are looked for.
std::filesystem::path MediaDirectory() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "resources" / "media";
}

// Qt picks the decoder from the bytes themselves. Converting to ARGB32 puts GIF and BMP results
// into one format, so QImage equality and pixel() comparisons between them are meaningful. Bytes
// that fail to decode give a null image.
QImage Decode(const std::string& bytes) {
  return QImage::fromData(QByteArray(bytes.data(), qsizetype(bytes.size()))).convertToFormat(QImage::Format_ARGB32);
}

// Averages HSL lightness, on a 0 to 1 scale, over every pixel. An empty image divides 0.0 by zero
// and yields NaN, and any comparison with NaN then fails.
double MeanLightness(const QImage& image) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) sum += QColor(image.pixel(x, y)).lightnessF();
  return sum / (image.width() * image.height());
}

// Checks the table against the directory in both directions: each listed item must match its file
// on disk byte for byte, and the directory must hold no file the table leaves out.
TEST(MediaTable, EmbedsExactlyTheListedFilesWithTheirBytes) {
  std::set<std::string> listed;
  for (const MediaItem& item : kMedia) {
    SCOPED_TRACE(item.name);
    listed.insert(item.name);
    const Bytes& bytes = Media(item.name);
    EXPECT_EQ(bytes.size(), item.size);
    std::ifstream file(MediaDirectory() / item.name, std::ios::binary);
    // An ASSERT inside the loop ends the whole test at the first file that cannot be opened, so
    // the later set comparison never runs on a partial list.
    ASSERT_TRUE(file.good());
    // Reads the whole file in binary mode, so line endings are not altered before the comparison.
    const std::string onDisk{std::istreambuf_iterator<char>(file), {}};
    EXPECT_TRUE(bytes == onDisk);
  }
  std::set<std::string> present;
  // directory_iterator does not recurse, but a subdirectory still counts as an entry, so it would
  // make the two sets differ.
  for (const auto& entry : std::filesystem::directory_iterator(MediaDirectory()))
    present.insert(entry.path().filename().string());
  EXPECT_EQ(present, listed);
}

TEST(MediaLookup, CachesKnownItemsAndGivesEmptyForEverythingElse) {
  const Bytes& first = Media("alert.wav");
  // Equal addresses show that a repeated lookup returns the same cached object, not a freshly
  // built one.
  EXPECT_EQ(&first, &Media("alert.wav"));
  // Paths, a resource-style prefix, dot entries and a different letter case must all miss. Lookup
  // is therefore an exact, case-sensitive name match that never reaches into the filesystem.
  for (const char* name :
       {"", "nothing.gif", "../media/alert.wav", "/media/alert.wav", ":/media/alert.wav", ".", "..", "ALERT.WAV"}) {
    EXPECT_TRUE(Media(name).empty()) << name;
  }
  // Every unknown name shares one empty object.
  EXPECT_EQ(&Media("nothing.gif"), &Media("other.gif"));
}

struct StillGif {
  const char* name;
  const char* version;
  int width, height;
};

TEST(StillGifs, HaveTheirVersionSizeAndOneFullImage) {
  const StillGif table[] = {
      {"main_background.gif", "GIF89a", 600, 450},        {"popup_background.gif", "GIF89a", 324, 261},
      {"msgbox_background.gif", "GIF87a", 351, 124},      {"popup_close_button.gif", "GIF89a", 80, 25},
      {"popup_close_button_hover.gif", "GIF89a", 80, 25}, {"popup_view_button.gif", "GIF89a", 80, 25},
      {"popup_view_button_hover.gif", "GIF89a", 80, 25},  {"popup_minimise.gif", "GIF89a", 25, 17},
      {"popup_minimise_hover.gif", "GIF89a", 25, 17},     {"popup_close.gif", "GIF89a", 43, 17},
      {"popup_close_hover.gif", "GIF89a", 43, 17},        {"msgbox_close.gif", "GIF89a", 43, 18},
      {"msgbox_close_hover.gif", "GIF89a", 43, 18},       {"msgbox_ok.gif", "GIF89a", 73, 19},
      {"msgbox_ok_hover.gif", "GIF89a", 73, 19},
  };
  for (const StillGif& g : table) {
    SCOPED_TRACE(g.name);
    const GifInfo info = ParseGif(Media(g.name));
    ASSERT_EQ(info.error, "");
    EXPECT_EQ(info.version, g.version);
    EXPECT_EQ(info.width, g.width);
    EXPECT_EQ(info.height, g.height);
    // A positive count means the file carries a global colour table.
    EXPECT_GT(info.globalColours, 0);
    // This is an ASSERT because frames[0] is read on the next line.
    ASSERT_EQ(info.frames.size(), 1u);
    const GifFrame& f = info.frames[0];
    // The single frame must sit at the origin and cover the whole logical screen.
    EXPECT_EQ(f.left, 0);
    EXPECT_EQ(f.top, 0);
    EXPECT_EQ(f.width, g.width);
    EXPECT_EQ(f.height, g.height);
    // Without a transparent colour, decoding gives fully opaque pixels, which the skin comparisons
    // below depend on.
    EXPECT_FALSE(f.transparent);
    const QImage decoded = Decode(Media(g.name));
    EXPECT_EQ(decoded.size(), QSize(g.width, g.height));
  }
}

TEST(BusyAnimation, HasEightFramesOf70MsLoopingForeverWithATransparentColour) {
  const Bytes& bytes = Media("busy.gif");
  const GifInfo info = ParseGif(bytes);
  ASSERT_EQ(info.error, "");
  EXPECT_EQ(info.version, "GIF89a");
  EXPECT_EQ(info.width, 145);
  EXPECT_EQ(info.height, 15);
  // The file must carry a loop extension, and that extension must ask for endless looping.
  EXPECT_TRUE(info.hasLoopExtension);
  EXPECT_TRUE(info.loopForever);
  ASSERT_EQ(info.frames.size(), 8u);
  for (const GifFrame& f : info.frames) {
    EXPECT_TRUE(f.hasControl);
    // The delay is counted in hundredths of a second: 7 means 70 ms, the same value Qt reports
    // through nextImageDelay below.
    EXPECT_EQ(f.delayCs, 7);
    EXPECT_TRUE(f.transparent);
    EXPECT_EQ(f.width, 145);
    EXPECT_EQ(f.height, 15);
  }

  // Qt sees the same animation; the rounded ends let the box show through
  // and the stripes move from frame to frame.
  QByteArray data(bytes.data(), qsizetype(bytes.size()));
  // The buffer reads from data, so data must outlive both the buffer and the reader.
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "gif");
  EXPECT_TRUE(reader.supportsAnimation());
  EXPECT_EQ(reader.imageCount(), 8);
  // In Qt, a loop count of -1 means the animation repeats forever.
  EXPECT_EQ(reader.loopCount(), -1);
  QImage first, previous;
  for (int i = 0; i < 8; ++i) {
    QImage frame = reader.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(frame.isNull()) << i;
    EXPECT_EQ(reader.nextImageDelay(), 70) << i;
    // The corner pixel (0,0) must be fully transparent in every frame, and the centre pixel (72,7)
    // of the 145 by 15 strip fully opaque.
    EXPECT_EQ(qAlpha(frame.pixel(0, 0)), 0) << i;
    EXPECT_EQ(qAlpha(frame.pixel(72, 7)), 255) << i;
    if (i > 0) {
      // Consecutive frames must differ, so the stripes visibly move.
      EXPECT_NE(frame, previous) << i;
    }
    if (i == 0) first = frame;
    previous = frame;
  }
  // Orange and white.
  int orange = 0, white = 0;
  // Walks the middle row from x = 8 to x = 136, which leaves out 8 pixels at each end of the
  // 145-pixel strip. That is 129 samples, and each colour needs more than 30 of them.
  for (int x = 8; x < 137; ++x) {
    const QColor c(first.pixel(x, 7));
    if (c.red() > 220 && c.green() > 100 && c.green() < 200 && c.blue() < 120) ++orange;
    if (c.red() > 240 && c.green() > 220 && c.blue() > 190) ++white;
  }
  EXPECT_GT(orange, 30);
  EXPECT_GT(white, 30);
}

struct BmpItem {
  const char* name;
  int width, height;
};

TEST(TitleBarBitmaps, Are24BitUncompressedWithTheirSizes) {
  const BmpItem table[] = {
      {"main_minimise.bmp", 26, 18},       {"main_minimise_hover.bmp", 26, 18}, {"main_maximise.bmp", 26, 18},
      {"main_maximise_hover.bmp", 26, 18}, {"main_close.bmp", 44, 18},          {"main_close_hover.bmp", 44, 18},
  };
  for (const BmpItem& b : table) {
    SCOPED_TRACE(b.name);
    const Bytes& bytes = Media(b.name);
    const BmpInfo info = ParseBmp(bytes);
    ASSERT_EQ(info.error, "");
    EXPECT_EQ(info.fileSizeField, bytes.size());
    // An offset of 54 is the 14-byte file header plus the 40-byte info header, so no palette sits
    // between the headers and the pixels.
    EXPECT_EQ(info.dataOffset, 54u);
    EXPECT_EQ(info.headerSize, 40u);
    EXPECT_EQ(info.width, b.width);
    EXPECT_EQ(info.height, b.height);  // positive: rows bottom-up
    EXPECT_EQ(info.planes, 1);
    EXPECT_EQ(info.bitsPerPixel, 24);
    EXPECT_EQ(info.compression, 0u);
    // Each row is padded to a multiple of four bytes. For width 26: 78 bytes round up to 80, 80 ×
    // 18 = 1440, and 1440 + 54 = 1494, the size listed in kMedia. For width 44: 132 bytes need no
    // padding, giving 2376 + 54 = 2430.
    EXPECT_EQ(std::size_t(info.dataOffset) + ((b.width * 3 + 3) / 4 * 4) * b.height, bytes.size());
    EXPECT_EQ(Decode(bytes).size(), QSize(b.width, b.height));
  }
}

// Averages blue minus red per pixel, a value from -255 to 255, where higher means bluer. Like
// MeanLightness, it gives NaN for an empty image.
double MeanBlueness(const QImage& image) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c(image.pixel(x, y));
      sum += c.blue() - c.red();
    }
  return sum / (image.width() * image.height());
}

// Selects which check a button's hover image must pass.
enum class Hover { Brighter, LightBlue };

// image is a file stem without extension; left and top give the button's position inside the
// background skin.
struct SkinSpot {
  const char* image;
  const char* background;
  int left, top;
  Hover hover;
};

// Each picture button's normal image is exactly the skin beneath it; its
// hover image is a brighter glyph or, for the push buttons, light blue.
TEST(PictureButtonImages, MatchTheSkinBeneathThemAndLightUpOnHover) {
  const SkinSpot table[] = {
      {"main_minimise", "main_background.gif", 498, 1, Hover::Brighter},
      {"main_maximise", "main_background.gif", 524, 1, Hover::Brighter},
      {"main_close", "main_background.gif", 550, 1, Hover::Brighter},
      {"popup_close_button", "popup_background.gif", 176, 218, Hover::LightBlue},
      {"popup_view_button", "popup_background.gif", 80, 218, Hover::LightBlue},
      {"popup_minimise", "popup_background.gif", 249, 1, Hover::Brighter},
      {"popup_close", "popup_background.gif", 274, 1, Hover::Brighter},
      {"msgbox_close", "msgbox_background.gif", 303, 1, Hover::Brighter},
      {"msgbox_ok", "msgbox_background.gif", 139, 91, Hover::LightBlue},
  };
  for (const SkinSpot& s : table) {
    SCOPED_TRACE(s.image);
    // A zero result from rfind at position 0 means the name starts with "main_". Those stems are
    // BMPs and the rest are GIFs, so "main_close" becomes main_close.bmp and "msgbox_ok" becomes
    // msgbox_ok.gif.
    const std::string ext = std::string(s.image).rfind("main_", 0) == 0 ? ".bmp" : ".gif";
    const QImage normal = Decode(Media(s.image + ext));
    const QImage hover = Decode(Media(s.image + std::string("_hover") + ext));
    const QImage skin = Decode(Media(s.background));
    ASSERT_FALSE(normal.isNull());
    // This is an ASSERT so that the mean comparisons below never run on images of different sizes.
    ASSERT_EQ(hover.size(), normal.size());
    // The skin region under the button must equal the normal image exactly, pixel for pixel in
    // ARGB32. The button therefore cannot be told apart from the background until it is hovered.
    EXPECT_EQ(skin.copy(s.left, s.top, normal.width(), normal.height()), normal);
    if (s.hover == Hover::Brighter) {
      // The hover image must be brighter by more than 0.02 on the 0 to 1 lightness scale.
      EXPECT_GT(MeanLightness(hover), MeanLightness(normal) + 0.02);
    } else {
      // Push buttons must grow bluer by more than 15 on average and still stay light overall.
      EXPECT_GT(MeanBlueness(hover), MeanBlueness(normal) + 15);
      EXPECT_GT(MeanLightness(hover), 0.7);
    }
  }
}

// Describes a rectangle of the skin that must be a single plain colour.
struct PlainArea {
  const char* background;
  int left, top, width, height;
  QRgb colour;
};

TEST(Skins, LeavePlainAreasWhereControlsShowThrough) {
  const PlainArea table[] = {
      {"main_background.gif", 20, 63, 560, 142, qRgb(255, 255, 255)},   // 编辑框1
      {"main_background.gif", 20, 267, 560, 162, qRgb(255, 255, 255)},  // 编辑框2
      {"popup_background.gif", 8, 28, 308, 180, qRgb(255, 255, 255)},   // 标签2
      {"msgbox_background.gif", 55, 32, 286, 50, qRgb(236, 236, 236)},  // 信息内容
      {"msgbox_background.gif", 2, 23, 8, 66, qRgb(236, 236, 236)},     // body, left margin
  };
  for (const PlainArea& a : table) {
    const QImage skin = Decode(Media(a.background));
    int wrong = 0;
    for (int y = a.top; y < a.top + a.height; ++y)
      for (int x = a.left; x < a.left + a.width; ++x)
        wrong += (skin.pixel(x, y) | 0xFF000000) != (a.colour | 0xFF000000);
    EXPECT_EQ(wrong, 0) << a.background << " at " << a.left << "," << a.top;
  }

  // The caption bars are light blue at their ends; the title bar is light
  // blue and its title area plain, under the see-through 标签1.
  const QImage main = Decode(Media("main_background.gif"));
  // At x = 18, the caption bars at y = 50 and y = 254 must have blue exceeding red by more than
  // 60.
  for (const int y : {50, 254}) {
    const QColor end(main.pixel(18, y));
    EXPECT_GT(end.blue(), end.red() + 60) << y;
  }
  const QColor title(main.pixel(250, 15));
  EXPECT_GT(title.blue(), 230);
  EXPECT_GT(title.blue(), title.red());
  const QColor titleLeft(main.pixel(165, 15)), titleRight(main.pixel(330, 15));
  // The red and blue differences between two points of the title area must add up to less than 6,
  // so the area behind the see-through label is nearly uniform.
  EXPECT_LT(std::abs(titleLeft.red() - titleRight.red()) + std::abs(titleLeft.blue() - titleRight.blue()), 6);

  // The message box has a dark-blue title bar.
  const QColor bar(Decode(Media("msgbox_background.gif")).pixel(200, 10));
  EXPECT_LT(bar.red(), 90);
  EXPECT_GT(bar.blue(), 120);
}

TEST(SpeakerIcon, HoldsOne16PixelTrueColourImageWithAMask) {
  const IconInfo info = ParseIco(Media("speaker.ico"));
  ASSERT_EQ(info.error, "");
  EXPECT_EQ(info.reserved, 0);
  EXPECT_EQ(info.type, 1);
  ASSERT_EQ(info.images.size(), 1u);
  const IconImage& image = info.images[0];
  EXPECT_EQ(image.entryWidth, 16);
  EXPECT_EQ(image.entryHeight, 16);
  EXPECT_EQ(image.entryBits, 24);
  EXPECT_EQ(image.bitsPerPixel, 24);
  EXPECT_EQ(image.width, 16);
  // In an icon, the BMP header height counts the colour image plus the AND mask, so a 16 by 16
  // icon stores 32.
  EXPECT_EQ(image.height, 32);
  EXPECT_EQ(image.planes, 1);
  EXPECT_EQ(image.compression, 0u);
  // 40 header bytes + 16 × 16 × 3 colour bytes (768) + 16 mask rows of 4 bytes (64) = 872.
  EXPECT_EQ(image.bytes, 872u);
  int opaque = 0, blue = 0;
  for (std::size_t i = 0; i < image.argb.size(); ++i) {
    // Pixels with their mask bit set are transparent and are left out of both counts.
    if (image.maskSet[i]) continue;
    ++opaque;
    const std::uint32_t p = image.argb[i];
    // The pixel is packed as ARGB: the low byte is blue and bits 16 to 23 are red. A pixel counts
    // as blue when blue exceeds red by more than 50.
    if ((p & 0xFF) > ((p >> 16) & 0xFF) + 50) ++blue;
  }
  // Between 41 and 199 of the 256 pixels must be opaque, and more than three quarters of those
  // must be blue.
  EXPECT_GT(opaque, 40);
  EXPECT_LT(opaque, 200);
  EXPECT_GT(blue, opaque * 3 / 4);
}

TEST(BlankIcon, HoldsTwoSixteenColourImagesThatAreFullyTransparent) {
  const IconInfo info = ParseIco(Media("blank.ico"));
  ASSERT_EQ(info.error, "");
  ASSERT_EQ(info.images.size(), 2u);
  // The sides are listed in the order the images appear in the file: 32, then 16.
  const int sides[] = {32, 16};
  for (int i = 0; i < 2; ++i) {
    const IconImage& image = info.images[std::size_t(i)];
    SCOPED_TRACE(sides[i]);
    EXPECT_EQ(image.entryWidth, sides[i]);
    EXPECT_EQ(image.entryColours, 16);
    EXPECT_EQ(image.bitsPerPixel, 4);
    EXPECT_EQ(image.width, sides[i]);
    EXPECT_EQ(image.height, 2 * sides[i]);
    // Every mask bit is set, so each pixel of both images is transparent.
    EXPECT_TRUE(std::all_of(image.maskSet.begin(), image.maskSet.end(), [](bool t) { return t; }));
  }
}

TEST(ProgramIcon, HoldsFiveSizesAt32BitsWithAlpha) {
  const IconInfo info = ParseIco(Media("program.ico"));
  ASSERT_EQ(info.error, "");
  const int sides[] = {64, 48, 32, 24, 16};
  // For the 64 image: 40 header bytes + 64 × 64 × 4 (16384) + 64 mask rows of 8 bytes (512) =
  // 16936.
  const std::uint32_t sizes[] = {16936, 9640, 4264, 2440, 1128};
  ASSERT_EQ(info.images.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    const IconImage& image = info.images[std::size_t(i)];
    const int side = sides[i];
    SCOPED_TRACE(side);
    EXPECT_EQ(image.entryWidth, side);
    EXPECT_EQ(image.entryHeight, side);
    EXPECT_EQ(image.entryBits, 32);
    EXPECT_EQ(image.bitsPerPixel, 32);
    EXPECT_EQ(image.bytes, sizes[i]);
    // Indexes argb as side rows of side pixels each, computed as y × side + x.
    const auto at = [&](int x, int y) { return image.argb[std::size_t(y) * side + x]; };
    EXPECT_EQ(at(0, 0) >> 24, 0u);                  // rounded corner
    EXPECT_EQ(at(side / 2, side - 2) >> 24, 255u);  // inside the square
    // The mask bit must be set exactly where alpha is zero, so the mask and the alpha channel
    // agree.
    for (std::size_t p = 0; p < image.argb.size(); ++p) EXPECT_EQ(image.maskSet[p], (image.argb[p] >> 24) == 0) << p;
    // Blue with white lettering.
    int white = 0, blue = 0;
    for (const std::uint32_t p : image.argb) {
      // Only fully opaque pixels are counted.
      if ((p >> 24) < 255) continue;
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (r > 230 && g > 230 && b > 230) ++white;
      if (b > r + 80) ++blue;
    }
    // For side 64, more than 204 of the 4096 pixels must be white and more than 1365 blue.
    EXPECT_GT(white, side * side / 20);
    EXPECT_GT(blue, side * side / 3);
  }
}

TEST(AlertSound, IsAShortMonoChimeIn8BitPcm) {
  const Bytes& bytes = Media("alert.wav");
  const WavInfo info = ParseWav(bytes);
  ASSERT_EQ(info.error, "");
  // The RIFF size field counts everything after the 8-byte RIFF tag and the size field itself.
  EXPECT_EQ(info.riffSize, bytes.size() - 8);
  EXPECT_EQ(info.format, 1);
  EXPECT_EQ(info.channels, 1);
  EXPECT_EQ(info.sampleRate, 11025u);
  // The byte rate is 11025 × 1 channel × 1 byte per sample.
  EXPECT_EQ(info.byteRate, 11025u);
  EXPECT_EQ(info.blockAlign, 1);
  EXPECT_EQ(info.bitsPerSample, 8);
  ASSERT_EQ(info.samples.size(), 6903u);
  // A 44-byte header followed by 6903 data bytes gives 6947, the size listed in kMedia.
  EXPECT_EQ(bytes.size(), 44u + 6903u);

  // Audible, starting and ending at rest, dying away, and tonal rather
  // than noise (a tone near 1 kHz crosses the middle about 0.2 times a sample).
  const auto level = [&](std::size_t i) { return int(std::uint8_t(info.samples[i])) - 128; };
  int peak = 0, crossings = 0;
  double early = 0, late = 0;
  const std::size_t n = info.samples.size();
  for (std::size_t i = 0; i < n; ++i) {
    peak = std::max(peak, std::abs(level(i)));
    // A crossing is counted when the sign changes between neighbouring samples; a level of zero
    // counts as non-negative.
    if (i > 0 && (level(i - 1) < 0) != (level(i) < 0)) ++crossings;
    if (i < n / 4) early += level(i) * level(i);
    if (i >= 3 * n / 4) late += level(i) * level(i);
  }
  EXPECT_GT(peak, 60);
  EXPECT_LE(std::abs(level(0)), 3);
  EXPECT_LE(std::abs(level(n - 1)), 3);
  // The first quarter must carry more than four times the energy of the last quarter.
  EXPECT_GT(early, late * 4);
  const double rate = double(crossings) / double(n);
  // At 11025 samples per second, these bounds correspond to tones of about 441 Hz to 1929 Hz.
  EXPECT_GT(rate, 0.08);
  EXPECT_LT(rate, 0.35);
}

}  // namespace
}  // namespace kestara::test
