#include "roster/roster_file.h"

#include <algorithm>
#include <new>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "common/line_file.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/record_lines.h"

namespace roster_file {

std::size_t completeRecords(std::vector<std::string>& lines) {
  return common::completeRecords(lines, fieldCount);
}

Roster fromLines(std::vector<std::string> lines) {
  Roster roster;
  roster.linesFilledIn = completeRecords(lines);
  roster.records.resize(lines.size() / fieldCount);
  for (std::size_t i = 0; i < lines.size(); ++i)
    roster.records[i / fieldCount][i % fieldCount] = std::move(lines[i]);
  return roster;
}

namespace {

// How many wrestlers are read or written between two calls of stillBusy: about 4,000 lines.
constexpr std::size_t busyRecords = 128;

// Thrown out of the reading of a roster of more than mostWrestlers wrestlers, before any is kept.
struct TooMany {
  std::size_t wrestlers, bytes;
};

}  // namespace

common::IoStatus readRosterColumns(const std::string& pathText, ColumnValues& values,
                                   std::size_t& linesFilledIn, common::ReadInfo* info,
                                   const std::function<void()>& stillBusy,
                                   std::size_t* linesDropped) {
  linesFilledIn = 0;
  if (linesDropped != nullptr) *linesDropped = 0;
  for (common::TextList& column : values) column.clear();
  std::size_t field = 0;  // the field of the next line
  std::size_t expected = 0, taken = 0;
  // Each field's values take room as the first records show them: once a sample of records has
  // been read, every list is given room for the rest at that rate, so no list is copied as it
  // grows. A list that outgrows it grows as usual.
  constexpr std::size_t sample = 256;
  try {
    common::IoStatus status = common::forEachLine(
        pathText,
        [&](std::size_t lines, std::size_t bytes) {
          if (lines > mostLines) throw TooMany{lines / fieldCount, bytes};
          expected = lines / fieldCount + 1;
          for (common::TextList& column : values) column.reserve(expected + expected / 4 + 16, 0);
        },
        [&](std::string_view line) {
          values[field].push_back(line);
          if (++field < fieldCount) return;
          field = 0;
          if (++taken % busyRecords == 0 && stillBusy) stillBusy();
          if (taken != sample || expected <= sample) return;
          for (common::TextList& column : values) {
            // The rest of the records at the sample's rate, a little over.
            const std::size_t perRecord = column.bytes() / sample + 1;
            column.reserve(0, (expected - sample) * perRecord * 17 / 16);
          }
        },
        info);
    if (!status) {
      for (common::TextList& column : values) column.clear();
      return status;
    }
  } catch (const TooMany& tooMany) {
    return common::IoStatus::failure(
        "The file \"" + common::shownPath(pathText) + "\" is too large to open: it holds " +
        common::groupedCount(tooMany.wrestlers) + " wrestlers (" +
        common::groupedCount(tooMany.bytes) + " bytes), and the editor opens rosters of up to " +
        common::groupedCount(mostWrestlers) + " wrestlers. The game reads at most 32,767.");
  }
  for (common::TextList& column : values) column.shrinkToFit();
  // A last record cut short: dropped when it holds only empty lines, else completed.
  const std::size_t rest = field;
  if (rest == 0) return common::IoStatus::success();
  if (std::all_of(
          values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rest),
          [](const common::TextList& column) { return column[column.size() - 1].empty(); })) {
    for (std::size_t f = 0; f < rest; ++f) values[f].resize(values[f].size() - 1);
    if (linesDropped != nullptr) *linesDropped = rest;
    return common::IoStatus::success();
  }
  for (std::size_t f = rest; f < fieldCount; ++f) values[f].push_back("");
  linesFilledIn = fieldCount - rest;
  return common::IoStatus::success();
}

common::IoStatus readRoster(const std::string& pathText, Roster& roster) {
  roster = Roster{};
  ColumnValues values;
  if (common::IoStatus status = readRosterColumns(pathText, values, roster.linesFilledIn); !status)
    return status;
  roster.records.resize(values[names].size());
  for (std::size_t f = 0; f < fieldCount; ++f)
    for (std::size_t i = 0; i < roster.records.size(); ++i) roster.records[i][f] = values[f][i];
  return common::IoStatus::success();
}

common::IoStatus writeRoster(const std::string& pathText,
                             const std::vector<WrestlerRecord>& records, common::WriteMode mode,
                             common::FileStamp* stamp) {
  return common::writeLines(
      pathText, records.size() * fieldCount,
      [&records](std::size_t k) -> const std::string& {
        return records[k / fieldCount][k % fieldCount];
      },
      mode, stamp);
}

common::IoStatus writeRosterColumns(const std::string& pathText, const Columns& columns,
                                    common::FileStamp* stamp,
                                    const std::function<void()>& stillBusy) {
  return common::writeLines(
      pathText, columns[names]->size() * fieldCount,
      [&columns, &stillBusy](std::size_t k) {
        if (stillBusy && k % (busyRecords * fieldCount) == 0) stillBusy();
        return (*columns[k % fieldCount])[k / fieldCount];
      },
      common::WriteMode::Replace, stamp);
}

WrestlerRecord recordAt(const Columns& columns, std::size_t i) {
  WrestlerRecord record;
  for (std::size_t f = 0; f < fieldCount; ++f) record[f] = (*columns[f])[i];
  return record;
}

std::vector<MergedWrestler> mergeRecords(const Columns& target, const Columns& adding,
                                         const OverwriteQuestion& overwrite,
                                         const std::function<void()>& stillBusy) {
  const std::size_t there = target[names]->size(), count = adding[names]->size();
  // The merged roster as slots in their order, a slot taken out when a wrestler replaces it, and
  // each name's slots, so that a wrestler is compared only with the records of its own name.
  std::vector<MergedWrestler> slots;
  slots.reserve(there + count);
  std::vector<bool> removed(there, false);
  std::unordered_map<std::string_view, std::vector<std::size_t>> slotsByName;
  slotsByName.reserve(there + count);
  for (std::size_t s = 0; s < there; ++s) {
    slots.push_back({false, s});
    slotsByName[(*target[names])[s]].push_back(s);
    if (stillBusy && s % (busyRecords * 32) == 0) stillBusy();
  }

  std::vector<std::size_t> matches;
  for (std::size_t i = 0; i < count; ++i) {
    if (stillBusy && i % (busyRecords * 32) == 0) stillBusy();
    std::vector<std::size_t>& sameName = slotsByName[(*adding[names])[i]];
    if (sameName.empty()) {  // no question: added at the end
      sameName.push_back(slots.size());
      slots.push_back({true, i});
      removed.push_back(false);
      continue;
    }
    // The records of this name when the turn begins; the one added in this turn is not compared.
    matches = sameName;
    const WrestlerRecord wrestler = recordAt(adding, i);
    bool overwritten = false;
    for (const std::size_t s : matches) {
      const MergedWrestler slot = slots[s];
      if (!overwrite(recordAt(slot.added ? adding : target, slot.index), wrestler)) continue;
      removed[s] = true;
      std::erase(sameName, s);
      overwritten = true;
    }
    // Yes to two records of one name replaces both with one copy of the wrestler.
    if (overwritten) {
      sameName.push_back(slots.size());
      slots.push_back({true, i});
      removed.push_back(false);
    }
  }

  // The slots kept, closed up in one pass.
  std::size_t kept = 0;
  for (std::size_t s = 0; s < slots.size(); ++s)
    if (!removed[s]) slots[kept++] = slots[s];
  slots.resize(kept);
  return slots;
}

ColumnValues mergedValues(const Columns& target, const Columns& adding,
                          const std::vector<MergedWrestler>& merged,
                          const std::function<void()>& stillBusy) {
  ColumnValues values;
  for (std::size_t f = 0; f < fieldCount; ++f) {
    if (stillBusy) stillBusy();
    std::size_t bytes = 0;
    for (const MergedWrestler& slot : merged)
      bytes += (*(slot.added ? adding : target)[f])[slot.index].size();
    values[f].reserve(merged.size(), bytes);
    for (const MergedWrestler& slot : merged)
      values[f].push_back((*(slot.added ? adding : target)[f])[slot.index]);
  }
  return values;
}

common::IoStatus writeRosterRows(const std::string& pathText, const Columns& columns,
                                 const std::vector<std::size_t>& rows, common::WriteMode mode,
                                 common::FileStamp* stamp, const std::function<void()>& stillBusy) {
  return common::writeLines(
      pathText, rows.size() * fieldCount,
      [&](std::size_t k) {
        if (stillBusy && k % (busyRecords * fieldCount) == 0) stillBusy();
        return (*columns[k % fieldCount])[rows[k / fieldCount]];
      },
      mode, stamp);
}

}  // namespace roster_file
