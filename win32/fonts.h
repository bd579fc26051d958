#pragma once
// The editor's own font, Liberation Sans in its regular and bold faces, carried in the program's
// resources, so that every window, control and dialog draws and measures the same text on every
// machine, whatever fonts the machine has.

#include <windows.h>

namespace win {

// The family every text of the editor is drawn in.
inline constexpr wchar_t editorFontFamily[] = L"Liberation Sans";

// Makes the two faces in the program's resources known to this process (to no other program),
// once; later calls do nothing. The number of faces made known: 2, or fewer when the program
// carries them not (the system's own font of that family, or the nearest, is drawn then).
int registerEditorFont();

}  // namespace win
