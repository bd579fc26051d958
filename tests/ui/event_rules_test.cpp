// Which user actions and setters raise which events, for every kind of control.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/game_folder.h"
#include "ui/ui.h"

namespace {

// A window with one control of each kind. Every event writes one entry to `log`: the event's name
// and what the control holds when the handler runs, so the order of nested events shows too.
struct Board : ui::Form {
  ui::Label label{*this, "label"};
  ui::CommandButton button{*this, "button"};
  ui::TextBox text{*this, "text"};
  ui::ComboBox dropDown{*this, "dropDown"};
  // Built with true; unlike dropDown, the cases expect this combo to accept typed text and to
  // raise Change when its text is set or typed.
  ui::ComboBox editable{*this, "editable", true};
  ui::ListBox list{*this, "list"};
  ui::HScrollBar bar{*this, "bar"};
  // Its folder and pattern are set in the constructor, and the test writes a.fed and b.fed there,
  // so index 0 is a.fed and index 1 is b.fed.
  ui::FileListBox files{*this, "files"};
  ui::Grid grid{*this, "grid"};
  // Only handlers write here; the loop clears it after construction, so each case compares just
  // what its own action raised.
  std::vector<std::string> log;

  explicit Board(const std::string& folder) {
    // Two items in each list, so index 0 is "One", index 1 is "Two", and index 2 is past the end.
    for (const char* item : {"One", "Two"}) {
      dropDown.addItem(item);
      editable.addItem(item);
      list.addItem(item);
    }
    // The cases rely on these limits: setValue(99) is clamped to 10, setValue(-5) to 0, and the
    // value starts at 0.
    bar.setRange(0, 10);
    files.setPath(folder);
    files.setPattern("*.fed");
    // Three rows and columns: selecting a cell in row 0 raises nothing (it is a header), rows 1
    // and 2 raise Select, and row 5 lies outside.
    grid.setRows(3);
    grid.setCols(3);

    // Handlers are attached only after the setup calls above, so filling the lists and setting the
    // range can't add to the log.
    label.onClick = [this] { log.push_back("label.click"); };
    button.onClick = [this] { log.push_back("button.click"); };
    // The text is read when the handler runs, so an entry shows the state after the setter or
    // keystroke that raised the event.
    text.onChange = [this] { log.push_back("text.change=" + text.text()); };
    text.onDblClick = [this] { log.push_back("text.dblclick"); };
    text.onKeyDown = [this](int key) { log.push_back("text.key=" + std::to_string(key)); };
    dropDown.onClick = [this] { log.push_back("dropDown.click=" + comboState(dropDown)); };
    dropDown.onKeyDown = [this](int key) { log.push_back("dropDown.key=" + std::to_string(key)); };
    editable.onClick = [this] { log.push_back("editable.click=" + comboState(editable)); };
    editable.onChange = [this] { log.push_back("editable.change=" + comboState(editable)); };
    list.onClick = [this] { log.push_back("list.click=" + list.text()); };
    list.onDblClick = [this] { log.push_back("list.dblclick=" + list.text()); };
    bar.onChange = [this] { log.push_back("bar.change=" + std::to_string(bar.value())); };
    bar.onScroll = [this] { log.push_back("bar.scroll=" + std::to_string(bar.value())); };
    files.onClick = [this] { log.push_back("files.click=" + files.fileName()); };
    grid.onSelect = [this] {
      log.push_back("grid.select=" + std::to_string(grid.row()) + "," + std::to_string(grid.col()));
    };
    onCloseBox = [this] { log.push_back("form.close"); };
    // A window starts hidden, and user actions on a hidden window raise nothing, so without this
    // most user-action cases would log no events.
    show();
  }

  // Gives "text/index", e.g. "Two/1" for a chosen item or "free/-1" for free text that matches no
  // item.
  static std::string comboState(const ui::ComboBox& box) {
    return box.text() + "/" + std::to_string(box.listIndex());
  }
};

struct EventCase {
  const char* what;
  std::function<void(Board&)> act;
  std::vector<std::string> raised;
  // Left null when a case checks only the log; the loop runs it only when it is set.
  std::function<bool(const Board&)> after = nullptr;  // optional check of the state afterwards
};

// Every case gets a fresh board and compares the whole log, so an event that is missing, extra,
// repeated or out of order fails the case.
TEST(EventRules, EachActionRaisesExactlyItsEvents) {
  GameFolder folder;
  folder.write("Data/a.fed", {"a"});
  folder.write("Data/b.fed", {"b"});
  // The trailing backslash makes this a folder path, which the board's file list takes as its
  // path.
  const std::string dataFolder = folder.pathText("Data\\");
  // Shared by reference with the one case that sets its own text again; that case resets it first,
  // so its result doesn't depend on an earlier run.
  bool guard = false;

  const std::vector<EventCase> cases = {
      // Labels and buttons: only the user's click raises anything.
      {"label caption", [](Board& b) { b.label.setCaption("x"); }, {}},
      {"label click", [](Board& b) { b.label.click(); }, {"label.click"}},
      {"label click while hidden",
       [](Board& b) {
         // A hidden label takes no click, though its handler is set.
         b.label.setVisible(false);
         b.label.click();
       },
       {}},
      {"button caption, colour, pointer, place",
       [](Board& b) {
         b.button.setCaption("Go");
         b.button.setBackColor(ui::yellow);
         b.button.setPointer(ui::Pointer::Hourglass);
         b.button.place(1, 2, 3, 4);
       },
       {}},
      {"button enabled and visible states",
       [](Board& b) {
         b.button.setEnabled(false);
         b.button.setEnabled(true);
         b.button.setVisible(false);
         b.button.setVisible(true);
       },
       {}},
      {"button click", [](Board& b) { b.button.click(); }, {"button.click"}},
      {"button click twice",
       [](Board& b) {
         b.button.click();
         b.button.click();
       },
       {"button.click", "button.click"}},
      {"button click while disabled",
       [](Board& b) {
         b.button.setEnabled(false);
         b.button.click();
       },
       {}},
      {"button click while hidden",
       [](Board& b) {
         b.button.setVisible(false);
         b.button.click();
       },
       {}},
      {"button click on a hidden window",
       [](Board& b) {
         b.hide();
         b.button.click();
       },
       {}},
      {"button click with no handler",
       [](Board& b) {
         // With the handler cleared, a click raises nothing and must not fail.
         b.button.onClick = nullptr;
         b.button.click();
       },
       {}},

      // Text boxes: setText raises Change every time, also with the same text.
      {"text set", [](Board& b) { b.text.setText("a"); }, {"text.change=a"}},
      {"text set to the same text again",
       [](Board& b) {
         b.text.setText("a");
         // setText does not compare with the current text: the same "a" raises Change a second
         // time.
         b.text.setText("a");
       },
       {"text.change=a", "text.change=a"}},
      {"text set to empty", [](Board& b) { b.text.setText(""); }, {"text.change="}},
      {"text set on a hidden box of a hidden window",
       [](Board& b) {
         b.text.setVisible(false);
         b.hide();
         // Setters raise their event even on a hidden box of a hidden window; only user actions
         // such as type are dropped there.
         b.text.setText("h");
       },
       {"text.change=h"}},
      {"text typed", [](Board& b) { b.text.type("typed"); }, {"text.change=typed"}},
      {"text typed into a locked box",
       [](Board& b) {
         b.text.setLocked(true);
         // A locked box refuses typed text, so it stays empty and raises no Change, yet a key
         // pressed on it still raises KeyDown, as the case below shows.
         b.text.type("typed");
       },
       {},
       [](const Board& b) { return b.text.text().empty(); }},
      {"text typed into a disabled box",
       [](Board& b) {
         b.text.setEnabled(false);
         b.text.type("typed");
       },
       {},
       [](const Board& b) { return b.text.text().empty(); }},
      {"text typed on a hidden window",
       [](Board& b) {
         b.hide();
         // Typing is a user action, so on a hidden window the text stays empty.
         b.text.type("typed");
       },
       {},
       [](const Board& b) { return b.text.text().empty(); }},
      {"text key", [](Board& b) { b.text.pressKey(ui::KeyEnter); }, {"text.key=13"}},
      {"text key on a locked box",
       [](Board& b) {
         b.text.setLocked(true);
         b.text.pressKey(65);
       },
       {"text.key=65"}},
      {"text key while hidden",
       [](Board& b) {
         b.text.setVisible(false);
         // A hidden text box takes no key press.
         b.text.pressKey(ui::KeyEnter);
       },
       {}},
      {"text double click", [](Board& b) { b.text.doubleClick(); }, {"text.dblclick"}},
      {"text looks and layout",
       [](Board& b) {
         b.text.setMultiLine(true);
         b.text.setVerticalScrollBar(true);
         b.text.setBold(true);
         // Layout, font and focus setters raise no event.
         b.text.setFocus();
       },
       {}},

      // Drop-down lists: an item's text or index selects it and raises Click.
      {"drop-down text set to an item",
       [](Board& b) { b.dropDown.setText("Two"); },
       {"dropDown.click=Two/1"}},
      {"drop-down text set to the item already shown",
       [](Board& b) {
         b.dropDown.setText("Two");
         // Setting the text already shown selects the item again and raises Click again.
         b.dropDown.setText("Two");
       },
       {"dropDown.click=Two/1", "dropDown.click=Two/1"}},
      {"drop-down text set to a non-item leaves no choice",
       [](Board& b) {
         b.dropDown.setText("One");
         // "Three" matches no item: it clears the choice silently, so only the first setText logs,
         // and the check finds empty text and index -1.
         b.dropDown.setText("Three");
       },
       {"dropDown.click=One/0"},
       [](const Board& b) { return b.dropDown.text().empty() && b.dropDown.listIndex() == -1; }},
      {"drop-down text set with a different case is no item",
       [](Board& b) { b.dropDown.setText("two"); },
       {},
       [](const Board& b) { return b.dropDown.text().empty() && b.dropDown.listIndex() == -1; }},
      {"drop-down index set",
       [](Board& b) { b.dropDown.setListIndex(0); },
       {"dropDown.click=One/0"}},
      {"drop-down index -1",
       [](Board& b) {
         b.dropDown.setListIndex(1);
         // Index -1 clears the choice without a Click; only the first call logs.
         b.dropDown.setListIndex(-1);
       },
       {"dropDown.click=Two/1"},
       [](const Board& b) { return b.dropDown.text().empty(); }},
      {"drop-down index past the end", [](Board& b) { b.dropDown.setListIndex(2); }, {}},
      {"drop-down chosen", [](Board& b) { b.dropDown.choose(1); }, {"dropDown.click=Two/1"}},
      {"drop-down chosen again (the item already shown)",
       [](Board& b) {
         b.dropDown.choose(1);
         b.dropDown.choose(1);
       },
       {"dropDown.click=Two/1", "dropDown.click=Two/1"}},
      {"drop-down chosen while disabled",
       [](Board& b) {
         b.dropDown.setEnabled(false);
         // A disabled drop-down ignores the choice and stays at -1, where a fresh board starts.
         b.dropDown.choose(1);
       },
       {},
       [](const Board& b) { return b.dropDown.listIndex() == -1; }},
      {"drop-down chosen outside the list", [](Board& b) { b.dropDown.choose(7); }, {}},
      {"drop-down typed into (not editable)", [](Board& b) { b.dropDown.type("One"); }, {}},
      {"drop-down key", [](Board& b) { b.dropDown.pressKey(ui::KeyEnter); }, {"dropDown.key=13"}},
      {"drop-down items added and cleared",
       [](Board& b) {
         b.dropDown.addItem("Three");
         b.dropDown.removeItem(0);
         // Editing the items raises nothing.
         b.dropDown.clear();
       },
       {}},

      // The editable combo: setting or typing its text raises Change; choosing raises Click.
      {"editable text set",
       [](Board& b) { b.editable.setText("free"); },
       {"editable.change=free/-1"}},
      {"editable text set to an item",
       [](Board& b) { b.editable.setText("Two"); },
       {"editable.change=Two/1"}},
      {"editable typed", [](Board& b) { b.editable.type("typed"); }, {"editable.change=typed/-1"}},
      {"editable chosen", [](Board& b) { b.editable.choose(0); }, {"editable.click=One/0"}},
      {"editable typed on a hidden window",
       [](Board& b) {
         b.hide();
         // Typing on a hidden window raises no Change, even in the editable combo.
         b.editable.type("typed");
       },
       {}},

      // List boxes.
      {"list index set", [](Board& b) { b.list.setListIndex(1); }, {"list.click=Two"}},
      {"list index set to the selected item again",
       [](Board& b) {
         b.list.setListIndex(1);
         b.list.setListIndex(1);
       },
       {"list.click=Two", "list.click=Two"}},
      {"list index -1 selects nothing silently",
       [](Board& b) {
         b.list.setListIndex(0);
         // As with the drop-down, -1 clears silently, leaving index -1 and empty text.
         b.list.setListIndex(-1);
       },
       {"list.click=One"},
       [](const Board& b) { return b.list.listIndex() == -1 && b.list.text().empty(); }},
      {"list index set on a hidden list of a hidden window",
       [](Board& b) {
         b.list.setVisible(false);
         b.hide();
         // setListIndex is a setter, so it raises Click even on a hidden list of a hidden window.
         b.list.setListIndex(0);
       },
       {"list.click=One"}},
      {"list chosen", [](Board& b) { b.list.choose(0); }, {"list.click=One"}},
      {"list chosen while hidden",
       [](Board& b) {
         b.list.setVisible(false);
         // choose is a user action: ignored while the list is hidden.
         b.list.choose(0);
       },
       {}},
      {"list double clicked",
       [](Board& b) { b.list.doubleClick(1); },
       {"list.click=Two", "list.dblclick=Two"}},
      {"list double clicked on the chosen item",
       [](Board& b) {
         b.list.choose(1);
         // choose already logs the Click for "Two", so double clicking the item already chosen
         // adds only DblClick, not a second Click.
         b.list.doubleClick(1);
       },
       {"list.click=Two", "list.dblclick=Two"}},
      {"list double clicked while disabled",
       [](Board& b) {
         b.list.setEnabled(false);
         // A disabled list ignores the double click and keeps index -1.
         b.list.doubleClick(1);
       },
       {},
       [](const Board& b) { return b.list.listIndex() == -1; }},
      {"list double clicked outside the list", [](Board& b) { b.list.doubleClick(2); }, {}},
      {"list items added, replaced, inserted, removed, cleared",
       [](Board& b) {
         b.list.addItem("Three");
         b.list.setList(0, "Zero");
         b.list.insertItem(0, "First");
         b.list.removeItem(1);
         // Adding, replacing, inserting, removing and clearing items raise nothing.
         b.list.clear();
       },
       {}},

      // Scroll bars: setValue raises Change (clamped); the user's drag raises Scroll.
      {"bar value set", [](Board& b) { b.bar.setValue(5); }, {"bar.change=5"}},
      {"bar value set to the same value",
       [](Board& b) {
         b.bar.setValue(0);
         // Like setText, setValue raises Change even when the value stays the same.
         b.bar.setValue(0);
       },
       {"bar.change=0", "bar.change=0"}},
      {"bar value set past the maximum is clamped",
       [](Board& b) { b.bar.setValue(99); },
       {"bar.change=10"}},
      {"bar value set below the minimum is clamped",
       [](Board& b) { b.bar.setValue(-5); },
       {"bar.change=0"}},
      {"bar range set clamps silently",
       [](Board& b) {
         b.bar.setValue(8);
         // Shrinking the range clamps 8 to 4 without raising Change; the check reads 4 afterwards.
         b.bar.setRange(0, 4);
       },
       {"bar.change=8"},
       [](const Board& b) { return b.bar.value() == 4; }},
      {"bar scrolled", [](Board& b) { b.bar.scrollTo(3); }, {"bar.change=3"}},
      {"bar scrolled past the end", [](Board& b) { b.bar.scrollTo(30); }, {"bar.change=10"}},
      {"bar dragged", [](Board& b) { b.bar.dragTo(4); }, {"bar.scroll=4"}},
      {"bar dragged past the start", [](Board& b) { b.bar.dragTo(-3); }, {"bar.scroll=0"}},
      {"bar scrolled on a hidden window",
       [](Board& b) {
         b.hide();
         // Scrolling on a hidden window neither raises Change nor moves the value from 0.
         b.bar.scrollTo(3);
       },
       {},
       [](const Board& b) { return b.bar.value() == 0; }},
      {"bar dragged while disabled",
       [](Board& b) {
         b.bar.setEnabled(false);
         // A disabled bar ignores the drag, and its value stays at 0.
         b.bar.dragTo(4);
       },
       {},
       [](const Board& b) { return b.bar.value() == 0; }},

      // File lists.
      {"file list index set", [](Board& b) { b.files.setListIndex(1); }, {"files.click=b.fed"}},
      {"file list chosen", [](Board& b) { b.files.choose(0); }, {"files.click=a.fed"}},
      {"file list refreshed, path and pattern set",
       [dataFolder](Board& b) {
         b.files.refresh();
         b.files.setPattern("*.fed");
         // Re-reading the folder and setting the same pattern and path raise no Click.
         b.files.setPath(dataFolder);
       },
       {}},
      {"file list chosen on a hidden window",
       [](Board& b) {
         b.hide();
         // Choosing a file on a hidden window is ignored.
         b.files.choose(0);
       },
       {}},

      // Grids: only the user's selection of a cell raises Select.
      {"grid filled, moved, sorted, cleared from code",
       [](Board& b) {
         b.grid.setRow(2);
         b.grid.setCol(1);
         b.grid.setText("x");
         b.grid.setTextMatrix(1, 1, "y");
         b.grid.setTopRow(2);
         b.grid.sort();
         b.grid.setRows(4);
         b.grid.setCols(2);
         // Grid changes made from code raise no Select; only selectCell by the user does.
         b.grid.clear();
       },
       {}},
      {"grid cell selected", [](Board& b) { b.grid.selectCell(2, 1); }, {"grid.select=2,1"}},
      {"grid cell selected on a hidden window",
       [](Board& b) {
         b.hide();
         b.grid.selectCell(2, 1);
       },
       {}},
      {"grid header cell selected", [](Board& b) { b.grid.selectCell(0, 1); }, {}},
      {"grid cell outside selected", [](Board& b) { b.grid.selectCell(5, 1); }, {}},

      // The window.
      {"window shown, hidden, captioned",
       [](Board& b) {
         b.setCaption("c");
         b.hide();
         // Caption, hide and show raise no event on the window itself; the observer test counts
         // them separately.
         b.show();
       },
       {}},
      {"close box", [](Board& b) { b.closeBox(); }, {"form.close"}},
      {"close box of a hidden window",
       [](Board& b) {
         b.hide();
         // The close box of a hidden window raises nothing.
         b.closeBox();
       },
       {}},

      // Handlers set controls, which raise their handlers at once, nested.
      {"a handler's setters raise nested handlers",
       [](Board& b) {
         b.button.onClick = [&b] {
           b.log.push_back("button.click");
           b.dropDown.setText("Two");
           // Handlers run at once inside the setter that raises them, so this line logs only after
           // the nested Click and the Change it sets off.
           b.log.push_back("button.done");
         };
         b.dropDown.onClick = [&b] {
           b.log.push_back("dropDown.click=" + Board::comboState(b.dropDown));
           // A second level of nesting: the bar's Change is logged before control returns to the
           // button's handler.
           b.bar.setValue(7);
         };
         b.button.click();
       },
       {"button.click", "dropDown.click=Two/1", "bar.change=7", "button.done"}},
      {"a change handler sets its own text once more",
       [&guard](Board& b) {
         // Reset because the capture is by reference and the flag may hold true from an earlier
         // run.
         guard = false;
         b.text.onChange = [&b, &guard] {
           b.log.push_back("text.change=" + b.text.text());
           if (guard) return;
           guard = true;
           // Re-enters this handler before setText returns; the guard makes the nested call log
           // "hi!" and return, and only then is "text.after" logged.
           b.text.setText(b.text.text() + "!");
           b.log.push_back("text.after=" + b.text.text());
         };
         b.text.type("hi");
       },
       {"text.change=hi", "text.change=hi!", "text.after=hi!"},
       [](const Board& b) { return b.text.text() == "hi!"; }},
      {"a handler may replace its own event while it runs",
       [](Board& b) {
         b.label.onClick = [&b] {
           // The handler replaces itself, then keeps running and logs; the control must keep the
           // running handler usable after the swap, and the new one runs only on the next click.
           b.label.onClick = [&b] { b.log.push_back("label.second"); };
           b.log.push_back("label.first");
         };
         b.label.click();
         b.label.click();
       },
       {"label.first", "label.second"}},
      {"a key handler may replace its own event while it runs",
       [](Board& b) {
         b.text.onKeyDown = [&b](int key) {
           // The same rule for a handler that takes the key: the replacement runs only on the
           // second press.
           b.text.onKeyDown = [&b](int) { b.log.push_back("text.key.second"); };
           b.log.push_back("text.key.first=" + std::to_string(key));
         };
         b.text.pressKey(ui::KeyEnter);
         b.text.pressKey(ui::KeyEnter);
       },
       {"text.key.first=13", "text.key.second"}},
      {"a close box handler may replace its own event while it runs",
       [](Board& b) {
         b.onCloseBox = [&b] {
           // And for the window's close box: first handler once, then its replacement.
           b.onCloseBox = [&b] { b.log.push_back("form.close.second"); };
           b.log.push_back("form.close.first");
         };
         b.closeBox();
         b.closeBox();
       },
       {"form.close.first", "form.close.second"}},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new board for every case, so hidden windows, disabled controls and swapped handlers don't
    // carry over.
    Board board(dataFolder);
    // Clears anything construction or show() might have logged, though no handler is attached
    // before setup ends.
    board.log.clear();
    c.act(board);
    EXPECT_EQ(board.log, c.raised);
    if (c.after) {
      EXPECT_TRUE(c.after(board));
    }
  }
}

// The front end's hook: every change of a control or window reaches its observer.
TEST(EventRules, EveryChangeTellsTheObserver) {
  GameFolder folder;
  const std::string dataFolder = folder.pathText("Data\\");
  // One change of each kind, each applied to a fresh board below.
  const std::vector<std::pair<const char*, std::function<void(Board&)>>> changes = {
      {"caption", [](Board& b) { b.label.setCaption("x"); }},
      {"visible", [](Board& b) { b.button.setVisible(false); }},
      {"enabled", [](Board& b) { b.button.setEnabled(false); }},
      {"place", [](Board& b) { b.text.place(1, 2, 3, 4); }},
      {"back colour", [](Board& b) { b.label.setBackColor(ui::navy); }},
      {"pointer", [](Board& b) { b.button.setPointer(ui::Pointer::Hourglass); }},
      {"text", [](Board& b) { b.text.setText("t"); }},
      {"typed", [](Board& b) { b.text.type("t"); }},
      {"item added", [](Board& b) { b.list.addItem("x"); }},
      {"item replaced", [](Board& b) { b.list.setList(0, "x"); }},
      {"item removed", [](Board& b) { b.list.removeItem(0); }},
      {"list cleared", [](Board& b) { b.list.clear(); }},
      {"selection", [](Board& b) { b.list.setListIndex(0); }},
      {"combo text", [](Board& b) { b.dropDown.setText("One"); }},
      {"scroll value", [](Board& b) { b.bar.setValue(3); }},
      {"scroll range", [](Board& b) { b.bar.setRange(0, 3); }},
      {"files refreshed", [](Board& b) { b.files.refresh(); }},
      {"grid cell", [](Board& b) { b.grid.setTextMatrix(1, 1, "x"); }},
      {"grid rows", [](Board& b) { b.grid.setRows(5); }},
      {"grid sort", [](Board& b) { b.grid.sort(); }},
      {"grid cell format", [](Board& b) { b.grid.setCellBold(true); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    Board board(dataFolder);
    int told = 0;
    // Every control gets the same counter; only some notice is required, not an exact count, since
    // one change may touch several controls.
    for (ui::Control* control : board.controls()) control->setObserver([&told] { ++told; });
    change(board);
    // A count of zero means that kind of change never reaches the front end.
    EXPECT_GT(told, 0);
  }

  Board board(dataFolder);
  int windowTold = 0;
  // Unlike the controls, the window's count is exact: one notice for each of the three calls
  // below.
  board.setObserver([&windowTold] { ++windowTold; });
  board.setCaption("x");
  board.hide();
  board.show();
  EXPECT_EQ(windowTold, 3);
}

// Controls join their window's list when constructed and leave it when destroyed; find looks them
// up by name.
TEST(EventRules, ControlsRegisterWithTheirWindowInDeclarationOrder) {
  ui::Form form;
  ui::Label first{form, "first"};
  std::vector<std::string> names;
  {
    ui::CommandButton second{form, "second"};
    ui::TextBox third{form, "third"};
    // The focus is given to a control that is destroyed at the end of this block.
    third.setFocus();
    EXPECT_TRUE(third.hasFocus());
    for (const ui::Control* control : form.controls()) names.push_back(control->name());
    // The order is the order of construction, across the outer scope and this block.
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(form.find("second"), &second);
  }
  // Gone controls leave the window's list, and the focus with them.
  ASSERT_EQ(form.controls().size(), 1u);
  // Only the control still alive is left, and the window no longer reports the dead one as
  // focused.
  EXPECT_EQ(form.controls()[0], &first);
  EXPECT_EQ(form.find("second"), nullptr);
  EXPECT_EQ(form.focused(), nullptr);
  // No show() has been called, so the form is still hidden.
  EXPECT_FALSE(form.visible());  // a window starts hidden
}

// What both front ends show as the system's button face: every colour with the high bit set.
TEST(Colors, TheSystemsColoursAreThoseWithTheHighBitSet) {
  // Any value with the top bit set counts, e.g. 0x80000005.
  EXPECT_TRUE(ui::isSystemColor(ui::buttonFace));
  EXPECT_TRUE(ui::isSystemColor(0x80000005));
  // 0x7FFFFFFF, the largest value without the top bit, is no system colour, and neither are the
  // named colours.
  for (const ui::Color own : {ui::black, ui::white, ui::navy, ui::yellow, ui::Color{0x7FFFFFFF}})
    EXPECT_FALSE(ui::isSystemColor(own)) << own;
}

}  // namespace
