#!/usr/bin/env python3
"""Writes common/accented_letters.h: every Windows-1252 letter that Unicode writes as a letter
followed by one accent mark (its canonical decomposition), so that a name written with separate
accent marks can be read as the name it would be with each accent joined to its letter.

Run from the repository root: python3 scripts/accented_letters.py > common/accented_letters.h
"""
import unicodedata

rows = []
for byte in range(0x80, 0x100):
    try:
        character = bytes([byte]).decode("cp1252")
    except UnicodeDecodeError:
        continue
    parts = unicodedata.normalize("NFD", character)
    if len(parts) == 2 and parts[0].isascii():
        rows.append((ord(parts[0]), ord(parts[1]), byte))

print("#pragma once")
print("// Written by scripts/accented_letters.py from Unicode's canonical decompositions: each")
print("// Windows-1252 letter that is a letter followed by one accent mark, as the letter, the mark")
print("// and its own Windows-1252 byte.")
print("")
print("namespace common {")
print("")
print("struct AccentedLetter {")
print("  char32_t letter, mark;")
print("  char byte;")
print("};")
print("")
print("inline constexpr AccentedLetter accentedLetters[] = {")
for letter, mark, byte in rows:
    print(f"    {{0x{letter:02X}, 0x{mark:04X}, '\\x{byte:02X}'}},")
print("};")
print("")
print("}  // namespace common")
