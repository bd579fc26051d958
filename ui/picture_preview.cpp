#include "ui/picture_preview.h"

#include <utility>

#include "common/line_file.h"
#include "ui/controls.h"

namespace ui {

PreviewFile readPreviewFile(const std::string& pathText, std::uint64_t fileSize) {
  PreviewFile file;
  file.refused = ImageBox::tooLarge(fileSize);
  if (!file.refused.empty()) return file;
  // The picture's own content says what kind it is, whatever its name.
  std::string bytes;
  if (!common::readBytes(pathText, bytes) || bytes.empty()) return file;
  file.refused = ImageBox::tooLarge(bytes.size());  // it may have grown since
  if (file.refused.empty()) file.refused = ImageBox::tooManyScans(bytes);
  if (file.refused.empty()) file.bytes = std::move(bytes);
  return file;
}

bool PreviewSource::renew(const std::string& pathText, int width, int height) {
  Made now{pathText, pathText.empty() ? common::FileStamp{} : common::stampOf(pathText), width,
           height};
  if (made_ && now == last_) return false;
  made_ = true;
  last_ = std::move(now);
  return true;
}

}  // namespace ui
