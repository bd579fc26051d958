// How a message box and a prompt fit their texts and titles on the screen, and where a dialog
// goes.

#include "ui/dialog_layout.h"

#include <gtest/gtest.h>

namespace {

struct WidthCase {
  const char* what;
  ui::DialogRoom room;
  int prompt;   // the prompt's text width
  int message;  // the message box's text width, with room enough in height
};

TEST(DialogLayout, TextsWrapAtTheirWindowOrAReadingWidthHoldTheirTitleAndStayOnTheScreen) {
  const WidthCase cases[] = {
      {"a short text, no owner", {100, 0, 0, 1024, 40}, 100, 100},
      {"a short text over its window", {100, 0, 640, 1024, 40}, 100, 100},
      {"a long text over its window", {5000, 0, 640, 1024, 40}, 600, 500},
      {"a long text over a narrow window", {5000, 0, 200, 1024, 40}, 320, 500},
      {"a long text without a window", {5000, 0, 0, 1024, 40}, 642, 500},
      {"a long title over a short text", {100, 700, 640, 1024, 40}, 660, 660},
      {"a title wider than the screen", {100, 3000, 640, 1024, 40}, 984, 984},
      {"a long text on a small screen", {5000, 0, 640, 400, 40}, 360, 200},
      {"a screen narrower than the frame", {5000, 0, 0, 30, 40}, 1, 1},
      {"an empty text", {0, 0, 640, 1024, 40}, 1, 1},
  };
  for (const WidthCase& c : cases) {
    EXPECT_EQ(ui::promptTextWidth(c.room), c.prompt) << c.what;
    EXPECT_EQ(ui::messageTextWidth(c.room, 10000, [](int) { return 10; }), c.message) << c.what;
  }
}

TEST(DialogLayout, AMessageTooTallForTheScreenIsLaidOutWiderUntilItFits) {
  // 30,000 pixels of text in lines of 15 pixels: its height at a width.
  const auto heightAt = [](int width) { return (30000 + width - 1) / width * 15; };
  const ui::DialogRoom room{30000, 0, 640, 1024, 40};
  // At 500 pixels it takes 60 lines (900 pixels); 600 pixels of room take the narrowest width of
  // 40 lines, 750 pixels.
  const int width = ui::messageTextWidth(room, 600, heightAt);
  EXPECT_EQ(width, 750);
  EXPECT_LE(heightAt(width), 600);
  EXPECT_GT(heightAt(width - 1), 600);
  // Too tall even at the screen's width: as wide as the screen lets it be.
  EXPECT_EQ(ui::messageTextWidth(room, 100, heightAt), 984);
  // Without a way to measure, the reading width stands.
  EXPECT_EQ(ui::messageTextWidth(room, 100, nullptr), 500);
}

TEST(DialogLayout, ADialogComesUpOverItsWindowMovedOntoTheScreen) {
  const ui::ScreenBox area{0, 30, 1024, 738};
  struct Case {
    const char* what;
    ui::ScreenBox owner;
    int width, height;
    ui::ScreenBox place;
  };
  const Case cases[] = {
      {"over the middle of its window", {192, 144, 640, 480}, 300, 100, {362, 334, 300, 100}},
      {"over the middle of the screen", area, 300, 100, {362, 349, 300, 100}},
      {"a window off the right edge", {800, 144, 640, 480}, 300, 100, {724, 334, 300, 100}},
      {"a window over the top", {100, -300, 640, 480}, 300, 100, {270, 30, 300, 100}},
      {"wider than the screen", {192, 144, 640, 480}, 2000, 100, {0, 334, 2000, 100}},
      {"taller than the screen", {192, 144, 640, 480}, 300, 900, {362, 30, 300, 900}},
  };
  for (const Case& c : cases) {
    const ui::ScreenBox place = ui::dialogPlace(c.owner, c.width, c.height, area);
    EXPECT_EQ(place.left, c.place.left) << c.what;
    EXPECT_EQ(place.top, c.place.top) << c.what;
    EXPECT_EQ(place.width, c.width) << c.what;
    EXPECT_EQ(place.height, c.height) << c.what;
  }
}

}  // namespace
