#pragma once
// Names on disk as the game names them: the file system's names (UTF-8, or bytes in another
// encoding) turned into the game's Windows-1252 names, for the folder lists and the lookup of
// names (paths.h). A name the game can't name is marked (markedDiskName) and told why.

#include <string>
#include <vector>

#include "common/native_files.h"

namespace common {

// One entry of a folder with its name as the game names it.
struct NamedEntry {
  const native::Entry* entry = nullptr;
  std::string name;           // as FolderEntry::name
  std::string unnamed;        // as FolderEntry::unnamed
  std::string accentsJoined;  // as FolderEntry::accentsJoined
};

// Names the entries of one folder as the game does. The whole folder is needed: a name that is
// not UTF-8 is read as Windows-1252 only where no UTF-8 name reads the same.
std::vector<NamedEntry> nameEntries(const std::vector<native::Entry>& entries);

// A name on disk spelt as the game names it, with "?" for what the code page has not: the working
// folder's path text, and a name in a message (there shown through shownName).
std::string gameSpelling(const std::string& diskName);

}  // namespace common
