/*
 * Presents a ui::Grid to a Qt table view, reading each cell's text, colours, bold font and
 * alignment from the grid every time it is asked. Grid row 0 and grid column 0 feed the horizontal
 * and vertical headers when the grid has fixed rows or columns. The model keeps only the grid's
 * shape, so refresh() must be called after the grid changes. It then resets the model when the
 * shape moved, or signals that every cell and header changed.
 */
#include "qt/grid_model.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

#include "qt/control_style.h"
#include "qt/editor_font.h"
#include "qt/text_conversion.h"

namespace front {

GridModel::GridModel(const ui::Grid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {
  refresh();
}

void GridModel::refresh() {
  // Comparing with the kept shape chooses between a full reset, which a view needs when its counts
  // change, and a repaint of the same cells.
  const bool reshaped = rows_ != grid_.rows() || cols_ != grid_.cols() ||
                        fixedRows_ != grid_.fixedRows() || fixedCols_ != grid_.fixedCols();
  if (reshaped) {
    beginResetModel();
    rows_ = grid_.rows();
    cols_ = grid_.cols();
    fixedRows_ = grid_.fixedRows();
    fixedCols_ = grid_.fixedCols();
    // A header needs a fixed row and at least one row at all: fixedRows 1 with rows 0 gives no
    // header row.
    headerRow_ = fixedRows_ > 0 && rows_ > 0;
    headerCol_ = fixedCols_ > 0 && cols_ > 0;
    endResetModel();
    return;
  }
  // Same shape: the view repaints what it shows, reading the cells again.
  if (rowCount() > 0 && columnCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  if (headerRow_ && columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  if (headerCol_ && rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

int GridModel::rowCount(const QModelIndex& parent) const {
  // Child indexes have no rows, so the table is flat; a negative viewRow result is clamped to 0.
  return parent.isValid() ? 0 : std::max(0, viewRow(rows_));
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(0, viewCol(cols_));
}

QVariant GridModel::cellData(int row, int col, int role) const {
  const ui::CellFormat& format = grid_.cellFormat(row, col);
  const bool fixed = row < fixedRows_ || col < fixedCols_;
  switch (role) {
    case Qt::DisplayRole:
      return shownText(grid_.textMatrix(row, col));
    case Qt::BackgroundRole:
      if (format.backColor != ui::noColor) return toQColor(format.backColor);
      // A cell in any fixed row or column with no colour of its own takes the button colour.
      if (fixed) return QApplication::palette().color(QPalette::Button);
      return {};
    case Qt::ForegroundRole:
      if (format.foreColor != ui::noColor) return toQColor(format.foreColor);
      return {};
    case Qt::FontRole:
      if (format.bold) {
        QFont font = baseFont();
        font.setBold(true);
        return font;
      }
      return {};
    case Qt::TextAlignmentRole:
      return static_cast<int>(horizontal(format.alignment) | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // View positions are mapped back to grid positions before the grid is read.
  return cellData(gridRow(index.row()), gridCol(index.column()), role);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::BackgroundRole) return {};  // headers keep their own grey
  if (orientation == Qt::Horizontal) {
    if (!headerRow_) return {};
    // The horizontal header shows grid row 0 and the vertical one grid column 0, by the same rules
    // as cells, but without their background.
    return cellData(0, gridCol(section), role);
  }
  if (!headerCol_) return {};
  return cellData(gridRow(section), 0, role);
}

}  // namespace front
