#include "win32/grid_view.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "win32/control_style.h"
#include "win32/text.h"

namespace win {

namespace {

// --- grids -----------------------------------------------------------------------------------

// A grid as an owner-data list view: it asks for the rows it shows, so 100,000 rows cost only the
// rows on screen, and draws every cell itself in the cell's own format. The grid's first fixed
// row is the list's column header; further fixed rows and the fixed columns are grey cells.
class GridView : public ControlView {
 public:
  GridView(FrontEnd& front, ui::Grid& grid, HWND parent, int id)
      : ControlView(
            front, grid,
            // A thin frame, as the designs leave room for beside the columns.
            makeChild(WC_LISTVIEWW, 0,
                      WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_OWNERDRAWFIXED |
                          LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                      parent, id)),
        grid_(grid) {
    ListView_SetExtendedListViewStyle(window_, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    SetWindowSubclass(window_, &GridView::listProc, 0, reinterpret_cast<DWORD_PTR>(this));
  }
  ~GridView() override { RemoveWindowSubclass(window_, &GridView::listProc, 0); }

  // The grid row of a list row, and back.
  int gridRow(int item) const { return item + (headerRow_ ? 1 : 0); }
  int item(int row) const { return row - (headerRow_ ? 1 : 0); }

  LRESULT notify(const NMHDR& header) override {
    if (header.code == LVN_GETDISPINFOW) {
      // The cell's text, for whoever reads the list's items.
      auto& asked = const_cast<NMLVDISPINFOW&>(reinterpret_cast<const NMLVDISPINFOW&>(header));
      if ((asked.item.mask & LVIF_TEXT) && asked.item.pszText && asked.item.cchTextMax > 0) {
        const std::wstring text =
            toWide(grid_.textMatrix(gridRow(asked.item.iItem), asked.item.iSubItem));
        lstrcpynW(asked.item.pszText, text.c_str(), asked.item.cchTextMax);
      }
      return 0;
    }
    if (header.code == NM_CLICK) {
      LVHITTESTINFO hit{};
      hit.pt = reinterpret_cast<const NMITEMACTIVATE&>(header).ptAction;
      if (ListView_SubItemHitTest(window_, &hit) < 0 || hit.iItem < 0) return 0;
      // The row header takes no click.
      if (headerCol_ && hit.iSubItem == 0) return 0;
      select(gridRow(hit.iItem), hit.iSubItem);
    }
    return 0;
  }

  bool keyDown(int key) override {
    // A current row out of view (set while the window was hidden, or scrolled away) is not where
    // the person is: Return does nothing then, and the keys start from the top row in view.
    const int focused = ListView_GetNextItem(window_, -1, LVNI_FOCUSED);
    const int top = ListView_GetTopIndex(window_);
    // The rows in view, the last one shown in part among them.
    const bool inView =
        focused >= 0 && ui::rowInView(focused, top, ListView_GetCountPerPage(window_) + 1);
    if (key == VK_RETURN || key == VK_SPACE) {
      if (inView) {
        const int row = gridRow(focused);
        act([this, row] { grid_.pressReturn(row); });
      }
      return true;
    }
    if (!inView && focused >= 0 &&
        (key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT)) {
      ListView_SetItemState(window_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
      ListView_SetItemState(window_, top, LVIS_SELECTED | LVIS_FOCUSED,
                            LVIS_SELECTED | LVIS_FOCUSED);
    }
    if (key == VK_LEFT || key == VK_RIGHT) {
      // Left and right move the current cell along its row.
      const int first = headerCol_ ? 1 : 0;
      const int col = std::clamp(grid_.col() + (key == VK_LEFT ? -1 : 1), first,
                                 std::max(first, grid_.cols() - 1));
      const int row = grid_.row();
      act([this, row, col] { grid_.moveTo(row, col); });
      return true;
    }
    return false;
  }

  void drawItem(const DRAWITEMSTRUCT& draw) override {
    const int row = gridRow(static_cast<int>(draw.itemID));
    const bool focused = GetFocus() == window_;
    const bool current = (draw.itemState & ODS_SELECTED) != 0;
    HDC dc = draw.hDC;
    int left = draw.rcItem.left;
    for (int col = 0; col < grid_.cols(); ++col) {
      const int width = ListView_GetColumnWidth(window_, col);
      RECT cell{left, draw.rcItem.top, left + width, draw.rcItem.bottom};
      left += width;
      if (cell.right <= draw.rcItem.left || cell.left >= draw.rcItem.right) continue;
      const ui::CellFormat& format = grid_.cellFormat(row, col);
      const bool fixed = row < grid_.fixedRows() || col < grid_.fixedCols();
      // A grid that takes no clicks is grey, but for the cells of colours of their own.
      COLORREF back = format.backColor != ui::noColor ? colorOf(format.backColor)
                      : fixed || !grid_.enabled()     ? GetSysColor(COLOR_BTNFACE)
                                                      : RGB(255, 255, 255);
      // A grid that takes no clicks shows its own texts grey.
      COLORREF fore = format.foreColor != ui::noColor ? colorOf(format.foreColor)
                      : grid_.enabled()               ? RGB(0, 0, 0)
                                                      : GetSysColor(COLOR_GRAYTEXT);
      // The current cell is bright while the keyboard is on the grid, grey while it is elsewhere,
      // and dark grey while the grid takes no clicks.
      if (current && col == grid_.col()) {
        back = !grid_.enabled() ? GetSysColor(COLOR_BTNSHADOW)
               : focused        ? GetSysColor(COLOR_HIGHLIGHT)
                                : RGB(0xC0, 0xC0, 0xC0);
        fore = !grid_.enabled() || focused ? GetSysColor(COLOR_HIGHLIGHTTEXT) : RGB(0, 0, 0);
      }
      SetBkColor(dc, back);
      ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &cell, nullptr, 0, nullptr);
      // The grid's lines, right and below each cell.
      RECT line{cell.right - 1, cell.top, cell.right, cell.bottom};
      SetBkColor(dc, RGB(0xD0, 0xD0, 0xD0));
      ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &line, nullptr, 0, nullptr);
      line = {cell.left, cell.bottom - 1, cell.right, cell.bottom};
      ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &line, nullptr, 0, nullptr);
      const std::wstring text = shownWide(grid_.textMatrix(row, col));
      if (text.empty()) continue;
      HGDIOBJ old = SelectObject(dc, FrontEnd::font(FrontEnd::fontPixels(grid_), format.bold));
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, fore);
      RECT room = cell;
      InflateRect(&room, -FrontEnd::scaled(3), 0);
      DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &room,
                alignmentOf(format.alignment) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX |
                    DT_END_ELLIPSIS);
      SelectObject(dc, old);
      SetBkMode(dc, OPAQUE);
    }
  }

 protected:
  void syncContent() override {
    setFont(window_, grid_);
    // Below its rows too, a grid that takes no clicks is grey.
    const COLORREF ground = grid_.enabled() ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNFACE);
    if (ListView_GetBkColor(window_) != ground) ListView_SetBkColor(window_, ground);
    headerRow_ = grid_.fixedRows() > 0 && grid_.rows() > 0;
    headerCol_ = grid_.fixedCols() > 0 && grid_.cols() > 0;
    LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
    const LONG_PTR wanted = headerRow_ ? style & ~LVS_NOCOLUMNHEADER : style | LVS_NOCOLUMNHEADER;
    if (wanted != style) SetWindowLongPtrW(window_, GWL_STYLE, wanted);
    // The columns, their widths and their headings.
    while (columns_ < grid_.cols()) {
      LVCOLUMNW column{};
      column.mask = LVCF_WIDTH;
      column.cx = FrontEnd::scaled(64);
      SendMessageW(window_, LVM_INSERTCOLUMNW, static_cast<WPARAM>(columns_),
                   reinterpret_cast<LPARAM>(&column));
      ++columns_;
    }
    while (columns_ > grid_.cols()) ListView_DeleteColumn(window_, --columns_);
    for (int col = 0; col < columns_; ++col) {
      const int width = FrontEnd::scaled(grid_.colWidth(col) > 0 ? grid_.colWidth(col) : 64);
      if (ListView_GetColumnWidth(window_, col) != width)
        ListView_SetColumnWidth(window_, col, width);
      std::wstring heading = headerRow_ ? shownWide(grid_.textMatrix(0, col)) : std::wstring();
      LVCOLUMNW column{};
      column.mask = LVCF_TEXT | LVCF_FMT;
      column.fmt = col == 0                                                  ? LVCFMT_LEFT
                   : grid_.cellFormat(0, col).alignment == ui::Align::Center ? LVCFMT_CENTER
                   : grid_.cellFormat(0, col).alignment == ui::Align::Right  ? LVCFMT_RIGHT
                                                                             : LVCFMT_LEFT;
      column.pszText = heading.data();
      SendMessageW(window_, LVM_SETCOLUMNW, static_cast<WPARAM>(col),
                   reinterpret_cast<LPARAM>(&column));
    }
    const int items = std::max(0, item(grid_.rows()));
    const int top = ListView_GetTopIndex(window_);
    if (ListView_GetItemCount(window_) != items)
      ListView_SetItemCountEx(window_, items, LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
    // The current cell is shown selected, as the grid holds it (the person's moves it has heard
    // of); setting it from code does not scroll the grid.
    const int current = item(grid_.row()) < items ? item(grid_.row()) : -1;
    const int focused = ListView_GetNextItem(window_, -1, LVNI_FOCUSED);
    if (focused != current ||
        (current >= 0 && !ListView_GetItemState(window_, current, LVIS_SELECTED))) {
      ListView_SetItemState(window_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
      if (current >= 0)
        ListView_SetItemState(window_, current, LVIS_SELECTED | LVIS_FOCUSED,
                              LVIS_SELECTED | LVIS_FOCUSED);
    }
    // The top row the windows set is shown each time they set it, also when the grid held it
    // already; else the grid stays where it was (where the person scrolled it, which the grid has
    // heard of), whatever the list view did on its own when its rows or its current row changed.
    if (grid_.topRowSets() != topRowSets_) {
      topRowSets_ = grid_.topRowSets();
      showAtTop(std::max(0, item(grid_.topRow())));
    } else if (ListView_GetTopIndex(window_) != top) {
      showAtTop(top);
    }
  }

 private:
  void select(int row, int col) {
    act([this, row, col] { grid_.selectCell(row, col); });
  }
  // What the person does on the list view may move or scroll it (the keys, the scroll bar, the
  // wheel, a click on a row shown in part, a drag past its edge): after each such message the
  // grid hears where its current cell and top row are now. What changes while the front end
  // brings the list up to date is its own doing (act ignores it).
  static LRESULT CALLBACK listProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR self) {
    const LRESULT result = DefSubclassProc(list, message, wParam, lParam);
    const bool person = (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
                        (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
                        message == WM_VSCROLL || message == WM_HSCROLL || message == WM_TIMER;
    if (person) reinterpret_cast<GridView*>(self)->tellGrid();
    return result;
  }
  void tellGrid() {
    if (front_.flushing() || ListView_GetItemCount(window_) == 0) return;
    const int top = gridRow(ListView_GetTopIndex(window_));
    if (top != grid_.topRow()) act([this, top] { grid_.scrollTo(top); });
    const int focused = ListView_GetNextItem(window_, -1, LVNI_FOCUSED);
    if (focused >= 0 && gridRow(focused) != grid_.row()) {
      const int row = gridRow(focused), col = grid_.col();
      act([this, row, col] { grid_.moveTo(row, col); });
    }
  }
  void showAtTop(int target) {
    RECT first{};
    if (!ListView_GetItemRect(window_, 0, &first, LVIR_BOUNDS)) return;
    const int height = first.bottom - first.top;
    const int top = ListView_GetTopIndex(window_);
    if (height > 0 && target != top) ListView_Scroll(window_, 0, (target - top) * height);
  }

  ui::Grid& grid_;
  bool headerRow_ = false, headerCol_ = false;
  int columns_ = 0;
  int topRowSets_ = 0;  // the grid's topRowSets() its top row was last shown at
};

}  // namespace

std::unique_ptr<ControlView> makeGridView(FrontEnd& front, ui::Grid& grid, HWND parent, int id) {
  return std::make_unique<GridView>(front, grid, parent, id);
}

}  // namespace win
