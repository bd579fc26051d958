#pragma once
// A typed text longer than a box holds (ui::fitsBox): line edits take it whole, so that it can be
// refused with a message saying so.

#include <QLineEdit>
#include <QWidget>

namespace front {

// A line edit that cuts nothing typed or pasted itself (its own limit is 32,767 characters): what
// it holds is checked against ui::editableLength instead, and refused with a message when longer.
void takeAnyLength(QLineEdit* line);

// Tells the person, in a message box over parent, that a typed text of `length` characters is
// longer than a box holds.
void sayTooLong(QWidget* parent, qsizetype length);

}  // namespace front
