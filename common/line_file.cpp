#include "common/line_file.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <new>
#include <string_view>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/located_path.h"
#include "common/native_files.h"
#include "common/number_text.h"
#include "common/paths.h"

namespace common {

namespace {

IoStatus cannotRead(const std::string& shown, const std::error_code& error) {
  return IoStatus::failure("The file \"" + shown + "\" could not be read: " + failureReason(error) +
                           ".");
}

IoStatus tooLarge(const std::string& shown) {
  return IoStatus::failure(
      "The file \"" + shown + "\" is too large to be one of the game's files (it is larger than " +
      std::to_string(largestLineFile / megabyte) + " MB), so the editor does not read it.");
}

// The first CR or LF in bytes[from, size), or size. Most lines are short, so the bytes are
// looked at sixteen at a time where the processor can.
std::size_t lineEnd(const char* bytes, std::size_t from, std::size_t size) {
  std::size_t i = from;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  for (; i + 16 <= size; i += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    const int ends =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)));
    if (ends != 0)
      return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(ends)));
  }
#endif
  while (i < size && bytes[i] != '\r' && bytes[i] != '\n') ++i;
  return i;
}

// How many line ends bytes[0, size) holds: every LF, and every CR not followed by an LF (a CR LF
// pair is one end). `crPending` carries a CR at the very end of the bytes to the next call, which
// decides whether it was a pair; at the end of the file a CR still pending is an end of its own.
// Where the processor can, sixteen bytes are looked at a time (each beside the byte after it),
// each lane counting its own ends for up to 255 blocks before the lanes are added up.
std::size_t lineEnds(const char* bytes, std::size_t size, bool& crPending) {
  std::size_t count = 0, i = 0;
  if (size == 0) return 0;
  if (crPending && bytes[0] != '\n') ++count;
  crPending = false;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), zero = _mm_setzero_si128();
  while (i + 17 <= size) {
    __m128i lanes = zero;
    for (int blocks = 0; blocks < 255 && i + 17 <= size; ++blocks, i += 16) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
      const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i + 1));
      const __m128i bareCr = _mm_andnot_si128(_mm_cmpeq_epi8(next, lf), _mm_cmpeq_epi8(block, cr));
      lanes = _mm_sub_epi8(lanes, _mm_or_si128(_mm_cmpeq_epi8(block, lf), bareCr));  // -1 an end
    }
    const __m128i sums = _mm_sad_epu8(lanes, zero);
    count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
  }
#endif
  for (; i < size; ++i) {
    if (bytes[i] == '\n') {
      ++count;
    } else if (bytes[i] == '\r') {
      if (i + 1 == size)
        crPending = true;
      else if (bytes[i + 1] != '\n')
        ++count;
    }
  }
  return count;
}

// The one rule of the game's line files: a line ends at CR LF, LF or CR; a last line without an
// end still counts, and a final line end adds no empty line. The bytes may come in pieces (a CR LF
// pair may be split between two); each line is handed to `take` whole, as a view that lives only
// during the call, and no more than `limit` lines are taken. It also notes where the line ends
// are mixed (see ReadInfo::mixedLineEndAt).
template <typename Take>
class LineSplitter {
 public:
  explicit LineSplitter(Take take, std::size_t limit = static_cast<std::size_t>(-1))
      : take_(std::move(take)), limit_(limit) {}

  bool full() const { return lines_ >= limit_; }
  std::size_t mixedLineEndAt() const { return bare_ && pairs_ > 0 ? firstBare_ + 1 : 0; }

  void feed(const char* bytes, std::size_t size) {
    std::size_t i = 0;
    while (i < size && !full()) {
      if (afterCr_) {  // the CR that ended the last line: alone, or the first half of a pair
        afterCr_ = false;
        if (bytes[i] == '\n') {
          ++pairs_;
          ++i;
          continue;
        }
        noteBare(crLine_);
      }
      const std::size_t end = lineEnd(bytes, i, size);
      if (end == size) {  // the line goes on in the next bytes
        current_.append(bytes + i, size - i);
        return;
      }
      if (bytes[end] == '\r') {
        afterCr_ = true;
        crLine_ = lines_;
      } else {
        noteBare(lines_);
      }
      if (current_.empty()) {
        emit(std::string_view(bytes + i, end - i));
      } else {
        current_.append(bytes + i, end - i);
        emit(current_);
        current_.clear();
      }
      i = end + 1;
    }
  }

  void finish() {
    if (afterCr_) noteBare(crLine_);
    afterCr_ = false;
    if (!current_.empty() && !full()) emit(current_);
    current_.clear();
  }

 private:
  void emit(std::string_view line) {
    take_(line);
    ++lines_;
  }
  void noteBare(std::size_t line) {
    if (bare_) return;
    bare_ = true;
    firstBare_ = line;
  }

  Take take_;
  std::size_t limit_;
  std::string current_;
  bool afterCr_ = false;
  std::size_t crLine_ = 0;
  std::size_t lines_ = 0, pairs_ = 0, firstBare_ = 0;
  bool bare_ = false;
};

// Reads every byte of an open file, at most largestLineFile of them; false with the error when the
// file could not be read, and with `grew` when it grew past the limit while it was read.
std::error_code readAll(native::Reader& file, std::string& bytes, bool& grew) {
  grew = false;
  bytes.resize(file.size() > 0 ? static_cast<std::size_t>(file.size()) + 1 : 64 * 1024);
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {  // the file grew meanwhile
      if (filled > largestLineFile) {
        grew = true;
        return {};
      }
      bytes.resize(bytes.size() * 2);
    }
    std::size_t got = 0;
    if (std::error_code error = file.read(bytes.data() + filled, bytes.size() - filled, got))
      return error;
    if (got == 0) break;
    filled += got;
  }
  grew = filled > largestLineFile;
  bytes.resize(filled);
  return {};
}

// Opens the file a path text names for reading, without waiting: a pipe or a device is refused
// after the open, never read. On failure gives the status that says why.
IoStatus openForReading(const std::string& pathText, native::Reader& file, std::string& shown) {
  LocatedPath path;
  if (IoStatus status = locate(pathText, path); !status) return status;
  shown = path.shown;
  if (const std::error_code error = file.open(path.parts)) {
    if (error == native::Refused::outside) return IoStatus::failure(outsideMessage(shown));
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
      return IoStatus::failure("The file \"" + shown + "\" could not be found.");
    if (error == native::Refused::isFolder)
      return IoStatus::failure("\"" + shown + "\" is a folder, not a file.");
    if (error == native::Refused::notPlainFile)
      return IoStatus::failure("\"" + shown +
                               "\" is not a plain file (it is a pipe, a device or a socket), so "
                               "the editor can't read it.");
    return cannotRead(shown, error);
  }
  if (file.size() > largestLineFile) return tooLarge(shown);
  return IoStatus::success();
}

// Reads the whole file's bytes.
IoStatus readAllBytes(const std::string& pathText, std::string& bytes, FileStamp* stamp) {
  bytes.clear();
  native::Reader file;
  std::string shown;
  if (IoStatus status = openForReading(pathText, file, shown); !status) return status;
  bool grew = false;
  if (const std::error_code error = readAll(file, bytes, grew)) {
    bytes.clear();
    return cannotRead(shown, error);
  }
  if (grew) {
    bytes.clear();
    return tooLarge(shown);
  }
  if (stamp != nullptr) *stamp = file.stamp();
  return IoStatus::success();
}

// Reads the whole file in blocks of at most `block` bytes and hands its line count, then each
// line, to the callbacks. The file is read twice: first only to count its lines, so the reader can
// make room for them at once (or refuse them) before it keeps any, then to hand them over. Neither
// pass holds more than a block of the file. A file that changes between the passes is read as it
// is the second time; only the count told first is then off.
// A file of more than mostLines lines is refused once counted, before `expect` is told.
template <typename Expect, typename Take>
IoStatus readWhole(const std::string& pathText, Expect&& expect, Take&& take, ReadInfo* info,
                   std::size_t block, std::size_t mostLines) {
  std::unique_ptr<char[]> buffer;
  std::size_t capacity = 0;
  // Hands each block of the file to `use`; on failure gives the status that says why.
  auto eachBlock = [&](native::Reader& file, const std::string& shown, auto&& use) {
    if (buffer == nullptr) {
      // A small file needs no more than its own size (and a byte to find its end).
      const std::uint64_t wanted = std::max<std::uint64_t>(file.size() + 1, 4096);
      capacity = static_cast<std::size_t>(std::min<std::uint64_t>(block, wanted));
      buffer.reset(new char[capacity]);
    }
    std::uint64_t total = 0;
    for (;;) {
      std::size_t got = 0;
      if (const std::error_code error = file.read(buffer.get(), capacity, got))
        return cannotRead(shown, error);
      if (got == 0) return IoStatus::success();
      total += got;
      if (total > largestLineFile) return tooLarge(shown);  // it grew while it was read
      use(buffer.get(), got);
    }
  };

  // A line for each line end, and one for a last line without one.
  std::size_t ends = 0, bytes = 0;
  bool crPending = false;
  char last = '\n';
  {
    native::Reader file;
    std::string shown;
    if (IoStatus status = openForReading(pathText, file, shown); !status) return status;
    IoStatus counted = eachBlock(file, shown, [&](const char* data, std::size_t size) {
      ends += lineEnds(data, size, crPending);
      bytes += size;
      last = data[size - 1];
    });
    if (!counted) return counted;
  }
  if (crPending) ++ends;
  const std::size_t lines = ends + (last != '\n' && last != '\r' ? 1 : 0);
  if (lines > mostLines)
    return IoStatus::failure(tooManyLinesMessage(pathText, lines, bytes, mostLines));
  expect(lines, bytes);

  native::Reader file;
  std::string shown;
  if (IoStatus status = openForReading(pathText, file, shown); !status) return status;
  LineSplitter splitter(std::forward<Take>(take));
  IoStatus split = eachBlock(
      file, shown, [&splitter](const char* data, std::size_t size) { splitter.feed(data, size); });
  if (!split) return split;
  splitter.finish();
  if (info != nullptr) {
    info->stamp = file.stamp();
    info->mixedLineEndAt = splitter.mixedLineEndAt();
  }
  return IoStatus::success();
}

// Runs a read; memory running out in it (in the reader or in what it keeps) becomes FileTooLarge,
// which names the file.
template <typename Read>
IoStatus naming(const std::string& pathText, Read&& read) {
  try {
    return read();
  } catch (const FileTooLarge&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw FileTooLarge(pathText);
  }
}

IoStatus readUpTo(const std::string& pathText, std::size_t limit, std::vector<std::string>& lines) {
  lines.clear();
  native::Reader file;
  std::string shown;
  if (IoStatus status = openForReading(pathText, file, shown); !status) return status;

  LineSplitter splitter([&lines](std::string_view line) { lines.emplace_back(line); }, limit);
  std::string buffer(64 * 1024, '\0');
  std::uint64_t total = 0;
  while (!splitter.full()) {
    std::size_t got = 0;
    if (const std::error_code error = file.read(buffer.data(), buffer.size(), got)) {
      lines.clear();
      return cannotRead(shown, error);
    }
    if (got == 0) {
      splitter.finish();
      break;
    }
    total += got;
    if (total > largestLineFile) {
      lines.clear();
      return tooLarge(shown);
    }
    splitter.feed(buffer.data(), got);
  }
  return IoStatus::success();
}

// Puts a new file at the path text whose contents `fill` writes; `failed` names what could not be
// done ("The file "X" could not be saved: ") and starts every message.
IoStatus putFile(const LocatedPath& path, WriteMode mode, const std::string& failed,
                 const std::function<std::error_code(native::Sink&)>& fill,
                 FileStamp* stamp = nullptr) {
  const std::error_code error = native::put(path.parts, mode, fill, stamp);
  if (!error) return IoStatus::success();
  if (error == native::Refused::outside) return IoStatus::failure(outsideMessage(path.shown));
  // A name the disk holds may still be too long for the temporary file written beside it.
  if (error == std::errc::filename_too_long && !path.parts.empty() &&
      path.parts.back().size() > longestName && path.parts.back().size() <= 255)
    return IoStatus::failure(failed +
                             "its name is too long. The editor writes a file under its name and " +
                             std::to_string(255 - longestName) +
                             " characters more before it takes the file's place, and the disk "
                             "holds names of at most 255 characters: rename the file to at most " +
                             std::to_string(longestName) + " characters.");
  return IoStatus::failure(failed + failureReason(error) + ".");
}

}  // namespace

std::string mixedLineEndsMessage(const std::string& pathText, std::size_t mixedLineEndAt) {
  return "The file \"" + shownPath(pathText) + "\" mixes line ends: line " +
         std::to_string(mixedLineEndAt) +
         " ends with a bare CR or LF, while other lines end with CR LF.\r\n\r\nA stray line end "
         "inside a value moves every later value down one line. Check the values shown before "
         "you save.";
}

std::string tooManyLinesMessage(const std::string& pathText, std::size_t lines, std::size_t bytes,
                                std::size_t mostLines) {
  return "The file \"" + shownPath(pathText) + "\" is too large to open: it holds " +
         groupedCount(lines) + " lines (" + groupedCount(bytes) +
         " bytes), and the editor reads files of this kind of up to " + groupedCount(mostLines) +
         " lines. The file has not been changed.";
}

IoStatus readLines(const std::string& pathText, TextList& lines, std::size_t mostLines,
                   ReadInfo* info) {
  lines.clear();
  try {
    // The whole file: counted first, then its lines, with the list made the right size at once
    // (its bytes are at most the file's).
    IoStatus status = naming(pathText, [&] {
      return readWhole(
          pathText, [&lines](std::size_t count, std::size_t bytes) { lines.reserve(count, bytes); },
          [&lines](std::string_view line) { lines.push_back(line); }, info, readBlock, mostLines);
    });
    if (!status) lines.clear();
    return status;
  } catch (const std::bad_alloc&) {
    lines.clear();
    throw;
  }
}

IoStatus readLines(const std::string& pathText, std::vector<std::string>& lines, ReadInfo* info) {
  lines.clear();
  try {
    IoStatus status = naming(pathText, [&] {
      return readWhole(
          pathText,
          [&lines](std::size_t count, std::size_t bytes) {
            // Room for every line at once only where it takes at most 16 times the file: a file
            // of mostly bare line ends gets no string a line ahead.
            if (count * sizeof(std::string) <= 16 * bytes) lines.reserve(count);
          },
          [&lines](std::string_view line) { lines.emplace_back(line); }, info, readBlock, anyLines);
    });
    if (!status) lines.clear();
    return status;
  } catch (const std::bad_alloc&) {
    std::vector<std::string>().swap(lines);
    throw;
  }
}

IoStatus forEachLine(const std::string& pathText,
                     const std::function<void(std::size_t, std::size_t)>& expect,
                     const std::function<void(std::string_view)>& take, ReadInfo* info,
                     std::size_t block) {
  return naming(pathText, [&] {
    return readWhole(pathText, expect, take, info, std::max<std::size_t>(block, 1), anyLines);
  });
}

IoStatus forEachLine(const std::string& pathText, std::size_t mostLines,
                     const std::function<void(std::size_t, std::size_t)>& expect,
                     const std::function<void(std::string_view)>& take, ReadInfo* info) {
  return naming(pathText,
                [&] { return readWhole(pathText, expect, take, info, readBlock, mostLines); });
}

IoStatus readFirstLines(const std::string& pathText, std::size_t count,
                        std::vector<std::string>& lines) {
  try {
    return naming(pathText, [&] { return readUpTo(pathText, count, lines); });
  } catch (const std::bad_alloc&) {
    std::vector<std::string>().swap(lines);
    throw;
  }
}

IoStatus readBytes(const std::string& pathText, std::string& bytes) {
  return naming(pathText, [&] { return readAllBytes(pathText, bytes, nullptr); });
}

IoStatus writeLines(const std::string& pathText, const std::vector<std::string>& lines,
                    WriteMode mode, FileStamp* stamp) {
  return writeLines(
      pathText, lines.size(), [&lines](std::size_t k) -> std::string_view { return lines[k]; },
      mode, stamp);
}

IoStatus writeLines(const std::string& pathText, std::size_t count,
                    const std::function<std::string_view(std::size_t)>& lineAt, WriteMode mode,
                    FileStamp* stamp) {
  LocatedPath path;
  if (IoStatus status = locate(pathText, path); !status) return status;
  return putFile(
      path, mode, "The file \"" + path.shown + "\" could not be saved: ",
      [&](native::Sink& sink) -> std::error_code {
        // Memory running out part of the way fails the write like a full disk: the temporary
        // file goes, and the old file stays.
        try {
          std::string chunk;
          chunk.reserve(64 * 1024);
          for (std::size_t k = 0; k < count; ++k) {
            chunk.append(lineAt(k));
            chunk.append("\r\n");
            if (chunk.size() >= 64 * 1024) {
              if (std::error_code error = sink.write(chunk.data(), chunk.size())) return error;
              chunk.clear();
            }
          }
          return sink.write(chunk.data(), chunk.size());
        } catch (const std::bad_alloc&) {
          return std::make_error_code(std::errc::not_enough_memory);
        }
      },
      stamp);
}

IoStatus copyFile(const std::string& fromText, const std::string& toText) {
  LocatedPath from, to;
  if (IoStatus status = locate(fromText, from); !status) return status;
  if (IoStatus status = locate(toText, to); !status) return status;
  const std::string failed =
      "The file \"" + from.shown + "\" could not be copied to \"" + to.shown + "\": ";
  const native::Info source = native::inspect(from.parts);
  if (source.kind == native::Kind::Outside) return IoStatus::failure(outsideMessage(from.shown));
  if (source.kind != native::Kind::File) return IoStatus::failure(failed + "it does not exist.");
  if (native::inspect(to.parts).kind != native::Kind::Missing)
    return IoStatus::failure(failed + "something of that name already exists there.");
  std::string bytes;
  if (IoStatus read = readAllBytes(fromText, bytes, nullptr); !read) return read;
  return putFile(to, WriteMode::CreateNew, failed,
                 [&](native::Sink& sink) { return sink.write(bytes.data(), bytes.size()); });
}

}  // namespace common
