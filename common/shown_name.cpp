/*
 * Turns names into the text shown to a person. shownName reads a Windows-1252 name byte by byte
 * and replaces each character that shownMarked picks with a "<U+...>" mark. markedDiskName first
 * checks whether the disk name is UTF-8. If it is not, it marks bytes; if it is, it maps each code
 * point back to a Windows-1252 byte where one exists exactly.
 */
#include "common/shown_name.h"

#include <optional>

#include "common/code_page.h"

namespace common {

bool shownMarked(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD; }

std::string hexDigits(char32_t value, int digits) {
  static const char hex[] = "0123456789ABCDEF";
  std::string text;
  // Digits are added on the left until the value runs out and the minimum is met: 0xAD with 4
  // gives "00AD", and 0x1F600 gives "1F600".
  while (value > 0 || static_cast<int>(text.size()) < digits) {
    text.insert(text.begin(), hex[value & 0xF]);
    value >>= 4;
  }
  return text;
}

std::string markedCharacter(char32_t c) { return "<U+" + hexDigits(c, 4) + ">"; }

std::string shownName(std::string_view name) {
  std::string shown;
  shown.reserve(name.size());
  for (const char byte : name) {
    const char32_t c = cp1252CodePoint(byte);
    if (shownMarked(c))
      shown += markedCharacter(c);
    else
      shown += byte;
  }
  return shown;
}

std::string markedDiskName(std::string_view diskName) {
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
    // A code point with no exact Windows-1252 byte, such as U+0301, is marked instead of written.
    marked += byte && !shownMarked(c) ? *byte : markedCharacter(c);
  }
  return marked;
}

}  // namespace common
