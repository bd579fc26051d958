// Path texts: the game folder, splitting a path text into its names, and finding those names on
// disk as the game's platform finds them (see paths.h), which every file and folder operation
// goes through.

#include "common/paths.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "common/code_page.h"
#include "common/disk_names.h"
#include "common/located_path.h"
#include "common/native_files.h"
#include "common/shown_name.h"
#include "common/text.h"

namespace common {

namespace fs = std::filesystem;

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// A path text split into the names below the game folder, "." and ".." followed by name.
struct SplitPath {
  std::vector<std::string> parts;  // the names below the game folder, in order
  bool outside = false;            // the text leads above or away from the game folder
};

SplitPath split(const std::string& pathText) {
  SplitPath result;
  const std::string root = workingFolder();
  std::string_view rest;
  if (!root.empty() && pathText.compare(0, root.size(), root) == 0 &&
      (pathText.size() == root.size() || isSeparator(pathText[root.size()]) ||
       isSeparator(root.back()))) {
    rest = std::string_view(pathText).substr(root.size());
  } else if (!root.empty() && !pathText.empty() && pathText.front() != '/' &&
             pathText.front() != '\\') {
    rest = pathText;  // relative: below the game folder
  } else {
    result.outside = true;
    return result;
  }
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = start;
    while (end < rest.size() && !isSeparator(rest[end])) ++end;
    const std::string_view part = rest.substr(start, end - start);
    if (part == "..") {
      if (result.parts.empty()) {
        result.outside = true;
        return result;
      }
      result.parts.pop_back();
    } else if (!part.empty() && part != ".") {
      result.parts.emplace_back(part);
    }
    start = end + 1;
  }
  return result;
}

std::string shownOf(const native::Parts& parts) {
  std::string shown = workingFolder();
  for (const std::string& part : parts)
    (shown += native::separator()) += shownName(gameSpelling(part));
  return shown;
}

fs::path fromDiskName(const std::string& name) {
  return fs::path(std::u8string(name.begin(), name.end()));
}

// What a folder holds under a name that has no entry of exactly its spelling on disk: the one
// entry the game names so, or else the entries whose game names equal it ignoring letter case
// (the game's platform finds names so). `unnamed` gets the sentence of a marked name.
struct Lookup {
  std::vector<std::string> found;  // disk names
  std::string unnamed;
  std::error_code error;  // the folder is there but could not be listed
};

Lookup lookUp(const native::Parts& folder, const std::string& name) {
  Lookup lookup;
  std::vector<native::Entry> entries;
  if (const std::error_code error = native::list(folder, entries)) {
    // A folder whose path is too long to be listed is no failure of the lookup: the path is kept
    // as written, and what is done with it tells why it can't be used.
    if (error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory &&
        error != std::errc::filename_too_long)
      lookup.error = error;
    return lookup;
  }
  const std::vector<NamedEntry> named = nameEntries(entries);
  for (const NamedEntry& entry : named) {
    if (entry.name != name) continue;
    if (!entry.unnamed.empty()) {
      lookup.unnamed = entry.unnamed;
    } else {
      lookup.found.push_back(entry.entry->name);
    }
    return lookup;
  }
  const std::string wanted = lowerText(name);
  for (const NamedEntry& entry : named)
    if (entry.unnamed.empty() && lowerText(entry.name) == wanted)
      lookup.found.push_back(entry.entry->name);
  std::sort(lookup.found.begin(), lookup.found.end());
  return lookup;
}

bool present(const native::Parts& parts) {
  return native::inspect(parts).kind != native::Kind::Missing;
}

}  // namespace

std::string outsideMessage(const std::string& shown) {
  return "\"" + shown + "\" lies outside the game folder, so the editor does not use it.";
}

IoStatus outsideFailure(const std::string& shown) {
  return IoStatus::failure(outsideMessage(shown));
}

// "The folder "X" could not be <verb>: <reason>." for a failed folder operation.
IoStatus folderFailure(const std::string& shown, const std::string& verb,
                       const std::error_code& error) {
  if (error == native::Refused::outside) return outsideFailure(shown);
  return IoStatus::failure("The folder \"" + shown + "\" could not be " + verb + ": " +
                           failureReason(error) + ".");
}

std::string workingFolder() { return gameSpelling(native::currentFolder()); }

std::string workingFolderProblem() {
  if (!native::currentFolder().empty()) return "";
  std::error_code error;
  (void)fs::current_path(error);
  if (error == std::errc::filename_too_long || error == std::errc::result_out_of_range)
    return "its path is too long for the system";
  if (!error) return "its path is too long for the system";  // read only with a larger buffer
  return failureReason(error);
}

IoStatus locate(const std::string& pathText, LocatedPath& path) {
  path = {};
  const SplitPath named = split(pathText);
  if (named.outside) return outsideFailure(shownPath(pathText));
  // Every name by its UTF-8 spelling first: only a miss looks through the folders for a name
  // spelt as Windows-1252 bytes, or in another case.
  native::Parts spelled;
  for (const std::string& part : named.parts) spelled.push_back(cp1252ToUtf8(part));
  if (present(spelled)) {
    path.parts = std::move(spelled);
    path.shown = shownOf(path.parts);
    return IoStatus::success();
  }

  native::Parts& found = path.parts;
  for (std::size_t k = 0; k < named.parts.size(); ++k) {
    const std::string& part = named.parts[k];
    found.push_back(spelled[k]);
    if (present(found)) continue;
    found.pop_back();
    if (!isUtf8(part)) {  // folders unpacked as Windows-1252 keep the bytes as they are
      found.push_back(part);
      if (present(found)) continue;
      found.pop_back();
    }
    const Lookup lookup = lookUp(found, part);
    if (!lookup.unnamed.empty()) {
      path = {};
      return IoStatus::failure(lookup.unnamed);
    }
    if (lookup.error) {
      const std::string folder = shownOf(found);
      path = {};
      return folderFailure(folder, "read", lookup.error);
    }
    const std::vector<std::string>& matches = lookup.found;
    if (matches.size() > 1) {
      std::string listed;
      for (std::size_t m = 0; m < matches.size(); ++m)
        listed += (m == 0                    ? "\""
                   : m + 1 == matches.size() ? " and \""
                                             : ", \"") +
                  shownName(gameSpelling(matches[m])) + "\"";
      const std::string folder = shownOf(found);
      path = {};
      return IoStatus::failure("The folder \"" + folder + "\" holds " + listed +
                               ", which differ only in letter case. The game can't tell them "
                               "apart, so the editor uses none of them: rename all but one.");
    }
    if (matches.empty()) {  // nothing of that name: the rest is kept as written, in UTF-8
      for (; k < named.parts.size(); ++k) found.push_back(spelled[k]);
      break;
    }
    found.push_back(matches.front());
  }
  path.shown = shownOf(found);
  return IoStatus::success();
}

IoStatus resolvePath(const std::string& pathText, fs::path& native) {
  native.clear();
  LocatedPath path;
  if (IoStatus status = locate(pathText, path); !status) return status;
  native = fromDiskName(native::currentFolder());
  for (const std::string& part : path.parts) native /= fromDiskName(part);
  return IoStatus::success();
}

std::string shownPath(const std::string& pathText) {
  const SplitPath path = split(pathText);
  if (path.outside) {
    // As the system would show it: its own separator between the names, whichever was typed.
    std::string shown = pathText;
    std::replace_if(shown.begin(), shown.end(), isSeparator, native::separator());
    return shownName(shown);
  }
  std::string shown = workingFolder();
  for (const std::string& part : path.parts) (shown += native::separator()) += shownName(part);
  return shown;
}

std::string dataFilePath(const std::string& dataSetDir, const std::string& name) {
  return workingFolder() + dataSetDir + name;
}

std::string picturePath(const std::string& name) { return workingFolder() + "\\Images\\" + name; }

}  // namespace common
