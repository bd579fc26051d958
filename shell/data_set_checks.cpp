#include "shell/data_set_checks.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/dates.h"
#include "common/line_file.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/shown_name.h"
#include "common/text.h"
#include "common/wildcard.h"
#include "promotion/promotion_file.h"
#include "roster/roster_file.h"
#include "shell/data_set_menu.h"
#include "shell/main_data.h"
#include "ui/desktop.h"
#include "venues/venue_file.h"

namespace data_set_checks {

namespace {

const std::string lineBreak = "\r\n";

// "1 line", "40 lines".
std::string lineCount(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " line" : " lines");
}

// The last n characters of a text, or the whole text when it is shorter.
std::string lastCharacters(const std::string& text, std::size_t n) {
  return text.size() <= n ? text : text.substr(text.size() - n);
}

// --- Check All Dates ---------------------------------------------------------------------------

// Reads the start date from the data set's maindata.vl1 as the walk holds it: weekday name, day
// number, month number ("1" to "12"; a text that is not a month name stays as it is, and then no
// date can match), year. Gives "" or, when the file can't be read or is too short, a report line.
std::string readStartDate(const std::string& dataSetDir, common::WalkDate& start) {
  std::vector<std::string> lines;
  const common::IoStatus status = common::readFirstLines(
      common::dataFilePath(dataSetDir, main_data::fileName), main_data::minimumLines, lines);
  if (!status)
    return "* No dates were checked: the start date could not be read. " + status.error + " *";
  if (lines.size() < main_data::minimumLines)
    return "* No dates were checked: " + main_data::fileName + " has only " +
           lineCount(lines.size()) + ", too few to hold the start date. *";
  start.weekday = lines[main_data::weekdayLine];
  start.day = lines[main_data::dayLine];
  const std::string& month = lines[main_data::monthLine];
  const int monthNumber = common::monthNumber(month);
  start.month = monthNumber != 0 ? std::to_string(monthNumber) : month;
  start.year = lines[main_data::yearLine];
  start.weekdayAs = common::HeldAs::Name;
  start.monthAs = common::HeldAs::Number;
  return "";
}

// The month of a contract expiry ("March 2004" gives 3): the month name it starts with, followed
// by a blank; 0 when it starts with none.
int expiryMonth(const std::string& expiry) {
  // The twelve patterns are made once: a roster may hold a million expiries.
  static const std::vector<common::Pattern> months = [] {
    std::vector<common::Pattern> patterns;
    for (int m = 1; m <= 12; ++m) patterns.emplace_back(common::monthNames[m - 1] + " *");
    return patterns;
  }();
  int month = 0;
  for (int m = 1; m <= 12; ++m)
    if (months[static_cast<std::size_t>(m - 1)].matches(expiry)) month = m;
  return month;
}

// Whether a contract runs out before the game starts: its year (the last four characters) is
// before the start year, or it is the start year and its month is the start month or earlier.
bool expiresByStart(const std::string& expiry, const common::WalkDate& start) {
  const std::string year = lastCharacters(expiry, 4);
  if (common::numberValue(year) < common::numberValue(start.year)) return true;
  return year == start.year && expiryMonth(expiry) <= common::numberValue(start.month);
}

// The contract expiry pass: one line per contract that runs out too early, then its summary.
// Only the name and the expiry of each record are kept while the file's lines go by.
std::string contractExpiries(const std::string& dataSetDir, const common::WalkDate& start,
                             ui::Desktop& desktop) {
  using roster_file::fileName;
  const std::string path = common::dataFilePath(dataSetDir, fileName);
  if (!common::exists(path))
    return "There is no " + fileName +
           " file in this data set, so no contract expiry dates can be checked." + lineBreak;

  std::string report;
  bool flagged = false;
  // The record being read: its name, its expiry, how many of its lines went by, and whether any
  // of them holds a character.
  std::string name, expiry;
  std::size_t held = 0, records = 0, lines = 0;
  bool anyText = false;
  const auto checkExpiry = [&] {
    if (held > roster_file::expires && expiresByStart(expiry, start)) {
      report += "* " + name + "'s contract expires before the start date. *" + lineBreak;
      flagged = true;
    }
  };
  // A roster the wrestler list would refuse is not checked either.
  const common::IoStatus status = common::forEachLine(
      path, roster_file::mostLines, [](std::size_t, std::size_t) {},
      [&](std::string_view line) {
        if (++lines % ui::busyStep == 0) desktop.stillBusy();
        if (held == roster_file::names) name.assign(line);
        if (held == roster_file::expires) expiry.assign(line);
        anyText = anyText || !line.empty();
        if (++held < roster_file::fieldCount) return;
        checkExpiry();
        held = 0;
        anyText = false;
        ++records;
      });
  if (!status)
    return "* No contract expiry dates were checked: " + fileName + " could not be read. " +
           status.error + " *" + lineBreak;
  // The file may end inside its last record; that record holds only the lines it has. A last
  // piece of only empty lines is a stray line end, no record.
  if (held > 0 && anyText) {
    ++records;
    checkExpiry();
    report +=
        "* " + fileName + " ends inside the record of " +
        (name.empty() ? std::string("its last wrestler") : name) + ", which has only " +
        lineCount(held) + " of its " + std::to_string(roster_file::fieldCount) + "." +
        (held > roster_file::expires ? "" : " Its contract expiry date could not be checked.") +
        " *" + lineBreak;
  }
  if (flagged)
    return report + lineBreak +
           "If you don't change these contract expiry dates to be after the start date, the game "
           "will freeze. You can automatically create random expiry dates for all wrestlers using "
           "the wrestler editor screen. The randomly created expiry dates always work with your "
           "start date." +
           lineBreak;
  if (records == 0)
    return "There are no wrestlers in the " + fileName +
           " file, so no contract expiry dates can be checked." + lineBreak;
  return report + (report.empty() ? "" : lineBreak) + "All contract expiry dates are OK." +
         lineBreak;
}

// A next big show is fine on the start date and the 359 days after it.
constexpr int bigShowWindow = 360;

// The parts of a next big show's date as the walk holds them: "Saturday 21st August 2004" gives
// weekday "Saturday", day "21", month "8", year "2004". The two characters after the day are not
// looked at. Nothing when the text does not start with a weekday name and a blank, has no month
// name between blanks, or is too short to hold a day, two suffix characters, the month and a
// four-digit year.
std::optional<common::WalkDate> parseBigShowDate(const std::string& text) {
  // The patterns are made once: every promotion's next big show is parsed with them.
  static const std::vector<common::Pattern> weekdays = [] {
    std::vector<common::Pattern> patterns;
    for (const std::string& weekday : common::weekdayNames) patterns.emplace_back(weekday + " *");
    return patterns;
  }();
  static const std::vector<common::Pattern> months = [] {
    std::vector<common::Pattern> patterns;
    for (const std::string& name : common::monthNames) patterns.emplace_back("* " + name + " *");
    return patterns;
  }();
  common::WalkDate date;
  date.weekdayAs = common::HeldAs::Name;
  date.monthAs = common::HeldAs::Number;
  for (std::size_t d = 0; d < weekdays.size(); ++d)
    if (weekdays[d].matches(text)) date.weekday = common::weekdayNames[d];
  std::size_t monthName = 0;
  for (int m = 1; m <= 12; ++m) {
    const std::string& name = common::monthNames[m - 1];
    if (months[static_cast<std::size_t>(m - 1)].matches(text)) {
      date.month = std::to_string(m);
      monthName = name.size();
    }
  }
  if (date.weekday.empty() || date.month.empty()) return std::nullopt;
  // "Saturday 21st August 2004": the weekday and its blank come off the front; the two suffix
  // characters, a blank, the month name, a blank and the four year digits off the back.
  const std::size_t front = date.weekday.size() + 1;
  const std::size_t back = 2 + 1 + monthName + 1 + 4;
  if (text.size() < front + back) return std::nullopt;
  date.day = text.substr(front, text.size() - front - back);
  date.year = lastCharacters(text, 4);
  return date;
}

// Whether the walk from the start date meets the next big show's date within the window. The
// order is compare, then step, so the start date itself is the first day compared.
bool bigShowFits(common::WalkDate day, const std::string& dateText) {
  const std::optional<common::WalkDate> show = parseBigShowDate(dateText);
  if (!show) return false;
  for (int steps = 0; steps < bigShowWindow; ++steps) {
    if (day.sameDay(*show)) return true;
    common::advanceOneDay(day);
  }
  return false;
}

// The next big show of one promotion file: "" when it is fine or there is none, else the problem.
std::string nextBigShowProblem(const std::string& dataSetDir, const std::string& fileName,
                               const common::WalkDate& start) {
  using namespace promotion_file;
  std::vector<std::string> lines;
  const common::IoStatus status = common::readFirstLines(common::dataFilePath(dataSetDir, fileName),
                                                         nextBigShowDateLine + 1, lines);
  if (!status)
    return "* The promotion file " + common::shownName(fileName) + " could not be checked. " +
           status.error + " *";
  const bool hasShow = lines.size() > nextBigShowNameLine && lines[nextBigShowNameLine] != "None";
  if (lines.size() <= nextBigShowNameLine || (hasShow && lines.size() <= nextBigShowDateLine))
    return "* The promotion file " + common::shownName(fileName) + " has only " +
           lineCount(lines.size()) + ", too few to hold its Next Big Show. *";
  if (!hasShow || bigShowFits(start, lines[nextBigShowDateLine])) return "";
  return "* There is a problem with the date of the Next Big Show in the promotion file " +
         common::shownName(fileName) + ". *";
}

// The next big show pass over every promotion file of the data set, then its summary.
std::string nextBigShows(Form14& hub, const std::string& dataSetDir,
                         const common::WalkDate& start) {
  hub.File1.setPath(common::workingFolder() + dataSetDir);
  hub.File1.setPattern(promotion_file::pattern);
  hub.File1.refresh();
  if (!hub.File1.readError().empty())
    return lineBreak +
           "* The dates of Next Big Shows were not checked: the promotion files could "
           "not be listed. " +
           hub.File1.readError() + " *";
  std::string report;
  bool ok = true;
  for (int i = 0; i < hub.File1.listCount(); ++i) {
    const std::string problem = nextBigShowProblem(dataSetDir, hub.File1.nameAt(i), start);
    if (problem.empty()) continue;
    ok = false;
    report += lineBreak + problem + lineBreak;
  }
  return report + lineBreak +
         (ok ? "There are no problems with the dates of Next Big Shows in any of the promotion "
               "files."
             : "If the incorrect date(s) are not changed, if the player begins a game with this "
               "promotion, they will permanently have the same Big Show and will never be able to "
               "book a new one.");
}

// --- Check Scenario ------------------------------------------------------------------------------

// A scenario is zipped as the files its folder holds: a link would go out as a link, not as the
// file it leads to (or, unzipped, lead into the receiver's machine).
const std::string linkProblem = "** A LINK, NOT THE FILE ITSELF **";
const std::string missing = "** MISSING **";

// The report's words for something that is there but can't be used.
std::string unusable(const std::string& reason) { return "** CAN'T BE USED: " + reason + " **"; }

// The report's words for a name Windows could not hold, for what it is.
std::string windowsNameLine(const std::string& name) {
  if (common::isReservedName(name)) return "** A NAME WINDOWS KEEPS FOR A DEVICE **";
  return "** A NAME WINDOWS CAN'T HOLD: " + common::windowsNameProblem(name) + " **";
}

// "" when what is at the path is a plain file the game can read, else the report's words for why
// not. A file larger than any the editor reads is refused here as the editors refuse it.
std::string dataFileProblem(const std::string& path) {
  const common::PathState state = common::pathState(path);
  if (state.link && state.what != common::PathState::Missing) return linkProblem;
  switch (state.what) {
    case common::PathState::File:
      if (state.size > common::largestLineFile)
        return unusable("it is too large to be one of the game's files (" +
                        std::to_string(state.size / common::megabyte) +
                        " MB, and the editor reads no file larger than " +
                        std::to_string(common::largestLineFile / common::megabyte) + " MB)");
      return "";
    case common::PathState::Missing:
      return missing;
    case common::PathState::Folder:
    case common::PathState::Unusable:
      break;
  }
  return unusable(state.reason);
}

// Where a name with blanks or dots at its end leads on Windows, which drops them from the last
// name of a path: "logo.jpg . " is "logo.jpg" there.
std::string asWindowsFindsIt(std::string name) {
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
  return name;
}

// A hint for a picture found nowhere: an entry of the folder whose name, with its accents joined
// to their letters, is the picture's name (ignoring letter case, as the game finds names). ""
// when there is none.
std::string accentsHint(const std::string& folderText, const std::string& folderName,
                        const std::string& name) {
  std::vector<common::FolderEntry> entries;
  if (!common::listEntries(folderText, entries)) return "";
  for (const common::FolderEntry& entry : entries)
    if (!entry.accentsJoined.empty() &&
        common::lowerText(entry.accentsJoined) == common::lowerText(name))
      return " (the " + folderName + " holds ''" + common::shownName(entry.name) +
             "'', this name with its accents written as separate marks: rename it to ''" +
             common::shownName(entry.accentsJoined) + "'')";
  return "";
}

// What a picture's report line says after its name: the scenario's folder has the picture (`ok`,
// with a note in `words` or none), or it has not, and `words` say why.
struct PictureFinding {
  bool ok = false;
  std::string words;
  // ok, when only the Images folder has the picture: where it is there, and where it goes in the
  // scenario's folder; "" when the scenario's folder has it.
  std::string copyFrom, copyTo;
};

// How the game finds a picture, which a line that names no bare file name misses.
const std::string byBareName =
    "the game finds a picture by its bare file name, in the Images folder";

// Why a picture line that is no bare file name ("", ".", "..", a path) is never found, and what
// to write instead: the path's last name, said to be there when a folder holds it.
std::string notABareName(const std::string& dataSetDir, const std::string& named) {
  if (named.empty()) return " (the line names no picture: it is empty)";
  if (named == "." || named == "..")
    return " (''" + named + "'' names a folder, not a picture: " + byBareName + ")";
  std::string words =
      " (''" + common::shownName(named) + "'' is a path, not a picture's name: " + byBareName;
  const std::string bare = named.substr(named.find_last_of("/\\") + 1);
  if (bare.empty() || bare == "." || bare == ".." || !common::windowsNameProblem(bare).empty())
    return words + ")";
  words += "; name it ''" + common::shownName(bare) + "''";
  if (common::pathState(common::picturePath(bare)).what == common::PathState::File)
    words += ", which the Images folder holds";
  else if (common::pathState(common::dataFilePath(dataSetDir, bare)).what ==
           common::PathState::File)
    words += ", which the scenario's folder holds";
  return words + ")";
}

// Whether the scenario's folder has the picture, or only the Images folder has it (to be copied
// in, see copyIn). Only a bare file name is looked up: "", ".", ".." and names with a folder in
// them are never found and never copied, nor is a name Windows could not hold; each says why. A
// name with blanks or dots at its end is looked for as Windows finds it. Only a plain file counts:
// a link could lead to any file of the machine, which must not go out with a scenario.
PictureFinding findPicture(const std::string& dataSetDir, const std::string& named) {
  const auto notFound = [](std::string words) {
    return PictureFinding{false, std::move(words), "", ""};
  };
  if (named.empty() || named == "." || named == ".." ||
      named.find_first_of("/\\") != std::string::npos)
    return notFound(missing + notABareName(dataSetDir, named));
  const std::string name = asWindowsFindsIt(named);
  const std::string found = name == named ? ""
                                          : " (Windows finds it as ''" + common::shownName(name) +
                                                "'', the name without the blanks and dots at its "
                                                "end)";
  if (name.empty())
    return notFound(missing +
                    " (it is only blanks and dots, which Windows drops from the end of a name, so "
                    "it names no picture: " +
                    byBareName + ")");
  if (!common::windowsNameProblem(name).empty()) return notFound(windowsNameLine(name));
  const std::string target = common::dataFilePath(dataSetDir, name);
  const common::PathState here = common::pathState(target);
  if (here.what != common::PathState::Missing) {
    const std::string problem = dataFileProblem(target);
    return problem.empty() ? PictureFinding{true, found, "", ""} : notFound(problem + found);
  }
  const std::string shared = common::picturePath(name);
  const common::PathState images = common::pathState(common::workingFolder() + "\\Images");
  if (images.what == common::PathState::Unusable)
    return notFound(missing + " (the Images folder can't be used: " + images.reason + ")");
  const common::PathState there = common::pathState(shared);
  switch (there.what) {
    case common::PathState::Missing: {
      // The odd name itself, on disk where Windows would not find it.
      const std::pair<std::string, std::string> places[] = {
          {common::dataFilePath(dataSetDir, named), "scenario's folder"},
          {common::picturePath(named), "Images folder"}};
      if (name != named)
        for (const auto& [path, place] : places)
          if (common::pathState(path).what != common::PathState::Missing)
            return notFound(missing + " (''" + common::shownName(named) + "'' is in the " + place +
                            ", but Windows could not hold that name: " +
                            common::windowsNameProblem(named) + ")");
      return notFound(missing +
                      accentsHint(common::workingFolder() + dataSetDir, "scenario's folder", name) +
                      accentsHint(common::workingFolder() + "\\Images", "Images folder", name));
    }
    case common::PathState::File:
      if (there.link)
        return notFound(missing +
                        " (the picture in the Images folder is a link, not the file itself, so it "
                        "is not copied)");
      break;
    case common::PathState::Folder:
      return notFound(missing + " (the Images folder holds a folder of that name, not a picture)");
    case common::PathState::Unusable:
      return notFound(missing +
                      " (the picture in the Images folder can't be used: " + there.reason + ")");
  }
  return PictureFinding{true, found, shared, target};
}

// Copies a picture found only in the Images folder into the scenario's folder: still found when
// the copy is made, else not, and why. Any other finding is as it was.
PictureFinding copyIn(PictureFinding finding) {
  if (!finding.ok || finding.copyFrom.empty()) return finding;
  const common::IoStatus copied = common::copyFile(finding.copyFrom, finding.copyTo);
  if (!copied) return {false, missing + " (" + copied.error + ")", "", ""};
  return finding;
}

// The report lines for what in the scenario's folder would break once it is zipped and unpacked
// on the game's platform: links (but those `told` of already), names the game can't name (but
// those told of already), names Windows could not hold, names Windows takes for one, and the
// scenario folder's own name; and a folder that can't be read. Empty when there is nothing to
// say.
std::vector<std::string> folderProblems(const std::string& dataSetDir,
                                        const std::vector<std::string>& told) {
  std::vector<std::string> lines;
  // The scenario folder's own name: what stands between the last two backslashes.
  std::string folderName = dataSetDir;
  if (!folderName.empty() && folderName.back() == '\\') folderName.pop_back();
  folderName = folderName.substr(folderName.find_last_of('\\') + 1);
  if (!common::windowsNameProblem(folderName).empty())
    lines.push_back("Scenario folder: ''" + common::shownName(folderName) + "''..... " +
                    windowsNameLine(folderName));
  std::vector<common::FolderEntry> entries;
  if (const common::IoStatus listed =
          common::listEntries(common::workingFolder() + dataSetDir, entries);
      !listed) {
    lines.push_back("** THE SCENARIO'S FOLDER COULD NOT BE READ: " + listed.error + " **");
    return lines;
  }
  std::vector<std::string> names;
  for (const common::FolderEntry& entry : entries) {
    const std::string& name = entry.name;
    const std::string shown = "''" + common::shownName(name) + "''..... ";
    const bool toldOf = std::find(told.begin(), told.end(), common::lowerText(name)) != told.end();
    if (!entry.unnamed.empty()) {
      if (!toldOf) lines.push_back(shown + unusable(entry.unnamed));
      continue;
    }
    names.push_back(name);
    if (entry.link && !toldOf) lines.push_back(shown + linkProblem);
    if (!common::windowsNameProblem(name).empty()) lines.push_back(shown + windowsNameLine(name));
  }
  for (const std::vector<std::string>& twins : common::caseTwins(names)) {
    std::string listed;
    for (std::size_t i = 0; i < twins.size(); ++i)
      listed += (i == 0                  ? ""
                 : i + 1 == twins.size() ? " and "
                                         : ", ") +
                ("''" + common::shownName(twins[i]) + "''");
    lines.push_back(listed +
                    "..... ** NAMES THAT DIFFER ONLY IN LETTER CASE: Windows keeps one **");
  }
  return lines;
}

// Adds the pictures one promotion file names to the hub's list, in line order: the logo unless it
// is the default one, every other picture line unless it is "NA" or "". Gives "" or, when the file
// is a link (which is not read), can't be read or is too short, a report line.
std::string collectPictures(Form14& hub, const std::string& dataSetDir, const std::string& fileName,
                            bool link) {
  using namespace promotion_file;
  const std::string heading = "Promotion file: ''" + common::shownName(fileName) + "''..... ";
  if (link) return heading + linkProblem;
  const auto slots = imageSlotLines();
  std::size_t needed = 0;
  for (const std::size_t line : slots) needed = std::max(needed, line + 1);
  std::vector<std::string> lines;
  const common::IoStatus status =
      common::readFirstLines(common::dataFilePath(dataSetDir, fileName), needed, lines);
  if (!status) return heading + "** COULD NOT BE READ: " + status.error + " **";
  if (lines.size() < needed)
    return heading + "** TOO SHORT: " + lineCount(lines.size()) + ", pictures not checked **";
  for (const std::size_t line : slots) {
    const std::string& name = lines[line];
    const bool none = line == logoLine ? name == defaultLogo : name == "NA" || name.empty();
    if (!none) hub.List1.addItem(name);
  }
  return "";
}

// The Check Scenario report as it is written: its lines, whether all is OK so far, and the names
// already told of on a line of their own (links, names the game can't name), in lower case, which
// the folder's lines leave out.
struct ScenarioReport {
  std::string text;
  bool ok = true;
  std::vector<std::string> told;
  void line(const std::string& words) { text += words + lineBreak; }
  void problem(const std::string& words) {
    line(words);
    ok = false;
  }
};

// A line for each of the data set's three data files.
void checkDataFiles(const std::string& dataSetDir, ScenarioReport& report) {
  for (const std::string& file :
       {main_data::fileName, venue_file::fileName, roster_file::fileName}) {
    const std::string problem = dataFileProblem(common::dataFilePath(dataSetDir, file));
    if (problem == linkProblem) report.told.push_back(common::lowerText(file));
    report.line(file + " file....." + (problem.empty() ? "OK" : problem));
    report.ok = report.ok && problem.empty();
  }
}

// The promotion files' line, then a line for each promotion file the game can't name, which is no
// promotion of the scenario. Gives the promotions' file names, in the list's order.
std::vector<std::string> checkPromotionFiles(Form14& hub, const std::string& dataSetDir,
                                             ScenarioReport& report) {
  hub.File1.setPath(common::workingFolder() + dataSetDir);
  hub.File1.setPattern(promotion_file::pattern);
  hub.File1.refresh();
  std::vector<std::string> promotions;
  std::vector<std::string> unnamed;
  for (int i = 0; i < hub.File1.listCount(); ++i) {
    if (hub.File1.unnamedAt(i).empty()) {
      promotions.push_back(hub.File1.nameAt(i));
    } else {
      unnamed.push_back("Promotion file: ''" + hub.File1.list(i) + "''..... " +
                        unusable(hub.File1.unnamedAt(i)));
      report.told.push_back(common::lowerText(hub.File1.nameAt(i)));
    }
  }
  if (!hub.File1.readError().empty()) {
    report.problem("promotion files.....** COULD NOT BE LISTED: " + hub.File1.readError() + " **");
  } else if (promotions.empty()) {
    report.problem("promotion files.....** MISSING **");
  } else {
    report.line("promotion files..... OK (" + std::to_string(promotions.size()) + " found)");
  }
  for (const std::string& text : unnamed) report.problem(text);
  return promotions;
}

// A line for each promotion file whose pictures can't be collected, then one for each picture the
// promotions name, in the hub's list; a picture only the Images folder has is copied in first.
void checkPictures(Form14& hub, const std::string& dataSetDir,
                   const std::vector<std::string>& promotions, ScenarioReport& report) {
  hub.List1.clear();
  for (const std::string& name : promotions) {
    const bool link = common::isLink(common::dataFilePath(dataSetDir, name));
    if (link) report.told.push_back(common::lowerText(name));
    if (const std::string problem = collectPictures(hub, dataSetDir, name, link); !problem.empty())
      report.problem(problem);
  }
  // The list keeps a name once per use, so a picture copied for one use is found at the next.
  for (int i = 0; i < hub.List1.listCount(); ++i) {
    const std::string name = hub.List1.list(i);
    const PictureFinding finding = copyIn(findPicture(dataSetDir, name));
    if (finding.words == linkProblem) report.told.push_back(common::lowerText(name));
    report.line("Image: ''" + common::shownName(name) + "''..... " + (finding.ok ? "OK" : "") +
                finding.words);
    report.ok = report.ok && finding.ok;
  }
}

// The whole Check Scenario report of a data set: its files, its pictures, its folder's names, and
// last whether it is ready to be handed on.
std::string scenarioReport(Form14& hub, const std::string& dataSetDir) {
  ScenarioReport report;
  checkDataFiles(dataSetDir, report);
  const std::vector<std::string> promotions = checkPromotionFiles(hub, dataSetDir, report);
  checkPictures(hub, dataSetDir, promotions, report);
  for (const std::string& problem : folderProblems(dataSetDir, report.told))
    report.problem(problem);
  report.text += lineBreak;
  report.text +=
      report.ok ? "This scenario is ready to be zipped and distributed. You will find the folder "
                  "in your Scenarios folder, with all required files inside. Put that folder into "
                  "a zip file and distribute it on the forums or a resource site." +
                      lineBreak + lineBreak +
                      "Remember to use the Date Checker before distributing a scenario!"
                : "This scenario is not ready to be distributed.";
  return report.text;
}

}  // namespace

void checkAllDates(Form14& hub, ui::Desktop& desktop) {
  ui::BusyPointer busy(hub.Command6);
  hub.Label1.setCaption("Results Of The Date Check");
  hub.Text3.setText("");
  const std::string dataSetDir = hub.Text1.text();
  std::string report;
  common::WalkDate start;
  if (const std::string problem = readStartDate(dataSetDir, start); !problem.empty()) {
    report = problem + lineBreak;
  } else {
    report = contractExpiries(dataSetDir, start, desktop);
    // "Edit The Promotions Files" is disabled exactly when a saved game is being edited.
    if (!hub.Command1.enabled()) {
      report += lineBreak +
                "Please note that the dates of promotion's Next Big Shows are not checked for "
                "saved games.";
    } else {
      report += nextBigShows(hub, dataSetDir, start);
    }
  }
  hub.Text3.setText(report);
  hub.showresults();
}

void checkScenario(Form14& hub) {
  {
    const ui::BusyPointer busy(hub.Command7);
    hub.Label1.setCaption("Results Of The Scenario Check");
    hub.Text3.setText("");
    hub.Text3.setText(scenarioReport(hub, hub.Text1.text()));
  }
  hub.showresults();
}

}  // namespace data_set_checks
