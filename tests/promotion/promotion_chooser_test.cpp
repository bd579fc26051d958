#include "promotion/promotion_chooser.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/paths.h"
#include "tests/promotion/chooser_session.h"
#include "tests/support/wizard_walk.h"

using promenutest::chooseFile;
using promenutest::openPromotion;
using promenutest::Session;

namespace {

const std::string askDelete = "Are you sure you want to permanently delete this promotion?";

// 240 lines: a Windows-1252 byte on line 1, two lines past the layout, no end on the last line.
std::string longPromotionBytes() {
  std::vector<std::string> lines = promotion_file::templateLines();
  lines[promotion_file::nameLine] = "Caf\xE9 Wrestling";
  lines.push_back("extra one");
  lines.push_back("extra two");
  std::string bytes;
  for (std::size_t i = 0; i < lines.size(); ++i)
    bytes += lines[i] + (i + 1 < lines.size() ? "\r\n" : "");
  return bytes;
}

}  // namespace

TEST(PromotionChooser, EachModeListsTheDataSetsPromotionFiles) {
  Session s;
  s.writePromotion("b.fed", "B", "Beta");
  s.writePromotion("A.FED", "A", "Alpha");
  s.folder.write("Data/venues.txt", {"Hall"});
  s.folder.makeFolder("Data/dir.fed");
  s.folder.makeFolder("Scenarios/Old");
  s.writePromotion("../Scenarios/Old/old.fed", "O", "Old");
  const std::vector<std::string> listed = {"A.FED", "b.fed"};
  const Form2& chooser = s.editor.form2;

  s.editor.form1.Command1.click();
  EXPECT_TRUE(chooser.visible());
  EXPECT_FALSE(s.editor.form1.visible());
  EXPECT_EQ(chooser.File1.items(), listed);
  EXPECT_EQ(chooser.Label1.caption(), "Edit Promotion");
  EXPECT_EQ(chooser.Label2.caption(), "Select Promotion To Edit");
  EXPECT_EQ(chooser.Command1.caption(), "Edit This Promotion");

  s.editor.form2.Command2.click();  // "Back"
  EXPECT_TRUE(s.editor.form1.visible());
  EXPECT_FALSE(chooser.visible());

  s.editor.form14.Text1.setText("\\Scenarios\\Old\\");
  s.editor.form1.Command3.click();
  EXPECT_EQ(chooser.File1.items(), std::vector<std::string>{"old.fed"});
  EXPECT_EQ(chooser.Label1.caption(), "Delete Promotion");
  EXPECT_EQ(chooser.Label2.caption(), "Select Promotion To Delete");
  EXPECT_EQ(chooser.Command1.caption(), "Delete This Promotion");
}

TEST(PromotionChooser, PreviewShowsThePromotionsNameAndOpensNothing) {
  Session s;
  s.writePromotion("a.fed", "A", "Alpha Wrestling");
  s.folder.write("Data/short.fed", {"ONLY"});
  s.editor.form1.Command1.click();

  chooseFile(s.editor, "a.fed");
  EXPECT_EQ(s.editor.form2.Label2.caption(), "Alpha Wrestling");
  EXPECT_TRUE(s.openLines().empty());

  // A file without a second line, and one that vanished, are not promotions to show.
  chooseFile(s.editor, "short.fed");
  EXPECT_EQ(s.editor.form2.Label2.caption(), "Select Promotion To Edit");
  EXPECT_EQ(s.desktop.last().text,
            "The file \"short.fed\" holds no promotion: it has no promotion name.");
  chooseFile(s.editor, "a.fed");
  std::filesystem::remove(s.folder.path("Data/a.fed"));
  s.editor.form2.File1.choose(0);
  EXPECT_EQ(s.editor.form2.Label2.caption(), "Select Promotion To Edit");
  EXPECT_EQ(s.desktop.last().text.rfind("The promotion \"a.fed\" can't be shown.", 0), 0u);
  EXPECT_TRUE(s.openLines().empty());
}

TEST(PromotionChooser, TheActionWithoutASelectionDoesNothing) {
  Session s;
  s.writePromotion("a.fed", "A", "Alpha");
  for (ui::CommandButton* mode : {&s.editor.form1.Command1, &s.editor.form1.Command3}) {
    s.editor.form2.Command2.click();
    mode->click();
    s.editor.form2.Command1.click();
    EXPECT_TRUE(s.desktop.dialogs().empty());
    EXPECT_TRUE(s.editor.form2.visible());
    EXPECT_TRUE(s.folder.exists("Data/a.fed"));
  }
}

TEST(PromotionChooser, OpenKeepsEveryLineByteForByte) {
  Session s;
  s.folder.writeBytes("Data/long.fed", longPromotionBytes());
  openPromotion(s.editor, "long.fed");

  const std::vector<std::string> lines = s.openLines();
  ASSERT_EQ(lines.size(), 240u);
  EXPECT_EQ(lines[1], "Caf\xE9 Wrestling");
  EXPECT_EQ(lines[238], "extra one");
  EXPECT_EQ(lines[239], "extra two");
  EXPECT_EQ(s.editor.form2.nameoffile.caption(), "long.fed");
  EXPECT_TRUE(s.editor.form3.visible());
  EXPECT_FALSE(s.editor.form2.visible());
  EXPECT_TRUE(s.desktop.dialogs().empty());

  // Opening another promotion replaces every line.
  s.writePromotion("b.fed", "B", "Beta");
  s.editor.form3.hide();
  s.editor.form1.show();
  openPromotion(s.editor, "b.fed");
  std::vector<std::string> beta = promotion_file::templateLines();
  beta[0] = "B";
  beta[1] = "Beta";
  // What the pages write back while they are filled: January's brand and the next big show's
  // level.
  beta[promotion_file::monthLine(1, promotion_file::MonthField::brand)] = "All";
  beta[promotion_file::nextBigShowLevelLine] = "1";
  EXPECT_EQ(s.openLines(), beta);
  EXPECT_EQ(s.editor.form2.nameoffile.caption(), "b.fed");
}

// A file too short for a promotion, one that vanished and one that can't be read are refused
// with a message naming them; the promotion open before stays open, and the chooser stays.
TEST(PromotionChooser, OpenRefusesAFileThatIsNoWholePromotion) {
  Session s;
  s.folder.writeBytes("Data/long.fed", longPromotionBytes());
  std::vector<std::string> shortLines = promotion_file::templateLines();
  shortLines.pop_back();
  s.folder.write("Data/short.fed", shortLines);
  s.writePromotion("gone.fed", "G", "Gone");
  openPromotion(s.editor, "long.fed");
  const std::vector<std::string> before = s.openLines();
  s.editor.form3.hide();

  struct Case {
    std::string name, reason;
  };
  for (const Case& c : {Case{"short.fed", "It has 237 lines, and a promotion file has 238."},
                        Case{"gone.fed", "could not be found."}}) {
    SCOPED_TRACE(c.name);
    s.editor.form2.show();
    chooseFile(s.editor, c.name);
    if (c.name == "gone.fed") std::filesystem::remove(s.folder.path("Data/gone.fed"));
    s.desktop.forget();
    s.editor.form2.Command1.click();

    ASSERT_EQ(s.desktop.dialogs().size(), 1u);
    const std::string& text = s.desktop.last().text;
    EXPECT_EQ(text.rfind("The promotion \"" + c.name + "\" can't be opened.", 0), 0u) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    EXPECT_EQ(s.openLines(), before);
    EXPECT_EQ(s.editor.form2.nameoffile.caption(), "long.fed");
    EXPECT_TRUE(s.editor.form2.visible());
    EXPECT_FALSE(s.editor.form3.visible());
  }
}

TEST(PromotionChooser, DeleteAsksFirstAndReportsWhatHappened) {
  Session s;
  s.writePromotion("a.fed", "A", "Alpha");
  s.writePromotion("b.fed", "B", "Beta");
  s.editor.form1.Command3.click();

  chooseFile(s.editor, "a.fed");
  s.desktop.answerNo();
  s.editor.form2.Command1.click();
  EXPECT_EQ(s.desktop.last().text, askDelete);
  EXPECT_EQ(s.desktop.last().buttons, ui::Buttons::YesNo);
  EXPECT_EQ(s.desktop.last().icon, ui::Icon::None);
  EXPECT_TRUE(s.folder.exists("Data/a.fed"));

  s.desktop.answerYes();
  s.editor.form2.Command1.click();
  EXPECT_EQ(s.desktop.last().text, "Promotion Deleted.");
  EXPECT_FALSE(s.folder.exists("Data/a.fed"));
  EXPECT_EQ(s.editor.form2.File1.items(), std::vector<std::string>{"b.fed"});
  EXPECT_TRUE(s.editor.form2.visible());

  // A file that went away before the Yes can't be deleted: said so, and the list refreshed.
  chooseFile(s.editor, "b.fed");
  std::filesystem::remove(s.folder.path("Data/b.fed"));
  s.desktop.answerYes();
  s.editor.form2.Command1.click();
  EXPECT_EQ(s.desktop.last().text.rfind("The promotion could not be deleted.", 0), 0u);
  EXPECT_EQ(s.desktop.last().icon, ui::Icon::Exclamation);
  EXPECT_EQ(s.editor.form2.File1.listCount(), 0);
}

// "<<< Back" on the first page shows the chooser as it was; after a create it lists the
// promotions of the data set being edited, even when it was last prepared for another one.
TEST(PromotionChooser, AfterACreateItListsTheDataSetBeingEdited) {
  Session s;
  s.writePromotion("a.fed", "A", "Alpha");
  s.folder.makeFolder("Scenarios/Old");
  s.writePromotion("../Scenarios/Old/old.fed", "O", "Old");

  s.desktop.reply("new.fed");
  s.editor.form1.Command2.click();
  EXPECT_EQ(s.editor.form2.File1.items(), std::vector<std::string>{"a.fed"});
  EXPECT_EQ(s.editor.form2.Command1.caption(), "Edit This Promotion");

  s.editor.form3.hide();
  s.editor.form1.show();
  s.editor.form1.Command3.click();  // prepared for deleting in Data
  chooseFile(s.editor, "a.fed");
  s.editor.form2.Command2.click();
  s.editor.form14.Text1.setText("\\Scenarios\\Old\\");
  s.desktop.reply("new.fed");
  s.editor.form1.Command2.click();
  EXPECT_EQ(s.editor.form2.File1.items(), std::vector<std::string>{"old.fed"});
  EXPECT_EQ(s.editor.form2.Label2.caption(), "Select Promotion To Delete");
  EXPECT_EQ(s.editor.form2.Command1.caption(), "Delete This Promotion");
}

TEST(PromotionChooser, ANameNotInUtf8BesideItsUtf8TwinIsAnEntryOfItsOwnThatIsNeverOpened) {
#ifdef _WIN32
  GTEST_SKIP() << "names on Windows are always Unicode";
#endif
  Session s;
  s.writePromotion("Caf\xC3\xA9.fed", "U", "Unicode");  // the name in UTF-8
  s.writePromotion("Caf\xE9.fed", "L", "Latin");        // its bytes as an old zip tool writes them
  s.writePromotion("Ol\xE9.fed", "O", "Old");           // not UTF-8, and no other reads the same
  s.editor.form1.Command1.click();
  Form2& chooser = s.editor.form2;
  ASSERT_EQ(chooser.File1.items(),
            (std::vector<std::string>{"Caf<\xE9>.fed", "Caf\xE9.fed", "Ol\xE9.fed"}));

  // The marked entry says why it can't be used, and opens nothing.
  chooseFile(s.editor, "Caf<\xE9>.fed");
  EXPECT_NE(s.desktop.last().text.find("is not written in UTF-8"), std::string::npos)
      << s.desktop.last().text;
  chooser.Command1.click();
  EXPECT_FALSE(s.editor.form3.visible());

  // Each other entry previews and opens its own file.
  chooseFile(s.editor, "Caf\xE9.fed");
  EXPECT_EQ(chooser.Label2.caption(), "Unicode");
  chooseFile(s.editor, "Ol\xE9.fed");
  EXPECT_EQ(chooser.Label2.caption(), "Old");
  chooser.Command1.click();
  ASSERT_TRUE(s.editor.form3.visible());
  EXPECT_EQ(s.openLines()[promotion_file::nameLine], "Old");
}

// Files whose names differ only in a character that can't be seen are listed so that they read
// apart, and each opens and saves as itself.
TEST(PromotionChooser, NamesThatWouldReadAlikeAreListedMarkedAndEachIsUsedAsItself) {
  Session s;
  s.writePromotion("ab.fed", "P", "Plain");
  s.writePromotion(
      "a\xC2\xAD"
      "b.fed",
      "S", "Soft hyphen");
  s.writePromotion("a b.fed", "B", "Blank");
  s.writePromotion(
      "a\xC2\xA0"
      "b.fed",
      "N", "No-break space");
  s.editor.form1.Command1.click();
  Form2& chooser = s.editor.form2;
  ASSERT_EQ(chooser.File1.items(),
            (std::vector<std::string>{"a b.fed", "ab.fed", "a<U+00A0>b.fed", "a<U+00AD>b.fed"}));
  const struct {
    std::string shown, file, name;  // the file's name as the game names it (Windows-1252)
  } cases[] = {
      {"ab.fed", "ab.fed", "Plain"},
      {"a<U+00AD>b.fed",
       "a\xAD"
       "b.fed",
       "Soft hyphen"},
      {"a b.fed", "a b.fed", "Blank"},
      {"a<U+00A0>b.fed",
       "a\xA0"
       "b.fed",
       "No-break space"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    openPromotion(s.editor, c.shown);
    ASSERT_TRUE(s.editor.form3.visible());
    EXPECT_EQ(s.openLines()[promotion_file::nameLine], c.name);
    // Saved as itself: its own file gets the change, and no other file is made.
    s.editor.form3.Text1.setText("Z");
    nextToStepEight(s.editor);
    s.editor.form11.Command1.click();  // "SAVE"
    EXPECT_NE(s.desktop.last().text.find(c.shown + " saved OK."), std::string::npos)
        << s.desktop.last().text;
    const std::vector<std::string> saved = s.folder.read("Data/" + c.file);
    ASSERT_EQ(saved.size(), promotion_file::lineCount);
    EXPECT_EQ(saved[promotion_file::descriptionLine], "Z");
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(s.folder.path("Data")))
    if (entry.path().extension() == ".fed") names.push_back(entry.path().filename().string());
  EXPECT_EQ(names.size(), 4u);
}

// A file whose name leaves no room for the temporary file of its save can be looked at in the
// list, and deleted, but is not opened for editing: that is said at once, not after eight steps.
TEST(PromotionChooser, AFileThatCouldNeverBeSavedIsNotOpenedAndSaysWhy) {
  Session s;
  const std::string longest = std::string(common::longestName - 4, 'l') + ".fed";
  const std::string tooLong = std::string(common::longestName - 3, 't') + ".fed";
  const std::string longestOfAll = std::string(251, 'u') + ".fed";
  for (const std::string& name : {longest, tooLong, longestOfAll})
    s.writePromotion(name, "X", "Long");
  for (const std::string& name : {tooLong, longestOfAll}) {
    SCOPED_TRACE(name.size());
    const std::size_t said = s.desktop.dialogs().size();
    openPromotion(s.editor, name);
    EXPECT_FALSE(s.editor.form3.visible());
    EXPECT_TRUE(s.editor.form2.visible());
    ASSERT_EQ(s.desktop.dialogs().size(), said + 1);
    const std::string text = s.desktop.last().text;
    EXPECT_NE(text.find("can't be opened for editing"), std::string::npos) << text;
    EXPECT_NE(text.find("Its name is too long to save under"), std::string::npos) << text;
    EXPECT_NE(text.find("at most " + std::to_string(common::longestName) + " characters"),
              std::string::npos)
        << text;
    // Its promotion is still shown when it is clicked.
    EXPECT_EQ(s.editor.form2.Label2.caption(), "Long");
    s.editor.form2.Command2.click();  // "Back"
  }
  // It can be deleted.
  s.editor.form1.Command3.click();  // "Delete a Promotion"
  chooseFile(s.editor, tooLong);
  s.desktop.answerYes();
  s.editor.form2.Command1.click();
  EXPECT_EQ(s.desktop.last().text, "Promotion Deleted.");
  EXPECT_FALSE(s.folder.exists("Data/" + tooLong));
  s.editor.form2.Command2.click();  // "Back"

  // The longest name that leaves room opens, and saves.
  openPromotion(s.editor, longest);
  ASSERT_TRUE(s.editor.form3.visible());
  nextToStepEight(s.editor);
  s.editor.form11.Command1.click();  // "SAVE"
  EXPECT_NE(s.desktop.last().text.find(" saved OK."), std::string::npos) << s.desktop.last().text;
}
