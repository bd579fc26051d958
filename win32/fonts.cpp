#include "win32/fonts.h"

namespace win {

namespace {

// Makes one face of the resources known; the number of faces it held.
int registerFace(const wchar_t* name) {
  HMODULE program = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(program, name, MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (!found) return 0;
  HGLOBAL loaded = LoadResource(program, found);
  void* bytes = loaded ? LockResource(loaded) : nullptr;
  const DWORD size = SizeofResource(program, found);
  if (!bytes || size == 0) return 0;
  DWORD faces = 0;
  return AddFontMemResourceEx(bytes, size, nullptr, &faces) ? static_cast<int>(faces) : 0;
}

}  // namespace

int registerEditorFont() {
  static const int faces =
      registerFace(L"LIBERATION_SANS_REGULAR") + registerFace(L"LIBERATION_SANS_BOLD");
  return faces;
}

}  // namespace win
