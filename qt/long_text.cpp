/*
 * Lets a line edit take texts of any length, and tells the person, in an Ok box titled with the
 * program title, when a typed text is too long.
 */
#include "qt/long_text.h"

#include <limits>
#include <string>

#include "qt/qt_desktop.h"
#include "qt/text_conversion.h"
#include "ui/ui.h"

namespace front {

void takeAnyLength(QLineEdit* line) {
  if (line) line->setMaxLength(std::numeric_limits<int>::max());
}

void sayTooLong(QWidget* parent, qsizetype length) {
  messageBox(parent,
             QString::fromStdString(ui::tooLongMessage(static_cast<std::size_t>(length)))
                 .replace("\r\n", "\n"),
             ui::Buttons::Ok, ui::Icon::Exclamation, toQ(ui::programTitle));
}

}  // namespace front
