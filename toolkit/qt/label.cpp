/*
 * Paints a label itself. PaintBackground fills the back colour, then tiles the picture over it or,
 * if there is no picture, draws the gradient. paintEvent then adds the border and the caption. The
 * setters only store the value and call update(), so drawing happens later from the stored fields.
 * The caption is held twice: text_ is returned unchanged by Text(), and shown_ is converted once
 * to QString for drawing. A release that ClickTracker accepts raises clicked.
 */
#include "toolkit/qt/label.h"

#include <QMouseEvent>
#include <QPainter>

#include "toolkit/measures.h"
#include "toolkit/qt/accessibility.h"
#include "toolkit/qt/colours.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/pictures.h"

namespace kestara {
namespace {

// Maps 1 to centre and 2 to right; any other value, 0 included, aligns left.
Qt::Alignment HorizontalFlag(int alignment) {
  switch (alignment) {
    case 1: return Qt::AlignHCenter;
    case 2: return Qt::AlignRight;
    default: return Qt::AlignLeft;
  }
}

// Unlike the horizontal map, the fallback here is centre: 0 is top, 2 is bottom, and anything
// else, 1 included, centres vertically.
Qt::Alignment VerticalFlag(int alignment) {
  switch (alignment) {
    case 0: return Qt::AlignTop;
    case 2: return Qt::AlignBottom;
    default: return Qt::AlignVCenter;
  }
}

}  // namespace

Label::Label(const ControlDef& def, QWidget* parent)
    : QWidget(parent),
      textColour_(def.textColour),
      backColour_(def.backColour),
      gradient_(def.gradient),
      gradientColours_(def.gradientColours),
      border_(def.border),
      raised_(def.raised),
      alignment_(def.horizontalAlignment),
      wordWrap_(def.wordWrap),
      verticalAlignment_(def.verticalAlignment) {
  SetRequestedFont(this, FontFromDef(def.font));
  SetText(def.text);
  SetPicture(def.picture);
}

void Label::SetText(const std::string& localText) {
  text_ = localText;
  shown_ = ToQt(localText);
  update();
  AnnounceTextChange(this);
}

void Label::SetTextColour(std::uint32_t colour) {
  textColour_ = colour;
  update();
}

void Label::SetPicture(const Bytes& bytes) {
  pictureBytes_ = bytes;
  picture_ = PictureFromBytes(bytes);
  update();
}

void Label::SetAlignment(int alignment) {
  alignment_ = alignment;
  update();
}

void Label::SetWordWrap(bool on) {
  wordWrap_ = on;
  update();
}

QColor Label::GradientColour(const std::array<std::uint32_t, 3>& colours, int x, int width) {
  return ColourFromValue(kestara::GradientColour(colours, x, width));
}

void Label::PaintBackground(QPainter& painter) {
  painter.fillRect(rect(), ColourOrButtonFace(backColour_, palette()));
  if (!picture_.isNull()) {
    painter.drawTiledPixmap(rect(), picture_);
  } else if (gradient_) {
    // One column one pixel wide per x, each coloured by its position, so a 200-pixel-wide label
    // makes 200 fillRect calls.
    for (int x = 0; x < width(); ++x) {
      painter.fillRect(x, 0, 1, height(), GradientColour(gradientColours_, x, width()));
    }
  }
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBackground(painter);
  QRect area = rect();
  if (border_) {
    painter.setPen(Qt::black);
    // The frame takes the outermost pixel ring, so the caption area then shrinks by one pixel on
    // each side.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    area.adjust(1, 1, -1, -1);
  }
  if (shown_.isEmpty()) return;

  QString text = shown_;
  int flags = static_cast<int>(HorizontalFlag(alignment_));
  if (wordWrap_) {
    // CRLF and lone CR both become LF, so each counts as exactly one line break; wrapped text is
    // always top-aligned and verticalAlignment_ is ignored.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    flags |= Qt::AlignTop | Qt::TextWordWrap;
  } else {
    // On a single line, carriage returns are dropped rather than turned into breaks.
    text.remove(QLatin1Char('\r'));
    flags |= static_cast<int>(VerticalFlag(verticalAlignment_)) | Qt::TextSingleLine;
  }
  painter.setFont(font());
  if (raised_) {
    painter.setPen(Qt::white);
    // A white copy one pixel down and right, drawn under the real text, gives the raised look.
    painter.drawText(area.translated(1, 1), flags, text);
  }
  painter.setPen(ColourFromValue(textColour_));
  painter.drawText(area, flags, text);
}

void Label::mousePressEvent(QMouseEvent* event) { click_.Press(event); }

void Label::mouseReleaseEvent(QMouseEvent* event) {
  if (click_.Release(*this, event) && clicked) clicked();
}

}  // namespace kestara
