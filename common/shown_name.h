#pragma once
// How a name is shown to a person: the one rule every list, report and message follows, so that
// two names on disk never read alike on screen.
//
// A name is shown as the game names it (Windows-1252), but a character that draws nothing or
// looks like another is marked, as "<U+", its code point in (at least) four capital hexadecimal
// digits and ">": the control characters (tab, line feed, carriage return and the others below a
// blank, and U+007F to U+009F, which the code page's five bytes without a character stand for),
// the no-break space and the soft hyphen: "a<U+00AD>b.fed", "My<U+00A0>War", "tab<U+0009>x.fed".
// No name Windows holds has "<" in it, so a marked text is never another name's. Marking only
// changes how a name reads: the name itself (what a list gives back when it is chosen) is kept.

#include <string>
#include <string_view>

namespace common {

// Whether a character of a name is shown marked (see above).
bool shownMarked(char32_t c);

// A character as a mark: "<U+00AD>", "<U+0301>".
std::string markedCharacter(char32_t c);

// A value in capital hexadecimal digits, `digits` of them at the least: "5C", "00AD".
std::string hexDigits(char32_t value, int digits);

// A name as the game names it (Windows-1252), as it is shown: each character shownMarked holds
// marked, every other character as it is. A name with nothing to mark is shown as it is.
std::string shownName(std::string_view name);

// A name on disk the game can't name, marked so that it can't be taken for any other and reads as
// no other: each byte that is not UTF-8 as its Windows-1252 character in angle brackets
// ("Caf<e-acute>.fed"), or as its value ("<81>", "<AD>") where that character is none or is one
// shownMarked holds; each character Windows-1252 has not, and each shownMarked holds, as
// markedCharacter gives it ("<U+0301>"). Every other character is its Windows-1252 byte.
std::string markedDiskName(std::string_view diskName);

}  // namespace common
