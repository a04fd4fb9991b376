/*
 * Shows a still or animated picture through a QMovie that reads the bytes from an in-memory
 * buffer. SetPicture rebuilds the bytes, buffer and movie, Release tears them down, and the
 * destructor calls Release. Each frame change asks for a repaint. The movie runs only while the
 * box is shown: showEvent starts it when animate_ is set, and hideEvent pauses it.
 */
#include "toolkit/qt/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "toolkit/qt/colours.h"

namespace kestara {

PictureBox::PictureBox(const ControlDef& def, QWidget* parent)
    : QWidget(parent), backColour_(def.backColour), animate_(def.animate) {
  SetPicture(def.picture);
}

PictureBox::~PictureBox() { Release(); }

void PictureBox::Release() {
  movie_.reset();
  buffer_.reset();
  data_.clear();
}

void PictureBox::SetPicture(const Bytes& bytes) {
  Release();
  if (!bytes.empty()) {
    data_ = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    buffer_ = std::make_unique<QBuffer>(&data_);
    buffer_->open(QIODevice::ReadOnly);
    movie_ = std::make_unique<QMovie>(buffer_.get());
    // A picture that does not decode shows nothing.
    if (!movie_->isValid() || !movie_->jumpToFrame(0) || movie_->currentImage().isNull()) {
      Release();
    } else {
      QObject::connect(movie_.get(), &QMovie::frameChanged, this, [this] { update(); });
      // A box that is still hidden waits for showEvent to start the movie.
      if (animate_ && isVisible()) movie_->start();
    }
  }
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The default colour leaves the box see-through, as the picture's own
  // transparent pixels are.
  if (backColour_ != kDefaultColour) painter.fillRect(rect(), ColourFromValue(backColour_));
  // The frame is drawn at the top-left at its own size and is not scaled to the box.
  if (movie_ != nullptr) painter.drawPixmap(0, 0, movie_->currentPixmap());
}

void PictureBox::showEvent(QShowEvent* event) {
  if (movie_ != nullptr && animate_ && movie_->state() != QMovie::Running) movie_->start();
  QWidget::showEvent(event);
}

void PictureBox::hideEvent(QHideEvent* event) {
  if (movie_ != nullptr && movie_->state() == QMovie::Running) movie_->setPaused(true);
  QWidget::hideEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event) { click_.Press(event); }

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  if (click_.Release(*this, event) && clicked) clicked();
}

}  // namespace kestara
