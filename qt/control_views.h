#pragma once
// The widget that shows one control, and the way the person's input on it reaches the control.
//
// A view keeps none of the control's state (its text, items, choice, value or top row): sync()
// reads the control and brings the widget up to date, with the widget's signals blocked; the
// widget's user signals call the control's user actions and then the front end's flush(). What a
// view keeps is only what it last showed, so that what has not changed is not done again (the
// items' stamp, the fitted caption, the picture's source), and the toolkit's own (the letters
// typed into a list).

#include <QFont>
#include <QObject>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "qt/front_end.h"
#include "ui/ui.h"

class QLineEdit;

namespace front {

class ControlView : public QObject {
 public:
  ControlView(FrontEnd& front, ui::Control& control, QWidget* widget);
  ~ControlView() override;

  QWidget* widget() const { return widget_; }
  ui::Control& control() const { return control_; }

  // Brings the widget up to date with the control; only the front end's flush() calls it. A
  // hidden or covered control (ui::onView) only hides its widget and returns false: the rest
  // waits until it is shown, so a hidden list costs nothing on screen.
  bool sync();

  // Decorations and labels are drawn under the other controls, as the designs expect.
  virtual bool lightweight() const { return false; }

 protected:
  // The control's own content (text, items, value ...); called with the widget's signals blocked.
  virtual void syncContent() = 0;
  // A view whose caption is drawn whole sets the widget's font itself, in syncContent; every
  // other widget is given the control's font.
  virtual bool fitsCaption() const { return false; }
  // The font of the control: the window's font with the control's bold and size.
  QFont controlFont() const;
  // Runs a user action, then brings every window up to date. Ignored while the front end
  // itself changes the widgets.
  template <typename Action>
  void act(Action action);
  // Tells the person, in a message box over the control's window, why typed text is not taken:
  // the message of ui/typed_text.h. refusedLine, when the typed text can't be taken as it is,
  // puts the line back to the text before (the cursor where it was) and tells why.
  void refuse(const std::string& message);
  bool refusedLine(QLineEdit* line, const QString& typed, const QString& before);

  FrontEnd& front_;
  ui::Control& control_;
  QWidget* widget_;

 private:
  QRect placed_;
};

template <typename Action>
void ControlView::act(Action action) {
  front_.act(control_.form(), action);
}

// The view for a control of any known kind, its widget made as a child of parent; nullptr for a
// kind the front end does not show.
std::unique_ptr<ControlView> makeView(FrontEnd& front, ui::Control& control, QWidget* parent);

}  // namespace front
