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

}  // namespace
