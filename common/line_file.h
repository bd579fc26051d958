#pragma once
// Line files: the game's plain-text files, one value per line.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "common/io_status.h"
#include "common/paths.h"
#include "common/text_list.h"

namespace common {

// The bytes of a megabyte, as file sizes are told in messages ("256 MB").
inline constexpr std::uint64_t megabyte = 1024 * 1024;

// The largest line file the readers read: no file of the game comes near this size, and a larger
// one is refused rather than read.
inline constexpr std::uint64_t largestLineFile = 256 * megabyte;

// How many bytes of a file the readers hold at a time: enough that each read costs little, few
// enough that a large file is never held whole.
inline constexpr std::size_t readBlock = 1024 * 1024;

// Memory ran out while the file at a path text was read: the readers below throw it in place of
// std::bad_alloc, so that where the action began the message can name the file and its size.
class FileTooLarge : public std::bad_alloc {
 public:
  explicit FileTooLarge(std::string pathText) : pathText_(std::move(pathText)) {}
  const std::string& pathText() const noexcept { return pathText_; }
  const char* what() const noexcept override { return "a file too large for the memory"; }

 private:
  std::string pathText_;
};

// No limit on the lines a reader takes (for a file whose reader keeps only what it needs).
inline constexpr std::size_t anyLines = static_cast<std::size_t>(-1);

// What a reader found besides the lines.
struct ReadInfo {
  FileStamp stamp;  // the file as it was read
  // 1 + the index of the first line that ends with a bare CR or LF in a file whose other lines end
  // with CR LF (a stray line end inside a value); 0 when the line ends are not mixed.
  std::size_t mixedLineEndAt = 0;
};

// The message for a file whose line ends are mixed: it names the file and the line.
std::string mixedLineEndsMessage(const std::string& pathText, std::size_t mixedLineEndAt);

// The message for a file of more lines than its reader takes: it names the file, its lines and
// bytes, and the most lines the editor reads of it.
std::string tooManyLinesMessage(const std::string& pathText, std::size_t lines, std::size_t bytes,
                                std::size_t mostLines);

// Reads the file at pathText (a path text, see paths.h) as lines. A line ends at CR LF, LF or CR;
// a last line without an end counts, and a final line end adds no empty line. Bytes pass unchanged.
// On failure `lines` is left empty and the status says why (missing, unreadable, a folder, not a
// plain file such as a pipe or a device, larger than largestLineFile). A reader never waits for
// data. The lines are counted first: a file of more than mostLines lines is refused before any is
// kept (tooManyLinesMessage), and the list is given room for the lines and their bytes at once, so
// a file of nothing but line ends takes about 8 bytes a line. Memory running out while the lines
// are kept throws FileTooLarge, with the list left empty.
IoStatus readLines(const std::string& pathText, TextList& lines, std::size_t mostLines,
                   ReadInfo* info = nullptr);

// The same into a list of strings, for files of few lines: every line is a string of its own.
// Room for the lines is set aside at once only where it takes at most 16 times the file's size
// (lines of two bytes or more on average, line ends counted), never a string a line ahead for a
// file of bare line ends.
IoStatus readLines(const std::string& pathText, std::vector<std::string>& lines,
                   ReadInfo* info = nullptr);

// Reads the whole file as readLines does, but keeps no list of lines: `expect` is told first about
// how many lines follow (exactly, every kind of line end counted, unless the file changes between
// the count and the reading) and how many bytes the file holds, before any line is taken, then
// `take` is handed each line in order (its bytes live only during the call). For data kept in lists
// of its own, read without a copy of every line in between. The file is read `block` bytes at a
// time (a line, or a CR LF pair, may be split between two blocks), so no more than a block of it is
// held at once. Memory running out in `take` throws FileTooLarge.
IoStatus forEachLine(const std::string& pathText,
                     const std::function<void(std::size_t lines, std::size_t bytes)>& expect,
                     const std::function<void(std::string_view)>& take, ReadInfo* info = nullptr,
                     std::size_t block = readBlock);

// The same, but a file of more than mostLines lines is refused (tooManyLinesMessage) once it is
// counted, before `expect` is told or any line is taken.
IoStatus forEachLine(const std::string& pathText, std::size_t mostLines,
                     const std::function<void(std::size_t lines, std::size_t bytes)>& expect,
                     const std::function<void(std::string_view)>& take, ReadInfo* info = nullptr);

// Reads at most `count` lines from the start of the file (fewer when the file is shorter). Memory
// running out throws FileTooLarge.
IoStatus readFirstLines(const std::string& pathText, std::size_t count,
                        std::vector<std::string>& lines);

// Reads the whole file's bytes, by the same rules as readLines. Memory running out throws
// FileTooLarge.
IoStatus readBytes(const std::string& pathText, std::string& bytes);

// How a write treats what is there: Replace puts the new file in place of the old one (or makes
// it); CreateNew makes a file where nothing of that name is, and fails, changing nothing, when a
// file of that name appeared meanwhile.
enum class WriteMode { Replace, CreateNew };

// Writes lines, each followed by CR LF, replacing the file atomically: a temporary file beside it
// is written, flushed and closed, then renamed over the target. A target that is a link is
// rewritten where the link points, and stays a link. A file nobody may write (read-only), or a
// target that is not a plain file, is refused. On failure the old file is left byte-identical and
// no temporary file remains. `stamp`, when given, receives the written file's stamp, taken from the
// file itself (so a write by someone else just after it is not mistaken for the editor's).
IoStatus writeLines(const std::string& pathText, const std::vector<std::string>& lines,
                    WriteMode mode = WriteMode::Replace, FileStamp* stamp = nullptr);

// Writes `count` lines the same way, line k being lineAt(k): for data held elsewhere than in one
// list of lines, written without copying it first.
IoStatus writeLines(const std::string& pathText, std::size_t count,
                    const std::function<std::string_view(std::size_t)>& lineAt,
                    WriteMode mode = WriteMode::Replace, FileStamp* stamp = nullptr);

// Copies a regular file to a name where nothing is yet (never overwrites), atomically: the copy
// appears whole or not at all.
IoStatus copyFile(const std::string& fromText, const std::string& toText);

}  // namespace common
