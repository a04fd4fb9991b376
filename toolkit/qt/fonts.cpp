#include "toolkit/qt/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <array>
#include <cmath>

#include "toolkit/measures.h"
#include "toolkit/qt/qt_text.h"

namespace kestara {
namespace {

// The forms ask for 宋体, a Song face that Windows draws from hand-made
// bitmaps at small sizes. WenQuanYi Bitmap Song is such a face, with
// bitmaps from 12 to 16 pixels: every size the forms use. Outline Song
// faces turn grey and blurred at those sizes; at other sizes, and on
// scaled screens, where bitmaps cannot grow with the text, AR PL UMing
// stands in.
const QString& BitmapSong() {
  static const QString face = QStringLiteral("WenQuanYi Bitmap Song");
  return face;
}
constexpr int kBitmapSongSmallest = 12;
constexpr int kBitmapSongLargest = 16;

const QString& OutlineSong() {
  static const QString face = QStringLiteral("AR PL UMing CN");
  return face;
}

// When the requested face is missing, Chinese text still needs a face
// that has the glyphs.
const QString& CjkFallback() {
  static const QString face = QStringLiteral("WenQuanYi Micro Hei");
  return face;
}

QString DefaultFace() { return QString::fromUtf8("宋体"); }

// The names Windows programs use for the Song faces.
bool IsSongFace(const QString& face) {
  static const std::array<QString, 5> names = {QString::fromUtf8("宋体"), QString::fromUtf8("宋体-PUA"),
                                               QString::fromUtf8("新宋体"), QStringLiteral("SimSun"),
                                               QStringLiteral("NSimSun")};
  for (const QString& name : names) {
    if (face.compare(name, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

bool ScreensUnscaled() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  return app == nullptr || app->devicePixelRatio() <= 1.0;
}

bool BitmapSongFits(int pixelSize) {
  return pixelSize >= kBitmapSongSmallest && pixelSize <= kBitmapSongLargest && ScreensUnscaled();
}

// The face asked for stays first, so that a real one of that name wins and
// the Font property reads back what was set.
QStringList FamiliesFor(const QString& face, int pixelSize) {
  QStringList families{face};
  if (IsSongFace(face)) {
    if (BitmapSongFits(pixelSize)) families << BitmapSong();
    families << OutlineSong();
  }
  families << CjkFallback();
  return families;
}

void SetFace(QFont& font, const QString& face) {
  font.setFamilies(FamiliesFor(face.isEmpty() ? DefaultFace() : face, font.pixelSize()));
}

// The Song faces to try depend on the size.
void SetPixelSize(QFont& font, int pixels) {
  font.setPixelSize(pixels);
  const QStringList families = font.families();
  SetFace(font, families.isEmpty() ? DefaultFace() : families.first());
}

// Whether the face is installed, asked of Qt's font database once per face.
bool Installed(const QString& face) {
  static QHash<QString, bool> known;
  auto it = known.find(face);
  if (it == known.end()) it = known.insert(face, QFontDatabase::hasFamily(face));
  return it.value();
}

// Where a widget keeps the font its definition or the Font property asked for.
constexpr char kRequestedFont[] = "kestaraRequestedFont";

}  // namespace

QFont DefaultGuiFont() {
  QFont font;
  font.setPixelSize(kDefaultFontPixels);
  SetFace(font, DefaultFace());
  font.setWeight(QFont::Normal);
  return font;
}

QFont FontFromDef(const FontDef& def) {
  QFont font = DefaultGuiFont();
  if (def.height != 0) font.setPixelSize(std::abs(def.height));
  SetFace(font, ToQt(def.face));
  return font;
}

int FontSizeInPoints(const QFont& font) {
  if (font.pixelSize() > 0) return PointsFromPixels(font.pixelSize());
  return static_cast<int>(std::lround(font.pointSizeF()));
}

QFont WithSizeInPoints(QFont font, int points) {
  if (points <= 0) return font;
  SetPixelSize(font, PixelsFromPoints(points));
  return font;
}

std::string FontFace(const QFont& font) {
  const QStringList families = font.families();
  return FromQt(families.isEmpty() ? DefaultFace() : families.first());
}

QFont WithFace(QFont font, const std::string& localFace) {
  SetFace(font, ToQt(localFace));
  return font;
}

QFont DrawingFont(QFont requested) {
  for (const QString& face : requested.families()) {
    if (Installed(face)) {
      requested.setFamilies({face});
      break;
    }
  }
  return requested;
}

void SetRequestedFont(QWidget* widget, const QFont& requested) {
  widget->setProperty(kRequestedFont, requested);
  widget->setFont(DrawingFont(requested));
}

QFont RequestedFont(const QWidget* widget) {
  const QVariant requested = widget->property(kRequestedFont);
  return requested.isValid() ? requested.value<QFont>() : widget->font();
}

}  // namespace kestara
