// The faces the forms ask for and the faces that draw them.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "toolkit/qt/fonts.h"
#include "translate/code_page.h"

namespace kestara {
namespace {

struct FaceCase {
  const char* face;  // UTF-8
  int pixels;
  const char* drawnBy;
};

// 宋体 at the forms' small sizes is drawn crisp by a bitmap Song face, at
// other sizes by an outline Song face; other missing faces by the Hei
// fallback that has the Chinese glyphs.
TEST(Fonts, SongRequestsAreDrawnByASongFace) {
  const FaceCase cases[] = {
      {"宋体", 12, "WenQuanYi Bitmap Song"},
      {"宋体-PUA", 14, "WenQuanYi Bitmap Song"},
      {"宋体-PUA", 16, "WenQuanYi Bitmap Song"},
      {"SimSun", 13, "WenQuanYi Bitmap Song"},
      {"宋体", 32, "AR PL UMing CN"},
      {"黑体", 12, "WenQuanYi Micro Hei"},
      {"", 12, "WenQuanYi Bitmap Song"},
  };
  for (const FaceCase& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.pixels) + "px");
    const QFont font = FontFromDef(FontDef{Local(c.face), -c.pixels});
    EXPECT_EQ(QFontInfo(font).family().toStdString(), c.drawnBy);
    EXPECT_EQ(QFontInfo(font).pixelSize(), c.pixels);
  }
}

TEST(Fonts, ASizeSetLaterChoosesTheSongFaceForThatSize) {
  const QFont small = FontFromDef(FontDef{Local("宋体"), -32});
  EXPECT_EQ(QFontInfo(WithSizeInPoints(small, 9)).family().toStdString(), "WenQuanYi Bitmap Song");
  EXPECT_EQ(QFontInfo(WithSizeInPoints(small, 24)).family().toStdString(), "AR PL UMing CN");
  EXPECT_EQ(FontFace(WithSizeInPoints(small, 9)), Local("宋体"));
}

// Qt is handed one installed face, the one that draws the request anyway,
// so that it never sorts fontconfig's fallbacks for a missing or a second face.
TEST(Fonts, DrawingFontIsTheFirstInstalledFaceAlone) {
  const FaceCase cases[] = {
      {"宋体", 12, "WenQuanYi Bitmap Song"},
      {"宋体", 32, "AR PL UMing CN"},
      {"黑体", 12, "WenQuanYi Micro Hei"},
      {"DejaVu Sans", 12, "DejaVu Sans"},  // an installed face asked for wins
  };
  for (const FaceCase& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.pixels) + "px");
    const QFont requested = FontFromDef(FontDef{Local(c.face), -c.pixels});
    const QFont drawing = DrawingFont(requested);
    EXPECT_EQ(drawing.families(), QStringList{QString::fromUtf8(c.drawnBy)});
    EXPECT_EQ(QFontInfo(drawing).family(), QFontInfo(requested).family());
    EXPECT_EQ(drawing.pixelSize(), c.pixels);
  }
  QFont nothingInstalled;
  nothingInstalled.setFamilies({QStringLiteral("Kestara No Such Face")});
  EXPECT_EQ(DrawingFont(nothingInstalled).families(), nothingInstalled.families());
}

// A character the one face lacks is still drawn, by a face Qt falls back to.
TEST(Fonts, ADrawingFontStillFallsBackForCharactersItsFaceLacks) {
  const QFont drawing = DrawingFont(FontFromDef(FontDef{Local("宋体"), -12}));
  QTextLayout layout(QString::fromUtf8("中\u05d0"), drawing);  // a Hebrew letter: no Song face has it
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList faces;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    faces << run.rawFont().familyName();
    for (quint32 glyph : run.glyphIndexes()) EXPECT_NE(glyph, 0u) << run.rawFont().familyName().toStdString();
  }
  EXPECT_TRUE(faces.contains(QStringLiteral("WenQuanYi Bitmap Song"))) << faces.join(',').toStdString();
  EXPECT_EQ(faces.size(), 2) << faces.join(',').toStdString();
}

// The widget draws with one face; the Font property still reads the face
// and size that were asked for, and a new size chooses anew from the request.
TEST(Fonts, AWidgetKeepsTheRequestedFont) {
  QWidget widget;
  SetRequestedFont(&widget, FontFromDef(FontDef{Local("宋体"), -12}));
  EXPECT_EQ(widget.font().families(), QStringList{QStringLiteral("WenQuanYi Bitmap Song")});
  EXPECT_EQ(FontFace(RequestedFont(&widget)), Local("宋体"));
  SetRequestedFont(&widget, WithSizeInPoints(RequestedFont(&widget), 24));
  EXPECT_EQ(widget.font().families(), QStringList{QStringLiteral("AR PL UMing CN")});
  EXPECT_EQ(FontSizeInPoints(RequestedFont(&widget)), 24);
  EXPECT_EQ(FontFace(RequestedFont(&widget)), Local("宋体"));

  QWidget plain;  // never given a font: reads its own
  EXPECT_EQ(RequestedFont(&plain), plain.font());
}

// Bitmaps cannot grow with a scaled screen: there the outline Song face
// draws, at the scaled size.
TEST(FontsDeathTest, OnAScaledScreenSongIsDrawnByTheOutlineFace) {
  ::setenv("QT_SCALE_FACTOR", "2", 1);  // for the child, whose toolkit starts scaled
  EXPECT_EXIT(
      {
        const QFont font = FontFromDef(FontDef{Local("宋体"), -12});
        std::fprintf(stderr, "drawn by %s\n", QFontInfo(font).family().toUtf8().constData());
        std::_Exit(QFontInfo(font).family() == QStringLiteral("AR PL UMing CN") ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "drawn by");
  ::unsetenv("QT_SCALE_FACTOR");
}

}  // namespace
}  // namespace kestara
