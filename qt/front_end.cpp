#include "qt/front_end.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <map>

#include "app/editor.h"
#include "qt/control_views.h"
#include "qt/editor_font.h"
#include "qt/focus_ring.h"
#include "qt/text_conversion.h"

// The pictures are compiled into this library; a static library must register them itself.
static void registerPictures() { Q_INIT_RESOURCE(resources); }

namespace front {

// --- FormWindow ------------------------------------------------------------------------------

FormWindow::FormWindow(FrontEnd& front, ui::Form& form)
    : QWidget(nullptr), front_(front), form_(form), focusRing_(new FocusRing(this)) {
  setFont(baseFont());
  setWindowIcon(FrontEnd::windowIcon());
  setAttribute(Qt::WA_QuitOnClose, false);
}

void FormWindow::setBackdrop(const QPixmap& picture) {
  backdrop_ = picture;
  update();
}

void FormWindow::paintEvent(QPaintEvent*) {
  if (backdrop_.isNull()) return;  // the window's own colour, the button face
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), backdrop_);
}

// The close box belongs to the window's own logic: it decides whether the window goes.
void FormWindow::closeEvent(QCloseEvent* event) {
  if (front_.ended()) {
    event->accept();
    return;
  }
  event->ignore();
  front_.closeBoxClicked(form_);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
      !event->isAutoRepeat()) {
    if (ui::CommandButton* button = ui::cancelButton(form_)) {
      front_.click(*button);
      event->accept();
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

bool FormWindow::focusNextPrevChild(bool next) {
  if (ui::Control* to = ui::nextStop(form_, front_.keysOn(form_), !next)) front_.giveKeys(*to);
  return true;
}

// --- FrontEnd --------------------------------------------------------------------------------

FrontEnd::FrontEnd(std::vector<ui::Form*> forms) : ui::WindowOrder(forms), forms_(forms) {
  registerPictures();
  // Dialogs and any window Qt makes on its own show the editor's icon and draw in its font too.
  QApplication::setWindowIcon(windowIcon());
  QApplication::setFont(baseFont());
  focusWatch_ = std::make_unique<QObject>();
  QObject::connect(
      qApp, &QApplication::focusChanged, focusWatch_.get(), [](QWidget* before, QWidget* now) {
        if (auto* window = before ? qobject_cast<FormWindow*>(before->window()) : nullptr)
          window->focusRing()->follow(nullptr);
        if (auto* window = now ? qobject_cast<FormWindow*>(now->window()) : nullptr)
          window->focusRing()->follow(now);
      });
  for (ui::Form* form : forms) states_.emplace(form, std::make_unique<FormState>());
}

FrontEnd::~FrontEnd() {
  focusWatch_.reset();
  if (hourglassShown()) QApplication::restoreOverrideCursor();
  views_.clear();
}

void FrontEnd::showHourglass(bool shown) {
  if (shown)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

bool FrontEnd::made(const ui::Form& form) const { return window(form) != nullptr; }

void FrontEnd::makeWindow(ui::Form& form) {
  FormState& state = *stateOf(&form);
  state.window = std::make_unique<FormWindow>(*this, form);
  FormWindow* window = state.window.get();
  std::vector<ControlView*> labels, decorations;
  for (ui::Control* control : form.controls()) {
    std::unique_ptr<ControlView> made = makeView(*this, *control, window);
    ControlView* view = made.get();
    if (!view) continue;
    views_[control] = std::move(made);
    view->widget()->hide();
    if (dynamic_cast<ui::Line*>(control) || dynamic_cast<ui::Shape*>(control))
      decorations.push_back(view);
    else if (view->lightweight())
      labels.push_back(view);
  }
  // Labels and pictures lie under the other controls, lines and shapes under everything; each
  // layer keeps the order of the window's controls.
  for (auto it = labels.rbegin(); it != labels.rend(); ++it) (*it)->widget()->lower();
  for (auto it = decorations.rbegin(); it != decorations.rend(); ++it) (*it)->widget()->lower();
}

void FrontEnd::syncWindow(ui::Form& form) {
  FormState& state = *stateOf(&form);
  FormWindow* window = state.window.get();
  window->setWindowTitle(shownText(form.caption()));
  window->setFixedSize(form.width(), form.height());
  if (!state.placed || state.backdrop != form.backdrop()) {
    state.backdrop = form.backdrop();
    window->setBackdrop(backdrop(state.backdrop));
  }
  if (form.pointer() == ui::Pointer::Hourglass)
    window->setCursor(Qt::WaitCursor);
  else
    window->unsetCursor();
  if (!state.placed) {
    // A window first comes up in the middle of the screen, as the designs place them.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      window->move(area.center() - QPoint(form.width() / 2, form.height() / 2));
    }
    state.placed = true;
  }
}

bool FrontEnd::syncControl(ui::Control& control) {
  ControlView* view = viewOf(control);
  return !view || view->sync();
}

void FrontEnd::stack(const std::vector<ui::Control*>& bottomToTop) {
  for (const ui::Control* control : bottomToTop) {
    if (ControlView* view = viewOf(*control)) view->widget()->raise();
  }
}

void FrontEnd::giveKeys(ui::Control& control) {
  QWidget* target = widget(control);
  if (!target) return;
  target->setFocus(Qt::TabFocusReason);
  // A box the keys come to has its text selected, as in a dialog.
  if (auto* line = qobject_cast<QLineEdit*>(target)) line->selectAll();
}

ui::Control* FrontEnd::keysOn(const ui::Form& form) const {
  // The window keeps the widget its keys go to, also while another window has them.
  FormWindow* shown = window(form);
  QWidget* focused = shown ? shown->focusWidget() : nullptr;
  if (!focused) return nullptr;
  for (ui::Control* control : form.controls()) {
    QWidget* drawn = widget(*control);
    if (drawn && (drawn == focused || drawn->isAncestorOf(focused))) return control;
  }
  return nullptr;
}

FrontEnd::FormState* FrontEnd::stateOf(const ui::Form* form) const {
  auto found = states_.find(form);
  return found == states_.end() ? nullptr : found->second.get();
}

ControlView* FrontEnd::viewOf(const ui::Control& control) const {
  auto found = views_.find(&control);
  return found == views_.end() ? nullptr : found->second.get();
}

bool FrontEnd::onScreen(const ui::Form& form) const {
  FormWindow* shown = window(form);
  return shown && shown->isVisible();
}

void FrontEnd::showWindow(ui::Form& form) {
  FormWindow* shown = window(form);
  shown->show();
  // The offscreen platform used by the tests has no stacking of its own windows.
  if (!owner(form) && QGuiApplication::platformName() != "offscreen") {
    shown->raise();
    shown->activateWindow();
  }
}

void FrontEnd::hideWindow(ui::Form& form) { window(form)->hide(); }

void FrontEnd::own(ui::Form& popUp, ui::Form* owner) {
  FormWindow* shown = window(popUp);
  // Window managers keep a dialog above the window it belongs to; a plain window they stack on
  // its own. The kind can change only while the window is hidden.
  if (!shown->isVisible()) shown->setWindowFlag(Qt::Dialog, owner != nullptr);
  shown->winId();  // the platform's window, which knows the window it stays above
  QWindow* above = nullptr;
  if (FormWindow* under = owner ? window(*owner) : nullptr) {
    under->winId();
    above = under->windowHandle();
  }
  shown->windowHandle()->setTransientParent(above);
}

void FrontEnd::passOn(ui::Form& popUp, ui::Form* heir) {
  // The platform tells the window manager whose the window is when it comes up: the pop-up
  // comes up again, where it was, over its new window.
  FormWindow* shown = window(popUp);
  const QRect place = shown->geometry();
  shown->hide();
  own(popUp, heir);
  shown->setGeometry(place);
  shown->show();
  shown->raise();
  // The keyboard stays on the window that came up.
  if (heir && QGuiApplication::platformName() != "offscreen") window(*heir)->activateWindow();
}

void FrontEnd::bringForward(ui::Form& popUp) {
  window(popUp)->raise();
  window(popUp)->activateWindow();
}

void FrontEnd::quit() {
  // The program quits when control is back in the event loop; the handler that ended it
  // finishes first.
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                            Qt::QueuedConnection);
}

void FrontEnd::click(ui::CommandButton& button) {
  act(button.form(), [&button] { button.click(); });
}

void FrontEnd::paintWhileBusy() {
  const auto now = std::chrono::steady_clock::now();
  if (now - painted_ < std::chrono::milliseconds(100)) return;
  painted_ = now;
  for (const auto& [form, state] : states_) {
    if (!state->window || !state->window->isVisible()) continue;
    // Each widget is repainted on its own: repainting the window alone leaves a widget over its
    // whole width (a heading) as the window that covered it left it.
    state->window->repaint();
    for (QWidget* child : state->window->findChildren<QWidget*>())
      if (child->isVisible()) child->repaint();
  }
}

QWidget* FrontEnd::dialogParent() const {
  const ui::Form* owner = dialogOwner();
  return owner ? window(*owner) : nullptr;
}

FormWindow* FrontEnd::window(const ui::Form& form) const {
  const FormState* state = stateOf(&form);
  return state ? state->window.get() : nullptr;
}

QWidget* FrontEnd::widget(const ui::Control& control) const {
  ControlView* view = viewOf(control);
  return view ? view->widget() : nullptr;
}

QPixmap FrontEnd::backdrop(const std::string& name) {
  static std::map<std::string, QPixmap> pictures;
  if (name.empty()) return {};
  auto found = pictures.find(name);
  if (found == pictures.end())
    found = pictures.emplace(name, QPixmap(QString(":/backdrops/%1.png").arg(name.c_str()))).first;
  return found->second;
}

QIcon FrontEnd::windowIcon() {
  static const QIcon icon = [] {
    QIcon sizes;
    for (const int size : {16, 32, 64})
      sizes.addFile(QString(":/icon/window-%1.png").arg(size), QSize(size, size));
    return sizes;
  }();
  return icon;
}

std::vector<ui::Form*> windowsOf(Editor& editor) { return editor.forms(); }

}  // namespace front
