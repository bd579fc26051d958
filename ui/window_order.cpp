#include "ui/window_order.h"

namespace ui {

WindowOrder::WindowOrder(std::vector<Form*> forms) {
  places_.reserve(forms.size());
  for (Form* form : forms) places_.push_back({form});
}

WindowOrder::Place* WindowOrder::placeOf(const Form* form) {
  for (Place& place : places_) {
    if (place.form == form) return &place;
  }
  return nullptr;
}

const WindowOrder::Place* WindowOrder::placeOf(const Form* form) const {
  return const_cast<WindowOrder*>(this)->placeOf(form);
}

void WindowOrder::arrange(WindowHost& host, bool ended) {
  Place* acted = placeOf(acting_);
  if (acted && (!acted->form->visible() || !host.made(*acted->form))) acted = nullptr;
  std::vector<Place*> opened, cameUp;
  for (Place& place : places_) {
    if (ended || !place.form->visible() || !host.made(*place.form)) continue;
    if (place.form->shows() == place.shows) continue;
    place.shows = place.form->shows();
    opened.push_back(&place);
    if (acted && acted != &place) {
      place.owner = acted->form;
      host.own(*place.form, place.owner);
    }
  }
  for (Place& place : places_) {
    if (ended || !place.form->visible() || !host.made(*place.form) || host.onScreen(*place.form))
      continue;
    place.shownAt = ++windowsShown_;
    cameUp.push_back(&place);
    host.showWindow(*place.form);
  }
  for (Place& place : places_) {
    if ((ended || !place.form->visible()) && host.made(*place.form) && host.onScreen(*place.form))
      host.hideWindow(*place.form);
  }
  for (Place& place : places_) {
    if (!place.owner || !host.made(*place.form) || !host.onScreen(*place.form)) continue;
    if (place.owner->visible()) continue;
    Form* heir = acted && !acted->owner ? acted->form : nullptr;
    for (const Place* shown : cameUp) {
      if (!heir && !shown->owner && shown != &place) heir = shown->form;
    }
    place.owner = heir;
    host.passOn(*place.form, heir);
  }
  for (Place* place : opened) {
    if (place->owner && host.onScreen(*place->form)) host.bringForward(*place->form);
  }
}

Form* WindowOrder::owner(const Form& form) const {
  const Place* place = placeOf(&form);
  return place ? place->owner : nullptr;
}

Form* WindowOrder::dialogOwner(const WindowHost& host) const {
  const Place* latest = nullptr;
  for (const Place& place : places_) {
    if (!host.made(*place.form) || !host.onScreen(*place.form)) continue;
    if (place.form == acting_) return place.form;
    if (!latest || place.shownAt > latest->shownAt) latest = &place;
  }
  return latest ? latest->form : nullptr;
}

bool WindowOrder::anyShown() const {
  for (const Place& place : places_) {
    if (place.form->visible()) return true;
  }
  return false;
}

bool Hourglass::set(const void* owner, Pointer pointer) {
  const bool was = shown();
  if (pointer == Pointer::Hourglass)
    owners_.insert(owner);
  else
    owners_.erase(owner);
  return was != shown();
}

}  // namespace ui
