/*
 * Evens out a list of lines read from a file so that it holds only whole records of recordLength
 * lines, and words the message that tells the user when lines had to be added. Both
 * completeRecords overloads run one template, so a std::vector of strings and a TextList follow
 * the same rule. The count that completeRecords returns is what completedRecordMessage expects as
 * linesAdded.
 */
#include "common/record_lines.h"

#include "common/paths.h"

namespace common {

namespace {

// The rule below for any list of texts with size(), resize() and texts that know empty().
template <typename Lines>
std::size_t completeRecordsOf(Lines& lines, std::size_t recordLength) {
  // Worked example: 10 lines in records of 4 leave rest 2; if those last 2 are empty the list
  // shrinks to 8 and 0 is returned, otherwise it grows to 12 and 2 is returned.
  const std::size_t rest = lines.size() % recordLength;
  if (rest == 0) return 0;
  bool onlyEmpty = true;
  // Only the lines of the unfinished last record are looked at, and the loop stops at the first
  // one that is not empty.
  for (std::size_t i = lines.size() - rest; i < lines.size() && onlyEmpty; ++i)
    onlyEmpty = lines[i].empty();
  if (onlyEmpty) {
    lines.resize(lines.size() - rest);
    return 0;
  }
  // The added lines are default-constructed entries, which for std::string are empty lines.
  lines.resize(lines.size() + recordLength - rest);
  return recordLength - rest;
}

}  // namespace

std::size_t completeRecords(std::vector<std::string>& lines, std::size_t recordLength) {
  return completeRecordsOf(lines, recordLength);
}

std::size_t completeRecords(TextList& lines, std::size_t recordLength) {
  return completeRecordsOf(lines, recordLength);
}

std::string completedRecordMessage(const std::string& pathText, const std::string& record,
                                   std::size_t linesAdded, const std::string& ending) {
  // With record "unit", linesAdded 1 and an empty ending, the message ends "1 empty line was added
  // to complete the last unit."; a non-empty ending is put after a comma before the full stop.
  return "\"" + shownPath(pathText) + "\" ends part of the way through a " + record +
         "'s record. " + std::to_string(linesAdded) +
         (linesAdded == 1 ? " empty line was" : " empty lines were") +
         " added to complete the last " + record + (ending.empty() ? "" : ", " + ending) + ".";
}

}  // namespace common
