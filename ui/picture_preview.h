#pragma once
// A picture box's preview, as both front ends make it: when it is made again, and what is checked
// before its file is read, once it is read and before it is decoded. The front ends only decode
// the bytes with their toolkit's reader, check the dimensions its header gives
// (ImageBox::tooLarge), and draw.

#include <cstdint>
#include <string>

#include "common/paths.h"

namespace ui {

// The bytes of a picture file to decode for a preview, and why a picture too large to preview is
// not decoded (ImageBox's words; "" when it is not refused).
struct PreviewFile {
  std::string bytes;  // "" when there is nothing to decode
  std::string refused;
};

// A picture file of the game's folder (a path text, found as the editor finds every file) read for
// its preview, `fileSize` bytes long as its stamp says. A file past ImageBox's largest previewed
// file is not read; once read, its size is checked again (it may have grown since) and a JPEG's
// scans are counted. No bytes for a file that can't be read, is empty or is refused.
PreviewFile readPreviewFile(const std::string& pathText, std::uint64_t fileSize);

// What a picture box's preview was last made from: it is made again only for another file, the
// same file changed, or a box of another size.
class PreviewSource {
 public:
  // True when the preview of the picture at `pathText` ("" for none) in a box of width x height
  // pixels is to be made (again); it then counts as made from them.
  bool renew(const std::string& pathText, int width, int height);
  // The picture file's stamp as renew last found it (nothing for no picture).
  const common::FileStamp& stamp() const { return last_.stamp; }

 private:
  struct Made {
    std::string path;
    common::FileStamp stamp;
    int width = 0, height = 0;
    bool operator==(const Made&) const = default;
  };
  bool made_ = false;
  Made last_;
};

}  // namespace ui
