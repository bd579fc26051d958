#include "tests/support/linux_side.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Wine's own call that names the Linux path of a Windows path; null on Windows.
using UnixFileName = char*(CDECL*)(const wchar_t*);
UnixFileName unixFileName() {
  const HMODULE kernel32 = ::GetModuleHandleW(L"kernel32.dll");
  const FARPROC found = kernel32 ? ::GetProcAddress(kernel32, "wine_get_unix_file_name") : nullptr;
  return reinterpret_cast<UnixFileName>(reinterpret_cast<void (*)()>(found));
}

}  // namespace

bool hasLinuxSide() { return unixFileName() != nullptr; }

bool runOnLinuxSide(const fs::path& folder, const std::string& command, std::string& why) {
  const UnixFileName name = unixFileName();
  if (!name) {
    why = "not under Wine";
    return false;
  }
  char* unixFolder = name(folder.wstring().c_str());
  if (!unixFolder) {
    why = "no Linux path for " + folder.string();
    return false;
  }
  const std::string where = unixFolder;
  ::HeapFree(::GetProcessHeap(), 0, unixFolder);
  if (where.find('\'') != std::string::npos || command.find('"') != std::string::npos) {
    why = "quotes in the folder or the command";
    return false;
  }

  // Wine starts a Linux program without a handle to wait on: the shell says when it is done by
  // putting its exit status, whole, under a name of its own.
  const std::string done = ".linux-side-done";
  const std::string script = "cd '" + where + "' && { " + command + "; }; echo $? > " + done +
                             ".part && mv " + done + ".part " + done;
  std::wstring line =
      L"/bin/sh -c \"" + fs::path(std::u8string(script.begin(), script.end())).wstring() + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
    why = "/bin/sh could not be started (" + std::to_string(::GetLastError()) + ")";
    return false;
  }
  if (started.hThread) ::CloseHandle(started.hThread);
  if (started.hProcess) ::CloseHandle(started.hProcess);

  const fs::path status = folder / done;
  std::error_code error;
  for (int k = 0; k < 3000 && !fs::exists(status, error); ++k) ::Sleep(20);
  int code = -1;
  std::ifstream(status) >> code;
  fs::remove(status, error);
  if (code != 0) {
    why = "\"" + command + "\" ended with status " + std::to_string(code);
    return false;
  }
  return true;
}
#endif
