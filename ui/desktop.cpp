/*
 * Builds the editor's fixed dialogs on top of the Desktop's modal message box and text prompt:
 * plain notices, yes/no questions, the question about saving before closing, and warnings about
 * files. saveFile ties several of them together. It checks the file's stamp through mayReplace,
 * runs the caller's write, turns running out of memory into an ordinary failure, and reports any
 * failure with say. BusyPointer shows the hourglass on a button or a form for as long as it lives.
 */
#include "ui/desktop.h"

#include <cstdint>
#include <new>
#include <string>

#include "common/line_file.h"
#include "common/number_text.h"
#include "common/paths.h"

namespace ui {

void say(Desktop& desktop, const std::string& text, Icon icon, const std::string& title) {
  desktop.message(text, Buttons::Ok, icon, title);
}

bool askYesNo(Desktop& desktop, const std::string& text, Icon icon, const std::string& title) {
  return desktop.message(text, Buttons::YesNo, icon, title) == Answer::Yes;
}

Answer askSaveBeforeClosing(Desktop& desktop, const UnsavedWork& work) {
  return desktop.message(
      work.what + " has unsaved changes.\r\n\r\nSave them before the editor closes?",
      Buttons::YesNoCancel, Icon::Question, "");
}

bool mayReplace(Desktop& desktop, const std::string& pathText, const common::FileStamp& readStamp) {
  if (common::stampOf(pathText) == readStamp) return true;
  // When the path has no separator, find_last_of gives npos, and npos + 1 wraps to 0, so the whole
  // text is kept; "C:\data\venues.txt" gives "venues.txt".
  const std::string name = pathText.substr(pathText.find_last_of("\\/") + 1);
  return askYesNo(desktop,
                  name +
                      " has been changed on disk since the editor read it.\r\n\r\n"
                      "Replace it with the editor's version?",
                  Icon::Exclamation);
}

bool saveFile(Desktop& desktop, const std::string& pathText, common::FileStamp& stamp,
              const std::function<common::IoStatus(common::WriteMode, common::FileStamp*)>& write,
              const SaveFailure& failed, common::WriteMode mode) {
  // CreateNew skips the stamp comparison, since no earlier read of that file exists to compare
  // with.
  if (mode != common::WriteMode::CreateNew && !mayReplace(desktop, pathText, stamp)) return false;
  common::FileStamp written;
  common::IoStatus status;
  try {
    status = write(mode, &written);
  } catch (const std::bad_alloc&) {
    // The file is replaced only whole, so the old one is still there as it was.
    status = common::IoStatus::failure(
        "The editor ran out of memory while writing it. The file has not been changed.");
  }
  if (!status) {
    say(desktop, failed.text + "\r\n\r\n" + status.error, failed.icon, failed.title);
    return false;
  }
  // The stamp is updated only after a successful write, so a failed save still compares against
  // the stamp of the last read or write.
  stamp = written;
  return true;
}

void tellReadError(Desktop& desktop, const std::string& readError) {
  if (!readError.empty()) say(desktop, readError, Icon::Exclamation);
}

void tellMixedLineEnds(Desktop& desktop, const std::string& pathText,
                       const common::ReadInfo& info) {
  // A mixedLineEndAt of 0 means the line ends were consistent.
  if (info.mixedLineEndAt != 0)
    say(desktop, common::mixedLineEndsMessage(pathText, info.mixedLineEndAt), Icon::Exclamation);
}

void tellTooLarge(Desktop& desktop, const std::string& pathText) {
  const std::uint64_t bytes = common::stampOf(pathText).size;
  // Adding half a megabyte before dividing rounds to the nearest megabyte, so one and a half
  // megabytes is shown as 2 MB.
  say(desktop,
      "The file \"" + common::shownPath(pathText) + "\" is too large to open: it holds " +
          common::groupedCount(bytes) + " bytes (" +
          std::to_string((bytes + common::megabyte / 2) / common::megabyte) +
          " MB), more than the memory the editor can have.\r\n\r\nNothing has been changed.",
      Icon::Exclamation);
}

std::string ask(Desktop& desktop, const std::string& text, const std::string& title,
                const std::string& defaultAnswer) {
  return desktop.prompt(text, title, defaultAnswer);
}

BusyPointer::BusyPointer(CommandButton& button) : button_(&button) {
  button_->setPointer(Pointer::Hourglass);
}

BusyPointer::BusyPointer(Form& form) : form_(&form) { form_->setPointer(Pointer::Hourglass); }

// Each constructor sets only one of the two pointers, so only that one is restored here.
BusyPointer::~BusyPointer() {
  if (button_) button_->setPointer(Pointer::Normal);
  if (form_) form_->setPointer(Pointer::Normal);
}

}  // namespace ui
