// Kept apart from the files that see the Windows headers, whose names would clash with the
// windows' own.
#include "win32/editor_windows.h"

#include "app/editor.h"

namespace win {

std::vector<ui::Form*> windowsOf(Editor& editor) { return editor.forms(); }

}  // namespace win
