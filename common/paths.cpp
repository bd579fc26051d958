#include "common/paths.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <system_error>

#include "common/accented_letters.h"
#include "common/code_page.h"
#include "common/located_path.h"
#include "common/native_files.h"
#include "common/shown_name.h"
#include "common/text.h"

namespace common {

namespace fs = std::filesystem;

namespace native {

namespace {

class RefusedCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "editor"; }
  std::string message(int value) const override {
    switch (static_cast<Refused>(value)) {
      case Refused::outside:
        return "it lies outside the game folder";
      case Refused::notPlainFile:
        return "it is not a plain file (it is a pipe, a device or a socket)";
      case Refused::isFolder:
        return "a folder of that name is in the way";
      case Refused::readOnly:
        return "the file is read-only";
      case Refused::alreadyThere:
        return "a file of that name is already there, so nothing was overwritten";
      case Refused::appearedMeanwhile:
        return "a file of that name appeared meanwhile, so nothing was overwritten";
      case Refused::linkLoop:
        return "it is a link that leads round in a circle";
      case Refused::heldOpen:
        return "another program has the file open";
      case Refused::nameNotHeld:
        return "its name is one Windows can't hold";
    }
    return "it could not be used";
  }
};

}  // namespace

const std::error_category& refusedCategory() {
  static const RefusedCategory category;
  return category;
}

std::error_code make_error_code(Refused refused) {
  return {static_cast<int>(refused), refusedCategory()};
}

}  // namespace native

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The five bytes Windows-1252 has no character for.
bool undefinedInCp1252(unsigned char byte) {
  return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// The code points of a UTF-8 text (which must be UTF-8).
std::u32string codePoints(std::string_view utf8) {
  std::u32string points;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    points.push_back(c);
    i += static_cast<std::size_t>(length);
  }
  return points;
}

// A disk name as the game names it when it can: a UTF-8 name in Windows-1252, a name that is not
// UTF-8 as its bytes taken as Windows-1252. Nothing when a character or byte has no place in
// Windows-1252.
std::optional<std::string> plainGameName(const std::string& diskName) {
  if (isUtf8(diskName)) return exactCp1252(diskName);
  for (const char c : diskName)
    if (undefinedInCp1252(static_cast<unsigned char>(c))) return std::nullopt;
  return diskName;
}

// A disk name marked so that it can't be taken for any other (see FolderEntry::name), and reads
// as no other when it is shown: what shownName marks is marked here too.
std::string markedName(const std::string& diskName) {
  std::string marked;
  if (!isUtf8(diskName)) {
    for (const char c : diskName) {
      const auto byte = static_cast<unsigned char>(c);
      if (shownMarked(cp1252CodePoint(c))) {
        marked += "<" + hexDigits(byte, 2) + ">";  // a byte whose character can't be seen
      } else if (byte < 0x80) {
        marked += c;
      } else {
        ((marked += '<') += c) += '>';
      }
    }
    return marked;
  }
  for (const char32_t c : codePoints(diskName)) {
    std::string utf8;
    appendUtf8(utf8, c);
    const std::optional<std::string> byte = exactCp1252(utf8);
    marked += byte && !shownMarked(c) ? *byte : markedCharacter(c);
  }
  return marked;
}

// The Windows-1252 name a UTF-8 disk name would have with its accents joined to their letters;
// nothing when it has no separate accent, or still holds a character Windows-1252 has not.
std::optional<std::string> joinedAccents(const std::string& diskName) {
  if (!isUtf8(diskName)) return std::nullopt;
  const std::u32string points = codePoints(diskName);
  std::string joined;
  bool any = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i + 1 < points.size()) {
      const auto found = std::find_if(std::begin(accentedLetters), std::end(accentedLetters),
                                      [&](const AccentedLetter& a) {
                                        return a.letter == points[i] && a.mark == points[i + 1];
                                      });
      if (found != std::end(accentedLetters)) {
        joined += found->byte;
        any = true;
        ++i;
        continue;
      }
    }
    std::string utf8;
    appendUtf8(utf8, points[i]);
    const std::optional<std::string> byte = exactCp1252(utf8);
    if (!byte) return std::nullopt;
    joined += *byte;
  }
  if (!any) return std::nullopt;
  return joined;
}

// One entry of a folder with its name as the game names it.
struct NamedEntry {
  const native::Entry* entry = nullptr;
  std::string name;           // as FolderEntry::name
  std::string unnamed;        // as FolderEntry::unnamed
  std::string accentsJoined;  // as FolderEntry::accentsJoined
};

// Names the entries of one folder as the game does. The whole folder is needed: a name that is
// not UTF-8 is read as Windows-1252 only where no UTF-8 name reads the same.
std::vector<NamedEntry> nameEntries(const std::vector<native::Entry>& entries) {
  std::vector<NamedEntry> named;
  named.reserve(entries.size());
  std::vector<std::string> utf8Names;
  for (const native::Entry& entry : entries) {
    if (!isUtf8(entry.name)) continue;
    if (std::optional<std::string> name = exactCp1252(entry.name)) utf8Names.push_back(*name);
  }
  std::sort(utf8Names.begin(), utf8Names.end());
  for (const native::Entry& entry : entries) {
    NamedEntry one{&entry, {}, {}, {}};
    const std::optional<std::string> plain = plainGameName(entry.name);
    const bool utf8 = isUtf8(entry.name);
    const bool readsAsAnother =
        plain && !utf8 && std::binary_search(utf8Names.begin(), utf8Names.end(), *plain);
    if (plain && !readsAsAnother && plain->find('\\') != std::string::npos) {
      // The game splits its paths at a backslash, so such a name would lead elsewhere.
      for (const char c : *plain)
        one.name += c == '\\' ? std::string("<5C>") : shownName(std::string_view(&c, 1));
      one.unnamed = "The name \"" + one.name +
                    "\" holds a backslash, which the game takes for a folder separator, so the "
                    "game can't name it: rename it.";
    } else if (plain && !readsAsAnother) {
      one.name = *plain;
    } else {
      one.name = markedName(entry.name);
      const std::string quoted = "\"" + one.name + "\"";
      if (readsAsAnother) {
        one.unnamed = "The name " + quoted +
                      " is not written in UTF-8; read as Windows-1252 it is \"" +
                      shownName(*plain) +
                      "\", the name of another file or folder in the same folder. The editor "
                      "can't tell the two apart by name, so it does not use this one: rename it.";
      } else if (!utf8) {
        one.unnamed = "The name " + quoted +
                      " is not written in UTF-8 and holds a byte that is no character of "
                      "Windows-1252, so the game can't name it: rename it.";
      } else {
        one.unnamed = "The name " + quoted +
                      " holds a character that the game's code page (Windows-1252) has not, so "
                      "the game can't name it: rename it.";
        if (const std::optional<std::string> joined = joinedAccents(entry.name)) {
          one.unnamed +=
              " Its accents are written as separate marks, as some systems write "
              "names; with each accent joined to its letter it would be \"" +
              shownName(*joined) + "\".";
          one.accentsJoined = *joined;
        }
      }
    }
    named.push_back(std::move(one));
  }
  return named;
}

// A name on disk spelt as the game names it, with "?" for what the code page has not: the working
// folder's path text, and a name in a message (there shown through shownName).
std::string gameSpelling(const std::string& diskName) {
  return isUtf8(diskName) ? utf8ToCp1252(diskName) : diskName;
}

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

}  // namespace

std::string outsideMessage(const std::string& shown) {
  return "\"" + shown + "\" lies outside the game folder, so the editor does not use it.";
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

namespace {

// Why a name can't hold its characters: control characters, or one of `forbidden`. "" when none.
std::string characterProblem(const std::string& name, const std::string& forbidden) {
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127)
      return "A name cannot contain control characters such as tabs or line breaks.";
  }
  const std::size_t bad = name.find_first_of(forbidden);
  if (bad == std::string::npos) return "";
  std::string listed;
  for (const char c : forbidden) listed += std::string(listed.empty() ? "" : " ") + c;
  return std::string("A name cannot contain the character ") + name[bad] + " (none of " + listed +
         " may be used).";
}

const std::string separators = "/\\";
const std::string forbiddenInNames = "<>:\"|?*";

// How many characters Windows counts in a name: UTF-16 units, two for a character beyond the
// first 65,536.
std::size_t windowsLength(const std::string& name) {
  std::size_t units = 0;
  for (const char32_t c : codePoints(cp1252ToUtf8(name))) units += c > 0xFFFF ? 2 : 1;
  return units;
}

// Why a name can't be given to a file or folder by the editor: Windows could not hold it, or it
// is too long to be written beside its temporary file. "" when neither.
std::string nameProblem(const std::string& name) {
  if (std::string problem = windowsNameProblem(name); !problem.empty()) return problem;
  if (cp1252ToUtf8(name).size() > longestName)
    return "A name can be at most " + std::to_string(longestName) +
           " characters long (an accented letter or a sign counts as two or three).";
  return "";
}

}  // namespace

bool isReservedName(const std::string& name) {
  std::string stem = lowerText(name.substr(0, name.find('.')));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  if (stem == "con" || stem == "prn" || stem == "aux" || stem == "nul" || stem == "conin$" ||
      stem == "conout$")
    return true;
  if (stem.size() != 4 || (stem.compare(0, 3, "com") != 0 && stem.compare(0, 3, "lpt") != 0))
    return false;
  // COM0 to COM9 and LPT0 to LPT9, and the superscript digits Windows counts as digits too.
  const char digit = stem[3];
  return (digit >= '0' && digit <= '9') || digit == '\xB9' || digit == '\xB2' || digit == '\xB3';
}

std::string windowsNameProblem(const std::string& name) {
  if (std::string problem = characterProblem(name, separators + forbiddenInNames); !problem.empty())
    return problem;
  if (!name.empty() && (name.back() == ' ' || name.back() == '.'))
    return "A name cannot end with a blank or a dot.";
  if (isReservedName(name))
    return "\"" + shownName(name) +
           "\" is a name Windows keeps for a device, so no file or folder can be given it. "
           "Please choose another name.";
  if (windowsLength(name) > 255) return "A name can be at most 255 characters long on Windows.";
  return "";
}

std::string checkNewName(const std::string& name) {
  if (name.find_first_not_of(" \t") == std::string::npos) return "Please enter a name.";
  if (name == "." || name == "..") return "A name cannot be \".\" or \"..\".";
  if (std::string problem = characterProblem(name, separators + forbiddenInNames); !problem.empty())
    return problem;
  if (name.back() == ' ' || name.back() == '.') return "A name cannot end with a blank or a dot.";
  if (name.front() == '.') return "A name cannot begin with a dot.";
  return nameProblem(name);
}

std::string checkTypedFileName(const std::string& name) {
  if (name.find_first_not_of(" \t") == std::string::npos) return "Please enter a name.";
  if (std::string problem = characterProblem(name, forbiddenInNames); !problem.empty())
    return problem;
  const std::size_t folderEnd = name.find_last_of(separators);
  const std::string last = folderEnd == std::string::npos ? name : name.substr(folderEnd + 1);
  if (last.empty() || last == "." || last == "..")
    return "A file name must follow the last folder of the name.";
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find_first_of(separators, start);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(start, end - start);
    if (!part.empty() && part != "." && part != "..") {
      if (std::string problem = nameProblem(part); !problem.empty()) return problem;
    }
    start = end + 1;
  }
  return "";
}

std::vector<std::vector<std::string>> caseTwins(const std::vector<std::string>& names) {
  std::vector<std::pair<std::string, std::size_t>> keyed;
  keyed.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) keyed.emplace_back(lowerText(names[i]), i);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<std::pair<std::size_t, std::vector<std::string>>> groups;  // first index, names
  for (std::size_t i = 0; i < keyed.size();) {
    std::size_t end = i + 1;
    while (end < keyed.size() && keyed[end].first == keyed[i].first) ++end;
    if (end - i > 1) {
      std::vector<std::size_t> members;
      for (std::size_t k = i; k < end; ++k) members.push_back(keyed[k].second);
      std::sort(members.begin(), members.end());
      std::vector<std::string> group;
      for (const std::size_t m : members) group.push_back(names[m]);
      groups.emplace_back(members.front(), std::move(group));
    }
    i = end;
  }
  std::sort(groups.begin(), groups.end(),
            [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<std::vector<std::string>> twins;
  for (auto& group : groups) twins.push_back(std::move(group.second));
  return twins;
}

namespace {

native::Info infoOf(const std::string& pathText) {
  LocatedPath path;
  if (!locate(pathText, path)) return {};
  return native::inspect(path.parts);
}

}  // namespace

bool exists(const std::string& pathText) { return infoOf(pathText).kind != native::Kind::Missing; }

bool isFile(const std::string& pathText) { return infoOf(pathText).kind == native::Kind::File; }

bool isPlainFile(const std::string& pathText) {
  const native::Info info = infoOf(pathText);
  return info.kind == native::Kind::File && !info.link;
}

bool isFolder(const std::string& pathText) { return infoOf(pathText).kind == native::Kind::Folder; }

bool isLink(const std::string& pathText) { return infoOf(pathText).link; }

PathState pathState(const std::string& pathText) {
  PathState state;
  LocatedPath path;
  if (const IoStatus located = locate(pathText, path); !located) {
    state.what = PathState::Unusable;
    state.reason = located.error;
    if (!state.reason.empty() && state.reason.back() == '.') state.reason.pop_back();
    return state;
  }
  const native::Info info = native::inspect(path.parts);
  state.link = info.link;
  switch (info.kind) {
    case native::Kind::File:
      state.what = PathState::File;
      state.size = info.stamp.size;
      return state;
    case native::Kind::Folder:
      state.what = PathState::Folder;
      state.reason = "it is a folder, not a file";
      return state;
    case native::Kind::Other:
      state.what = PathState::Unusable;
      state.reason = native::make_error_code(native::Refused::notPlainFile).message();
      return state;
    case native::Kind::Outside:
      state.what = PathState::Unusable;
      state.reason = "it is a link that leads outside the game folder";
      return state;
    case native::Kind::Missing:
      break;
  }
  if (!info.error) return state;
  state.what = PathState::Unusable;
  if (info.error == std::errc::filename_too_long) {
    const bool longName = std::any_of(path.parts.begin(), path.parts.end(),
                                      [](const std::string& part) { return part.size() > 255; });
    state.reason = longName ? "its name is too long for the disk"
                            : "its path is too long for the system (" +
                                  std::to_string(path.shown.size()) + " characters)";
  } else if (info.error == native::Refused::nameNotHeld) {
    state.reason = info.error.message();
  } else if (info.error == std::errc::permission_denied) {
    state.reason = "it can't be looked at: permission was denied";
  } else {
    state.reason = "it can't be looked at: " + failureReason(info.error);
  }
  return state;
}

IoStatus listEntries(const std::string& folderText, std::vector<FolderEntry>& entries) {
  entries.clear();
  LocatedPath folder;
  if (IoStatus status = locate(folderText, folder); !status) return status;
  std::vector<native::Entry> found;
  if (const std::error_code error = native::list(folder.parts, found)) {
    if (error == std::errc::no_such_file_or_directory)
      return IoStatus::failure("The folder \"" + folder.shown + "\" could not be found.");
    if (error == std::errc::not_a_directory)
      return IoStatus::failure("\"" + folder.shown + "\" is not a folder.");
    return folderFailure(folder.shown, "read", error);
  }
  for (NamedEntry& named : nameEntries(found)) {
    FolderEntry listed;
    listed.name = std::move(named.name);
    listed.unnamed = std::move(named.unnamed);
    listed.accentsJoined = std::move(named.accentsJoined);
    const native::Info& info = named.entry->info;
    listed.file = info.kind == native::Kind::File;
    listed.folder = info.kind == native::Kind::Folder;
    listed.link = info.link;
    listed.outside = info.kind == native::Kind::Outside;
    entries.push_back(std::move(listed));
  }
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& x, const FolderEntry& y) {
    return lessIgnoringCase(x.name, y.name);
  });
  return IoStatus::success();
}

namespace {

template <typename Wanted>
IoStatus listNames(const std::string& folderText, std::vector<std::string>& names, Wanted wanted) {
  names.clear();
  std::vector<FolderEntry> entries;
  if (IoStatus status = listEntries(folderText, entries); !status) return status;
  for (FolderEntry& entry : entries)
    if (wanted(entry)) names.push_back(std::move(entry.name));
  return IoStatus::success();
}

}  // namespace

IoStatus listFolders(const std::string& folderText, std::vector<std::string>& names) {
  return listNames(folderText, names, [](const FolderEntry& entry) { return entry.folder; });
}

IoStatus listFiles(const std::string& folderText, std::vector<std::string>& names) {
  return listNames(folderText, names, [](const FolderEntry& entry) { return entry.file; });
}

IoStatus makeFolder(const std::string& pathText) {
  LocatedPath folder;
  if (IoStatus status = locate(pathText, folder); !status) return status;
  if (const std::error_code error = native::makeFolder(folder.parts)) {
    // A link of that name that leads out of the game folder is named as such.
    if (native::inspect(folder.parts).kind == native::Kind::Outside)
      return outsideFailure(folder.shown);
    // A name Windows can't give a folder ("COM0") is the reason, whatever the system says.
    if (const std::string problem =
            folder.parts.empty() ? "" : windowsNameProblem(gameSpelling(folder.parts.back()));
        !problem.empty())
      return IoStatus::failure("The folder \"" + folder.shown + "\" could not be made. " + problem);
    return folderFailure(folder.shown, "made", error);
  }
  return IoStatus::success();
}

IoStatus removeFile(const std::string& pathText) {
  LocatedPath file;
  if (IoStatus status = locate(pathText, file); !status) return status;
  const std::error_code error = native::removeFile(file.parts);
  if (!error) return IoStatus::success();
  if (error == native::Refused::outside) return outsideFailure(file.shown);
  if (error == std::errc::no_such_file_or_directory)
    return IoStatus::failure("The file \"" + file.shown +
                             "\" could not be deleted: it does not exist.");
  if (error == native::Refused::isFolder)
    return IoStatus::failure("\"" + file.shown + "\" is a folder, not a file.");
  return IoStatus::failure("The file \"" + file.shown +
                           "\" could not be deleted: " + failureReason(error) + ".");
}

IoStatus removeEmptyFolder(const std::string& pathText) {
  LocatedPath folder;
  if (IoStatus status = locate(pathText, folder); !status) return status;
  const std::error_code error = native::removeEmptyFolder(folder.parts);
  if (!error) return IoStatus::success();
  if (error == std::errc::no_such_file_or_directory)
    return IoStatus::failure("The folder \"" + folder.shown +
                             "\" could not be deleted: it does not exist.");
  if (error == std::errc::not_a_directory)
    return IoStatus::failure("\"" + folder.shown + "\" is not a folder.");
  return folderFailure(folder.shown, "deleted", error);
}

FileStamp stampOf(const std::string& pathText) { return infoOf(pathText).stamp; }

std::string tooLongToSave(const std::string& pathText) {
  LocatedPath path;
  if (!locate(pathText, path) || path.parts.empty()) return "";
  const std::string& diskName = path.parts.back();
  std::size_t length = diskName.size();
#ifdef _WIN32
  // Windows counts a name in UTF-16 units, two for a character beyond the first 65,536.
  if (isUtf8(diskName)) {
    length = 0;
    for (const char32_t c : codePoints(diskName)) length += c > 0xFFFF ? 2 : 1;
  }
#endif
  if (length <= longestName) return "";
  return "Its name is too long to save under: the editor saves a file by writing it first under "
         "its name and " +
         std::to_string(255 - longestName) +
         " characters more, and a name can be at most 255 characters long. Rename the file to "
         "at most " +
         std::to_string(longestName) + " characters.";
}

}  // namespace common
