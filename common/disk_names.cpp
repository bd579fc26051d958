#include "common/disk_names.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include "common/accented_letters.h"
#include "common/code_page.h"
#include "common/shown_name.h"

namespace common {

namespace {

// A disk name as the game names it when it can: a UTF-8 name in Windows-1252, a name that is not
// UTF-8 as its bytes taken as Windows-1252. Nothing when a character or byte has no place in
// Windows-1252.
std::optional<std::string> plainGameName(const std::string& diskName) {
  if (isUtf8(diskName)) return exactCp1252(diskName);
  for (const char c : diskName)
    if (!definedInCp1252(c)) return std::nullopt;
  return diskName;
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

}  // namespace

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
      one.name = markedDiskName(entry.name);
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

std::string gameSpelling(const std::string& diskName) {
  return isUtf8(diskName) ? utf8ToCp1252(diskName) : diskName;
}

}  // namespace common
