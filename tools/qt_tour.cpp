/*
 * Drives the Qt front end's windows for the tours as a person would, by sending made-up key, mouse
 * and wheel events straight to widgets and then letting the event loop run. SmallOffscreenScreen
 * points the offscreen platform at an 800 x 600 screen described in a file of its own, so it must
 * exist before the QApplication is made. QtScreen finds each ui form or control's widget through
 * the front end, and each action ends in settle, so the next check sees its result. DialogWatch
 * polls for a new modal dialog every 10 ms and hands it to a callback such as answerLeast.
 */
#include "tools/qt_tour.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTableView>
#include <QWheelEvent>
#include <fstream>
#include <string>
#include <utility>

#include "app/editor.h"
#include "qt/front_end.h"
#include "qt/text_conversion.h"

namespace fs = std::filesystem;

namespace tour {

SmallOffscreenScreen::SmallOffscreenScreen() {
  const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
  // When the environment already picks another platform, nothing is written and config_ stays
  // empty, so the destructor removes nothing.
  if (!chosen.isEmpty() && chosen != "offscreen") return;
  // The platform reads its screens from a file; each program writes its own.
  config_ = fs::temp_directory_path() /
            ("editor-screen-" + std::to_string(QCoreApplication::applicationPid()) + ".json");
  {
    // The file is closed at the end of this block, before the platform can read it.
    std::ofstream file(config_, std::ios::trunc);
    file << R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 800, "height": 600,)"
         << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})"
         << "\n";
  }
  // Qt reads this variable only when the QApplication is made, so setting it later has no effect.
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config_.string().c_str());
}

SmallOffscreenScreen::~SmallOffscreenScreen() {
  std::error_code error;
  // A failed removal is kept in error rather than thrown from the destructor.
  if (!config_.empty()) fs::remove(config_, error);
}

QtScreen::QtScreen(Editor& editor, front::FrontEnd& front)
    : front_(front), forms_(front::windowsOf(editor)) {}

void QtScreen::settle() {
  front_.flush();
  QApplication::processEvents();
}

void QtScreen::click(const ui::Control& control) { clickOnScreen(front_, control); }

void QtScreen::moveToCorner(const ui::Form& form) {
  if (QWidget* window = front_.window(form))
    window->move(window->screen()->availableGeometry().topLeft());
}

namespace {

// Qt's key for a Windows key code.
int qtKey(int key) {
  // Each listed ui key has its own Qt key. Anything else falls to the ASCII check below: 'A' (65)
  // stays 65, while 0, the key that typed characters arrive with, becomes Qt::Key_unknown.
  switch (key) {
    case ui::KeyTab:
      return Qt::Key_Tab;
    case ui::KeyEnter:
      return Qt::Key_Return;
    case ui::KeyEscape:
      return Qt::Key_Escape;
    case ui::KeySpace:
      return Qt::Key_Space;
    case ui::KeyPageUp:
      return Qt::Key_PageUp;
    case ui::KeyPageDown:
      return Qt::Key_PageDown;
    case ui::KeyEnd:
      return Qt::Key_End;
    case ui::KeyHome:
      return Qt::Key_Home;
    case ui::KeyLeft:
      return Qt::Key_Left;
    case ui::KeyUp:
      return Qt::Key_Up;
    case ui::KeyRight:
      return Qt::Key_Right;
    case ui::KeyDown:
      return Qt::Key_Down;
    default:
      break;
  }
  // Letters and digits have their ASCII codes in both.
  return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') ? key : Qt::Key_unknown;
}

}  // namespace

void QtScreen::pressKey(const ui::Form& form, int key, char typed) {
  QWidget* window = front_.window(form);
  if (!window) return;
  // The focused child gets the keys, as with a real keyboard; with nothing focused, the window
  // itself does.
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  QString text;
  // A typed character is the event's text. Enter, Space, Tab and Escape carry the text a real key
  // stroke does, and other keys carry none.
  if (typed)
    text = front::toQ(std::string(1, typed));
  else if (key == ui::KeyEnter)
    text = "\r";
  else if (key == ui::KeySpace)
    text = " ";
  else if (key == ui::KeyTab)
    text = "\t";
  else if (key == ui::KeyEscape)
    text = "\x1b";
  QKeyEvent press(QEvent::KeyPress, qtKey(key), Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey(key), Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
  settle();
}

const ui::Control* QtScreen::keysOn(const ui::Form& form) const { return front_.keysOn(form); }

int QtScreen::topRowShown(const ui::Grid& grid) const {
  auto* table = qobject_cast<QTableView*>(front_.widget(grid));
  if (!table) return -1;
  // rowAt(0) is the row under the viewport's top pixel, or -1 when no row is there. For example,
  // with row 4 partly above the top, row 5 whole below it, and a grid with a fixed header row, the
  // result is 5 + 1 = 6.
  int shown = table->rowAt(0);
  // Scrolled to its end, the grid shows its last row whole at the bottom, and the row above the
  // first whole one only in part.
  if (shown >= 0 && table->rowViewportPosition(shown) < 0 && shown + 1 < table->model()->rowCount())
    ++shown;
  // The view's rows are the grid's below its header row.
  return shown < 0 ? -1 : shown + (grid.fixedRows() > 0 ? 1 : 0);
}

void QtScreen::wheel(const ui::Control& control, int notches) {
  QWidget* widget = front_.widget(control);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) widget = area->viewport();
  if (!widget) return;
  // One notch is 120 units, and positive notches give a negative delta, which scrolls down: 10
  // notches are -1200.
  const QPointF middle = QRectF(widget->rect()).center();
  QWheelEvent turn(middle, widget->mapToGlobal(middle), QPoint(), QPoint(0, -120 * notches),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &turn);
  settle();
}

const ui::Form* QtScreen::activeWindow() const {
  for (const ui::Form* form : forms_) {
    // Checking for a window first keeps a form without one from matching when no window is active
    // and activeWindow is null.
    if (front_.window(*form) && front_.window(*form) == QApplication::activeWindow()) return form;
  }
  return nullptr;
}

// The window manager takes Alt+F4 for itself: it closes the active window, as its close box does.
void QtScreen::pressAltF4() {
  // With no active window nothing closes, but pending events are still processed.
  if (QWidget* active = QApplication::activeWindow()) active->close();
  settle();
}

void clickOnScreen(front::FrontEnd& front, const ui::Control& control) {
  QWidget* widget = front.widget(control);
  if (!widget) return;
  // A click gives the keys to what takes them so, as on a desktop whose window is active.
  if (widget->focusPolicy() & Qt::ClickFocus) widget->setFocus(Qt::MouseFocusReason);
  const QPointF middle = QRectF(widget->rect()).center();
  const QPointF global = widget->mapToGlobal(middle);
  QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

DialogWatch::DialogWatch(std::function<void(QWidget*)> person) : person_(std::move(person)) {
  timer_.setInterval(10);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    QWidget* dialog = QApplication::activeModalWidget();
    // last_ makes each dialog get answered once, not on every tick while it stays up.
    if (!dialog || !dialog->isVisible() || dialog == last_) return;
    last_ = dialog;
    person_(dialog);
  });
  timer_.start();
}

void answerLeast(QWidget* dialog) {
  if (auto* prompt = qobject_cast<QInputDialog*>(dialog)) {
    prompt->reject();
    return;
  }
  if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
    // The first of these buttons the box shows is clicked, in this order, so a Yes/No box gets No;
    // other dialogs are closed.
    for (const auto button : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok}) {
      if (QAbstractButton* shown = box->button(button)) {
        shown->click();
        return;
      }
    }
  }
  dialog->close();
}

}  // namespace tour
