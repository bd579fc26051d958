/*
 * Form13 is the stat sheet for one wrestler: a two-column grid of stat labels and values, with one
 * editor area below it that shows a text box, a drop-down or a 0 to 100 bar, chosen by the stat's
 * kind in stat_table. Selecting a value cell opens the matching editor and locks the grid and the
 * bottom buttons. OK or Enter checks the value and writes it both to the grid and to Form12's
 * field list at the wrestler's position, then unlocks. The open stat is not stored: openstat finds
 * it again from Label1's caption. The wrestler's position comes from Form12's listpos, either an
 * index or "new" for the last record; leaving or deleting rebuilds the list, sorts it and scrolls
 * it to the row saved in rowno.
 */
#include "roster/stat_sheet.h"

#include <algorithm>
#include <vector>

#include "app/editor.h"
#include "common/dates.h"
#include "common/number_text.h"
#include "common/wildcard.h"
#include "roster/stat_table.h"
#include "shell/main_data.h"
#include "ui/styles.h"

Form13::Form13(Editor& editor) : editor_(editor) {
  setCaption(ui::mainCaption);
  setBackdrop("main");
  setSize(640, 576);

  // Design positions are in pixels: the window's twips divided by 15.
  Label2.place(176, 24, 433, 25);
  Label2.setFontSize(12);
  Label2.setBold(true);
  Label2.setForeColor(ui::white);
  Label2.setAlignment(ui::Align::Center);

  MSFlexGrid1.place(176, 48, 437, 289);
  MSFlexGrid1.setBackColor(ui::white);
  MSFlexGrid1.setCols(2);
  // There is no fixed header row, so grid row r is stat_table::rows()[r]; MSFlexGrid1_SelectStat
  // looks stats up by that index.
  MSFlexGrid1.setRows(stat_table::rowCount);
  MSFlexGrid1.setFixedRows(0);
  MSFlexGrid1.setFixedCols(0);
  MSFlexGrid1.setColWidth(0, labelColumnWidth);
  MSFlexGrid1.setColWidth(1, valueColumnWidth);
  MSFlexGrid1.setReturnCol(1);  // Return on a stat opens its editor, as a click on its value

  ui::styleCaption(Label1, stat_table::idleCaption, 184, 346, 305);
  // Text1, Combo1 and HScroll1 share one spot in the editor area; only the one that the stat's
  // kind needs is shown at a time.
  Text1.place(184, 368, 425, 25);
  Text1.setBackColor(ui::white);
  Text1.setForeColor(ui::black);
  Combo1.place(184, 368, 425, 24);
  HScroll1.place(184, 368, 369, 25);
  // The same 0 to 100 range that MSFlexGrid1_SelectStat clamps a cell's number to.
  HScroll1.setRange(0, 100);
  HScroll1.setSteps(1, 10);
  scrollnum.place(560, 372, 49, 17);
  scrollnum.setBold(true);
  scrollnum.setForeColor(ui::white);
  scrollnum.setAlignment(ui::Align::Center);
  ui::styleButton(Command2, "OK", 184, 400, 209);
  ui::styleButton(Command1, "Cancel", 400, 400, 209);
  Command1.setCancel(true);  // Escape in the stat editor abandons the edit
  infobox.place(184, 440, 425, 81);
  infobox.setForeColor(ui::white);
  infobox.setWordWrap(true);
  ui::styleButton(Command4, "Delete This Wrestler", 176, 536, 217);
  ui::styleButton(Command3, "OK", 400, 536, 217);

  // The frame of the editor area, its sides split by the rule between editor and help text.
  constexpr int left = 176, right = 616, top = 344, rule = 432, bottom = 528;
  Line1.setEnds(left, top, right, top);
  Line2.setEnds(left, bottom, right, bottom);
  Line3.setEnds(left, top, left, rule);
  Line4.setEnds(left, rule, left, bottom);
  Line5.setEnds(right, top, right, rule);
  Line6.setEnds(right, rule, right, bottom);
  Line7.setEnds(left, rule, right, rule);
  for (ui::Line* line : {&Line1, &Line2, &Line3, &Line4, &Line5, &Line6, &Line7}) {
    // Every line gets the whole frame as its bounds, 441 by 185 pixels (616 - 176 + 1, 528 - 344 +
    // 1); setEnds above gives where it is drawn.
    line->place(left, top, right - left + 1, bottom - top + 1);
    line->setForeColor(ui::white);
  }

  MSFlexGrid1.onSelect = [this] { MSFlexGrid1_SelectStat(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Text1.onKeyDown = [this](int key) { Text1_KeyDown(key); };
  Combo1.onKeyDown = [this](int key) { Combo1_KeyDown(key); };
  HScroll1.onChange = [this] { HScroll1_Change(); };
  HScroll1.onScroll = [this] { HScroll1_Scroll(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
}

// --- The sheet's states ------------------------------------------------------------------------

void Form13::idle() {
  infobox.setCaption("");
  // Label1 is where openstat looks for the open stat's caption; setting the idle caption here ends
  // that.
  Label1.setCaption(stat_table::idleCaption);
  for (ui::Control* editor : std::initializer_list<ui::Control*>{&Text1, &Command1, &Command2,
                                                                 &HScroll1, &scrollnum, &Combo1})
    editor->setVisible(false);
}

// Undoes the locking done by MSFlexGrid1_SelectStat and returns the sheet to idle.
void Form13::closeeditor() {
  MSFlexGrid1.setEnabled(true);
  Command3.setEnabled(true);
  Command4.setEnabled(true);
  idle();
  MSFlexGrid1.setFocus();  // the focus goes back to the stats
}

// --- Back to the list --------------------------------------------------------------------------

void Form13::Command3_Click() {
  Form12& list = editor_.form12;
  // The list is refilled by its show setting (all or injured) and then sorted again by its sort
  // setting.
  list.showprocedure();
  list.sortasbefore();
  // Scrolled back, as far as it can, to the row the wrestler was opened from.
  const int row = static_cast<int>(common::numberValue(list.rowno.caption()));
  // Example: a grid of 50 rows (header plus 49 wrestlers) and row 12 gives top row 12; row 60
  // falls back to 0.
  list.MSFlexGrid1.setTopRow(list.MSFlexGrid1.rows() - 1 >= row ? row : 0);
  list.show();
  hide();
}

// --- Opening a stat editor ---------------------------------------------------------------------

void Form13::MSFlexGrid1_SelectStat() {
  const int row = MSFlexGrid1.row();
  // Only a value cell inside the stat rows opens an editor; a click on a label does nothing.
  if (MSFlexGrid1.col() != 1 || row < 0 || row >= stat_table::rowCount) return;
  // While a stat is edited, the grid, OK and Delete stay disabled, so neither the row nor the
  // wrestler can change under the open editor.
  MSFlexGrid1.setEnabled(false);
  Command3.setEnabled(false);
  Command4.setEnabled(false);
  for (ui::Control* control : std::initializer_list<ui::Control*>{&Text1, &Command1, &Command2,
                                                                  &HScroll1, &scrollnum, &Combo1})
    control->setVisible(false);

  const stat_table::StatRow& stat = stat_table::rows()[static_cast<std::size_t>(row)];
  const std::string cell = MSFlexGrid1.text();
  std::string help = stat.help;
  if (stat.field == roster_file::expires) {
    // The help reminds of the year the game begins in; a maindata.vl1 that can't give it shows
    // the year as unknown, and the editor still opens.
    std::string year;
    const bool known = main_data::readStartYear(editor_.dataFile(main_data::fileName), year).ok;
    // The year goes into form14's Text2, and the help reads it back from there; an unknown year
    // leaves that box holding whatever readStartYear returned.
    editor_.form14.Text2.setText(year);
    help +=
        (known ? editor_.form14.Text2.text() : std::string("(unknown)")) + stat_table::yearHelpEnd;
  }

  switch (stat.kind) {
    case stat_table::Kind::Text:
      Text1.setText(cell);
      Text1.setVisible(true);
      Text1.setFocus();
      break;
    case stat_table::Kind::Choice:
      Combo1.clear();
      for (const stat_table::Choice& choice : stat.choices) Combo1.addItem(choice.shown);
      // The cell's text is shown even when it is none of the choices; Command2_Click refuses it
      // later if the stat has a choice message.
      Combo1.setText(cell);
      Combo1.setVisible(true);
      Combo1.setFocus();
      break;
    case stat_table::Kind::Scale:
      // "Inj" (only the condition shows it) stands at 1; a text that is no number stands at 0,
      // and one beyond the bar's ends at its end, while the label keeps the text as it is.
      HScroll1.setValue(stat.field == roster_file::cond && cell == "Inj"
                            ? 1
                            : static_cast<int>(std::clamp(common::numberValue(cell), 0.0, 100.0)));
      // This is set after the bar's value, so the label shows the cell's text even where the bar
      // stands elsewhere.
      scrollnum.setCaption(cell);
      HScroll1.setVisible(true);
      scrollnum.setVisible(true);
      HScroll1.setFocus();
      break;
  }
  // openstat later finds the open stat by this caption.
  Label1.setCaption(stat.caption);
  infobox.setCaption(help);
  Command1.setVisible(true);
  Command2.setVisible(true);
}

// --- Applying a stat ---------------------------------------------------------------------------

namespace {

// True for a month name followed by a space and anything after it: "January 2004" matches "January
// *", while "January" alone or "Jan 2004" does not.
bool isMonthAndYear(const std::string& value) {
  return std::any_of(
      common::monthNames.begin(), common::monthNames.end(),
      [&value](const std::string& month) { return common::wildcardMatch(value, month + " *"); });
}

}  // namespace

// All rows are scanned and the last match wins; it gives null when Label1 shows no stat's caption,
// for example after idle.
const stat_table::StatRow* Form13::openstat() const {
  const stat_table::StatRow* found = nullptr;
  for (const stat_table::StatRow& stat : stat_table::rows()) {
    if (Label1.caption() == stat.caption) found = &stat;
  }
  return found;
}

// For a scale stat the label's caption is taken, not the bar's number, so "Inj" or an untouched
// out-of-range text is kept as shown.
std::string Form13::editorvalue(const stat_table::StatRow& stat) const {
  return stat.kind == stat_table::Kind::Text     ? Text1.text()
         : stat.kind == stat_table::Kind::Choice ? Combo1.text()
                                                 : scrollnum.caption();
}

void Form13::Command2_Click() {
  const stat_table::StatRow* found = openstat();
  if (!found) return;
  const stat_table::StatRow& stat = *found;

  Form12& list = editor_.form12;
  ui::ListBox& values = list.field(stat.field);
  // "new" names the wrestler just appended by Create New Wrestler, the last entry of the field
  // list.
  const int target = list.listpos.caption() == "new"
                         ? values.listCount() - 1
                         : static_cast<int>(common::numberValue(list.listpos.caption()));
  if (target < 0 || target >= values.listCount()) {
    statok = "no";
    ui::say(editor_.desktop,
            "This wrestler is no longer in the roster, so the stat can't be changed. Click "
            "Cancel, then OK to go back to the list.",
            ui::Icon::Exclamation);
    return;
  }

  std::string value = editorvalue(stat);
  // Every failing check shows its message; a later check still runs after an earlier one failed.
  statok = "yes";
  auto refuse = [this](const std::string& message) {
    statok = "no";
    ui::say(editor_.desktop, message);
  };
  // A stat with an empty-value message must not be left empty.
  if (!stat.emptyMessage.empty() && value.empty()) refuse(stat.emptyMessage);
  if (!stat.choiceMessage.empty() &&
      std::none_of(stat.choices.begin(), stat.choices.end(),
                   [&value](const stat_table::Choice& c) { return c.shown == value; }))
    refuse(stat.choiceMessage);
  switch (stat.check) {
    case stat_table::Check::None:
      break;
    case stat_table::Check::Unique:
      // The value is compared with every entry of the field, this wrestler's own among them; each
      // match shows the message once.
      for (std::size_t i = 0; i < values.texts().size(); ++i) {
        if (values.texts()[i] == value) refuse(stat.checkMessage);
      }
      break;
    case stat_table::Check::MonthAndYear:
      // An empty value passes here; only an empty-value message can refuse it.
      if (!value.empty() && !isMonthAndYear(value)) refuse(stat.checkMessage);
      break;
    case stat_table::Check::NoLeadingThe:
      // Example: "The Rock" is refused, while "Rock" passes.
      if (common::wildcardMatch(value, "The *")) refuse(stat.checkMessage);
      break;
    case stat_table::Check::InjuryNeeded:
      // The condition "Inj" is refused while this wrestler's injury field is exactly "0".
      if (value == "Inj" && list.injury.list(target) == "0") refuse(stat.checkMessage);
      break;
  }
  // The value is swapped for the replacement before the accepted check, so Text1 shows the
  // replacement even when a check failed.
  if (std::find(stat.replaced.begin(), stat.replaced.end(), value) != stat.replaced.end()) {
    value = stat.replacement;
    Text1.setText(value);
  }
  if (statok != "yes") return;

  // Renaming the wrestler also retitles the sheet.
  if (stat.field == roster_file::names) Label2.setCaption(value);
  MSFlexGrid1.setText(value);
  // The list stores storedValue's form while the grid keeps the value as shown.
  values.setList(target, stat_table::storedValue(stat, value));
  closeeditor();
}

void Form13::Command1_Click() { closeeditor(); }

std::optional<ui::UnsavedWork> Form13::unsavedWork() {
  // Opening or creating the wrestler on the sheet has marked the roster changed already.
  std::optional<ui::UnsavedWork> roster = editor_.form12.unsavedWork();
  const stat_table::StatRow* stat = openstat();
  // The roster's own entry is returned unchanged when there is nothing to save, no stat is open,
  // or the editor still holds the cell's value.
  if (!roster || !stat || editorvalue(*stat) == MSFlexGrid1.text()) return roster;
  // Saving first applies the open value; if a check refuses it, the editor stays open, openstat
  // finds it, and the save reports failure without writing.
  roster->save = [this] {
    Command2_Click();
    return !openstat() && editor_.form12.saveroster();  // a value taken closes the editor
  };
  return roster;
}

void Form13::Text1_KeyDown(int key) {
  if (key == ui::KeyEnter) Command2_Click();
}

void Form13::Combo1_KeyDown(int key) {
  if (key == ui::KeyEnter) Command2_Click();
}

void Form13::HScroll1_Change() {
  scrollnum.setCaption(std::to_string(HScroll1.value()));
  // Example: a bar at 0 for Condition shows and stores "Inj"; at 0 for any other stat it shows
  // "0".
  if (Label1.caption() == "Condition" && HScroll1.value() == 0) scrollnum.setCaption("Inj");
}

// Dragging the bar updates the label as a change does.
void Form13::HScroll1_Scroll() { HScroll1_Change(); }

// --- Deleting the wrestler ---------------------------------------------------------------------

void Form13::Command4_Click() {
  if (!ui::askYesNo(editor_.desktop,
                    "Are you sure you want to permanently delete this wrestler?")) {
    ui::say(editor_.desktop, "Delete cancelled.");
    return;
  }
  Form12& list = editor_.form12;
  const int count = list.wrestlerCount();
  // The position is found as in Command2_Click; an index outside the table deletes nothing.
  const int wrestler = list.listpos.caption() == "new"
                           ? count - 1
                           : static_cast<int>(common::numberValue(list.listpos.caption()));
  if (wrestler < 0 || wrestler >= count) {
    ui::say(editor_.desktop, "This wrestler is no longer in the roster; nothing was deleted.",
            ui::Icon::Exclamation);
    return;
  }
  // The total is kept as text and lowered by one.
  list.totalnum.setCaption(common::addToNumberText(list.totalnum.caption(), -1));
  // A mask with only this wrestler set; removeRecords takes the same entry out of every field
  // list, so the lists stay parallel.
  std::vector<bool> which(static_cast<std::size_t>(count), false);
  which[static_cast<std::size_t>(wrestler)] = true;
  list.removeRecords(which);
  ui::say(editor_.desktop, "This wrestler has been deleted.");

  list.showprocedure();
  list.sortasbefore();
  const int row = static_cast<int>(common::numberValue(list.rowno.caption()));
  // Unlike Command3_Click, a saved row beyond the grid leaves the top row where it was instead of
  // going to 0.
  if (list.MSFlexGrid1.rows() - 1 >= row) list.MSFlexGrid1.setTopRow(row);
  list.show();
  hide();
}
