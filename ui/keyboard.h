#pragma once
// The keyboard focus on a window, decided once for every front end: the controls' z-order (which
// lie above which), where Tab stops and in what order, which control has the focus when a window
// or an editor comes up or when the control that had it goes, what Escape clicks, what typing into
// a list picks, what the arrows do on a scroll bar and which grid rows the keys work on.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/grid.h"

namespace ui {

// --- z-order: what lies above what -----------------------------------------------------------

// Labels, pictures, lines and shapes are drawn on the window itself, under every other control;
// the other controls are windows of their own, and of two that overlap, the one that came into
// view or moved later lies above (raisedAt, then the order of the window's controls).
bool drawnOnWindow(const Control& control);
bool liesAbove(const Control& upper, const Control& lower);

// A control is covered when a control shown above it hides it whole (the data-set menu's report
// over its column of buttons): it can't be seen, clicked or given the keys.
bool covered(const Control& control);

// The control shows on its window: visible and not covered.
bool onView(const Control& control);

// --- Tab stops and the focus -----------------------------------------------------------------

// The kinds of control that take the keys: buttons, boxes, lists, scroll bars, grids, and labels
// that do something when clicked.
bool takesKeys(const Control& control);

// The controls Tab stops at, in reading order: row by row from the top, each row from the left.
// Controls whose tops lie within half the height of a row's first control are on its row. A
// control that is hidden, disabled or covered is no stop.
std::vector<Control*> tabStops(const Form& form);

// The stop Tab (back: Shift+Tab) goes to from `from`; from a control that is no stop, the stop
// after (back: before) where it stands in reading order. nullptr when the window has no stop.
Control* nextStop(const Form& form, const Control* from, bool back = false);

// Who has the keys on a window: `holder` while it is a stop. A holder that was hidden, disabled
// or covered hands them to the next stop after it; with no holder they go to the first stop.
// nullptr when the window has no stop.
Control* keyHolder(const Form& form, const Control* holder);

// Tab in a box that takes several lines of typing types itself; everywhere else it moves on.
bool typesTab(const Control& control);

// A box of several lines takes Return itself, also a locked one: the keys that reach it are its
// own, not a label's or a button's click, nor a dialog's keys.
bool typesReturn(const Control& control);

// Escape: the window's cancel button, while it can be clicked; nullptr when it has none.
CommandButton* cancelButton(const Form& form);

// Return and Space on a label that takes clicks are its click.
bool clicksLabel(const Label& label, int key);

// Return (or Enter) on the focused button is its click, as Space is (the toolkits' own).
bool clicksButton(int key);

// --- typing into a list ----------------------------------------------------------------------

// The item typed letters pick in a list or a drop-down list: what is typed within a second of the
// last key is one search; the first item that begins with it (without regard to case), from the
// current item on and round to the top. The same letter typed again goes on to the next item
// that begins with it; another letter after that starts a search of its own.
class TypeAhead {
 public:
  // The index the character `byte` (the code page's) picks, typed at `millis` (any clock the
  // front end has, in milliseconds); -1 when no item begins with what was typed.
  int type(int count, const std::function<std::string(int)>& item, int current, char byte,
           std::int64_t millis);

  static constexpr std::int64_t pause = 1000;
  // What a front end's pick says for a key that types no letter to search by (a control
  // character, a key with Ctrl or Alt, a character the code page has no byte for): the key goes on
  // to the list itself. -1 is a letter that picks nothing.
  static constexpr int noLetter = -2;

 private:
  std::string typed_;
  std::int64_t last_ = 0;
  bool started_ = false;
};

// The item an arrow, Home or End picks in a list that has no choice yet, as Windows' own lists
// pick it: from the item the list's caret is on (the top one when it has none), Down the next one
// (the last stays the last), Up the one before (the top stays the top), Home the top one, End
// the last. So a list of one item is picked by any of them. -1 for another key or an empty list.
int firstArrowPick(int count, int caret, int key);

// --- scroll bars -----------------------------------------------------------------------------

// The value a key moves a horizontal scroll bar to, as a click on its arrows and track moves it:
// Right and Down raise it by a small step, Left and Up lower it, Page Down and Page Up by a large
// step, Home and End go to its ends. `false` for a key the bar does not take.
bool scrollKey(const HScrollBar& bar, int key, int& value);

// --- grids -----------------------------------------------------------------------------------

// A grid's current row is where the keys work only while it is in view: rows `top` to
// `top + rows - 1` show. Out of view (set while the window was hidden, or scrolled away by the
// mouse), Return does nothing and the keys start from the top row in view.
bool rowInView(int row, int top, int rows);

}  // namespace ui
