#pragma once
// What the editor's two dialogs, its message box and its text prompt, have in common: the template
// they are made from, their font and icon, their measures, and their place over the window that
// raised them.

#include <windows.h>

#include <string>
#include <vector>

#include "win32/text_layout.h"

namespace win {

// An in-memory dialog template: a caption and the dialog's controls, all at no size. The dialog
// lays its controls out itself when it opens, measured in the editor's font.
class DialogTemplate {
 public:
  // Control classes of a template, by their numbers.
  enum Type : WORD { button = 0x0080, edit = 0x0081, staticText = 0x0082 };

  DialogTemplate(const std::wstring& title, DWORD style);
  void item(Type type, WORD id, DWORD style, const std::wstring& caption);
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void word(WORD w) { words_.push_back(w); }
  void dword(DWORD d);
  void text(const std::wstring& s);
  void align();
  std::vector<WORD> words_;
  std::size_t countAt_ = 0;
};

// A dialog opening (WM_INITDIALOG): keeps what it shows (dialogData gives it back), puts the
// editor's font on it and every control of it and the editor's icon on its title bar, and gives
// its text control its text.
void openDialog(HWND dialog, LPARAM data, int textId, const std::wstring& text);
template <typename Data>
Data* dialogData(HWND dialog) {
  return reinterpret_cast<Data*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

// The measures of a dialog, in the screen's pixels.
struct DialogMeasures {
  int margin;        // round the dialog's inside
  int gap;           // between its parts
  int lineHeight;    // of a line of its text
  int buttonHeight;  // of its buttons
  int buttonWidth;   // of a button whose caption is short
};
DialogMeasures dialogMeasures();

// A dialog's text laid out in the editor's font: on its own lines (width 0) or wrapped at a width.
TextLines dialogText(const std::wstring& text, int width);

// Draws a dialog's text control (an owner-drawn static text control, whose own text screen
// readers read) with the text as laid out.
void drawDialogText(const DRAWITEMSTRUCT& item, const TextLines& text);

// What the title bar needs to show the whole title, its icon and its buttons.
int titleBarWidth(const std::wstring& title);

// The screen's work area.
RECT screenArea();

// The outer size of a dialog whose inside is this size.
SIZE outerSize(HWND dialog, int insideWidth, int insideHeight);

// Gives the dialog its inside size and puts it over the middle of its owner (of the screen, for
// none), moved onto the screen where it would leave it.
void placeDialog(HWND dialog, HWND owner, int insideWidth, int insideHeight);

}  // namespace win
