#include "ui/picture_preview.h"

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
  const common::FileStamp stamp =
      pathText.empty() ? common::FileStamp{} : common::stampOf(pathText);
  if (made_ && pathText == path_ && stamp == stamp_ && width == width_ && height == height_)
    return false;
  made_ = true;
  path_ = pathText;
  stamp_ = stamp;
  width_ = width;
  height_ = height;
  return true;
}

}  // namespace ui
