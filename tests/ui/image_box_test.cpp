// The largest picture a picture box previews, which both front ends hold to, and the words that
// say why a larger one is not shown.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "ui/ui.h"

namespace {

TEST(ImageBoxLimits, APictureIsRefusedJustPastEitherLimitWithItsOwnSize) {
  using ui::ImageBox;
  EXPECT_EQ(ImageBox::tooLarge(ImageBox::largestFile), "");
  EXPECT_EQ(ImageBox::tooLarge(ImageBox::largestFile + 1),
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

}  // namespace
