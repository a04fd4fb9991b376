#include "toolkit/qt/pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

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

}  // namespace

QPixmap PictureFromBytes(const Bytes& bytes) {
  QPixmap picture;
  if (bytes.empty()) return picture;
  BytesImageReader source(bytes);
  const QImage image = source.reader().read();
  if (!image.isNull()) picture = QPixmap::fromImage(image);
  return picture;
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
