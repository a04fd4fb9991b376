#include "toolkit/qt/pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <cmath>

namespace kestara {
namespace {

// The format the first bytes announce, for the formats the program's
// pictures come in; empty for any other.
QByteArray FormatOf(const QByteArray& data) {
  if (data.startsWith("GIF8")) return "gif";
  if (data.startsWith("BM")) return "bmp";
  if (data.startsWith(QByteArray("\0\0\1\0", 4))) return "ico";
  return {};
}

// An image reader over a byte buffer, which it keeps alive while reading.
// A format told by the first bytes spares asking every image plugin
// (and loading it) whether it can read them.
class BytesImageReader {
 public:
  explicit BytesImageReader(const Bytes& bytes)
      : data_(bytes.data(), static_cast<qsizetype>(bytes.size())), buffer_(&data_) {
    buffer_.open(QIODevice::ReadOnly);
    reader_.setDevice(&buffer_);
    const QByteArray format = FormatOf(data_);
    if (format.isEmpty()) {
      reader_.setDecideFormatFromContent(true);
    } else {
      reader_.setFormat(format);  // other plugins are still asked when this one cannot read them
    }
  }
  QImageReader& reader() { return reader_; }

 private:
  QByteArray data_;
  QBuffer buffer_;
  QImageReader reader_;
};

// The PNG text key that carries a snapshot's device pixel ratio.
const QString kRatioKey = QStringLiteral("DevicePixelRatio");

// A ratio read from outside bytes is taken only within the range of real
// screens.
qreal RatioOf(const QImage& image) {
  bool ok = false;
  const qreal ratio = image.text(kRatioKey).toDouble(&ok);
  return ok && std::isfinite(ratio) && ratio >= 1.0 && ratio <= 8.0 ? ratio : 1.0;
}

}  // namespace

QPixmap PictureFromBytes(const Bytes& bytes) {
  QPixmap picture;
  if (bytes.empty()) return picture;
  BytesImageReader source(bytes);
  const QImage image = source.reader().read();
  if (image.isNull()) return picture;
  picture = QPixmap::fromImage(image);
  picture.setDevicePixelRatio(RatioOf(image));
  return picture;
}

Bytes PngBytes(const QPixmap& picture) {
  if (picture.isNull()) return {};
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "PNG");
  if (picture.devicePixelRatio() != 1.0) {
    writer.setText(kRatioKey, QString::number(picture.devicePixelRatio()));
  }
  if (!writer.write(picture.toImage())) return {};
  return Bytes(png.constData(), static_cast<std::size_t>(png.size()));
}

QIcon IconFromBytes(const Bytes& bytes) {
  QIcon icon;
  if (bytes.empty()) return icon;
  BytesImageReader source(bytes);
  QImageReader& reader = source.reader();
  const int count = reader.imageCount();
  for (int i = 0; i < std::max(count, 1); ++i) {
    if (i > 0 && !reader.jumpToImage(i)) break;
    const QImage image = reader.read();
    if (image.isNull()) break;
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace kestara
