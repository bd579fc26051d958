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

FrontEnd::FrontEnd(std::vector<ui::Form*> forms) : order_(forms) {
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
  for (ui::Form* form : forms) {
    auto state = std::make_unique<FormState>();
    state->form = form;
    FormState* formState = state.get();
    form->setObserver([this, formState] {
      formState->dirty = true;
      watchPointer(formState->form, formState->form->pointer());
    });
    for (ui::Control* control : form->controls()) {
      auto controlState = std::make_unique<ControlState>();
      controlState->control = control;
      ControlState* watched = controlState.get();
      auto* button = dynamic_cast<ui::CommandButton*>(control);
      // The hourglass shows at once: the handler that set it runs before control returns.
      control->setObserver([this, watched, button] {
        watched->dirty = true;
        if (button) watchPointer(button, button->pointer());
      });
      state->controls.push_back(std::move(controlState));
    }
    forms_.push_back(std::move(state));
  }
}

FrontEnd::~FrontEnd() {
  focusWatch_.reset();
  for (auto& state : forms_) {
    state->form->setObserver(nullptr);
    for (auto& control : state->controls) control->control->setObserver(nullptr);
  }
  if (hourglass_.shown()) QApplication::restoreOverrideCursor();
}

void FrontEnd::watchPointer(const void* owner, ui::Pointer pointer) {
  if (!hourglass_.set(owner, pointer)) return;
  if (hourglass_.shown())
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void FrontEnd::createWindow(FormState& state) {
  state.window = std::make_unique<FormWindow>(*this, *state.form);
  FormWindow* window = state.window.get();
  std::vector<ControlView*> labels, decorations;
  for (auto& control : state.controls) {
    control->view = makeView(*this, *control->control, window);
    control->dirty = true;
    ControlView* view = control->view.get();
    if (!view) continue;
    view->widget()->hide();
    if (dynamic_cast<ui::Line*>(control->control) || dynamic_cast<ui::Shape*>(control->control))
      decorations.push_back(view);
    else if (view->lightweight())
      labels.push_back(view);
  }
  // Labels and pictures lie under the other controls, lines and shapes under everything; each
  // layer keeps the order of the window's controls.
  for (auto it = labels.rbegin(); it != labels.rend(); ++it) (*it)->widget()->lower();
  for (auto it = decorations.rbegin(); it != decorations.rend(); ++it) (*it)->widget()->lower();
  state.dirty = true;
}

void FrontEnd::syncWindow(FormState& state) {
  ui::Form& form = *state.form;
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
  state.dirty = false;
}

void FrontEnd::flush() {
  if (flushing_) return;
  flushing_ = true;
  for (auto& state : forms_) {
    if (!state->window) {
      if (!state->form->visible() || ended_) continue;
      createWindow(*state);
    }
    if (state->dirty) syncWindow(*state);
    // A hidden window's controls wait until it is shown again.
    if (!state->form->visible()) continue;
    // The control that had the keys before its window changed.
    ui::Control* keys = keysOn(*state->form);
    // When controls came into view, went or moved, a control now covered by another is hidden
    // too, and one no longer covered comes back.
    const bool relaid = state->layout != state->form->layoutChanges();
    for (auto& control : state->controls) {
      if (!control->view) continue;
      if (relaid && !control->dirty && !ui::onView(*control->control)) control->dirty = true;
      if (control->dirty) control->dirty = !control->view->sync();
    }
    if (relaid) {
      state->layout = state->form->layoutChanges();
      stack(*state);
    }
    placeKeys(*state, keys);
  }
  order_.arrange(*this, ended_);
  flushing_ = false;
}

void FrontEnd::stack(FormState& state) {
  std::vector<ControlState*> windows;
  for (auto& control : state.controls) {
    if (control->view && !ui::drawnOnWindow(*control->control)) windows.push_back(control.get());
  }
  std::stable_sort(windows.begin(), windows.end(), [](ControlState* a, ControlState* b) {
    return ui::liesAbove(*b->control, *a->control);
  });
  for (ControlState* control : windows) control->view->widget()->raise();
}

void FrontEnd::placeKeys(FormState& state, ui::Control* keys) {
  ui::Form& form = *state.form;
  ui::Control* asked = nullptr;
  if (form.focusRequests() != state.focusRequests) {
    state.focusRequests = form.focusRequests();
    asked = form.focused();
  }
  ui::Control* holder = ui::keyHolder(form, asked ? asked : keys);
  if (!holder || (holder == keys && !asked && holder == keysOn(form))) return;
  giveKeys(*holder);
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
  FormState* state = stateOf(&form);
  QWidget* focused = state && state->window ? state->window->focusWidget() : nullptr;
  if (!focused) return nullptr;
  for (auto& control : state->controls) {
    QWidget* shown = control->view ? control->view->widget() : nullptr;
    if (shown && (shown == focused || shown->isAncestorOf(focused))) return control->control;
  }
  return nullptr;
}

FrontEnd::FormState* FrontEnd::stateOf(const ui::Form* form) const {
  for (const auto& state : forms_) {
    if (state->form == form) return state.get();
  }
  return nullptr;
}

bool FrontEnd::made(const ui::Form& form) const { return window(form) != nullptr; }

bool FrontEnd::onScreen(const ui::Form& form) const {
  FormWindow* shown = window(form);
  return shown && shown->isVisible();
}

void FrontEnd::showWindow(ui::Form& form) {
  FormWindow* shown = window(form);
  // The keys go where they went on the window before, or to its first stop.
  if (ui::Control* holder = ui::keyHolder(form, keysOn(form))) giveKeys(*holder);
  shown->show();
  // The offscreen platform used by the tests has no stacking of its own windows.
  if (!order_.owner(form) && QGuiApplication::platformName() != "offscreen") {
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

void FrontEnd::endProgram() {
  ended_ = true;
  for (auto& state : forms_) {
    if (state->window) state->window->hide();
  }
  // The program quits when control is back in the event loop; the handler that ended it
  // finishes first.
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                            Qt::QueuedConnection);
}

void FrontEnd::closeBoxClicked(ui::Form& form) {
  actingOn(form);
  form.closeBox();
  flush();
  // Never leave a process running with every window hidden.
  if (!ended_ && !order_.anyShown()) endProgram();
}

void FrontEnd::click(ui::CommandButton& button) {
  if (flushing_) return;
  actingOn(button.form());
  button.click();
  flush();
}

QWidget* FrontEnd::dialogParent() const {
  const ui::Form* owner = order_.dialogOwner(*this);
  return owner ? window(*owner) : nullptr;
}

FormWindow* FrontEnd::window(const ui::Form& form) const {
  const FormState* state = stateOf(&form);
  return state ? state->window.get() : nullptr;
}

QWidget* FrontEnd::widget(const ui::Control& control) const {
  const FormState* state = stateOf(&control.form());
  if (!state) return nullptr;
  for (const auto& watched : state->controls) {
    if (watched->control == &control) return watched->view ? watched->view->widget() : nullptr;
  }
  return nullptr;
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
