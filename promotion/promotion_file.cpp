/*
 * Lays out the promotion file's picture lines, checks a typed file name, builds the lines of a new
 * promotion, and reads promotion files. readPromotion reads in two passes. The first pass reads at
 * most mostLines + 1 lines so that an oversized file is refused before it is read whole.
 * readPreview reads only two lines for the chooser. templateLines builds its vector once and hands
 * out the same const reference on every call.
 */
#include "promotion/promotion_file.h"

#include "common/line_file.h"
#include "common/paths.h"

namespace promotion_file {

std::array<std::size_t, 17> imageSlotLines() {
  std::array<std::size_t, 17> lines{};
  std::size_t n = 0;
  lines[n++] = logoLine;
  for (int slot = 0; slot < showSlotCount; ++slot) lines[n++] = showLine(slot, ShowField::logo);
  for (int month = 1; month <= monthCount; ++month) lines[n++] = monthLine(month, MonthField::logo);
  return lines;
}

std::string checkFileName(const std::string& name) {
  // A reason from the general name check is returned as it stands, before the ".fed" test.
  if (std::string reason = common::checkNewName(name); !reason.empty()) return reason;
  const std::string ending = ".fed";
  // Refuses a name that is only spaces before ".fed": for "  .fed" the first non-space is at 2,
  // and 2 ≥ 6 − 4, so it is refused; for "a.fed" 0 < 1, so it passes. A name not ending in ".fed"
  // is not refused here.
  if (name.size() >= ending.size() &&
      name.compare(name.size() - ending.size(), ending.size(), ending) == 0 &&
      name.find_first_not_of(" ") >= name.size() - ending.size())
    return "A file name needs a name before \".fed\".";
  return "";
}

namespace {

std::vector<std::string> makeTemplate() {
  // All 238 lines start empty, and only the lines set below get a value; brand names, show slots 1
  // to 3, month lines and titles 2 to 8 stay "".
  std::vector<std::string> lines(lineCount);
  lines[initialsLine] = "VLF";
  lines[nameLine] = "Vorlune Federation";
  lines[logoLine] = defaultLogo;
  lines[sizeLine] = "1";
  lines[bankBalanceLine] = "250000";
  lines[webSiteLine] = "www.example.com";
  lines[descriptionLine] = "A new promotion.";
  lines[ownerLine] = "Jorvin Halsk";
  lines[rosterSplitLine] = "No";
  lines[tvCoverageLine] = "None";

  lines[showLine(0, ShowField::name)] = "House Show";
  lines[showLine(0, ShowField::day)] = "Wednesday";
  lines[showLine(0, ShowField::logo)] = "NA";
  lines[showLine(0, ShowField::brand)] = "All";
  lines[showLine(0, ShowField::type)] = "House";
  lines[showLine(0, ShowField::popularity)] = "50";
  lines[showLine(0, ShowField::ratingOrBuys)] = "10";

  lines[maxUntelevisedAttendanceLine] = "100";
  lines[maxTelevisedAttendanceLine] = "300";
  lines[primaryProductionLine] = "1";
  lines[secondaryProductionLine] = "1";
  lines[bigShowProductionLine] = "1";
  lines[popularityLine] = "50";
  lines[ppvDealLine] = "No";
  lines[buyRateLine] = "10";
  lines[bigShowAttendanceLine] = "300";

  using F = TitleField;
  // Only title slot 1 is filled. Being a singles slot, titleLine skips its type and tag-team
  // offsets, so changeDate lands on 98.
  lines[titleLine(1, F::name)] = "World Heavyweight Title";
  lines[titleLine(1, F::holderName)] = "World Heavyweight Champion";
  lines[titleLine(1, F::value)] = "50";
  lines[titleLine(1, F::gender)] = "Male";
  lines[titleLine(1, F::weightClass)] = "All";
  lines[titleLine(1, F::hardcore)] = "No";
  lines[titleLine(1, F::minimumDraw)] = "60";
  lines[titleLine(1, F::brand)] = "All";
  lines[titleLine(1, F::champion)] = "Vacant";
  lines[titleLine(1, F::reignDays)] = "0";
  lines[titleLine(1, F::recordHolder)] = "No Record Yet";
  lines[titleLine(1, F::recordDays)] = "0";
  lines[titleLine(1, F::defences)] = "0";
  lines[titleLine(1, F::changeDate)] = "Monday 23rd August 2004";
  lines[titleLine(1, F::championCopy)] = "Vacant";

  lines[segmentNameLine(1)] = "NA";
  lines[segmentNameLine(2)] = "NA";
  lines[countryLine] = "USA";
  lines[nextBigShowNameLine] = "None";
  lines[nextBigShowDaysLine] = "0";
  return lines;
}

}  // namespace

const std::vector<std::string>& templateLines() {
  // A function-local static, built on the first call and shared after.
  static const std::vector<std::string> lines = makeTemplate();
  return lines;
}

common::IoStatus readPromotion(const std::string& pathText, std::vector<std::string>& lines,
                               common::ReadInfo* info) {
  // The probe reads 100,001 lines at most; a failed probe's status is returned unchanged.
  if (common::IoStatus probe = common::readFirstLines(pathText, mostLines + 1, lines); !probe)
    return probe;
  // Reading more than mostLines lines proves the file too long without reading the rest. The
  // message's "100,000" must stay in step with mostLines.
  if (lines.size() > mostLines) {
    lines.clear();
    return common::IoStatus::failure("It has more than 100,000 lines, and a promotion file has " +
                                     std::to_string(lineCount) + ".");
  }
  // Only a file within the limit is read a second time, whole, with info filled by this read.
  return common::readLines(pathText, lines, info);
}

common::IoStatus readPreview(const std::string& pathText, std::vector<std::string>& lines) {
  // The chooser shows lines[nameLine] only when both lines came back.
  return common::readFirstLines(pathText, 2, lines);
}

}  // namespace promotion_file
