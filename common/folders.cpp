// Listing the entries of a folder as the game names them, and making and removing files and
// folders.

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "common/disk_names.h"
#include "common/located_path.h"
#include "common/native_files.h"
#include "common/paths.h"
#include "common/text.h"

namespace common {

// The list is cleared first, so on every failure the caller is left with no entries. A missing
// folder and a path that is not a folder get messages of their own; any other listing error goes
// to folderFailure as a folder that could not be "read".
IoStatus listEntries(const std::string& folderText, std::vector<FolderEntry>& entries) {
  entries.clear();
  LocatedPath folder;
  if (IoStatus status = locate(folderText, folder); !status) return status;
  std::vector<native::Entry> found;
  if (const std::error_code error = native::list(folder.parts, found)) {
    if (error == std::errc::no_such_file_or_directory)
      return IoStatus::failure("The folder \"" + folder.shown + "\" could not be found.");
    if (error == std::errc::not_a_directory)
      return IoStatus::failure("\"" + folder.shown + "\" is not a folder.");
    return folderFailure(folder.shown, "read", error);
  }
  // The whole list goes to nameEntries at once, because how a name that is not UTF-8 is read
  // depends on the other names in the folder. Each named.entry points into `found`, which outlives
  // the loop.
  for (NamedEntry& named : nameEntries(found)) {
    FolderEntry listed;
    listed.name = std::move(named.name);
    listed.unnamed = std::move(named.unnamed);
    listed.accentsJoined = std::move(named.accentsJoined);
    const native::Info& info = named.entry->info;
    // Only one of file, folder and outside can be true, since kind holds a single value; link is
    // kept apart from them. Any other kind leaves all three false.
    listed.file = info.kind == native::Kind::File;
    listed.folder = info.kind == native::Kind::Folder;
    listed.link = info.link;
    listed.outside = info.kind == native::Kind::Outside;
    entries.push_back(std::move(listed));
  }
  // The order is the game names' order ignoring case, not the order in which the system listed the
  // entries.
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& x, const FolderEntry& y) {
    return lessIgnoringCase(x.name, y.name);
  });
  return IoStatus::success();
}

namespace {

// Keeps only the game names of the entries that `wanted` accepts, in listEntries' sorted order. A
// failed listing leaves `names` empty.
template <typename Wanted>
IoStatus listNames(const std::string& folderText, std::vector<std::string>& names, Wanted wanted) {
  names.clear();
  std::vector<FolderEntry> entries;
  if (IoStatus status = listEntries(folderText, entries); !status) return status;
  for (FolderEntry& entry : entries)
    if (wanted(entry)) names.push_back(std::move(entry.name));
  return IoStatus::success();
}

}  // namespace

// An entry of kind Outside is neither a folder nor a file, so it appears in neither list.
IoStatus listFolders(const std::string& folderText, std::vector<std::string>& names) {
  return listNames(folderText, names, [](const FolderEntry& entry) { return entry.folder; });
}

IoStatus listFiles(const std::string& folderText, std::vector<std::string>& names) {
  return listNames(folderText, names, [](const FolderEntry& entry) { return entry.file; });
}

// The reasons below are looked for only after the system has refused the folder. They are tried in
// order: a link leading outside first, then a name Windows can't give, and only then the system's
// own error.
IoStatus makeFolder(const std::string& pathText) {
  LocatedPath folder;
  if (IoStatus status = locate(pathText, folder); !status) return status;
  if (const std::error_code error = native::makeFolder(folder.parts)) {
    // A link of that name that leads out of the game folder is named as such.
    if (native::inspect(folder.parts).kind == native::Kind::Outside)
      return outsideFailure(folder.shown);
    // A name Windows can't give a folder ("COM0") is the reason, whatever the system says.
    if (const std::string problem =
            folder.parts.empty() ? "" : windowsNameProblem(gameSpelling(folder.parts.back()));
        !problem.empty())
      return IoStatus::failure("The folder \"" + folder.shown + "\" could not be made. " + problem);
    // Any other error is reported as a folder that could not be "made".
    return folderFailure(folder.shown, "made", error);
  }
  return IoStatus::success();
}

// The outside refusal is checked before the missing file, so a link leading out of the game folder
// is reported as such.
IoStatus removeFile(const std::string& pathText) {
  LocatedPath file;
  if (IoStatus status = locate(pathText, file); !status) return status;
  const std::error_code error = native::removeFile(file.parts);
  if (!error) return IoStatus::success();
  if (error == native::Refused::outside) return outsideFailure(file.shown);
  if (error == std::errc::no_such_file_or_directory)
    return IoStatus::failure("The file \"" + file.shown +
                             "\" could not be deleted: it does not exist.");
  if (error == native::Refused::isFolder)
    return IoStatus::failure("\"" + file.shown + "\" is a folder, not a file.");
  return IoStatus::failure("The file \"" + file.shown +
                           "\" could not be deleted: " + failureReason(error) + ".");
}

// Only an empty folder is removed. A folder that still holds entries is not caught by the checks
// below and falls through to folderFailure as one that could not be "deleted".
IoStatus removeEmptyFolder(const std::string& pathText) {
  LocatedPath folder;
  if (IoStatus status = locate(pathText, folder); !status) return status;
  const std::error_code error = native::removeEmptyFolder(folder.parts);
  if (!error) return IoStatus::success();
  if (error == std::errc::no_such_file_or_directory)
    return IoStatus::failure("The folder \"" + folder.shown +
                             "\" could not be deleted: it does not exist.");
  if (error == std::errc::not_a_directory)
    return IoStatus::failure("\"" + folder.shown + "\" is not a folder.");
  return folderFailure(folder.shown, "deleted", error);
}

}  // namespace common
