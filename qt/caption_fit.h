#pragma once
// Captions drawn whole in their boxes, in Qt's fonts, as ui/caption_fit.h decides.

#include <QFont>
#include <QSize>
#include <QString>

#include "ui/caption_fit.h"

namespace front {

using ui::pointsToPixels;
using ui::smallestCaptionPixels;

struct FittedCaption {
  QFont font;
  QString text;  // the caption with the line breaks it is drawn with
};

// The caption in a box of `room`, drawn with the text flags `flags` (Qt::TextShowMnemonic for a
// button). Line breaks of the caption itself ("\r\n", "\r" or "\n") are kept. A caption that does
// not fit even at 6 pt is drawn at 6 pt, broken into lines when the box holds two.
FittedCaption fitCaption(const QString& caption, const QFont& font, QSize room, int flags);

// Remembers the last fitting, so a caption is fitted again only when its text, its font or its
// box changed, not whenever the control is brought up to date.
class CaptionFitter {
 public:
  const FittedCaption& fit(const QString& caption, const QFont& font, QSize room, int flags);

 private:
  bool fitted_ = false;
  QString caption_;
  QFont font_;
  QSize room_;
  int flags_ = 0;
  FittedCaption result_;
};

}  // namespace front
