// Where the keys go on a window, as both desktops carry it out: what lies above what, the Tab
// stops, who has the keys, Escape, type-ahead, the scroll bar's keys and the grid's Return.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/ui.h"

namespace {

// A window laid out as the data-set menu is: a column of buttons, a report that comes over them,
// an OK under the report, a label that takes clicks and one that does not.
struct Menu : ui::Form {
  ui::Label heading{*this, "heading"};
  ui::Label clickable{*this, "clickable"};
  ui::CommandButton first{*this, "first"};
  ui::CommandButton second{*this, "second"};
  ui::CommandButton third{*this, "third"};
  ui::CommandButton right{*this, "right"};
  ui::TextBox report{*this, "report"};
  ui::CommandButton ok{*this, "ok"};
  ui::CommandButton back{*this, "back"};
  int clicks = 0;

  Menu() {
    heading.place(0, 0, 640, 30);
    clickable.place(10, 40, 100, 20);
    clickable.onClick = [this] { ++clicks; };
    first.place(180, 72, 280, 36);
    second.place(180, 116, 280, 36);
    third.place(180, 160, 280, 36);
    right.place(470, 78, 100, 20);  // on the first button's row: its top within half its height
    report.place(120, 68, 400, 140);
    report.setVisible(false);
    ok.place(120, 214, 400, 34);
    ok.setVisible(false);
    back.place(40, 424, 560, 40);
    back.setCancel(true);
    first.onClick = [this] { ++clicks; };
    show();
  }
  void showReport() {
    report.setVisible(true);
    ok.setVisible(true);
  }
};

std::vector<std::string> names(const std::vector<ui::Control*>& controls) {
  std::vector<std::string> out;
  for (const ui::Control* control : controls) out.push_back(control->name());
  return out;
}

TEST(TabStops, AreInReadingOrderLeavingOutWhatIsHiddenDisabledOrCovered) {
  struct Case {
    const char* state;
    void (*change)(Menu&);
    std::vector<std::string> stops;
  } cases[] = {
      {"as laid out", [](Menu&) {}, {"clickable", "first", "right", "second", "third", "back"}},
      {"a button disabled and one hidden",
       [](Menu& m) {
         m.second.setEnabled(false);
         m.right.setVisible(false);
       },
       {"clickable", "first", "third", "back"}},
      {"the report over the column",
       [](Menu& m) { m.showReport(); },
       {"clickable", "report", "right", "ok", "back"}},
      {"a button moved over the report lies above it",
       [](Menu& m) {
         m.showReport();
         m.first.place(180, 72, 280, 36);  // unchanged: it stays under
         m.second.place(181, 116, 280, 36);
       },
       // on the report's row, which reaches half its height down
       {"clickable", "report", "second", "right", "ok", "back"}},
      {"the report gone again",
       [](Menu& m) {
         m.showReport();
         m.report.setVisible(false);
         m.ok.setVisible(false);
       },
       {"clickable", "first", "right", "second", "third", "back"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Menu menu;
    c.change(menu);
    EXPECT_EQ(names(ui::tabStops(menu)), c.stops);
  }
}

TEST(Covered, ControlsTakeNoClickAndNoEscape) {
  Menu menu;
  menu.showReport();
  EXPECT_TRUE(ui::covered(menu.first));
  EXPECT_FALSE(ui::onView(menu.first));
  EXPECT_FALSE(ui::covered(menu.report));
  EXPECT_FALSE(ui::covered(menu.heading));  // labels lie under, and the report is elsewhere
  menu.first.click();
  EXPECT_EQ(menu.clicks, 0);

  // A cancel button under a report shown after it is no cancel button.
  menu.report.setVisible(false);
  menu.back.place(200, 80, 100, 20);
  menu.report.setVisible(true);
  EXPECT_EQ(ui::cancelButton(menu), nullptr);
}

TEST(Covered, ALaterMoveBringsAControlAbove) {
  Menu menu;
  menu.showReport();
  // Moved onto the report after it came up, the button lies above it and takes clicks.
  menu.first.place(200, 80, 100, 20);
  EXPECT_FALSE(ui::covered(menu.first));
  menu.first.click();
  EXPECT_EQ(menu.clicks, 1);
  EXPECT_FALSE(ui::liesAbove(menu.heading, menu.first));  // labels always lie under
  EXPECT_TRUE(ui::liesAbove(menu.first, menu.heading));
}

TEST(CancelButton, IsTheOneThatCanBeClicked) {
  Menu menu;
  EXPECT_EQ(ui::cancelButton(menu), &menu.back);
  menu.back.setEnabled(false);
  EXPECT_EQ(ui::cancelButton(menu), nullptr);
  menu.back.setEnabled(true);
  menu.back.setVisible(false);
  EXPECT_EQ(ui::cancelButton(menu), nullptr);
  menu.back.setVisible(true);
  menu.hide();
  EXPECT_EQ(ui::cancelButton(menu), &menu.back);  // a rule of the window, shown or not
}

TEST(KeyHolder, AControlThatCanNoLongerHaveTheKeysHandsThemOn) {
  struct Case {
    const char* state;
    const char* holder;
    void (*change)(Menu&);
    const char* expected;
  } cases[] = {
      {"a stop keeps them", "second", [](Menu&) {}, "second"},
      {"disabled: the next stop", "second", [](Menu& m) { m.second.setEnabled(false); }, "third"},
      {"hidden: the next stop", "first", [](Menu& m) { m.first.setVisible(false); }, "right"},
      {"covered: the next stop after it", "first", [](Menu& m) { m.showReport(); }, "right"},
      {"the last one gone: round to the first", "back", [](Menu& m) { m.back.setVisible(false); },
       "clickable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Menu menu;
    ui::Control* holder = menu.find(c.holder);
    c.change(menu);
    ui::Control* to = ui::keyHolder(menu, holder);
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(to->name(), c.expected);
  }
}

TEST(KeyHolder, NoHolderIsTheFirstStopAndAWindowWithoutStopsHasNone) {
  Menu menu;
  EXPECT_EQ(ui::keyHolder(menu, nullptr), &menu.clickable);
  for (ui::Control* control : menu.controls()) control->setEnabled(false);
  EXPECT_EQ(ui::keyHolder(menu, &menu.first), nullptr);
  EXPECT_EQ(ui::nextStop(menu, nullptr), nullptr);
}

TEST(NextStop, GoesRoundBothWays) {
  Menu menu;
  EXPECT_EQ(ui::nextStop(menu, &menu.back), &menu.clickable);
  EXPECT_EQ(ui::nextStop(menu, &menu.clickable, true), &menu.back);
  EXPECT_EQ(ui::nextStop(menu, &menu.first, true), &menu.clickable);
  EXPECT_EQ(ui::nextStop(menu, nullptr, true), &menu.back);
  // From a control that is no stop (the heading), the stop after where it stands.
  EXPECT_EQ(ui::nextStop(menu, &menu.heading), &menu.clickable);
  menu.second.setEnabled(false);
  EXPECT_EQ(ui::nextStop(menu, &menu.second, true), &menu.right);
}

TEST(Keys, LabelsBoxesAndTabs) {
  Menu menu;
  EXPECT_TRUE(ui::clicksLabel(menu.clickable, ui::KeyEnter));
  EXPECT_TRUE(ui::clicksLabel(menu.clickable, ui::KeySpace));
  EXPECT_FALSE(ui::clicksLabel(menu.clickable, 'A'));
  EXPECT_FALSE(ui::clicksLabel(menu.heading, ui::KeyEnter));
  EXPECT_TRUE(ui::clicksButton(ui::KeyEnter));   // Return on the focused button
  EXPECT_FALSE(ui::clicksButton(ui::KeySpace));  // the toolkits' own
  EXPECT_FALSE(ui::clicksButton(ui::KeyEscape));
  EXPECT_TRUE(ui::takesKeys(menu.clickable));
  EXPECT_FALSE(ui::takesKeys(menu.heading));

  EXPECT_FALSE(ui::typesTab(menu.report));  // one line
  EXPECT_FALSE(ui::typesReturn(menu.report));
  menu.report.setMultiLine(true);
  EXPECT_TRUE(ui::typesTab(menu.report));
  EXPECT_TRUE(ui::typesReturn(menu.report));
  menu.report.setLocked(true);  // a report to read: Tab moves on, Return stays in it
  EXPECT_FALSE(ui::typesTab(menu.report));
  EXPECT_TRUE(ui::typesReturn(menu.report));
  EXPECT_FALSE(ui::typesReturn(menu.clickable));
}

// --- type-ahead ----------------------------------------------------------------------------

struct Typed {
  const char* what;
  std::vector<std::string> items;
  int current;
  std::vector<std::pair<char, int>> keys;  // a character and the milliseconds after the last
  std::vector<int> picks;                  // the index each key picks
};

TEST(TypeAhead, FindsTheFirstItemFromTheCurrentOne) {
  const std::vector<std::string> months = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
  std::vector<std::string> days;
  for (int day = 1; day <= 31; ++day) days.push_back(std::to_string(day));
  std::vector<std::string> years;
  for (int year = 2000; year <= 2010; ++year) years.push_back(std::to_string(year));
  const Typed cases[] = {
      {"J with no choice: January", months, -1, {{'J', 0}}, {0}},
      {"j in lower case", months, -1, {{'j', 0}}, {0}},
      {"J on January stays", months, 0, {{'J', 0}}, {0}},
      {"J again goes on to June, then July, then round",
       months,
       0,
       {{'J', 0}, {'J', 100}, {'J', 100}, {'J', 100}},
       {0, 5, 6, 0}},
      {"Jul typed together", months, -1, {{'J', 0}, {'u', 100}, {'l', 100}}, {0, 5, 6}},
      {"M after J J is a search of its own",
       months,
       0,
       {{'J', 0}, {'J', 100}, {'M', 100}},
       {0, 5, 2}},
      {"from March, J is June", months, 2, {{'J', 0}}, {5}},
      {"a pause starts a new search", months, -1, {{'J', 0}, {'u', 1500}}, {0, -1}},
      {"1 picks 1, not 10", days, -1, {{'1', 0}}, {0}},
      {"1 then 2 picks 12", days, -1, {{'1', 0}, {'2', 100}}, {0, 11}},
      {"1 again picks 10", days, 0, {{'1', 0}, {'1', 100}}, {0, 9}},
      {"2 picks 2000 of the years", years, -1, {{'2', 0}}, {0}},
      {"nothing begins with it", months, 3, {{'Z', 0}}, {-1}},
      {"an accented capital finds its small letter",
       {"apple", "\xE9lan", "zebra"},
       -1,
       {{'\xC9', 0}},
       {1}},
      {"an empty list", {}, -1, {{'A', 0}}, {-1}},
  };
  for (const Typed& c : cases) {
    SCOPED_TRACE(c.what);
    ui::TypeAhead typeAhead;
    int current = c.current;
    std::int64_t clock = 50000;
    std::vector<int> picks;
    for (const auto& [key, after] : c.keys) {
      clock += after;
      const int pick = typeAhead.type(
          static_cast<int>(c.items.size()),
          [&](int i) { return c.items[static_cast<std::size_t>(i)]; }, current, key, clock);
      picks.push_back(pick);
      if (pick >= 0) current = pick;
    }
    EXPECT_EQ(picks, c.picks);
  }
}

TEST(FirstArrowPick, PicksAsWindowsListsDoInAListWithNoChoice) {
  const struct {
    const char* what;
    int count, caret, key, pick;
  } cases[] = {
      {"Down from the top: the second", 5, 0, ui::KeyDown, 1},
      {"Down in a list of one: the one", 1, 0, ui::KeyDown, 0},
      {"Down with no caret starts from the top", 5, -1, ui::KeyDown, 1},
      {"Down on the last stays on it", 5, 4, ui::KeyDown, 4},
      {"Up on the top stays on it", 5, 0, ui::KeyUp, 0},
      {"Up from the middle", 5, 3, ui::KeyUp, 2},
      {"Home", 5, 3, ui::KeyHome, 0},
      {"End", 5, 1, ui::KeyEnd, 4},
      {"a caret past the end counts from the last", 3, 7, ui::KeyUp, 1},
      {"an empty list picks nothing", 0, -1, ui::KeyDown, -1},
      {"a letter is no arrow", 5, 0, 'A', -1},
      {"Page Down is left to the list", 5, 0, ui::KeyPageDown, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ui::firstArrowPick(c.count, c.caret, c.key), c.pick);
  }
}

// --- scroll bars and grids -----------------------------------------------------------------

TEST(ScrollKey, RightRaisesAsTheRightArrowDoes) {
  ui::Form form;
  ui::HScrollBar bar{form, "bar"};
  bar.setRange(0, 100);
  bar.setSteps(1, 10);
  bar.setValue(50);
  const struct {
    int key;
    bool taken;
    int value;
  } cases[] = {
      {ui::KeyRight, true, 51},  {ui::KeyDown, true, 51},     {ui::KeyLeft, true, 49},
      {ui::KeyUp, true, 49},     {ui::KeyPageDown, true, 60}, {ui::KeyPageUp, true, 40},
      {ui::KeyHome, true, 0},    {ui::KeyEnd, true, 100},     {'A', false, -1},
      {ui::KeyEnter, false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    int value = -1;
    EXPECT_EQ(ui::scrollKey(bar, c.key, value), c.taken);
    EXPECT_EQ(value, c.value);
  }
  bar.setValue(100);
  int value = 0;
  ASSERT_TRUE(ui::scrollKey(bar, ui::KeyRight, value));
  EXPECT_EQ(value, 100);  // kept at the end
}

TEST(GridKeys, ReturnClicksTheCellThatOpensTheRowWhileItIsInView) {
  ui::Form form;
  ui::Grid grid{form, "grid"};
  grid.setRows(5);
  grid.setCols(3);
  std::vector<std::string> selected;
  grid.onSelect = [&] {
    selected.push_back(std::to_string(grid.row()) + "," + std::to_string(grid.col()));
  };
  form.show();
  EXPECT_EQ(grid.returnCol(), 1);  // the first column that is not fixed
  grid.pressReturn(3);
  grid.setFixedCols(0);
  grid.pressReturn(2);
  grid.setReturnCol(2);  // the stat sheet's value, say
  grid.pressReturn(4);
  EXPECT_EQ(selected, (std::vector<std::string>{"3,1", "2,0", "4,2"}));

  EXPECT_TRUE(ui::rowInView(10, 10, 5));
  EXPECT_TRUE(ui::rowInView(14, 10, 5));
  EXPECT_FALSE(ui::rowInView(15, 10, 5));
  EXPECT_FALSE(ui::rowInView(9, 10, 5));
  EXPECT_TRUE(ui::rowInView(3, 3, 0));  // a grid too small for a row still has its top one
}

// --- refused typing and captions -----------------------------------------------------------

TEST(Refusal, SaysWhyATypedTextIsNotTaken) {
  EXPECT_EQ(ui::refusal(u"Caf\u00e9 \u20ac"), "");  // both are in the code page
  EXPECT_EQ(ui::refusal(u"\u0141\u00f3d\u017a"), ui::unfitMessage(U"\u0141\u017a"));
  const std::u16string longText(static_cast<std::size_t>(ui::editableLength) + 1, u'a');
  EXPECT_EQ(ui::refusal(longText), ui::tooLongMessage(longText.size()));
  EXPECT_EQ(ui::refusal(longText.substr(1)), "");
  EXPECT_TRUE(ui::fitsBox(longText.size() - 1));  // shown whole, typed in
  EXPECT_FALSE(ui::fitsBox(longText.size()));     // shown cut, takes no typing

  // The cursor goes back to where it stood before the refused typing.
  EXPECT_EQ(ui::cursorBefore(6, 6, 5), 5u);  // one character typed at the end of five
  EXPECT_EQ(ui::cursorBefore(3, 8, 5), 0u);  // pasted three at the start
  EXPECT_EQ(ui::cursorBefore(2, 4, 5), 3u);  // one deleted before the cursor
  EXPECT_EQ(ui::cursorBefore(9, 6, 5), 5u);  // never past the end
}

TEST(CaptionFit, ShrinksToTheLargestSizeThatFitsOnItsLinesOrBroken) {
  // A caption that fits on one line from `oneLine` pixels down, broken from `broken` down; the
  // box holds two lines from `twoLines` down.
  const struct {
    const char* what;
    int pixels, oneLine, broken, twoLines;
    ui::CaptionFit fit;
  } cases[] = {
      {"fits as it is", 11, 11, 11, 11, {11, false}},
      {"broken at the same size first", 11, 9, 11, 11, {11, true}},
      {"smaller on one line", 11, 9, 0, 0, {9, false}},
      {"never below 6 pt, broken where two lines go", 11, 0, 0, 20, {8, true}},
      {"never below 6 pt, one line in a low box", 11, 0, 0, 0, {8, false}},
      {"a font already below 6 pt stays", 7, 0, 0, 0, {7, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ui::CaptionFit fit = ui::fitCaption(
        c.pixels,
        [&](int pixels, bool broken) { return pixels <= (broken ? c.broken : c.oneLine); },
        [&](int pixels) { return pixels <= c.twoLines; });
    EXPECT_EQ(fit, c.fit);
  }
  EXPECT_EQ(ui::smallestCaptionPixels(), 8);
  EXPECT_EQ(ui::pointsToPixels(12), 16);
}

}  // namespace
