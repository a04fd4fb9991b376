// Decoding pictures, painting labels, picture boxes and window skins.
#include <QImage>
#include <cstdlib>

#include "tests/toolkit/pictures.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/qt/label.h"
#include "toolkit/qt/picture_box.h"
#include "toolkit/qt/pictures.h"
#include "translate/code_page.h"

namespace kestara::test {
namespace {

// Returns an invalid QColor when the control has no widget, so the comparison fails rather than
// dereferencing null.
QColor PixelOf(const Control& control, int x, int y) {
  QWidget* widget = WidgetOf(control);
  if (widget == nullptr) return QColor();
  return widget->grab().toImage().pixelColor(x, y);
}

// Each format must decode to a non-null pixmap of its own size. The GIF's single pixel must also
// come back with alpha 0.
TEST(PictureFromBytes, DecodesTheEmbeddedFormats) {
  struct Case {
    const char* name;
    Bytes bytes;
    QSize size;
  };
  const Case cases[] = {
      {"png", SolidPicture(Qt::red, 3, 2, "PNG"), QSize(3, 2)},
      {"bmp", SolidPicture(Qt::green, 26, 18, "BMP"), QSize(26, 18)},
      {"ico", SolidPicture(Qt::blue, 16, 16, "ICO"), QSize(16, 16)},
      {"gif", TransparentGif(), QSize(1, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QPixmap picture = PictureFromBytes(c.bytes);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), c.size);
  }
  EXPECT_EQ(PictureFromBytes(TransparentGif()).toImage().pixelColor(0, 0).alpha(), 0);
}

TEST(PictureFromBytes, BytesThatDoNotDecodeGiveNothing) {
  const Bytes png = SolidPicture(Qt::red, 4, 4);
  // Empty bytes, plain text, a bare GIF signature, a PNG cut to 20 bytes, zeros and 1000 0xFF
  // bytes must each give a null pixmap. The size printed on failure tells which case it was.
  const Bytes cases[] = {Bytes(),           Bytes("not a picture"), Bytes("GIF89a"),
                         png.substr(0, 20), Bytes("\0\0\0\0", 4),   Bytes(1000, '\xFF')};
  for (const Bytes& bytes : cases) EXPECT_TRUE(PictureFromBytes(bytes).isNull()) << bytes.size();
}

// A picture keeps its device pixel ratio through its PNG bytes, so that a
// snapshot taken on a scaled screen shows at its logical size; a ratio in
// outside bytes that no screen has is not taken.
TEST(PictureFromBytes, PngCarriesTheDevicePixelRatio) {
  // A 30x12 pixmap saved through PngBytes keeps both its pixel size and its ratio, for each of the
  // three ratios.
  for (const qreal ratio : {1.0, 1.5, 2.0}) {
    QPixmap picture(30, 12);
    picture.fill(Qt::red);
    picture.setDevicePixelRatio(ratio);
    const QPixmap back = PictureFromBytes(PngBytes(picture));
    EXPECT_EQ(back.size(), QSize(30, 12)) << ratio;
    EXPECT_EQ(back.devicePixelRatio(), ratio);
  }
  // Each text is written as the PNG's "DevicePixelRatio" entry. None of these values is taken, so
  // the 8x8 picture keeps ratio 1.0.
  for (const char* text : {"0", "-2", "0.5", "nan", "inf", "1e9", "two", ""}) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.setText(QStringLiteral("DevicePixelRatio"), QString::fromLatin1(text));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    const QPixmap picture = PictureFromBytes(Bytes(png.constData(), static_cast<std::size_t>(png.size())));
    EXPECT_EQ(picture.size(), QSize(8, 8)) << text;
    EXPECT_EQ(picture.devicePixelRatio(), 1.0) << text;
  }
  // An empty pixmap encodes to empty bytes rather than a PNG.
  EXPECT_EQ(PngBytes(QPixmap()), "");
}

TEST(IconFromBytes, TakesTheIconImagesAndRejectsGarbage) {
  const QIcon icon = IconFromBytes(SolidPicture(Qt::blue, 32, 32, "ICO"));
  ASSERT_FALSE(icon.isNull());
  // The decoded icon must offer its 32x32 image.
  EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
  EXPECT_TRUE(IconFromBytes(Bytes("no icon")).isNull());
  EXPECT_TRUE(IconFromBytes(Bytes()).isNull());
}

using Painting = ToolkitTest;

TEST_F(Painting, LabelBackgroundPictureGradientOrColour) {
  FormDef form = MakeForm("Paint", 300, 100);
  ControlDef plain = MakeControl("plain", Kind::Label, 0, 0, 10, 10);
  ControlDef white = MakeControl("white", Kind::Label, 20, 0, 10, 10);
  // Colours are laid out as 0xBBGGRR: 0xF1BD7C shows as red 124, green 189, blue 241. That is why
  // the gradient's end colour is compared with QColor(124,189,241).
  white.backColour = 0xFFFFFF;
  white.border = true;
  ControlDef gradient = MakeControl("gradient", Kind::Label, 0, 20, 201, 10);
  gradient.gradient = true;
  // Three stops over 201 pixels put the first at x=0, the middle at x=100 and the last at x=200.
  gradient.gradientColours = {0xF1BD7C, 0xFFFFFF, 0xF1BD7C};
  ControlDef tiled = MakeControl("tiled", Kind::Label, 40, 0, 5, 3);
  tiled.picture = TwoPixelPicture(Qt::red, Qt::blue);
  tiled.backColour = 0x00FF00;
  form.controls = {plain, white, gradient, tiled};
  Load(form);

  // A label with no back colour paints the window palette's button face.
  const QColor face = WidgetOf(WindowOf("Paint"))->palette().color(QPalette::Button);
  EXPECT_EQ(PixelOf(Control{"Paint", "plain"}, 5, 5), face);
  EXPECT_EQ(PixelOf(Control{"Paint", "white"}, 5, 5), QColor(Qt::white));
  // The border is black, checked at both corners, (0,0) and (9,9).
  EXPECT_EQ(PixelOf(Control{"Paint", "white"}, 0, 0), QColor(Qt::black));  // the border
  EXPECT_EQ(PixelOf(Control{"Paint", "white"}, 9, 9), QColor(Qt::black));

  const QColor blue(124, 189, 241);
  EXPECT_EQ(PixelOf(Control{"Paint", "gradient"}, 0, 5), blue);
  EXPECT_EQ(PixelOf(Control{"Paint", "gradient"}, 100, 5), QColor(Qt::white));
  EXPECT_EQ(PixelOf(Control{"Paint", "gradient"}, 200, 5), blue);
  // At x=50, halfway from the first stop to the middle one, each channel is the mean of the two.
  // Red is (124+255)/2=189, green 222 and blue 248. Red and green may be one off from rounding;
  // blue must be exact.
  const QColor quarter = PixelOf(Control{"Paint", "gradient"}, 50, 5);
  EXPECT_LE(std::abs(quarter.red() - (124 + 255) / 2), 1);
  EXPECT_LE(std::abs(quarter.green() - (189 + 255) / 2), 1);
  EXPECT_EQ(quarter.blue(), (241 + 255) / 2);

  // Natural size from the top-left corner, repeated.
  for (int x = 0; x < 5; ++x) {
    // The 2x1 picture repeats from the label's left edge: even columns are red and odd columns
    // blue across the 5-pixel width.
    EXPECT_EQ(PixelOf(Control{"Paint", "tiled"}, x, 2), x % 2 == 0 ? QColor(Qt::red) : QColor(Qt::blue)) << x;
  }
  // A picture that does not decode leaves the colour.
  SetProp(Control{"Paint", "tiled"}, Prop::BackgroundPicture, Bytes("broken"));
  // 0x00FF00 is the green back colour, which shows once the picture fails to decode. The property
  // still returns the bytes as set.
  EXPECT_EQ(PixelOf(Control{"Paint", "tiled"}, 0, 0), QColor(Qt::green));
  EXPECT_EQ(GetProp(Control{"Paint", "tiled"}, Prop::BackgroundPicture).Text(), "broken");
}

// Counts the pixels of a label that differ from its background colour.
int InkPixels(const Control& control, QRect area = QRect()) {
  // The count only makes sense on a label with a white background. A null area means the whole
  // image, and both loops include bottom and right.
  const QImage image = WidgetOf(control)->grab().toImage();
  if (area.isNull()) area = image.rect();
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ink += image.pixelColor(x, y) != QColor(Qt::white);
  }
  return ink;
}

TEST_F(Painting, LabelTextChineseWrappingAndAlignment) {
  FormDef form = MakeForm("Text", 300, 200);
  ControlDef label = MakeControl("说明文字", Kind::Label, 0, 0, 120, 60);
  label.backColour = 0xFFFFFF;
  // The size -14 is passed as the font height.
  label.font = FontDef{Local("宋体-PUA"), -14};
  form.controls = {label};
  Load(form);
  const Control control{"Text", "说明文字"};

  // Chinese glyphs come out, not nothing.
  SetProp(control, Prop::Text, Local("翻译"));
  EXPECT_GT(InkPixels(control), 20);

  // Word wrap off: one line centred vertically; on: from the top, broken.
  SetProp(control, Prop::Text, Local("第一行\r\n第二行"));
  SetProp(control, Prop::WordWrap, false);
  // With wrap off, the two lines give no ink in the top 12 rows but ink in rows 20 to 39 of the
  // 60-pixel height.
  EXPECT_EQ(InkPixels(control, QRect(0, 0, 120, 12)), 0);
  EXPECT_GT(InkPixels(control, QRect(0, 20, 120, 20)), 0);
  SetProp(control, Prop::WordWrap, true);
  // With wrap on, ink appears in rows 0 to 15 and in rows 17 to 32: one band per line, from the
  // top.
  EXPECT_GT(InkPixels(control, QRect(0, 0, 120, 16)), 0);
  EXPECT_GT(InkPixels(control, QRect(0, 17, 120, 16)), 0);

  // Alignment moves the ink to the left or right half.
  SetProp(control, Prop::WordWrap, false);
  SetProp(control, Prop::Text, "ab");
  // Alignment 0 leaves the right half (x 60 to 119) blank; alignment 2 leaves the left half blank.
  SetProp(control, Prop::HorizontalAlignment, 0);
  EXPECT_EQ(InkPixels(control, QRect(60, 0, 60, 60)), 0);
  SetProp(control, Prop::HorizontalAlignment, 2);
  EXPECT_EQ(InkPixels(control, QRect(0, 0, 60, 60)), 0);

  // The ampersand is drawn as itself: "&&" has more ink than "&".
  SetProp(control, Prop::Text, "&");
  const int one = InkPixels(control);
  SetProp(control, Prop::Text, "&&");
  EXPECT_GT(one, 0);
  EXPECT_GT(InkPixels(control), one);
}

TEST_F(Painting, RaisedTextHasAWhiteShadowDownRight) {
  FormDef form = MakeForm("Raised", 200, 100);
  ControlDef plain = MakeControl("plain", Kind::Label, 0, 0, 100, 40);
  // In 0xBBGGRR, 0x800000 is navy text on a black ground, so light pixels can only come from the
  // shadow.
  plain.backColour = 0x000000;
  plain.textColour = 0x800000;
  plain.font = FontDef{std::string(), -30};
  plain.text = "HH";
  // The raised copy sits 50 pixels lower and differs from plain only in the raised flag.
  ControlDef raised = plain;
  raised.name = "raised";
  raised.top = 50;
  raised.raised = true;
  form.controls = {plain, raised};
  Load(form);
  // Light pixels come only from the white shadow; navy ones from the text.
  auto count = [](const char* name, auto test) {
    const QImage image = WidgetOf(Control{"Raised", name})->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) n += test(image.pixelColor(x, y));
    }
    return n;
  };
  auto light = [](QColor c) { return c.red() > 200 && c.green() > 200; };
  auto navy = [](QColor c) { return c.blue() > 100 && c.red() < 30 && c.green() < 30; };
  EXPECT_EQ(count("plain", light), 0);
  EXPECT_GT(count("plain", navy), 20);
  EXPECT_GT(count("raised", light), 10);
  EXPECT_GT(count("raised", navy), 10);
}

// A 3x2 window tiled with a 2x1 red-blue picture: column 2 starts the pattern again.
TEST_F(Painting, WindowBackgroundIsTiledFromTheTopLeft) {
  FormDef form = MakeForm("Skin", 3, 2);
  form.background = TwoPixelPicture(Qt::red, Qt::blue);
  Load(form);
  const QImage image = WidgetOf(WindowOf("Skin"))->grab().toImage();
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(2, 0), QColor(Qt::red));  // repeats the first column
}

TEST_F(Painting, PictureBoxPlaysItsPictureAndShowsNothingForBrokenBytes) {
  FormDef form = MakeForm("Box", 100, 50);
  ControlDef good = MakeControl("good", Kind::PictureBox, 0, 0, 4, 4);
  good.picture = SolidPicture(Qt::red, 4, 4);
  ControlDef broken = MakeControl("broken", Kind::PictureBox, 10, 0, 4, 4);
  // The bytes begin like a GIF but do not decode. The box must then report no picture and must not
  // paint red.
  broken.picture = "GIF89a broken";
  ControlDef playing = MakeControl("playing", Kind::PictureBox, 20, 0, 4, 4);
  playing.picture = AnimatedGif();
  playing.animate = true;
  // "hidden" and "still" are copies of "playing", differing only in visibility and the animate
  // flag.
  ControlDef hidden = playing;
  hidden.name = "hidden";
  hidden.left = 30;
  hidden.visible = false;
  ControlDef still = playing;
  still.name = "still";
  still.left = 40;
  still.animate = false;
  form.controls = {good, broken, playing, hidden, still};
  Load(form);

  auto box = [](const char* name) { return dynamic_cast<PictureBox*>(WidgetOf(Control{"Box", name})); };
  for (const char* name : {"good", "broken", "playing", "hidden", "still"}) ASSERT_NE(box(name), nullptr) << name;
  EXPECT_TRUE(box("good")->HasPicture());
  EXPECT_EQ(PixelOf(Control{"Box", "good"}, 1, 1), QColor(Qt::red));
  EXPECT_FALSE(box("broken")->HasPicture());
  EXPECT_NE(PixelOf(Control{"Box", "broken"}, 1, 1), QColor(Qt::red));

  // Playing needs both animate set and the box visible. Toggling Visible starts and stops the
  // animation.
  EXPECT_TRUE(box("playing")->Playing());
  EXPECT_FALSE(box("still")->Playing());
  EXPECT_FALSE(box("hidden")->Playing());
  SetProp(Control{"Box", "hidden"}, Prop::Visible, true);
  EXPECT_TRUE(box("hidden")->Playing());
  SetProp(Control{"Box", "hidden"}, Prop::Visible, false);
  EXPECT_FALSE(box("hidden")->Playing());
}

TEST(LabelGradient, TwoEqualLinearSegments) {
  const std::array<std::uint32_t, 3> colours = {0x000000, 0x0000FF, 0x000000};  // black, red, black
  struct Case {
    int x, width, red;
  };
  // Width 101 splits into two 50-pixel segments. At x=25 red is 255*25/50=127.5, expected as 128;
  // at x=50 it is 255. A width of 1 at x=0 gives the first colour.
  for (const Case& c : {Case{0, 101, 0}, Case{25, 101, 128}, Case{50, 101, 255}, Case{75, 101, 128}, Case{100, 101, 0},
                        Case{0, 1, 0}}) {
    EXPECT_EQ(Label::GradientColour(colours, c.x, c.width).red(), c.red) << c.x << "/" << c.width;
  }
}

}  // namespace
}  // namespace kestara::test
