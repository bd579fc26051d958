#include "shell/main_data.h"

#include <algorithm>
#include <string_view>

#include "common/dates.h"
#include "common/line_file.h"

namespace main_data {

namespace {

// "what" in a message: the line's text in quotes, so that blanks and empty lines show.
std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The length and digit checks come first, so stoi never sees a sign, a blank or a huge number. For
// example, "+995" and " 995" fail here, and "2051" fails the range check.
bool isYear(std::string_view text) {
  if (text.size() != 4 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  const int value = std::stoi(std::string(text));
  return value >= firstYear && value <= lastYear;
}

template <typename List>
bool isItem(const List& items, std::string_view text) {
  // Only an exact match counts, so letter case and blanks matter: "monday" or "Monday " is
  // refused.
  return std::find(items.begin(), items.end(), text) != items.end();
}

// "1 line", "5 lines".
std::string lineCount(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " line" : " lines");
}

std::string cannotRead(const common::IoStatus& status) {
  return fileName + " could not be read. " + status.error;
}

}  // namespace

std::vector<std::string> dayNumbers() {
  std::vector<std::string> days;
  for (int day = 1; day <= 31; ++day) days.push_back(std::to_string(day));
  return days;
}

common::IoStatus readStartDateFile(const std::string& pathText, common::TextList& lines,
                                   common::ReadInfo* info) {
  // Cleared first, so every early return leaves `lines` empty.
  lines.clear();
  common::TextList read;
  if (common::IoStatus status = common::readLines(pathText, read, mostLines, info); !status) {
    return common::IoStatus::failure(cannotRead(status));
  }
  // Checked before any read[...] index; a five-line file gets "has 5 lines; it needs at least 6".
  if (read.size() < minimumLines) {
    return common::IoStatus::failure(fileName + " has " + lineCount(read.size()) +
                                     "; it needs at least " + std::to_string(minimumLines) +
                                     " to hold the start date.");
  }
  if (!isItem(common::weekdayNames, read[weekdayLine])) {
    return common::IoStatus::failure("The start date's day of the week in " + fileName + ", " +
                                     inQuotes(read[weekdayLine]) +
                                     ", is not one of Monday to Sunday.");
  }
  // The day list has no leading zeros, so "07" is refused.
  if (!isItem(dayNumbers(), read[dayLine])) {
    return common::IoStatus::failure("The start date's day in " + fileName + ", " +
                                     inQuotes(read[dayLine]) + ", is not a number from 1 to 31.");
  }
  if (!isItem(common::monthNames, read[monthLine])) {
    return common::IoStatus::failure("The start date's month in " + fileName + ", " +
                                     inQuotes(read[monthLine]) +
                                     ", is not one of January to December.");
  }
  if (!isYear(read[yearLine])) {
    return common::IoStatus::failure("The start date's year in " + fileName + ", " +
                                     inQuotes(read[yearLine]) + ", is not a year from " +
                                     std::to_string(firstYear) + " to " + std::to_string(lastYear) +
                                     ".");
  }
  // Handed over only after every check has passed.
  lines = std::move(read);
  return common::IoStatus::success();
}

common::IoStatus readStartYear(const std::string& pathText, std::string& year) {
  year.clear();
  std::vector<std::string> read;
  // Only the first six lines are read, so a long file costs no more; the year is not checked here.
  if (common::IoStatus status = common::readFirstLines(pathText, minimumLines, read); !status) {
    return common::IoStatus::failure(cannotRead(status));
  }
  if (read.size() < minimumLines) {
    return common::IoStatus::failure(fileName + " has no start year: it has " +
                                     lineCount(read.size()) + ", not " +
                                     std::to_string(minimumLines) + ".");
  }
  year = read[yearLine];
  return common::IoStatus::success();
}

}  // namespace main_data
