#pragma once
// A grid of text cells: row and column counts, fixed header rows and columns, cell texts and
// formats, the current cell, the top row, clear and a generic ascending sort.

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/text_list.h"
#include "ui/form.h"

namespace ui {

struct CellFormat {
  Color backColor = noColor;  // noColor: the grid's own (white, or grey in fixed cells)
  Color foreColor = noColor;  // noColor: black
  bool bold = false;
  Align alignment = Align::Left;
  bool operator==(const CellFormat&) const = default;
};

class Grid : public Control {
 public:
  Grid(Form& owner, std::string name);

  int rows() const { return rows_; }
  void setRows(int);  // new rows are empty; the current row and top row are kept in range
  int cols() const { return cols_; }
  void setCols(int);
  int fixedRows() const { return fixedRows_; }
  void setFixedRows(int);
  int fixedCols() const { return fixedCols_; }
  void setFixedCols(int);

  std::string textMatrix(int row, int col) const;  // "" outside the grid
  // Fills a column at once: row firstRow + k gets texts[order[k]] (rows past the grid are left
  // out). For lists of many rows, as setTextMatrix row by row would fill them.
  void fillColumn(int col, int firstRow, const common::TextList& texts,
                  const std::vector<std::size_t>& order);
  void setTextMatrix(int row, int col, std::string);     // outside the grid: nothing
  const CellFormat& cellFormat(int row, int col) const;  // a default format outside the grid

  int colWidth(int col) const;  // pixels; 0 = the front end's default
  void setColWidth(int col, int width);

  // The current cell. Setting it from code raises nothing.
  int row() const { return row_; }
  void setRow(int);
  int col() const { return col_; }
  void setCol(int);
  std::string text() const;  // the current cell's text
  void setText(std::string);

  // Formats of the current cell.
  Color cellBackColor() const;
  void setCellBackColor(Color);
  Color cellForeColor() const;
  void setCellForeColor(Color);
  bool cellBold() const;
  void setCellBold(bool);
  Align cellAlignment() const;
  void setCellAlignment(Align);

  // The row shown first, at the top of the scrolling rows. The grid owns it: the windows set it,
  // and the front end tells it where the person scrolled to (scrollTo).
  int topRow() const { return topRow_; }
  void setTopRow(int);  // clamped to fixedRows() .. rows() - 1
  // How many times the windows set the top row. The front end scrolls the grid, as far as it
  // can, to topRow() each time this changes: also when the row set was the top row already, as
  // the screen may have been scrolled by hand since the grid last heard of it.
  int topRowSets() const { return topRowSets_; }

  void clear();  // empties every cell's text and format, keeps rows and cols
  // Generic ascending sort of the non-fixed rows on the current column, moving whole rows (texts
  // and formats). Texts that are whole numbers compare as numbers and come first; other texts
  // compare without regard to case, then by bytes. Stable.
  void sort();

  std::function<void()> onSelect;     // cell selection: raised only by selectCell
  void selectCell(int row, int col);  // user: makes the cell current, raises onSelect
  // user: the person moved the current cell with the keys; raises nothing (only a click selects)
  void moveTo(int row, int col);
  // user: the person scrolled the grid (its scroll bar, the wheel, the keys) so that `row` is its
  // top row; raises nothing. Not a set of the windows: topRowSets() stays.
  void scrollTo(int row);

  // The column whose cell Return or Space on a row clicks, whichever cell of the row is current:
  // the cell that opens the row (on the wrestler list its name, on the stat sheet its value).
  // -1, as a new grid has it: the first column that is not fixed.
  int returnCol() const;
  void setReturnCol(int col);
  // user: Return or Space on a row, a click on its returnCol() cell
  void pressReturn(int row);

 private:
  // The index of cell (row, col) in texts_, or -1 outside the grid.
  long long cellAt(int row, int col) const;
  // The person makes a scrolling cell current (a click or the keys); false when they can't.
  bool makeCurrent(int row, int col);
  template <typename T>
  void setCurrentFormat(T CellFormat::*field, T value);  // outside the grid: nothing

  int rows_ = 2, cols_ = 2, fixedRows_ = 1, fixedCols_ = 1;
  int row_ = 1, col_ = 1, topRow_ = 1, returnCol_ = -1;
  int topRowSets_ = 0;
  // The cells row by row: cell (row, col) is number row * cols_ + col. Their texts in one buffer;
  // formats only of the cells whose format is not the default one.
  common::TextList texts_;
  std::unordered_map<std::size_t, CellFormat> formats_;
  std::vector<int> colWidths_;
};

// Puts positions into `texts` in the order Grid::sort gives rows holding those texts, stably: for
// filling a grid's rows already in order, which its sort then leaves as they are.
void sortInGridOrder(std::vector<std::size_t>& positions, const std::vector<std::string>& texts);
void sortInGridOrder(std::vector<std::size_t>& positions, const common::TextList& texts);

}  // namespace ui
