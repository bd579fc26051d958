#include "qt/drawn_views.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cstdint>
#include <string>
#include <utility>

#include "qt/caption_fit.h"
#include "qt/control_style.h"
#include "qt/text_conversion.h"

namespace front {

namespace {

// --- labels ----------------------------------------------------------------------------------

class LabelView : public ControlView {
 public:
  LabelView(FrontEnd& front, ui::Label& label, QWidget* parent)
      : ControlView(front, label, new QLabel(parent)), label_(label) {
    auto* widget = static_cast<QLabel*>(widget_);
    widget->setTextFormat(Qt::PlainText);
    widget->setMargin(0);
    widget->setIndent(0);
    widget->installEventFilter(this);
  }
  bool lightweight() const override { return true; }

 protected:
  bool fitsCaption() const override { return true; }
  void syncContent() override {
    auto* widget = static_cast<QLabel*>(widget_);
    setColors(widget, QPalette::Window, label_.backColor(), QPalette::WindowText,
              label_.foreColor());
    widget->setAutoFillBackground(label_.backColor() != ui::noColor);
    widget->setFocusPolicy(label_.onClick ? Qt::StrongFocus : Qt::NoFocus);
    widget->setFrameStyle(label_.border() ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    widget->setLineWidth(1);
    // The caption's lines are broken here, not by the label, so what is measured is what is drawn.
    widget->setWordWrap(false);
    const FittedCaption& fitted =
        fitter_.fit(shownText(label_.caption()), controlFont(), widget->contentsRect().size(), 0);
    widget->setFont(fitted.font);
    widget->setText(fitted.text);
    // A one-line label sits in the middle of its box; a label for several lines starts at the top.
    const int twoLines = 2 * QFontMetrics(controlFont()).lineSpacing();
    const bool severalLines = label_.wordWrap() || label_.height() > twoLines;
    widget->setAlignment(horizontal(label_.alignment()) |
                         (severalLines ? Qt::AlignTop : Qt::AlignVCenter));
  }

  // A label that does something when clicked takes the focus, and Space or Return on it is the
  // click.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton &&
          widget_->rect().contains(mouse->position().toPoint()))
        act([this] { label_.click(); });
    } else if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (ui::clicksLabel(label_, virtualKey(*key)) && !(key->modifiers() & ~Qt::KeypadModifier)) {
        if (!key->isAutoRepeat()) act([this] { label_.click(); });
        return true;
      }
    }
    return false;
  }

 private:
  ui::Label& label_;
  CaptionFitter fitter_;
};

// --- pictures --------------------------------------------------------------------------------

// The picture in a file of the game's folder, read and checked as ui::readPreviewFile says, decoded
// straight to `box` pixels, stretched; a null image when the file can't be read or holds no
// picture, and when it is too large to preview, which `refused` then says. Only the small picture
// is ever made: the reader scales as it decodes.
QImage previewPicture(const std::string& pathText, std::uint64_t fileSize, QSize box,
                      std::string& refused) {
  ui::PreviewFile file = ui::readPreviewFile(pathText, fileSize);
  refused = std::move(file.refused);
  if (file.bytes.empty()) return {};
  const QByteArray data =
      QByteArray::fromRawData(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // The header's dimensions, before anything is decoded.
  const QSize size = reader.size();
  if (!size.isValid()) return {};
  refused = ui::ImageBox::tooLarge(static_cast<std::uint64_t>(size.width()),
                                   static_cast<std::uint64_t>(size.height()));
  if (!refused.empty()) return {};
  if (!box.isEmpty()) reader.setScaledSize(box);
  return reader.read();
}

class ImageView : public ControlView {
 public:
  ImageView(FrontEnd& front, ui::ImageBox& image, QWidget* parent)
      : ControlView(front, image, new QLabel(parent)), image_(image) {
    auto* widget = static_cast<QLabel*>(widget_);
    widget->setScaledContents(true);
    // Why a picture is not shown, in words in the middle of the box.
    widget->setTextFormat(Qt::PlainText);
    widget->setWordWrap(true);
    widget->setAlignment(Qt::AlignCenter);
  }
  bool lightweight() const override { return true; }

 protected:
  // Decoded once: again only when ui::PreviewSource says.
  void syncContent() override {
    const std::string& path = image_.picture();
    const QSize box = QSize(image_.width(), image_.height()) * widget_->devicePixelRatio();
    if (!source_.renew(path, box.width(), box.height())) return;
    std::string refused;
    const QImage picture =
        path.empty() ? QImage() : previewPicture(path, source_.stamp().size, box, refused);
    auto* widget = static_cast<QLabel*>(widget_);
    if (!refused.empty())
      widget->setText(toQ(refused));
    else if (picture.isNull())
      widget->clear();
    else
      widget->setPixmap(QPixmap::fromImage(picture));
  }

 private:
  ui::ImageBox& image_;
  ui::PreviewSource source_;
};

// --- lines and shapes ------------------------------------------------------------------------

class Decoration : public QWidget {
 public:
  Decoration(ui::Control& control, QWidget* parent) : QWidget(parent), control_(control) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QColor fore =
        toQColor(control_.foreColor() == ui::noColor ? ui::black : control_.foreColor());
    if (auto* line = dynamic_cast<ui::Line*>(&control_)) {
      painter.setPen(fore);
      const QPoint origin = pos();
      painter.drawLine(QPoint(line->x1(), line->y1()) - origin,
                       QPoint(line->x2(), line->y2()) - origin);
      return;
    }
    if (control_.backColor() != ui::noColor)
      painter.fillRect(rect(), toQColor(control_.backColor()));
    painter.setPen(fore);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  ui::Control& control_;
};

class DecorationView : public ControlView {
 public:
  DecorationView(FrontEnd& front, ui::Control& control, QWidget* parent)
      : ControlView(front, control, new Decoration(control, parent)) {}
  bool lightweight() const override { return true; }

 protected:
  void syncContent() override {
    if (auto* line = dynamic_cast<ui::Line*>(&control_)) {
      const QRect ends =
          QRect(QPoint(line->x1(), line->y1()), QPoint(line->x2(), line->y2())).normalized();
      widget_->setGeometry(ends.adjusted(0, 0, 1, 1));
    }
    widget_->update();
  }
};

}  // namespace

std::unique_ptr<ControlView> makeDrawnView(FrontEnd& front, ui::Control& control, QWidget* parent) {
  if (auto* label = dynamic_cast<ui::Label*>(&control))
    return std::make_unique<LabelView>(front, *label, parent);
  if (auto* image = dynamic_cast<ui::ImageBox*>(&control))
    return std::make_unique<ImageView>(front, *image, parent);
  if (dynamic_cast<ui::Line*>(&control) || dynamic_cast<ui::Shape*>(&control))
    return std::make_unique<DecorationView>(front, control, parent);
  return nullptr;
}

}  // namespace front
