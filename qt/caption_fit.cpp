/*
 * Fits a caption into a box using Qt font metrics. The caption's own line breaks are normalised
 * and the font is turned into pixels. ui::fitCaption then picks a pixel size, and whether to break
 * lines at spaces, by asking two questions that are measured here. CaptionFitter keeps the last
 * result and fits again only when the caption, font, box or flags differ.
 */
#include "qt/caption_fit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

#include "ui/caption_fit.h"

namespace front {

namespace {

// Breaks each line of the caption at spaces so that its lines are no wider than `width`, as far
// as its words allow: a word wider than the box stays whole on a line of its own.
QString breakAtSpaces(const QStringList& lines, const QFontMetrics& metrics, int flags, int width) {
  QStringList broken;
  for (const QString& text : lines) {
    QString line;
    // A word that does not fit on a non-empty line starts a new one, and the first word of a line
    // is always kept, so a word wider than the box still gets a line of its own. For example, if
    // "Save the" fits but "Save the file" does not, the result is "Save the", a newline, then
    // "file".
    for (const QString& word : text.split(' ')) {
      const QString wider = line.isEmpty() ? word : line + ' ' + word;
      if (!line.isEmpty() && metrics.size(flags, wider).width() > width) {
        broken << line;
        line = word;
      } else {
        line = wider;
      }
    }
    broken << line;
  }
  return broken.join('\n');
}

bool fits(const QFontMetrics& metrics, int flags, const QString& text, QSize room) {
  const QSize drawn = metrics.size(flags, text);
  return drawn.width() <= room.width() && drawn.height() <= room.height();
}

}  // namespace

FittedCaption fitCaption(const QString& caption, const QFont& font, QSize room, int flags) {
  // An empty caption keeps the font as given, without pixel conversion.
  if (caption.isEmpty()) return {font, caption};
  QString text = caption;
  text.replace("\r\n", "\n");
  text.replace('\r', '\n');
  const QStringList lines = text.split('\n');

  QFont sized = font;
  // A font set in points has no pixel size, so the size it is actually drawn at is taken and the
  // search starts from there.
  if (sized.pixelSize() <= 0) sized.setPixelSize(QFontInfo(font).pixelSize());
  const auto metricsAt = [&sized](int pixels) {
    QFont at = sized;
    at.setPixelSize(pixels);
    return QFontMetrics(at);
  };
  const ui::CaptionFit fit = ui::fitCaption(
      sized.pixelSize(),
      [&](int pixels, bool broken) {
        const QFontMetrics metrics = metricsAt(pixels);
        return fits(metrics, flags,
                    broken ? breakAtSpaces(lines, metrics, flags, room.width()) : text, room);
      },
      [&](int pixels) {
        const QFontMetrics metrics = metricsAt(pixels);
        // Whether the box is tall enough for two lines at this size.
        return metrics.height() + metrics.lineSpacing() <= room.height();
      });
  sized.setPixelSize(fit.pixels);
  // The breaks are made again at the chosen size, because the broken text the predicate built was
  // only measured.
  return {sized,
          fit.broken ? breakAtSpaces(lines, QFontMetrics(sized), flags, room.width()) : text};
}

const FittedCaption& CaptionFitter::fit(const QString& caption, const QFont& font, QSize room,
                                        int flags) {
  // The first call always fits, since fitted_ starts false.
  if (!fitted_ || caption != caption_ || font != font_ || room != room_ || flags != flags_) {
    result_ = fitCaption(caption, font, room, flags);
    fitted_ = true;
    caption_ = caption;
    font_ = font;
    room_ = room;
    flags_ = flags;
  }
  return result_;
}

}  // namespace front
