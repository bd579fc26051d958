// The rules of what Windows can hold as the name of a file or folder, which the game's platform
// takes, and the names the editor gives and checks by them.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/code_page.h"
#include "common/located_path.h"
#include "common/paths.h"
#include "common/shown_name.h"
#include "common/text.h"

namespace common {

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

// How many characters Windows counts in a UTF-8 text: UTF-16 units, two for a character beyond
// the first 65,536.
std::size_t utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (const char32_t c : codePoints(utf8)) units += c > 0xFFFF ? 2 : 1;
  return units;
}

// How many characters Windows counts in a name (Windows-1252).
std::size_t windowsLength(const std::string& name) { return utf16Length(cp1252ToUtf8(name)); }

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

std::string tooLongToSave(const std::string& pathText) {
  LocatedPath path;
  if (!locate(pathText, path) || path.parts.empty()) return "";
  const std::string& diskName = path.parts.back();
  std::size_t length = diskName.size();
#ifdef _WIN32
  if (isUtf8(diskName)) length = utf16Length(diskName);  // as Windows counts it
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
