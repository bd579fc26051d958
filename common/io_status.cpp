/*
 * Turns an error code into the lowercase words that end a failure message, as in "could not be
 * deleted: permission was denied". Codes of the generic category are looked up as errno values,
 * and codes of the system category go through the platform's own table: on Windows its codes are
 * mapped onto the errno words, elsewhere they are read as errno values. A code of any other
 * category, or one with no words here, falls back to the library's own message with its first
 * letter lowered.
 */
#include "common/io_status.h"

#include <cctype>
#include <cerrno>

#ifdef _WIN32
#include <winerror.h>
#endif

namespace common {

namespace {

// The words for an errno code; "" for a code without words of its own.
std::string wordsForErrno(int code) {
  // Each case gives words that read on from "could not be …: " in a message.
  switch (code) {
    case ENOENT:
      return "the folder it belongs in does not exist";
    case EACCES:
    case EPERM:
      return "permission was denied";
    // EDQUOT is not defined on every platform; where it is, a full quota reads as a full disk.
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return "the disk is full";
    case EROFS:
      return "the disk is read-only";
    case EISDIR:
      return "a folder of that name is in the way";
    case ENOTDIR:
      return "part of the path is not a folder";
    case ENOTEMPTY:
      return "the folder is not empty";
    case EEXIST:
      return "something of that name already exists";
    case ENXIO:
      return "it is not a plain file";
    case ENAMETOOLONG:
      return "the name or the path is too long for the system";
    default:
      return "";
  }
}

#ifdef _WIN32
// The same words for the system's own codes on Windows.
std::string wordsForSystemCode(int code) {
  // The Windows codes are mapped onto the errno words, so both platforms word the same failure
  // alike.
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return wordsForErrno(ENOENT);
    case ERROR_ACCESS_DENIED:
      return wordsForErrno(EACCES);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return wordsForErrno(ENOSPC);
    case ERROR_WRITE_PROTECT:
      return wordsForErrno(EROFS);
    case ERROR_DIRECTORY:
      return wordsForErrno(ENOTDIR);
    case ERROR_DIR_NOT_EMPTY:
      return wordsForErrno(ENOTEMPTY);
    case ERROR_FILENAME_EXCED_RANGE:
      return wordsForErrno(ENAMETOOLONG);
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      return wordsForErrno(EEXIST);
    default:
      return "";
  }
}
#else
// On Linux the system's codes are errno's, and the file system library's share their numbers.
std::string wordsForSystemCode(int code) { return wordsForErrno(code); }
#endif

}  // namespace

std::string failureReason(const std::error_code& error) {
  std::string words;
  // The category decides the table: a generic code is an errno value, while a system code is
  // looked up through the platform's table.
  if (error.category() == std::generic_category()) {
    words = wordsForErrno(error.value());
  } else if (error.category() == std::system_category()) {
    words = wordsForSystemCode(error.value());
  }
  if (!words.empty()) return words;
  std::string text = error.message();
  // The first letter is lowered so the message reads on mid-sentence. The cast to unsigned char
  // keeps tolower away from negative char values, which it is not defined for.
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

}  // namespace common
