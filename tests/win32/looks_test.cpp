// How the Win32 front end's controls look, under Wine with a display, as the Qt ones do: a list
// or a grid that takes no clicks is grey, and a label's border is drawn in its text's colour.

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include "tools/win32_tour.h"
#include "ui/ui.h"
#include "win32/front_end.h"

namespace {

struct Sheet : ui::Form {
  ui::ListBox venues{*this, "venues"};
  ui::Grid stats{*this, "stats"};
  ui::Label caption{*this, "caption"};
  ui::Label value{*this, "value"};
  Sheet() {
    setCaption("Sheet");
    setSize(640, 480);
    venues.place(10, 10, 200, 200);
    for (const char* name : {"Arena", "Hall", "Dome"}) venues.addItem(name);
    venues.setListIndex(1);
    stats.place(220, 10, 300, 200);
    stats.setCols(2);
    stats.setRows(4);
    stats.setFixedCols(1);
    stats.setTextMatrix(1, 1, "Mulgrew");
    caption.place(10, 300, 140, 22);
    caption.setCaption("Venue Name");
    caption.setBackColor(ui::navy);
    caption.setForeColor(ui::white);
    caption.setBorder(true);
    value.place(200, 300, 140, 22);
    value.setCaption("Harborline");
    value.setBackColor(ui::white);
    value.setForeColor(ui::black);
    value.setBorder(true);
  }
};

// The colour a window shows at a point of its inside, drawn afresh.
COLORREF colourAt(HWND window, POINT at) {
  HBITMAP picture = tour::pictureOf(window);
  if (!picture) return CLR_INVALID;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, picture);
  const COLORREF colour = GetPixel(dc, at.x, at.y);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(picture);
  return colour;
}

// Whether a control's place in the window shows this colour somewhere.
bool shows(HWND window, const ui::Control& control, COLORREF colour) {
  HBITMAP picture = tour::pictureOf(window);
  if (!picture) return false;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, picture);
  bool found = false;
  for (int x = control.left(); x < control.left() + control.width() && !found; x += 2)
    for (int y = control.top(); y < control.top() + control.height() && !found; y += 2)
      found = GetPixel(dc, win::FrontEnd::scaled(x), win::FrontEnd::scaled(y)) == colour;
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(picture);
  return found;
}

class Win32Looks : public ::testing::Test {
 protected:
  void SetUp() override {
    sheet.show();
    front.flush();
    window = front.window(sheet);
    ASSERT_NE(window, nullptr);
    tour::handleMessages(front);
  }
  // A point of a control, in design pixels from its top left corner, in the window.
  POINT in(const ui::Control& control, int x, int y) const {
    return {win::FrontEnd::scaled(control.left() + x), win::FrontEnd::scaled(control.top() + y)};
  }

  win::Program program;
  Sheet sheet;
  win::FrontEnd front{{&sheet}};
  HWND window = nullptr;
};

TEST_F(Win32Looks, AListAndAGridThatTakeNoClicksAreGrey) {
  const COLORREF grey = GetSysColor(COLOR_BTNFACE);
  // Below the items, a cell that is not fixed, and the grid below its rows.
  const POINT list = in(sheet.venues, 100, 180), cell = in(sheet.stats, 200, 45),
              below = in(sheet.stats, 200, 185);
  EXPECT_EQ(colourAt(window, list), RGB(255, 255, 255));
  EXPECT_EQ(colourAt(window, cell), RGB(255, 255, 255));
  EXPECT_EQ(colourAt(window, below), RGB(255, 255, 255));
  EXPECT_TRUE(shows(window, sheet.venues, GetSysColor(COLOR_HIGHLIGHT)));  // "Hall" chosen
  sheet.venues.setEnabled(false);
  sheet.stats.setEnabled(false);
  front.flush();
  tour::handleMessages(front);
  EXPECT_EQ(colourAt(window, list), grey);
  EXPECT_EQ(colourAt(window, cell), grey);
  EXPECT_EQ(colourAt(window, below), grey);
  // Its choice is grey too, not bright.
  EXPECT_FALSE(shows(window, sheet.venues, GetSysColor(COLOR_HIGHLIGHT)));
  sheet.venues.setEnabled(true);
  sheet.stats.setEnabled(true);
  front.flush();
  tour::handleMessages(front);
  EXPECT_EQ(colourAt(window, list), RGB(255, 255, 255));
  EXPECT_EQ(colourAt(window, cell), RGB(255, 255, 255));
}

TEST_F(Win32Looks, ALabelsBorderIsDrawnInItsTextsColour) {
  // The top edge, away from the text.
  EXPECT_EQ(colourAt(window, in(sheet.caption, 3, 0)), RGB(255, 255, 255));
  EXPECT_EQ(colourAt(window, in(sheet.caption, 3, 2)), RGB(0, 0, 0x80));  // navy inside it
  EXPECT_EQ(colourAt(window, in(sheet.value, 3, 0)), RGB(0, 0, 0));
}

}  // namespace
