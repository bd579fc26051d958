// The refusals of the file layer below the game folder (native::Refused) as an error category, so
// that they travel as std::error_code beside the system's own errors and read as words.

#include <string>
#include <system_error>

#include "common/native_files.h"

namespace common::native {

namespace {

class RefusedCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "editor"; }
  std::string message(int value) const override {
    switch (static_cast<Refused>(value)) {
      case Refused::outside:
        return "it lies outside the game folder";
      case Refused::notPlainFile:
        return "it is not a plain file (it is a pipe, a device or a socket)";
      case Refused::isFolder:
        return "a folder of that name is in the way";
      case Refused::readOnly:
        return "the file is read-only";
      case Refused::alreadyThere:
        return "a file of that name is already there, so nothing was overwritten";
      case Refused::appearedMeanwhile:
        return "a file of that name appeared meanwhile, so nothing was overwritten";
      case Refused::linkLoop:
        return "it is a link that leads round in a circle";
      case Refused::heldOpen:
        return "another program has the file open";
      case Refused::nameNotHeld:
        return "its name is one Windows can't hold";
    }
    return "it could not be used";
  }
};

}  // namespace

const std::error_category& refusedCategory() {
  static const RefusedCategory category;
  return category;
}

std::error_code make_error_code(Refused refused) {
  return {static_cast<int>(refused), refusedCategory()};
}

}  // namespace common::native
