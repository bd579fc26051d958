#include "shell/start_window.h"

#include <cctype>
#include <initializer_list>
#include <vector>

#include "app/editor.h"
#include "common/line_file.h"
#include "common/paths.h"
#include "common/shown_name.h"
#include "common/wildcard.h"
#include "roster/roster_file.h"
#include "shell/main_data.h"
#include "shell/scenario_info_window.h"
#include "ui/styles.h"
#include "venues/venue_file.h"

namespace {

const std::string scenarioTitle = "Choose a Scenario to Edit";
const std::string savedGameTitle = "Choose a Saved Game to Edit";
const std::string duplicateMessage =
    "There is already a scenario in your Scenarios folder with that name.";

// The data set of new games, the one the game starts a new game from; every new scenario starts
// with its main data and venues.
const std::string newGameDataSet = "\\Data\\";

}  // namespace

Form15::Form15(Editor& editor) : editor_(editor) {
  setCaption(ui::mainCaption);
  setBackdrop("start");
  setSize(640, 480);

  // The five menu buttons, one column in the lower middle of the window.
  ui::CommandButton* menu[] = {&Command2, &Command1, &Command4, &Command5, &Command3};
  const char* captions[] = {"Edit Data For New Games", "Edit a Scenario", "Create a Scenario",
                            "Edit a Saved Game", "Exit"};
  for (int i = 0; i < 5; ++i) {
    menu[i]->setCaption(captions[i]);
    menu[i]->setBold(true);
    menu[i]->place(200, 220 + i * 48, 240, 38);
  }

  // The chooser takes the column's place: title, list, then "OK" and "Cancel" side by side.
  Label2.place(170, 200, 300, 28);
  ui::styleHeading(Label2);
  Label2.setCaption(scenarioTitle);
  List1.place(170, 232, 300, 176);
  List1.setBackColor(ui::white);
  Command6.place(170, 418, 145, 36);
  Command6.setCaption("OK");
  Command6.setBold(true);
  Command7.place(325, 418, 145, 36);
  Command7.setCaption("Cancel");
  Command7.setBold(true);
  Command7.setCancel(true);  // Escape leaves the chooser
  menumode();

  Dir1.place(0, 0, 120, 90);
  Dir1.setVisible(false);
  File1.place(0, 0, 120, 90);
  File1.setVisible(false);

  Command2.onClick = [this] { Command2_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
  Command5.onClick = [this] { Command5_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command6.onClick = [this] { Command6_Click(); };
  Command7.onClick = [this] { Command7_Click(); };
}

bool Form15::hassubfolder(const std::string& folder, const std::string& pattern) {
  Dir1.setPath(folder);
  const common::Pattern compiled(pattern);
  for (int i = 0; i < Dir1.listCount(); ++i)
    if (compiled.matches(Dir1.list(i))) return true;
  return false;
}

void Form15::Form_Load() {
  const std::string problem = startupproblem();
  if (problem.empty()) return;
  ui::say(editor_.desktop, problem, ui::Icon::Exclamation);
  editor_.endProgram();
}

std::string Form15::startupproblem() {
  // The editor works on the game's folder: it must hold the Data folder, named exactly so.
  const std::string workingFolder = common::workingFolder();
  if (workingFolder.empty())
    return "The editor can't work in this folder: " + common::workingFolderProblem() +
           ".\r\n\r\nPlease move the game and the editor to a folder with a shorter path, then "
           "reopen the editor.";
  if (hassubfolder(workingFolder, "*\\Data")) return "";
  // A Data that is there but can't be used is named for what it is.
  std::vector<common::FolderEntry> entries;
  (void)common::listEntries(workingFolder, entries);
  for (const common::FolderEntry& entry : entries) {
    if (entry.name != "Data") continue;
    if (entry.outside)
      return "The Data folder in this folder is a link that leads outside the game folder, so the "
             "editor does not use it.\r\n\r\nPlease put the Data folder itself in the game "
             "folder, then reopen the editor.";
  }
  if (!Dir1.readError().empty())
    return "The editor can't read this folder, so it can't find the Data folder.\r\n\r\n" +
           Dir1.readError();
  return "This editor must be kept in the same folder as the Vorlune 1.3 exe file (not in the "
         "Data folder).\r\n\r\nPlease move the editor, then reopen the editor.";
}

void Form15::menumode() { showmenu(true); }

void Form15::choosermode(const std::string& title) {
  Label2.setCaption(title);
  showmenu(false);
  List1.setFocus();  // the focus goes to the list to choose from
}

void Form15::showmenu(bool menu) {
  for (ui::CommandButton* button : {&Command2, &Command1, &Command4, &Command5, &Command3})
    button->setVisible(menu);
  for (ui::Control* chooser :
       std::initializer_list<ui::Control*>{&Label2, &List1, &Command6, &Command7})
    chooser->setVisible(!menu);
}

void Form15::Command2_Click() {
  Form14& hub = editor_.form14;
  hub.curredithead.setCaption("Currently Editing: New Game Data");
  hub.Text1.setText(newGameDataSet);
  hub.Command7.setEnabled(false);
  hub.Command9.setEnabled(false);
  hub.show();
  hide();
}

bool Form15::makescenariosfolder() {
  const std::string workingFolder = common::workingFolder();
  // Found ignoring letter case, as on the game's platform: "scenarios" is the Scenarios folder.
  if (common::isFolder(workingFolder + "\\Scenarios")) return true;
  const common::IoStatus made = common::makeFolder(workingFolder + "\\Scenarios");
  if (!made) {
    ui::say(editor_.desktop, "The editor could not make the Scenarios folder.\r\n\r\n" + made.error,
            ui::Icon::Exclamation);
  }
  return made.ok;
}

void Form15::Command1_Click() {
  if (!makescenariosfolder()) return;
  const std::string prefix = common::workingFolder() + "\\Scenarios\\";
  Dir1.setPath(prefix);
  std::vector<std::string> names;
  for (int i = 0; i < Dir1.listCount(); ++i) names.push_back(Dir1.list(i).substr(prefix.size()));
  listnames(std::move(names));
  choosermode(scenarioTitle);
  ui::tellReadError(editor_.desktop, Dir1.readError());
}

void Form15::Command5_Click() {
  const std::string workingFolder = common::workingFolder();
  File1.setPath(workingFolder);
  File1.setPattern("*.sav");
  File1.refresh();
  std::vector<std::string> names;
  for (int i = 0; i < File1.listCount(); ++i) {
    // A file without a first line gives an empty entry, which the chooser's "OK" refuses.
    std::vector<std::string> lines;
    (void)common::readFirstLines(workingFolder + "\\" + File1.nameAt(i), 1, lines);
    // A name no folder could have is listed too: "OK" on it says why it can't be opened.
    names.push_back(lines.empty() ? "" : lines[0]);
  }
  listnames(std::move(names));
  choosermode(savedGameTitle);
  ui::tellReadError(editor_.desktop, File1.readError());
}

void Form15::listnames(std::vector<std::string> names) {
  std::vector<std::string> shown;
  shown.reserve(names.size());
  for (const std::string& name : names) shown.push_back(common::shownName(name));
  List1.setItems(std::move(shown));
  listNames_ = std::move(names);
}

void Form15::Command6_Click() {
  const auto index = static_cast<std::size_t>(List1.listIndex());
  if (List1.listIndex() < 0 || index >= listNames_.size()) {
    ui::say(editor_.desktop, "Nothing is selected!");
  } else if (Label2.caption() == scenarioTitle) {
    openscenario(listNames_[index]);
  } else if (Label2.caption() == savedGameTitle) {
    opensavedgame(listNames_[index]);
  }
  menumode();
}

void Form15::Command7_Click() { menumode(); }

void Form15::Command3_Click() { editor_.endProgram(); }

void Form15::repairscenario(const std::string& fileName, const std::string& copiedMessage) {
  const std::string target = editor_.dataFile(fileName);
  const common::PathState state = common::pathState(target);
  if (state.what == common::PathState::File) return;
  if (state.what != common::PathState::Missing) {
    // Something is there that can't be used: it is neither called missing nor replaced.
    ui::say(editor_.desktop,
            "This scenario's " + fileName + " file is there, but the editor can't use it: " +
                state.reason + ".\r\n\r\nThe editor has not copied the new game " + fileName +
                " file over it. Put a plain " + fileName + " file in its place.",
            ui::Icon::Exclamation);
    return;
  }
  const common::IoStatus copied =
      common::copyFile(common::dataFilePath(newGameDataSet, fileName), target);
  if (copied) {
    ui::say(editor_.desktop, copiedMessage, ui::Icon::Information);
  } else {
    ui::say(editor_.desktop,
            "This scenario is missing the " + fileName +
                " file, and the editor could not copy the new game " + fileName +
                " file into this scenario's folder.\r\n\r\n" + copied.error,
            ui::Icon::Exclamation);
  }
}

void Form15::openscenario(const std::string& name) {
  // A folder the game can't name, or one gone since the list was made, is not opened: nothing
  // would be found in it, and its repair would make a new folder.
  const common::PathState folder =
      common::pathState(common::workingFolder() + "\\Scenarios\\" + name);
  if (folder.what != common::PathState::Folder) {
    std::string why = "There is no folder of that name in the Scenarios folder any more.";
    if (folder.what == common::PathState::Unusable && !folder.reason.empty()) {
      why = folder.reason + ".";  // a reason, told as a sentence
      why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
    }
    ui::say(editor_.desktop,
            "The scenario \"" + common::shownName(name) + "\" can't be opened.\r\n\r\n" + why,
            ui::Icon::Exclamation);
    return;
  }
  Form14& hub = editor_.form14;
  hub.Text1.setText("\\Scenarios\\" + name + "\\");
  hub.curredithead.setCaption("Currently Editing: Scenario Data");
  hub.Command7.setEnabled(true);
  hub.Command9.setEnabled(true);
  repairscenario(main_data::fileName,
                 "This scenario was missing the " + main_data::fileName +
                     " file. The editor has now copied the new game " + main_data::fileName +
                     " file into this scenario's folder. Don't forget to update the start date of "
                     "the scenario!");
  repairscenario(venue_file::fileName,
                 "This scenario was missing the " + venue_file::fileName +
                     " file. The editor has now copied the new game venues file into this "
                     "scenario's folder.");
  hub.show();
  hide();
}

void Form15::opensavedgame(const std::string& folder) {
  // The game names the saved game's folder on the .sav file's first line; anything else than the
  // bare name of an existing folder in the game folder is refused.
  std::string problem;
  if (folder.empty()) {
    problem =
        "This saved game's .sav file has no folder name on its first line, so the saved game "
        "can't be opened.";
  } else if (!common::checkNewName(folder).empty()) {
    problem = "The first line of this saved game's .sav file, \"" + common::shownName(folder) +
              "\", is not the name of a folder, so the saved game can't be opened.";
  } else if (!common::isFolder(common::workingFolder() + "\\" + folder)) {
    problem = "There is no saved game folder named \"" + common::shownName(folder) +
              "\" in the game folder, so the saved game can't be opened.";
  }
  if (!problem.empty()) {
    ui::say(editor_.desktop, problem, ui::Icon::Exclamation);
    return;
  }
  Form14& hub = editor_.form14;
  hub.Text1.setText("\\" + folder + "\\");
  hub.curredithead.setCaption("Currently Editing: Saved Game");
  for (ui::CommandButton* button :
       {&hub.Command1, &hub.Command4, &hub.Command5, &hub.Command7, &hub.Command9})
    button->setEnabled(false);
  hub.show();
  hide();
}

void Form15::Command4_Click() {
  ui::Desktop& desktop = editor_.desktop;

  // Every new scenario starts with the new-game maindata.vl1 and venues.txt.
  for (const std::string& fileName : {main_data::fileName, venue_file::fileName}) {
    if (!common::isFile(common::dataFilePath(newGameDataSet, fileName))) {
      ui::say(desktop,
              "A scenario can't be created: the Data folder has no " + fileName +
                  " file.\r\n\r\nEvery new scenario starts with copies of the new game " +
                  main_data::fileName + " and " + venue_file::fileName + " files.",
              ui::Icon::Exclamation);
      return;
    }
  }
  if (!makescenariosfolder()) return;

  const std::string scenarios = common::workingFolder() + "\\Scenarios\\";
  for (;;) {
    const std::string name = ui::ask(desktop, "Please enter a name for this scenario.",
                                     "Scenario Name", "KGU vs DRX 1995");
    if (name.empty()) return;

    // The name is taken when anything of that very name, ignoring letter case, is there.
    const std::string reason = common::checkNewName(name);
    if (reason.empty() && common::exists(scenarios + name)) {
      ui::say(desktop, duplicateMessage, ui::Icon::Exclamation);
      continue;
    }
    if (!reason.empty()) {
      ui::say(desktop,
              "That name can't be used as the name of a scenario's folder.\r\n\r\n" + reason,
              ui::Icon::Exclamation);
      continue;
    }
    // The folder is made only where nothing is, so an existing folder is never written into,
    // also one that appeared meanwhile.
    const std::string folder = scenarios + name;
    if (const common::IoStatus made = common::makeFolder(folder); !made) {
      ui::say(desktop,
              common::exists(folder)
                  ? duplicateMessage
                  : "The editor could not make the folder for this scenario.\r\n\r\n" + made.error,
              ui::Icon::Exclamation);
      continue;
    }
    createscenario(name);
    return;
  }
}

void Form15::createscenario(const std::string& name) {
  const std::string dataSetDir = "\\Scenarios\\" + name + "\\";
  const std::string description = "Enter a description here.";
  const std::string creator = "Enter your name here.";

  // The first files of the new folder, in order; should one fail, everything this action put in
  // the folder is removed again, and the folder with it.
  std::vector<std::string> written;
  common::IoStatus status;
  auto step = [&](const std::string& fileName, auto make) {
    if (!status) return;
    const std::string target = common::dataFilePath(dataSetDir, fileName);
    status = make(target);
    written.push_back(target);
  };
  for (const std::string& fileName : {main_data::fileName, venue_file::fileName})
    step(fileName, [&fileName](const std::string& target) {
      return common::copyFile(common::dataFilePath(newGameDataSet, fileName), target);
    });
  step(scenarioInfoFileName, [&](const std::string& target) {
    return common::writeLines(target, {name, description, creator});
  });
  step(roster_file::fileName,
       [](const std::string& target) { return common::writeLines(target, {}); });

  if (!status) {
    for (auto file = written.rbegin(); file != written.rend(); ++file)
      if (common::exists(*file)) (void)common::removeFile(*file);
    std::string message = "The scenario could not be created.\r\n\r\n" + status.error;
    const std::string folder = common::workingFolder() + "\\Scenarios\\" + name;
    if (!common::removeEmptyFolder(folder))
      message += "\r\n\r\nThe folder " + common::shownPath(folder) + " could not be removed again.";
    ui::say(editor_.desktop, message, ui::Icon::Exclamation);
    return;
  }

  Form14& hub = editor_.form14;
  hub.Text1.setText(dataSetDir);
  hub.curredithead.setCaption("Currently Editing: Scenario Data");

  Form19& info = editor_.form19;
  info.scenarioname.setCaption(name);
  info.scenariodesc.setCaption(description);
  info.scenariocreator.setCaption(creator);
  info.stampFile();

  ui::say(editor_.desktop,
          "Please enter some information about this scenario.\r\n\r\nWhen you have done that, you "
          "will be taken to the main editing menu, where you can add wrestlers and promotions to "
          "this scenario, and change the start date.",
          ui::Icon::Information);
  info.show();
  hide();
}
