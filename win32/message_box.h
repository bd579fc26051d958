#pragma once
// The editor's own message box: a dialog in the editor's font and with its icon, as wide as its
// text and its whole title need and never wider than the screen, over the window that raised it.
// Its text is a text control, which screen readers read; Ctrl+C copies it.

#include <windows.h>

#include <string>

#include "ui/desktop.h"

namespace win {

// A modal message box over owner (nullptr: over the screen), the owner waiting under it while it
// is up. Return clicks the default button (Yes, or OK), the focused one once the keys moved on. A
// Yes/No box has no way out but its two buttons: Escape and its close box do nothing. A box with
// Cancel takes them as Cancel, one with OK alone as OK.
ui::Answer messageBox(HWND owner, const std::wstring& text, ui::Buttons buttons, ui::Icon icon,
                      const std::wstring& title);

}  // namespace win
