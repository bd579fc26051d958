#include "tools/keyboard_tour.h"

#include <ostream>
#include <string>

#include "app/editor.h"

namespace tour {

namespace {

// The person at the keyboard, and what went wrong for them.
class Person {
 public:
  Person(Editor& person, Screen& screen, std::ostream& log)
      : editor(person), screen_(screen), log_(log) {}

  Editor& editor;

  // The editor starts, its start window up.
  void start() {
    log_ << "step: start\n";
    editor.start();
    screen_.settle();
  }
  // The window is up after the steps to it; else the scene can't go on, which is said.
  bool reached(const ui::Form& form, const std::string& name) {
    if (!form.visible()) fail("the steps did not reach " + name);
    return form.visible();
  }
  // A click on the button of that caption.
  bool click(ui::Form& form, const std::string& caption) {
    for (ui::Control* control : form.controls()) {
      auto* button = dynamic_cast<ui::CommandButton*>(control);
      if (!button || button->caption() != caption || !ui::onView(*button)) continue;
      log_ << "step: a click on \"" << caption << "\"\n";
      screen_.click(*button);
      screen_.settle();
      return true;
    }
    fail("no button \"" + caption + "\"");
    return false;
  }
  void press(const ui::Form& form, int key, const char* name) {
    log_ << "step: " << name << "\n";
    screen_.pressKey(form, key);
  }
  void type(const ui::Form& form, const std::string& text) {
    log_ << "step: typed \"" << text << "\"\n";
    for (const char c : text) screen_.pressKey(form, 0, c);
  }
  const ui::Control* keys(const ui::Form& form) const { return screen_.keysOn(form); }
  // Tab until the keys are on the control; false when they never come there.
  bool tabTo(const ui::Form& form, const ui::Control& control) {
    for (int tabs = 0; tabs < 40 && keys(form) != &control; ++tabs)
      screen_.pressKey(form, ui::KeyTab);
    if (keys(form) == &control) return true;
    fail("Tab never reaches " + control.name());
    return false;
  }
  // The keys are on a control that can have them.
  void keysOnAStop(const ui::Form& form, const std::string& when) {
    const ui::Control* on = keys(form);
    if (!on)
      fail(when + ": the keys are on no control");
    else if (ui::keyHolder(form, on) != on)
      fail(when + ": the keys are on " + on->name() + ", which can't have them");
  }
  void expect(bool holds, const std::string& what) {
    if (!holds) fail(what);
  }
  void expectKeysOn(const ui::Form& form, const ui::Control& control, const std::string& when) {
    const ui::Control* on = keys(form);
    if (on != &control)
      fail(when + ": the keys are on " + (on ? on->name() : std::string("nothing")) + ", not on " +
           control.name());
  }
  int topRowShown(const ui::Grid& grid) const { return screen_.topRowShown(grid); }
  // A click on a control (a label that opens something).
  void clickOn(const ui::Control& control, const std::string& what) {
    log_ << "step: a click on " << what << "\n";
    screen_.click(control);
    screen_.settle();
  }
  void wheel(const ui::Control& control, int notches) {
    log_ << "step: the wheel turned " << notches << " notches\n";
    screen_.wheel(control, notches);
  }
  void pressAltF4() {
    log_ << "step: Alt+F4\n";
    screen_.pressAltF4();
  }
  // The window is the active one, its frame drawn active.
  void expectActive(const ui::Form& form, const std::string& name) {
    const ui::Form* active = screen_.activeWindow();
    if (active != &form)
      fail(name + " is not the active window" +
           (active ? std::string(", ") + active->caption() + " is" : std::string()));
  }

  void fail(const std::string& what) {
    log_ << "wrong: " << what << "\n";
    failures.push_back(what);
  }
  std::vector<std::string> failures;

 private:
  Screen& screen_;
  std::ostream& log_;
};

bool newGameData(Person& person) {
  person.start();
  return person.click(person.editor.form15, "Edit Data For New Games") &&
         person.reached(person.editor.form14, "the data-set menu");
}

// "Check All Dates": the report and its OK lie over the hub's column of buttons, which take no
// keys while they are covered; from the report Tab goes to OK, and Return there closes the panel
// and gives the keys back to "Check All Dates".
void resultsPanel(Person& person) {
  Form14& hub = person.editor.form14;
  if (!newGameData(person) || !person.click(hub, "Check All Dates")) return;
  person.keysOnAStop(hub, "the report up");
  for (int tab = 0; tab < 8; ++tab) {
    person.press(hub, ui::KeyTab, "Tab");
    const ui::Control* on = person.keys(hub);
    person.expect(on == &hub.Text3 || on == &hub.Command8,
                  "Tab on the report went to " + (on ? on->name() : std::string("nothing")));
  }
  if (!person.tabTo(hub, hub.Text3)) return;
  person.press(hub, ui::KeyTab, "Tab from the report");
  person.expectKeysOn(hub, hub.Command8, "Tab from the report");
  person.press(hub, ui::KeyEnter, "Return on OK");
  person.expect(!hub.Text3.visible(), "Return on OK left the report up");
  person.expectKeysOn(hub, hub.Command6, "the report gone: back on \"Check All Dates\"");
}

// The stat sheet by keys: Return opens the stat's editor, which has the keys, whichever editor it
// is; Escape closes it, and the keys go back to the stats; Right raises a scale, Left lowers it.
void statEditors(Person& person) {
  Editor& editor = person.editor;
  Form12& list = editor.form12;
  Form13& sheet = editor.form13;
  if (!newGameData(person) || !person.click(editor.form14, "Edit The Wrestlers File") ||
      !person.reached(list, "the wrestler list"))
    return;
  if (!person.tabTo(list, list.MSFlexGrid1)) return;
  person.press(list, ui::KeyHome, "Home");
  person.press(list, ui::KeyEnter, "Return on the first wrestler");
  if (!sheet.visible()) return person.fail("Return on the wrestler list opened no stat sheet");
  if (!person.tabTo(sheet, sheet.MSFlexGrid1)) return;
  struct Stat {
    int downs;  // from the stat before
    const char* name;
    ui::Control& editor;
  } stats[] = {{0, "Full Name", sheet.Text1},
               {3, "Brand", sheet.Combo1},
               {2, "Draw Value", sheet.HScroll1},
               {3, "Contract Expires", sheet.Text1}};
  for (const Stat& stat : stats) {
    for (int down = 0; down < stat.downs; ++down) person.press(sheet, ui::KeyDown, "Down");
    person.press(sheet, ui::KeyEnter, (std::string("Return on ") + stat.name).c_str());
    if (!stat.editor.visible()) {
      person.fail(std::string("Return on ") + stat.name + " opened no editor");
      continue;
    }
    person.expectKeysOn(sheet, stat.editor, std::string("the editor of ") + stat.name);
    if (&stat.editor == &sheet.HScroll1) {
      const int before = sheet.HScroll1.value();
      person.press(sheet, ui::KeyRight, "Right");
      person.expect(sheet.HScroll1.value() == before + 1, "Right did not raise the scale by one");
      person.press(sheet, ui::KeyLeft, "Left");
      person.expect(sheet.HScroll1.value() == before, "Left did not lower the scale by one");
    }
    person.press(sheet, ui::KeyEscape, "Escape");
    person.expect(!stat.editor.visible(), std::string("Escape left the editor of ") + stat.name);
    person.expectKeysOn(sheet, sheet.MSFlexGrid1, "the editor closed");
  }
}

// The venue window's "Edit" and "Cancel Changes" disable themselves: the keys go on to a button
// that can have them; Escape cancels the edit.
void venueEdit(Person& person) {
  Editor& editor = person.editor;
  Form18& venues = editor.form18;
  if (!newGameData(person) || !person.click(editor.form14, "Edit The Venues") ||
      !person.reached(venues, "the venue window"))
    return;
  if (!person.tabTo(venues, venues.Command12)) return;
  person.press(venues, ui::KeySpace, "Space on \"Edit\"");
  person.expect(venues.Command1.enabled(), "Space on \"Edit\" started no edit");
  person.keysOnAStop(venues, "\"Edit\" disabled");
  person.press(venues, ui::KeyEscape, "Escape");
  person.expect(!venues.Command1.enabled(), "Escape did not cancel the edit");
  person.keysOnAStop(venues, "the edit cancelled");
}

// Typing into the start date's month list picks the first month that begins with it, from the
// month shown on; the same letter again goes on to the next.
void typeAhead(Person& person) {
  Editor& editor = person.editor;
  Form17& date = editor.form17;
  if (!newGameData(person) || !person.click(editor.form14, "Edit The Start Date") ||
      !person.reached(date, "the start date") || !person.tabTo(date, date.Combo3))
    return;
  person.expect(date.Combo3.text() == "January", "the sample's start month is not January");
  const struct {
    const char* typed;
    const char* month;
  } steps[] = {{"J", "January"}, {"J", "June"}, {"J", "July"}, {"M", "March"}};
  for (const auto& step : steps) {
    person.type(date, step.typed);
    person.expect(date.Combo3.text() == step.month, std::string("typing ") + step.typed +
                                                        " picked " + date.Combo3.text() + ", not " +
                                                        step.month);
  }
}

// Back from a wrestler opened from the first row of a search, the list shows its first row at the
// top again.
void listTopRow(Person& person) {
  Editor& editor = person.editor;
  Form12& list = editor.form12;
  if (!newGameData(person) || !person.click(editor.form14, "Edit The Wrestlers File") ||
      !person.reached(list, "the wrestler list") || !person.tabTo(list, list.Text1))
    return;
  person.type(list, "an");
  person.press(list, ui::KeyEnter, "Return: the search");
  if (!person.tabTo(list, list.MSFlexGrid1)) return;
  person.press(list, ui::KeyHome, "Home");
  person.press(list, ui::KeyEnter, "Return on the first row found");
  if (!editor.form13.visible()) return person.fail("Return on the search opened no stat sheet");
  person.click(editor.form13, "OK");
  if (!list.visible()) return person.fail("the sheet's \"OK\" did not go back to the list");
  person.expect(list.MSFlexGrid1.topRow() == 1, "the list's top row is not its first row");
  const int shown = person.topRowShown(list.MSFlexGrid1);
  person.expect(shown == list.MSFlexGrid1.topRow(), "the list shows row " + std::to_string(shown) +
                                                        " at the top, not row " +
                                                        std::to_string(list.MSFlexGrid1.topRow()));
}

// The stat sheet opens at its first stat, "Full Name", whatever the sheet before was scrolled to:
// by End on one wrestler's stats, by the wheel on another's.
void statSheetOpensAtItsFirstStat(Person& person) {
  Editor& editor = person.editor;
  Form12& list = editor.form12;
  Form13& sheet = editor.form13;
  if (!newGameData(person) || !person.click(editor.form14, "Edit The Wrestlers File") ||
      !person.reached(list, "the wrestler list") || !person.tabTo(list, list.MSFlexGrid1))
    return;
  person.press(list, ui::KeyHome, "Home");
  for (const bool byWheel : {false, true}) {
    person.press(list, ui::KeyEnter, "Return on a wrestler");
    if (!sheet.visible()) return person.fail("Return on the wrestler list opened no stat sheet");
    const int first = person.topRowShown(sheet.MSFlexGrid1);
    person.expect(
        first == 0 && sheet.MSFlexGrid1.textMatrix(0, 0) == "Full Name",
        "the stat sheet opened at row " + std::to_string(first) + ", not at \"Full Name\"");
    if (byWheel) {
      person.wheel(sheet.MSFlexGrid1, 10);
    } else if (person.tabTo(sheet, sheet.MSFlexGrid1)) {
      person.press(sheet, ui::KeyEnd, "End");
    }
    person.expect(person.topRowShown(sheet.MSFlexGrid1) > 0, "the stats did not scroll down");
    person.expect(sheet.MSFlexGrid1.topRow() == person.topRowShown(sheet.MSFlexGrid1),
                  "the sheet's grid did not hear where the person scrolled it");
    person.click(sheet, "OK");
    if (!list.visible() || !person.tabTo(list, list.MSFlexGrid1)) return;
    person.press(list, ui::KeyDown, "Down");
  }
  person.press(list, ui::KeyEnter, "Return on the next wrestler");
  const int first = person.topRowShown(sheet.MSFlexGrid1);
  person.expect(sheet.visible() && first == 0,
                "after the wheel, the stat sheet opened at row " + std::to_string(first));
}

// Back from the fifth wrestler, the list shows it at its top; scrolled back to its top by hand,
// the list again shows the fifth wrestler at its top when the person comes back from it.
void listKeepsTheRowClicked(Person& person) {
  Editor& editor = person.editor;
  Form12& list = editor.form12;
  if (!newGameData(person) || !person.click(editor.form14, "Edit The Wrestlers File") ||
      !person.reached(list, "the wrestler list") || !person.tabTo(list, list.MSFlexGrid1))
    return;
  for (int round = 0; round < 2; ++round) {
    person.press(list, ui::KeyHome, "Home");
    for (int down = 0; down < 4; ++down) person.press(list, ui::KeyDown, "Down");
    person.press(list, ui::KeyEnter, "Return on the fifth wrestler");
    if (!editor.form13.visible()) return person.fail("Return on the list opened no stat sheet");
    person.click(editor.form13, "OK");
    if (!list.visible()) return person.fail("the sheet's \"OK\" did not go back to the list");
    const int shown = person.topRowShown(list.MSFlexGrid1);
    person.expect(shown == 5, "back from the fifth wrestler, the list shows row " +
                                  std::to_string(shown) + " at its top");
    person.wheel(list.MSFlexGrid1, -20);
    person.expect(person.topRowShown(list.MSFlexGrid1) == 1 && list.MSFlexGrid1.topRow() == 1,
                  "the wheel did not scroll the list back to its top");
    if (!person.tabTo(list, list.MSFlexGrid1)) return;
  }
}

// Opens the sample's "gcf.fed" from the new-game data into Step 1; false (the person told why)
// when it did not get there.
bool openSamplePromotion(Person& person) {
  Editor& editor = person.editor;
  if (!newGameData(person) || !person.click(editor.form14, "Edit The Promotions Files") ||
      !person.click(editor.form1, "Edit an Existing Promotion") ||
      !person.reached(editor.form2, "the promotion chooser"))
    return false;
  Form2& chooser = editor.form2;
  for (int i = 0; i < chooser.File1.listCount(); ++i) {
    if (chooser.File1.list(i) == "gcf.fed") chooser.File1.choose(i);
  }
  return person.click(chooser, "Edit This Promotion") && person.reached(editor.form3, "Step 1");
}

// The open promotion's lines, as the chooser holds them.
std::vector<std::string> promotionLines(const Form2& chooser) {
  std::vector<std::string> lines;
  for (int i = 0; i < chooser.List1.listCount(); ++i) lines.push_back(chooser.List1.list(i));
  return lines;
}

// The image picker and the date calculator come up as the active window; Alt+F4 on them does what
// their close box does (the picker's "Make No Changes", the calculator goes), never reaching the
// page under them.
void popUpsCloseByAltF4(Person& person) {
  Editor& editor = person.editor;
  if (!openSamplePromotion(person)) return;
  const std::vector<std::string> before = promotionLines(editor.form2);
  person.clickOn(editor.form3.Command3, "the logo's \"...\"");
  if (!editor.form16.visible()) return person.fail("the image picker did not come up");
  person.expectActive(editor.form16, "the image picker");
  person.pressAltF4();
  person.expect(!editor.form16.visible(), "Alt+F4 left the image picker up");
  person.expect(promotionLines(editor.form2) == before,
                "Alt+F4 on the image picker changed the promotion");
  if (!person.reached(editor.form3, "Step 1, after Alt+F4 on the picker")) return;
  for (int step = 1; step < 6; ++step) {
    ui::Form* const pages[] = {&editor.form3, &editor.form4, &editor.form5, &editor.form6,
                               &editor.form7};
    if (!person.click(*pages[step - 1], "Next >>>")) return;
  }
  if (!person.reached(editor.form8, "Step 6")) return;
  person.clickOn(editor.form8.Label3, "\"Click Here To Calculate A Title Reign\"");
  if (!editor.form9.visible()) return person.fail("the date calculator did not come up");
  person.expectActive(editor.form9, "the date calculator");
  person.pressAltF4();
  person.expect(!editor.form9.visible(), "Alt+F4 left the date calculator up");
  person.expect(editor.form8.visible(), "Alt+F4 on the date calculator closed Step 6");
}

// "Edit a Scenario": the keys go to the list of scenarios, whose one scenario the Down arrow picks
// (the list has no choice yet), and Escape is its "Cancel", which gives them back to "Edit a
// Scenario".
void scenarioChooser(Person& person) {
  Form15& start = person.editor.form15;
  person.start();
  if (!person.click(start, "Edit a Scenario") || !start.List1.visible())
    return person.fail("\"Edit a Scenario\" showed no chooser");
  person.expectKeysOn(start, start.List1, "the chooser up");
  if (start.List1.listCount() != 1 || start.List1.listIndex() != -1)
    return person.fail("the chooser does not hold one scenario, unpicked");
  person.press(start, ui::KeyDown, "Down");
  person.expect(start.List1.listIndex() == 0, "Down did not pick the only scenario");
  person.press(start, ui::KeyEscape, "Escape");
  person.expect(!start.List1.visible(), "Escape left the chooser up");
  person.expectKeysOn(start, start.Command1, "the chooser gone: back on \"Edit a Scenario\"");
}

// Escape on the image picker is its "Make No Changes".
void imagePicker(Person& person) {
  Editor& editor = person.editor;
  if (!openSamplePromotion(person)) return;
  const std::vector<std::string> before = promotionLines(editor.form2);
  person.click(editor.form3, editor.form3.Command3.caption());
  if (!editor.form16.visible()) return person.fail("the image picker did not come up");
  person.press(editor.form16, ui::KeyEscape, "Escape");
  person.expect(!editor.form16.visible(), "Escape left the image picker up");
  person.expect(promotionLines(editor.form2) == before, "Escape changed the promotion");
}

}  // namespace

std::vector<KeyScene> keyScenes() {
  const auto scene = [](std::string name, void (*play)(Person&)) {
    return KeyScene{std::move(name), [play](Editor& editor, Screen& screen, std::ostream& log) {
                      Person person(editor, screen, log);
                      play(person);
                      return person.failures;
                    }};
  };
  return {scene("the results panel", resultsPanel),
          scene("the stat editors", statEditors),
          scene("the venue edit", venueEdit),
          scene("typing into a drop-down list", typeAhead),
          scene("the wrestler list's top row", listTopRow),
          scene("the stat sheet opens at its first stat", statSheetOpensAtItsFirstStat),
          scene("the wrestler list keeps the row clicked", listKeepsTheRowClicked),
          scene("Alt+F4 on a pop-up", popUpsCloseByAltF4),
          scene("the scenario chooser", scenarioChooser),
          scene("the image picker", imagePicker)};
}

}  // namespace tour
