#pragma once
// What both front ends show of a long text, and tell the person when typed text can't go into a
// window as it is: it holds characters the game's files can't hold, or it is longer than a box
// holds. The messages are UTF-8, not the windows' code page: they name characters the code page
// has not.

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

// What a window shows of a text it does not edit (a caption, an item, a cell, a message), in the
// windows' code page: the text itself, or, for a text longer than a screen can show, its first
// few thousand characters, "..." and its last line's worth, so that a long value quoted in a
// message leaves the message's end in view. Only what is drawn is cut; the text stays whole where
// it is kept.
inline constexpr std::size_t shownLength = 3000;
std::string shownText(const std::string& bytes);

// The longest text a box, or a prompt's answer field, holds while it can be typed in: a longer
// one takes seconds to draw.
inline constexpr int editableLength = 100000;

// A text of `length` characters fits a box: it is shown whole and can be typed in. A longer one is
// shown cut (shownText) and takes no typing, and typing one is refused (refusal).
bool fitsBox(std::size_t length);

// "The game's files can't hold the character ..." for the characters of a typed text that have
// no byte in the game's code page (each once, as common::charactersWithoutByte finds them).
std::string unfitMessage(const std::u32string& characters);

// "The text is ... characters long; a box holds at most ... characters." for a typed text of
// `length` characters.
std::string tooLongMessage(std::size_t length);

// Why a typed text (UTF-16, as both desktops hand it over) can't go into a box as it is:
// tooLongMessage for one longer than a box holds, unfitMessage for one with characters the game's
// files can't hold; "" when it may be taken.
std::string refusal(std::u16string_view typed);

// Where the cursor goes back to when typing is refused and the box gets its text before again:
// the typing that was refused is taken away before it.
std::size_t cursorBefore(std::size_t cursor, std::size_t typedLength, std::size_t beforeLength);

// What a prompt adds to its text when its present answer is too long to be put in its field: the
// field left empty keeps it.
std::string presentAnswerNote(std::size_t length);

}  // namespace ui
