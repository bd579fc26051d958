/*
 * Reads and writes venues.txt through the common line-file helpers, and makes the texts the venue
 * window stores or shows: a venue's shown country, a new venue's six lines, a free default name
 * and a typed capacity. Nothing here keeps state between calls.
 */
#include "venues/venue_file.h"

#include <algorithm>
#include <unordered_set>

#include "common/line_file.h"
#include "common/number_text.h"
#include "common/record_lines.h"

namespace venue_file {

std::string shownCountry(const std::string& country) {
  return std::find(countries.begin(), countries.end(), country) != countries.end() ? country
                                                                                   : "Other";
}

common::IoStatus readVenues(const std::string& pathText, common::TextList& lines,
                            std::size_t& linesFilledIn, common::ReadInfo* info) {
  // Zeroed first, so a failed read reports no filled-in lines.
  linesFilledIn = 0;
  common::IoStatus status = common::readLines(pathText, lines, mostLines, info);
  // Records are completed only after a successful read.
  if (status) linesFilledIn = common::completeRecords(lines, recordLines);
  return status;
}

common::IoStatus writeVenues(const std::string& pathText, const std::vector<std::string>& lines,
                             common::FileStamp* stamp) {
  return common::writeLines(pathText, lines, common::WriteMode::Replace, stamp);
}

std::vector<std::string> newVenue(const std::string& name) {
  return {name, "Miami, Florida", "Florida", "1000", "USA", "None"};
}

std::string firstFreeName(const std::vector<std::string>& lines) {
  std::unordered_set<std::string> names;
  // Only every sixth line, the name lines, is collected.
  for (std::size_t i = nameLine; i < lines.size(); i += recordLines) names.insert(lines[i]);
  std::string candidate = "Default Venue";
  // With "Default Venue" and "Default Venue 1" taken, this tries "Default Venue 1", then returns
  // "Default Venue 2".
  for (int number = 1; names.count(candidate) != 0; ++number)
    candidate = "Default Venue " + std::to_string(number);
  return candidate;
}

std::string capacityText(const std::string& typed) {
  const double value = common::numberValue(typed);
  // Typing "0" or "abc" stores "1000".
  return value == 0 ? "1000" : common::numberText(value);
}

}  // namespace venue_file
