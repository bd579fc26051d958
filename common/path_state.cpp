// What is at a path now: the path's state, the questions asked of it, and its stamp.

#include <algorithm>
#include <string>
#include <system_error>

#include "common/located_path.h"
#include "common/native_files.h"
#include "common/paths.h"

namespace common {

namespace {

// What the file layer says is at the path a path text names; nothing (Missing) when the path can't
// be found.
native::Info infoOf(const std::string& pathText) {
  LocatedPath path;
  if (!locate(pathText, path)) return {};
  return native::inspect(path.parts);
}

}  // namespace

// Only Missing counts as absent, so Other and Outside kinds (a pipe, a link leading out of the
// game folder) also make this true.
bool exists(const std::string& pathText) { return infoOf(pathText).kind != native::Kind::Missing; }

bool isFile(const std::string& pathText) { return infoOf(pathText).kind == native::Kind::File; }

bool isPlainFile(const std::string& pathText) {
  const native::Info info = infoOf(pathText);
  // A link to a regular file is a File by kind, so the link flag is what sets it apart here.
  return info.kind == native::Kind::File && !info.link;
}

bool isFolder(const std::string& pathText) { return infoOf(pathText).kind == native::Kind::Folder; }

bool isLink(const std::string& pathText) { return infoOf(pathText).link; }

PathState pathState(const std::string& pathText) {
  PathState state;
  LocatedPath path;
  // On failure the sentence from locate becomes the reason; its final full stop is dropped because
  // PathState's reason is worded without one.
  if (const IoStatus located = locate(pathText, path); !located) {
    state.what = PathState::Unusable;
    state.reason = located.error;
    if (!state.reason.empty() && state.reason.back() == '.') state.reason.pop_back();
    return state;
  }
  const native::Info info = native::inspect(path.parts);
  state.link = info.link;
  switch (info.kind) {
    case native::Kind::File:
      state.what = PathState::File;
      state.size = info.stamp.size;
      return state;
    case native::Kind::Folder:
      state.what = PathState::Folder;
      state.reason = "it is a folder, not a file";
      return state;
    case native::Kind::Other:
      state.what = PathState::Unusable;
      // The text comes from the refusal category, so the user reads the same words as when the
      // file layer refuses the file.
      state.reason = native::make_error_code(native::Refused::notPlainFile).message();
      return state;
    case native::Kind::Outside:
      state.what = PathState::Unusable;
      state.reason = "it is a link that leads outside the game folder";
      return state;
    case native::Kind::Missing:
      break;
  }
  // Missing with no error means nothing is there, so the state stays Missing; any error turns it
  // into Unusable.
  if (!info.error) return state;
  state.what = PathState::Unusable;
  if (info.error == std::errc::filename_too_long) {
    // A single part longer than 255 bytes is blamed on the name; otherwise the whole path is
    // blamed, and its length is counted in the characters of the shown path.
    const bool longName = std::any_of(path.parts.begin(), path.parts.end(),
                                      [](const std::string& part) { return part.size() > 255; });
    state.reason = longName ? "its name is too long for the disk"
                            : "its path is too long for the system (" +
                                  std::to_string(path.shown.size()) + " characters)";
  } else if (info.error == native::Refused::nameNotHeld) {
    state.reason = info.error.message();
  } else if (info.error == std::errc::permission_denied) {
    state.reason = "it can't be looked at: permission was denied";
  } else {
    state.reason = "it can't be looked at: " + failureReason(info.error);
  }
  return state;
}

FileStamp stampOf(const std::string& pathText) { return infoOf(pathText).stamp; }

}  // namespace common
