/*
 * Decides the keyboard focus for a window's controls from their kinds, positions and z-order.
 * covered and liesAbove compare each control with the others in its form's list of controls.
 * tabStops filters that list through isStop and orders it with sortInReadingOrder, and nextStop
 * and keyHolder build the stops afresh at each call, so no order of stops is kept between calls.
 * TypeAhead keeps what was typed and the time of the last key between its calls; the other
 * functions only read the controls.
 */
#include "ui/keyboard.h"

#include <algorithm>

#include "common/text.h"

namespace ui {

namespace {

// The place of a control in its window's list of controls.
std::size_t indexOf(const Control& control) {
  const std::vector<Control*>& controls = control.form().controls();
  return static_cast<std::size_t>(std::find(controls.begin(), controls.end(), &control) -
                                  controls.begin());
}

bool hasArea(const Control& control) { return control.width() > 0 && control.height() > 0; }

bool holds(const Control& outer, const Control& inner) {
  return outer.left() <= inner.left() && outer.top() <= inner.top() &&
         outer.left() + outer.width() >= inner.left() + inner.width() &&
         outer.top() + outer.height() >= inner.top() + inner.height();
}

// Reading order: row by row from the top, each row from the left.
void sortInReadingOrder(std::vector<Control*>& controls) {
  // A stable sort on top first makes each row a run of neighbours, so the loop below only has to
  // cut the runs and sort each one by left.
  std::stable_sort(controls.begin(), controls.end(),
                   [](const Control* a, const Control* b) { return a->top() < b->top(); });
  for (auto row = controls.begin(); row != controls.end();) {
    // Example: a first control at top 10 of height 21 gives reach 20, so controls with tops 10 to
    // 19 join its row. The max(1, ...) keeps the band from being empty for a control of height 0
    // or 1, so find_if always passes the row's first control and the loop moves on.
    const int reach = (*row)->top() + std::max(1, (*row)->height() / 2);
    auto end =
        std::find_if(row, controls.end(), [&](const Control* c) { return c->top() >= reach; });
    std::stable_sort(row, end,
                     [](const Control* a, const Control* b) { return a->left() < b->left(); });
    row = end;
  }
}

bool isStop(const Control& control) {
  return takesKeys(control) && control.visible() && control.enabled() && !covered(control);
}

}  // namespace

// --- what lies above what --------------------------------------------------------------------

bool drawnOnWindow(const Control& control) {
  return dynamic_cast<const Label*>(&control) || dynamic_cast<const ImageBox*>(&control) ||
         dynamic_cast<const Line*>(&control) || dynamic_cast<const Shape*>(&control);
}

bool liesAbove(const Control& upper, const Control& lower) {
  const bool upperOnWindow = drawnOnWindow(upper), lowerOnWindow = drawnOnWindow(lower);
  // Controls drawn on the window are always below windowed ones: upper lies above only when lower
  // is the one drawn on the window.
  if (upperOnWindow != lowerOnWindow) return lowerOnWindow;
  if (upper.raisedAt() != lower.raisedAt()) return upper.raisedAt() > lower.raisedAt();
  return indexOf(upper) > indexOf(lower);
}

bool covered(const Control& control) {
  // A control without area is never covered, and controls drawn on the window or without area
  // never cover another.
  if (!hasArea(control)) return false;
  for (const Control* other : control.form().controls()) {
    if (other == &control || !other->visible() || drawnOnWindow(*other) || !hasArea(*other))
      continue;
    if (holds(*other, control) && liesAbove(*other, control)) return true;
  }
  return false;
}

bool onView(const Control& control) { return control.visible() && !covered(control); }

// --- Tab stops and the keys ------------------------------------------------------------------

bool takesKeys(const Control& control) {
  // A label takes the keys only while it has a click handler.
  if (auto* label = dynamic_cast<const Label*>(&control)) return static_cast<bool>(label->onClick);
  return dynamic_cast<const CommandButton*>(&control) || dynamic_cast<const TextBox*>(&control) ||
         dynamic_cast<const ComboBox*>(&control) || dynamic_cast<const ChoiceList*>(&control) ||
         dynamic_cast<const DirListBox*>(&control) || dynamic_cast<const HScrollBar*>(&control) ||
         dynamic_cast<const Grid*>(&control);
}

std::vector<Control*> tabStops(const Form& form) {
  std::vector<Control*> stops;
  for (Control* control : form.controls()) {
    if (isStop(*control)) stops.push_back(control);
  }
  sortInReadingOrder(stops);
  return stops;
}

Control* nextStop(const Form& form, const Control* from, bool back) {
  std::vector<Control*> stops = tabStops(form);
  if (stops.empty()) return nullptr;
  auto at = std::find(stops.begin(), stops.end(), from);
  // A control of this window that is no stop is put among the stops for a moment, to find where it
  // stands in reading order.
  if (at == stops.end() && from && &from->form() == &form) {
    // Where the control would stand among the stops, in reading order.
    stops.push_back(const_cast<Control*>(from));
    sortInReadingOrder(stops);
    at = std::find(stops.begin(), stops.end(), from);
    const auto i = at - stops.begin();
    stops.erase(at);
    // After the erase, i is the index of the stop that followed it. Example: with stops A, B, C
    // and `from` sorted to index 3, forward gives 3 % 3 = 0, which is A, and back gives (3 + 3 -
    // 1) % 3 = 2, which is C.
    if (!back) return stops[static_cast<std::size_t>(i) % stops.size()];
    // Adding the size before subtracting 1 keeps i = 0 from going below zero.
    return stops[static_cast<std::size_t>(i + static_cast<long>(stops.size()) - 1) % stops.size()];
  }
  // With no `from`, or one from another window, Tab starts at the first stop and Shift+Tab at the
  // last.
  if (at == stops.end()) return back ? stops.back() : stops.front();
  const auto i = static_cast<std::size_t>(at - stops.begin());
  return stops[back ? (i + stops.size() - 1) % stops.size() : (i + 1) % stops.size()];
}

Control* keyHolder(const Form& form, const Control* holder) {
  // A holder of another window counts as no holder, so the keys go to the first stop.
  if (holder && &holder->form() == &form && isStop(*holder)) return const_cast<Control*>(holder);
  return nextStop(form, holder && &holder->form() == &form ? holder : nullptr);
}

bool typesTab(const Control& control) {
  auto* box = dynamic_cast<const TextBox*>(&control);
  return box && box->multiLine() && !box->locked();
}

bool typesReturn(const Control& control) {
  auto* box = dynamic_cast<const TextBox*>(&control);
  return box && box->multiLine();
}

CommandButton* cancelButton(const Form& form) {
  for (Control* control : form.controls()) {
    auto* button = dynamic_cast<CommandButton*>(control);
    if (button && button->cancel() && button->enabled() && onView(*button)) return button;
  }
  return nullptr;
}

bool clicksLabel(const Label& label, int key) {
  return label.onClick && (key == KeyEnter || key == KeySpace);
}

bool clicksButton(int key) { return key == KeyEnter; }

// --- typing into a list ----------------------------------------------------------------------

int TypeAhead::type(int count, const std::function<std::string(int)>& item, int current, char byte,
                    std::int64_t millis) {
  // Lowered here because item prefixes are lowered below before they are compared.
  const char typed = common::lowerText(std::string_view(&byte, 1)).front();
  // A key after the pause, or a clock that went back, starts a new search.
  if (!started_ || millis - last_ > pause || millis < last_) typed_.clear();
  started_ = true;
  last_ = millis;
  // The same letter again steps on through the items that begin with it; another letter after a
  // letter typed again and again starts a search of its own.
  const bool again = !typed_.empty() && typed_.find_first_not_of(typed) == std::string::npos;
  const bool repeated =
      typed_.size() > 1 && typed_.find_first_not_of(typed_.front()) == std::string::npos;
  if (!again && repeated) typed_.clear();
  typed_ += typed;
  const std::string& sought = again ? std::string(1, typed) : typed_;
  // The typed search is brought up to date before this check, so keys typed into an empty list
  // still count.
  if (count <= 0) return -1;
  // A current of -1 starts at item 0; a repeated letter starts one past the current item, so the
  // same letter steps on to the next match.
  const int from = std::clamp(current, 0, count - 1) + (again && current >= 0 ? 1 : 0);
  for (int step = 0; step < count; ++step) {
    const int i = (from + step) % count;
    const std::string text = item(i);
    if (text.size() >= sought.size() &&
        common::lowerText(std::string_view(text).substr(0, sought.size())) == sought)
      return i;
  }
  return -1;
}

int firstArrowPick(int count, int caret, int key) {
  if (count <= 0) return -1;
  // A caret outside the list counts as the nearest end, so -1 reads as the top item.
  const int from = std::clamp(caret, 0, count - 1);
  switch (key) {
    case KeyDown:
      return std::min(from + 1, count - 1);
    case KeyUp:
      return std::max(from - 1, 0);
    case KeyHome:
      return 0;
    case KeyEnd:
      return count - 1;
    default:
      return -1;
  }
}

// --- scroll bars -----------------------------------------------------------------------------

bool scrollKey(const HScrollBar& bar, int key, int& value) {
  switch (key) {
    case KeyRight:
    case KeyDown:
      value = bar.value() + bar.smallChange();
      break;
    case KeyLeft:
    case KeyUp:
      value = bar.value() - bar.smallChange();
      break;
    case KeyPageDown:
      value = bar.value() + bar.largeChange();
      break;
    case KeyPageUp:
      value = bar.value() - bar.largeChange();
      break;
    case KeyHome:
      value = bar.min();
      break;
    case KeyEnd:
      value = bar.max();
      break;
    default:
      return false;
  }
  // The range is ordered by std::min and std::max because a bar's min may be above its max.
  value = std::clamp(value, std::min(bar.min(), bar.max()), std::max(bar.min(), bar.max()));
  return true;
}

// --- grids -----------------------------------------------------------------------------------

bool rowInView(int row, int top, int rows) { return row >= top && row < top + std::max(1, rows); }

}  // namespace ui
