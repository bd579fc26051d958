// The largest picture a picture box previews, which both front ends hold to, and the words that
// say why a larger one is not shown.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/game_folder.h"
#include "tests/support/picture_files.h"
#include "ui/ui.h"

namespace {

TEST(ImageBoxLimits, APictureIsRefusedJustPastEitherLimitWithItsOwnSize) {
  using ui::ImageBox;
  EXPECT_EQ(ImageBox::tooLarge(ImageBox::largestPreviewedFile), "");
  EXPECT_EQ(ImageBox::tooLarge(ImageBox::largestPreviewedFile + 1),
            "Too large to preview: this picture's file is 8.1 MB, and pictures of up to 8 MB "
            "are shown.");
  EXPECT_EQ(ImageBox::tooLarge(200ull << 20),
            "Too large to preview: this picture's file is 200.0 MB, and pictures of up to 8 MB "
            "are shown.");
  EXPECT_EQ(ImageBox::tooLarge(4000, 4000), "");
  EXPECT_EQ(ImageBox::tooLarge(16'000'000, 1), "");
  EXPECT_EQ(ImageBox::tooLarge(4001, 4000),
            "Too large to preview: this picture is 4001 x 4000 pixels, and pictures of up to 16 "
            "million pixels are shown.");
  // Sides whose product wraps round to nothing in 64 bits are refused all the same.
  using Size = std::pair<std::uint64_t, std::uint64_t>;
  for (const Size& size : {Size{1ull << 32, 1ull << 32}, Size{1ull << 33, 1ull << 31}})
    EXPECT_NE(ImageBox::tooLarge(size.first, size.second), "") << size.first;
}

// Scans are counted by the markers of the file, not by the bytes that look like one inside a
// scan's coded data or inside another segment.
TEST(ImageBoxLimits, AJpegIsRefusedPastTheMostScans) {
  using ui::ImageBox;
  const std::string start("\xFF\xD8", 2), end("\xFF\xD9", 2);
  // A scan whose coded data holds a stuffed FF, a restart and an FF DA that is no marker.
  const std::string scan("\xFF\xDA\x00\x03\x01\x12\xFF\x00\x34\xFF\xD3\x56\xFF\xFF", 14);
  const std::string comment("\xFF\xFE\x00\x06\xFF\xDA\xFF\xDA", 8);
  const auto file = [&](int scans) {
    std::string bytes = start + comment;
    for (int i = 0; i < scans; ++i) bytes += scan;
    return bytes + end;
  };
  EXPECT_EQ(ImageBox::tooManyScans(file(ImageBox::mostScans)), "");
  EXPECT_EQ(ImageBox::tooManyScans(file(ImageBox::mostScans + 1)),
            "Too large to preview: this picture is stored in 33 scans, and pictures of up to "
            "32 scans are shown.");
  EXPECT_EQ(ImageBox::tooManyScans(file(2000).substr(0, 5000)).substr(0, 48),
            "Too large to preview: this picture is stored in ");
  EXPECT_EQ(ImageBox::tooManyScans("GIF89a" + file(200)), "");  // not a JPEG
  EXPECT_EQ(ImageBox::tooManyScans(start), "");
}

// A GIF's screen is checked from its first header alone, before any decoder opens the file.
TEST(ImageBoxLimits, AGifIsRefusedForItsScreenBeforeItIsOpened) {
  using ui::ImageBox;
  EXPECT_EQ(ImageBox::tooLargeScreen(gifFile(4000, 4000)), "");
  EXPECT_EQ(ImageBox::tooLargeScreen(gifFile(4001, 4000)), ImageBox::tooLarge(4001, 4000));
  EXPECT_EQ(ImageBox::tooLargeScreen(gifFile(65535, 65535).substr(0, 10)),
            ImageBox::tooLarge(65535, 65535));
  EXPECT_EQ(ImageBox::tooLargeScreen(gifFile(65535, 65535).substr(0, 9)), "");  // breaks off
  EXPECT_EQ(ImageBox::tooLargeScreen(bitmapHeader(60000, 60000)), "");          // not a GIF
}

// The file a preview decodes: its size as stamped decides whether it is read at all, its size as
// read and a JPEG's scans whether its bytes are decoded.
TEST(PicturePreview, AFileIsReadOnlyWithinTheLimitsAndCheckedAgainOnceRead) {
  GameFolder folder;
  const std::string small = bitmapFile(2, 2, 0, 0, 255);
  folder.writeBytes("Images/small.bmp", small);
  folder.writeBytes("Images/scans.jpg", jpegFile(8, 8, ui::ImageBox::mostScans + 1));
  folder.writeBytes("Images/empty.bmp", "");
  const struct {
    const char* what;
    std::string file;
    std::uint64_t stampedSize;
    bool bytes;
    std::string refused;
  } cases[] = {
      {"a picture within the limits", "small.bmp", small.size(), true, ""},
      {"one stamped past the largest file", "small.bmp", ui::ImageBox::largestPreviewedFile + 1,
       false, ui::ImageBox::tooLarge(ui::ImageBox::largestPreviewedFile + 1)},
      {"a JPEG of too many scans", "scans.jpg", 0, false,
       ui::ImageBox::tooManyScans(jpegFile(8, 8, ui::ImageBox::mostScans + 1))},
      {"an empty file", "empty.bmp", 0, false, ""},
      {"no file", "missing.bmp", 0, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ui::PreviewFile file =
        ui::readPreviewFile(folder.pathText("Images\\" + c.file), c.stampedSize);
    EXPECT_EQ(file.bytes, c.bytes ? small : "");
    EXPECT_EQ(file.refused, c.refused);
  }
  // A file that grew past the limit since it was stamped is refused by its size as read.
  folder.writeBytes("Images/grown.bmp", std::string(ui::ImageBox::largestPreviewedFile + 1, '\0'));
  const ui::PreviewFile grown = ui::readPreviewFile(folder.pathText("Images\\grown.bmp"), 10);
  EXPECT_EQ(grown.bytes, "");
  EXPECT_EQ(grown.refused, ui::ImageBox::tooLarge(ui::ImageBox::largestPreviewedFile + 1));
}

// A preview is made again only for another file, the same file changed, or a box of another size.
TEST(PicturePreview, IsMadeAgainOnlyWhenItsFileOrBoxChanges) {
  GameFolder folder;
  folder.writeBytes("Images/a.bmp", bitmapFile(2, 2, 0, 0, 255));
  folder.writeBytes("Images/b.bmp", bitmapFile(2, 2, 0, 255, 0));
  const std::string a = folder.pathText("Images\\a.bmp"), b = folder.pathText("Images\\b.bmp");
  ui::PreviewSource source;
  EXPECT_TRUE(source.renew("", 10, 10));  // the first time, also for no picture
  EXPECT_FALSE(source.renew("", 10, 10));
  EXPECT_TRUE(source.renew(a, 10, 10));
  EXPECT_EQ(source.stamp().size, bitmapFile(2, 2, 0, 0, 255).size());
  EXPECT_FALSE(source.renew(a, 10, 10));
  EXPECT_TRUE(source.renew(a, 20, 10));
  EXPECT_TRUE(source.renew(a, 20, 20));
  EXPECT_TRUE(source.renew(b, 20, 20));
  folder.writeBytes("Images/b.bmp", bitmapFile(3, 3, 0, 255, 0));  // the same file, changed
  EXPECT_TRUE(source.renew(b, 20, 20));
  EXPECT_FALSE(source.renew(b, 20, 20));
  EXPECT_TRUE(source.renew("", 20, 20));
}

}  // namespace
