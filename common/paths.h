#pragma once
// Paths and folders. A path text keeps the game's own form: the working folder followed by parts
// joined with backslashes ("<working folder>\Data\maindata.vl1", "<working folder>\Scenarios\Old").
//
// resolvePath is the one place that turns a path text into a path on disk, and every file and
// folder operation goes through it:
// - the working folder is taken as the real path it is, whatever characters it holds, and nothing
//   outside it is ever used: a link on the way that leads outside it (or nowhere) is not followed;
// - only the parts after it are split, at "\" (and "/"), as the game's platform splits them;
//   "." and ".." are followed there, by name, and may not lead above the game folder;
// - names inside the program are Windows-1252 text, names on disk the file system's own (UTF-8):
//   a name is looked for by its UTF-8 spelling, and a name on disk that is not UTF-8 is read as
//   Windows-1252 bytes, so folders unpacked either way are found; what the editor makes is UTF-8;
// - a name is found as on the game's platform, ignoring letter case (compared on characters):
//   the exact name first, and only when nothing has exactly that name, the one entry that matches
//   it ignoring case.
//
// Every caller includes this one header; the work is done one job per file: path texts and the
// lookup of names in paths.cpp, the rules of what Windows can hold in windows_names.cpp, what is at
// a path in path_state.cpp, and listing, making and removing in folders.cpp.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/io_status.h"

namespace common {

// The process's current folder as a path text, read afresh at every call; "" when it can't be
// read.
std::string workingFolder();

// Why the working folder's path can't be read, in lower-case words ("its path is too long for the
// system"); "" when it can.
std::string workingFolderProblem();

// The path on disk a path text names below the game folder (the working folder). A relative path
// text is taken from the game folder. Fails, with a message naming the path, when the path lies
// outside the game folder, or when a folder holds two or more entries that match a part of the
// path ignoring case and none matches exactly (the editor can't tell which is meant, so it uses
// none). A part that matches nothing is kept as written: it names something still to be made.
IoStatus resolvePath(const std::string& pathText, std::filesystem::path& native);

// How a path text is named in messages: as the real path it would be, before letter case is
// looked up, which is what the user sees in a file manager.
std::string shownPath(const std::string& pathText);

// Working folder + dataSetDir ("\Data\", "\Scenarios\name\", "\save1\") + name, nothing added.
std::string dataFilePath(const std::string& dataSetDir, const std::string& name);

// Working folder + "\Images\" + name.
std::string picturePath(const std::string& name);

// Why Windows could not hold a name (in Windows-1252) as the name of a file or folder, in a
// sentence for a message box or a report; "" when it could. The one rule of what the game's
// platform takes, used by the name checks, the folder lists and "Check Scenario" on every
// platform: none of <>:"/\|?*, no control characters, no blank or dot at the end (Windows drops
// them, so the name would be another one), not a name Windows keeps for a device (see
// isReservedName), at most 255 characters as Windows counts them.
std::string windowsNameProblem(const std::string& name);

// Checks a name a user typed for a new file or folder. Returns "" when it may be used, otherwise
// a sentence saying why not, for a message box. Refused: an empty name, "." or "..", a name
// Windows could not hold (windowsNameProblem), a name beginning with a dot, and a name too long
// for a file system to hold beside the editor's temporary file of it.
std::string checkNewName(const std::string& name);

// Checks a file name a user typed that may lead through folders ("sub\x.vl1", "..\Data\x.vl1";
// "\" and "/" both separate folders). Returns "" when it may be used, otherwise a sentence saying
// why not: an empty name, no file name after the last folder, or a part that Windows could not
// hold or that is too long. Where it leads is for resolvePath to say.
std::string checkTypedFileName(const std::string& name);

// Whether Windows keeps a name for a device, so that no file or folder can have it: CON, PRN,
// AUX, NUL, COM0 to COM9, LPT0 to LPT9 (also with the superscript digits 1, 2 and 3), CONIN$ and
// CONOUT$, in any letter case, alone or before any extension ("nul.fed", "Com1.vl1", "aux.2000"),
// blanks before the extension ignored.
bool isReservedName(const std::string& name);

// The longest name the editor gives a file: a file system holds names of at most 255 bytes, and
// every file the editor writes is first written beside it under its name + ".tmp-" + six letters.
inline constexpr std::size_t longestName = 255 - 11;

// Why the file a path text names could be opened but never saved by the editor: its name on disk
// is longer than longestName (as the disk counts it: bytes, on Windows characters), so the
// temporary file can't be made beside it. A sentence for a message box that says how to mend it;
// "" when the name leaves room for it, and when the path can't be found.
std::string tooLongToSave(const std::string& pathText);

// What is at a path, told so that the user can act on it.
struct PathState {
  enum What { Missing, File, Folder, Unusable };
  What what = Missing;
  bool link = false;       // File, Folder: the entry itself is a link (inside the game folder)
  std::uint64_t size = 0;  // File: its size in bytes
  // Unusable: why the editor can't use what is there, in words that end without a full stop ("it
  // is not a plain file (it is a pipe, a device or a socket)", "it is a link that leads outside
  // the game folder", "it can't be looked at: permission was denied"), or the lookup's own
  // sentence; Folder: "it is a folder, not a file".
  std::string reason;
};

// What is at the path a path text names now (links inside followed). Missing only when nothing is
// there: a pipe, a link that leads outside, a path too long or a folder that can't be looked into
// is Unusable, with its reason.
PathState pathState(const std::string& pathText);

// Each is false when the path can't be resolved.
// Anything is there: a file, a folder, or a link that leads out of the game folder (never
// followed, but its name is taken).
bool exists(const std::string& pathText);
bool isFile(const std::string& pathText);       // a regular file (or a link to one)
bool isPlainFile(const std::string& pathText);  // a regular file that is not a link
bool isFolder(const std::string& pathText);
bool isLink(const std::string& pathText);  // the entry itself is a link, wherever it leads

// One entry of a folder, as listEntries finds it.
struct FolderEntry {
  // The name as the game names it (Windows-1252): a UTF-8 name in Windows-1252; a name on disk
  // that is not UTF-8 as its bytes taken as Windows-1252, where each is a character of it and no
  // UTF-8 name of the folder reads the same. Such a name is the one to use, and is shown through
  // shownName (common/shown_name.h). A name that can't be named so is marked: each byte that is
  // not UTF-8 as its Windows-1252 character in angle brackets ("Caf<e-acute>.fed"), or as its
  // value ("<81>", "<AD>", "<09>") where that character is none or can't be seen, each character
  // Windows-1252 has not as "<U+0301>" (and one shownName marks as it marks it), and a
  // backslash, which the game takes for a folder separator, as "<5C>". A marked name holds "<",
  // which no name Windows holds does, so it is never taken for another; it is shown as it is.
  std::string name;
  // Why the game can't name this entry (a marked name), in a sentence; "" for every other entry.
  // Looking up a marked name fails with this sentence, so it is never used as another file.
  std::string unnamed;
  // For a name written with its accents as separate marks (as some systems write names): the
  // Windows-1252 name it has with each accent joined to its letter; "" for every other name.
  std::string accentsJoined;
  bool file = false;     // a regular file, or a link inside the game folder to one
  bool folder = false;   // a folder, or a link inside the game folder to one
  bool link = false;     // the entry is itself a link
  bool outside = false;  // a link that leads outside the game folder or nowhere: never used
};

// Every entry of a folder, "." and ".." left out, also those whose names Windows could not hold
// (see windowsNameProblem) and those the game can't name (FolderEntry::unnamed), so that a list
// can say why they can't be used; sorted by name without regard to case (ties by bytes). On
// failure the list is empty and the status says why (a folder that can't be read is named as
// such).
IoStatus listEntries(const std::string& folderText, std::vector<FolderEntry>& entries);

// Names that Windows would take for one, as it compares names (each character by its capital:
// in Windows-1252 that is lowerText's folding), across the whole list: each group of two or more,
// in the list's order.
std::vector<std::vector<std::string>> caseTwins(const std::vector<std::string>& names);

// The folders, or the regular files, among listEntries' entries (links outside never), as bare
// names in the same order.
IoStatus listFolders(const std::string& folderText, std::vector<std::string>& names);
IoStatus listFiles(const std::string& folderText, std::vector<std::string>& names);

IoStatus makeFolder(const std::string& pathText);  // fails when anything exists there
IoStatus removeFile(const std::string& pathText);
IoStatus removeEmptyFolder(const std::string& pathText);  // fails when the folder is not empty

// What a file was when the editor read it: which file it was, its size and modification time.
// A file replaced by another program (or another copy of the editor) has a different stamp.
struct FileStamp {
  bool present = false;  // false: there was no file
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t modifiedSeconds = 0, modifiedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file a path text names now (links followed); not present when there is none.
FileStamp stampOf(const std::string& pathText);

}  // namespace common
