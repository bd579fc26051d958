// File and folder lists on a real folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_folder.h"
#include "ui/ui.h"

namespace {

// One pattern and the names the list box must give for it, in the order it lists them: sorted
// without regard to case, so ".hidden.jpg" comes first ('.' sorts before letters) and "a.gif"
// comes before "B.JPG".
struct PatternCase {
  const char* pattern;
  std::vector<std::string> listed;
};

TEST(FileListBox, ListsMatchingFilesWithoutRegardToCase) {
  GameFolder folder;
  for (const char* name : {"a.gif", "B.JPG", "c.png", "d.jpeg", "e.Bmp", "notes", ".hidden.jpg",
                           "f.jpg.txt", "ab.fed", "abc.fed", "Z.FED"}) {
    folder.writeBytes(std::string("Images/") + name, "x");
  }
  folder.makeFolder("Images/x.jpg");  // a folder is never listed, whatever its name

  const std::vector<PatternCase> cases = {
      {"*.jpg;*.gif", {".hidden.jpg", "a.gif", "B.JPG"}},
      {"*.jpg;*.jpeg;*.bmp;*.gif", {".hidden.jpg", "a.gif", "B.JPG", "d.jpeg", "e.Bmp"}},
      {"*.fed", {"ab.fed", "abc.fed", "Z.FED"}},
      {"??.fed", {"ab.fed"}},
      {"a*", {"a.gif", "ab.fed", "abc.fed"}},
      {"*.jpg; *.png", {".hidden.jpg", "B.JPG", "c.png"}},
      {"notes", {"notes"}},
      {"*.*",
       {".hidden.jpg", "a.gif", "ab.fed", "abc.fed", "B.JPG", "c.png", "d.jpeg", "e.Bmp",
        "f.jpg.txt", "notes", "Z.FED"}},
      {"*.sav", {}},
      {"", {}},
  };
  // Each case gets a new form and list box, so no pattern or listing carries over from the case
  // before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    ui::Form form;
    ui::FileListBox files{form, "File1"};
    // Here the pattern is set before the path; the next test sets the path first, so the listing
    // must not depend on that order.
    files.setPattern(c.pattern);
    files.setPath(folder.pathText("Images\\"));
    EXPECT_EQ(files.items(), c.listed);
    EXPECT_EQ(files.listCount(), static_cast<int>(c.listed.size()));
  }
}

TEST(FileListBox, RefreshReadsTheFolderAgainAndClearsTheChoice) {
  GameFolder folder;
  folder.write("Data/b.fed", {"b"});
  ui::Form form;
  ui::FileListBox files{form, "File1"};
  files.setPath(folder.pathText("Data\\"));
  files.setPattern("*.fed");
  // Choosing index 0 makes "b.fed" the file name, and path() gives back the text exactly as it was
  // set.
  files.setListIndex(0);
  EXPECT_EQ(files.fileName(), "b.fed");
  EXPECT_EQ(files.path(), folder.pathText("Data\\"));

  folder.write("Data/a.fed", {"a"});
  EXPECT_EQ(files.listCount(), 1);  // not until refreshed
  // A refresh reads the folder again in sorted order, drops the choice (index -1, empty file
  // name), and leaves list() empty for indexes past the end (2) and below zero (-1).
  files.refresh();
  EXPECT_EQ(files.items(), (std::vector<std::string>{"a.fed", "b.fed"}));
  EXPECT_EQ(files.listIndex(), -1);
  EXPECT_EQ(files.fileName(), "");
  EXPECT_EQ(files.list(2), "");
  EXPECT_EQ(files.list(-1), "");

  files.setListIndex(1);
  files.setPattern("*.fed");  // setting the pattern refreshes too
  EXPECT_EQ(files.fileName(), "");
}

// The path is set while "Images" does not yet exist; the file only shows up after a refresh.
// Switching to a folder that does not exist empties the list, and index 0 then chooses no name.
TEST(FileListBox, AMissingFolderListsNothing) {
  GameFolder folder;
  ui::Form form;
  ui::FileListBox files{form, "File1"};
  files.setPath(folder.pathText("Images\\"));
  folder.writeBytes("Images/a.jpg", "x");
  files.refresh();
  ASSERT_EQ(files.listCount(), 1);
  files.setPath(folder.pathText("Nowhere\\"));
  EXPECT_EQ(files.listCount(), 0);
  files.setListIndex(0);
  EXPECT_EQ(files.fileName(), "");
}

// Each entry is the folder's path text followed by a subfolder name. The entries are sorted
// without regard to case, names starting with a dot are kept, and files are left out.
TEST(DirListBox, ListsSubfoldersAsFullPathTexts) {
  GameFolder folder;
  folder.makeFolder("Scenarios/Old School");
  folder.makeFolder("Scenarios/alpha");
  folder.makeFolder("Scenarios/Beta");
  folder.makeFolder("Scenarios/.git");
  folder.writeBytes("Scenarios/file.txt", "not a folder");

  ui::Form form;
  ui::DirListBox dirs{form, "Dir1"};
  const std::string scenarios = folder.pathText("Scenarios\\");
  dirs.setPath(scenarios);
  EXPECT_EQ(dirs.items(), (std::vector<std::string>{scenarios + ".git", scenarios + "alpha",
                                                    scenarios + "Beta", scenarios + "Old School"}));
  // Index 4 is one past the four folders, so it reads empty.
  EXPECT_EQ(dirs.list(4), "");

  // Without a final backslash one is put between the folder and the name.
  const std::string root = folder.pathText("");
  dirs.setPath(root);
  EXPECT_EQ(dirs.items(),
            (std::vector<std::string>{root + "\\Data", root + "\\Images", root + "\\Scenarios"}));

  // A folder made after a listing shows up only when setPath reads the folder again: 4 + 1 = 5.
  folder.makeFolder("Scenarios/New");
  dirs.setPath(scenarios);
  EXPECT_EQ(dirs.listCount(), 5);
  // A path to a folder that does not exist gives an empty list, with or without a final backslash.
  dirs.setPath(folder.pathText("Missing"));
  EXPECT_EQ(dirs.listCount(), 0);
}

// A name the game's code page cannot hold is still listed, with "<U+hex>" in place of the
// character. unnamedAt gives the reason for that entry, and empty text both for a name that fits
// and for an index past the end (2).
TEST(FolderLists, AnEntryTheGameCanNotNameIsListedMarkedWithWhy) {
  GameFolder folder;
  folder.writeBytes("Images/\xCE\x94.jpg", "x");  // a capital delta, which Windows-1252 has not
  folder.writeBytes("Images/ok.jpg", "x");
  folder.makeFolder("Scenarios/\xCE\x94");
  folder.makeFolder("Scenarios/Old");

  ui::Form form;
  ui::FileListBox files{form, "File1"};
  files.setPattern("*.jpg");
  // Without a final backslash the file list still reads the folder.
  files.setPath(folder.pathText("Images"));
  EXPECT_EQ(files.items(), (std::vector<std::string>{"<U+0394>.jpg", "ok.jpg"}));
  EXPECT_NE(files.unnamedAt(0).find("the game can't name it"), std::string::npos);
  EXPECT_EQ(files.unnamedAt(1), "");
  EXPECT_EQ(files.unnamedAt(2), "");

  ui::DirListBox dirs{form, "Dir1"};
  const std::string scenarios = folder.pathText("Scenarios\\");
  dirs.setPath(scenarios);
  EXPECT_EQ(dirs.items(), (std::vector<std::string>{scenarios + "<U+0394>", scenarios + "Old"}));
  EXPECT_NE(dirs.unnamedAt(0).find("the game can't name it"), std::string::npos);
  EXPECT_EQ(dirs.unnamedAt(1), "");
}

// The soft hyphen and no-break space fit in the code page, but they are shown marked so they can
// be seen. Choosing such an entry must give the single code-page byte, not the marker.
TEST(FolderLists, ANameShownMarkedGivesTheNameItselfWhenChosen) {
  GameFolder folder;
  folder.writeBytes("Data/ab.fed", "x");
  // The literal is split so that "b" is not read as part of the hex escape "\xAD".
  folder.writeBytes(
      "Data/a\xC2\xAD"
      "b.fed",
      "x");  // a soft hyphen, in UTF-8
  folder.makeFolder("Scenarios/My War");
  folder.makeFolder("Scenarios/My\xC2\xA0War");  // a no-break space

  ui::Form form;
  ui::FileListBox files{form, "File1"};
  files.setPattern("*.fed");
  files.setPath(folder.pathText("Data"));
  // "ab.fed" comes first because 'b' is a lower byte than the soft hyphen's 0xAD.
  EXPECT_EQ(files.items(), (std::vector<std::string>{"ab.fed", "a<U+00AD>b.fed"}));
  EXPECT_EQ(files.list(1), "a<U+00AD>b.fed");
  // nameAt gives the name in the game's bytes: one byte 0xAD where the file on disk has the two
  // UTF-8 bytes C2 AD.
  EXPECT_EQ(files.nameAt(1),
            "a\xAD"
            "b.fed");
  files.setListIndex(1);
  EXPECT_EQ(files.fileName(),
            "a\xAD"
            "b.fed");
  files.setListIndex(0);
  EXPECT_EQ(files.fileName(), "ab.fed");

  ui::DirListBox dirs{form, "Dir1"};
  const std::string scenarios = folder.pathText("Scenarios\\");
  dirs.setPath(scenarios);
  EXPECT_EQ(dirs.items(),
            (std::vector<std::string>{scenarios + "My War", scenarios + "My<U+00A0>War"}));
  // Unlike FileListBox::list, which gives the marked text, DirListBox::list gives the path with
  // the real code-page byte 0xA0.
  EXPECT_EQ(dirs.list(1), scenarios + "My\xA0War");
}

}  // namespace
