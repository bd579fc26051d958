#include "ui/window_order.h"

#include <algorithm>

#include "ui/controls.h"
#include "ui/keyboard.h"

namespace ui {

WindowOrder::WindowOrder(std::vector<Form*> forms) {
  for (Form* form : forms) {
    auto place = std::make_unique<Place>();
    place->form = form;
    Place* placed = place.get();
    form->setObserver([this, placed] {
      placed->changed = true;
      watchPointer(placed->form, placed->form->pointer());
    });
    for (Control* control : form->controls()) {
      auto watch = std::make_unique<Watch>();
      watch->control = control;
      Watch* watched = watch.get();
      auto* button = dynamic_cast<CommandButton*>(control);
      const bool drawnByWindow = drawnOnWindow(*control);
      control->setObserver([this, watched, placed, button, drawnByWindow] {
        watched->changed = true;
        // What the window draws itself is drawn again.
        if (drawnByWindow) placed->changed = true;
        // The hourglass shows at once: the handler that set it runs before control returns.
        if (button) watchPointer(button, button->pointer());
      });
      place->controls.push_back(std::move(watch));
    }
    places_.push_back(std::move(place));
  }
}

WindowOrder::~WindowOrder() {
  for (auto& place : places_) {
    place->form->setObserver(nullptr);
    for (auto& watch : place->controls) watch->control->setObserver(nullptr);
  }
}

WindowOrder::Place* WindowOrder::placeOf(const Form* form) {
  for (auto& place : places_) {
    if (place->form == form) return place.get();
  }
  return nullptr;
}

const WindowOrder::Place* WindowOrder::placeOf(const Form* form) const {
  return const_cast<WindowOrder*>(this)->placeOf(form);
}

void WindowOrder::watchPointer(const void* owner, Pointer pointer) {
  const bool was = hourglassShown();
  if (pointer == Pointer::Hourglass)
    busy_.insert(owner);
  else
    busy_.erase(owner);
  if (was != hourglassShown()) showHourglass(hourglassShown());
}

void WindowOrder::flush() {
  if (flushing_) return;
  flushing_ = true;
  for (auto& place : places_) bringUpToDate(*place);
  arrange();
  flushing_ = false;
}

void WindowOrder::bringUpToDate(Place& place) {
  Form& form = *place.form;
  if (!made(form)) {
    if (!form.visible() || ended_) return;
    makeWindow(form);
    place.changed = true;
    for (auto& watch : place.controls) watch->changed = true;
  }
  if (place.changed) {
    place.changed = false;
    syncWindow(form);
  }
  // A hidden window's controls wait until it is shown again.
  if (!form.visible()) return;
  Control* keys = keysOn(form);
  // When controls came into view, went or moved, a control now covered by another is hidden
  // too, and one no longer covered comes back.
  const bool relaid = place.layout != form.layoutChanges();
  for (auto& watch : place.controls) {
    if (relaid && !watch->changed && !onView(*watch->control)) watch->changed = true;
    if (watch->changed) watch->changed = !syncControl(*watch->control);
  }
  if (relaid) {
    place.layout = form.layoutChanges();
    std::vector<Control*> windows;
    for (auto& watch : place.controls) {
      if (!drawnOnWindow(*watch->control)) windows.push_back(watch->control);
    }
    std::stable_sort(windows.begin(), windows.end(),
                     [](const Control* a, const Control* b) { return liesAbove(*b, *a); });
    stack(windows);
  }
  placeKeys(place, keys);
}

void WindowOrder::placeKeys(Place& place, Control* keys) {
  Form& form = *place.form;
  Control* holder = nullptr;
  if (form.focusRequests() != place.focusRequests) {
    place.focusRequests = form.focusRequests();
    holder = keyHolder(form, form.focused());
    // Asked for as the control that had the keys goes (the chooser that takes the place of its
    // button), they come back to that control when the one asking goes.
    place.handedFrom = keys && keyHolder(form, keys) != keys ? keys : nullptr;
  } else if (keys && keyHolder(form, keys) != keys) {
    // The control that had the keys went: they go back to the one they were handed on from,
    // when it can have them again (the button a panel covered, once the panel goes), or else on
    // to the next stop, which gives them back later.
    Control* from = place.handedFrom;
    if (from && from != keys && keyHolder(form, from) == from) {
      holder = from;
      place.handedFrom = nullptr;
    } else {
      holder = keyHolder(form, keys);
      if (!from) place.handedFrom = keys;
    }
  } else {
    holder = keyHolder(form, keys);
    if (holder == keys && keysOn(form) == holder) return;
  }
  if (holder) giveKeys(*holder);
}

void WindowOrder::arrange() {
  Place* acted = placeOf(acting_);
  if (acted && (!acted->form->visible() || !made(*acted->form))) acted = nullptr;
  std::vector<Place*> opened, cameUp;
  for (auto& place : places_) {
    Form& form = *place->form;
    if (ended_ || !form.visible() || !made(form) || form.shows() == place->shows) continue;
    place->shows = form.shows();
    opened.push_back(place.get());
    if (acted && acted != place.get()) {
      place->owner = acted->form;
      own(form, place->owner);
    }
  }
  for (auto& place : places_) {
    Form& form = *place->form;
    if (ended_ || !form.visible() || !made(form) || onScreen(form)) continue;
    place->shownAt = ++windowsShown_;
    cameUp.push_back(place.get());
    // The keys go where they went on the window before, or to its first stop.
    if (Control* holder = keyHolder(form, keysOn(form))) giveKeys(*holder);
    showWindow(form);
  }
  for (auto& place : places_) {
    Form& form = *place->form;
    if ((ended_ || !form.visible()) && made(form) && onScreen(form)) hideWindow(form);
  }
  for (auto& place : places_) {
    if (!place->owner || !made(*place->form) || !onScreen(*place->form)) continue;
    if (place->owner->visible()) continue;
    Form* heir = acted && !acted->owner ? acted->form : nullptr;
    for (const Place* shown : cameUp) {
      if (!heir && !shown->owner && shown != place.get()) heir = shown->form;
    }
    place->owner = heir;
    passOn(*place->form, heir);
  }
  for (Place* place : opened) {
    if (place->owner && onScreen(*place->form)) bringForward(*place->form);
  }
}

void WindowOrder::closeBoxClicked(Form& form) {
  actingOn(form);
  form.closeBox();
  flush();
  if (!ended_ && !anyShown()) endProgram();
}

void WindowOrder::endProgram() {
  if (ended_) return;
  ended_ = true;
  for (auto& place : places_) {
    if (made(*place->form) && onScreen(*place->form)) hideWindow(*place->form);
  }
  quit();
}

Form* WindowOrder::owner(const Form& form) const {
  const Place* place = placeOf(&form);
  return place ? place->owner : nullptr;
}

Form* WindowOrder::dialogOwner() const {
  const Place* latest = nullptr;
  for (const auto& place : places_) {
    if (!made(*place->form) || !onScreen(*place->form)) continue;
    if (place->form == acting_) return place->form;
    if (!latest || place->shownAt > latest->shownAt) latest = place.get();
  }
  return latest ? latest->form : nullptr;
}

bool WindowOrder::anyShown() const {
  for (const auto& place : places_) {
    if (place->form->visible()) return true;
  }
  return false;
}

}  // namespace ui
