#include "ui/grid.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include "common/text.h"

namespace ui {

namespace {

// A whole number: an optional sign and at least one digit, nothing else (no blanks).
bool isWholeNumber(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  if (text.empty()) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Compares two whole-number texts by value, with no limit on their length: -1, 0 or 1.
int compareWholeNumbers(std::string_view a, std::string_view b) {
  auto split = [](std::string_view& text) {
    bool negative = text.front() == '-';
    if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    return negative && text != "0";  // "-0" is zero
  };
  const bool negativeA = split(a), negativeB = split(b);
  if (negativeA != negativeB) return negativeA ? -1 : 1;
  int magnitude = a.size() != b.size() ? (a.size() < b.size() ? -1 : 1) : a.compare(b);
  magnitude = magnitude < 0 ? -1 : (magnitude > 0 ? 1 : 0);
  return negativeA ? -magnitude : magnitude;
}

// Clamps into lo..hi, or gives lo when the range is empty (hi < lo).
int clampOrLow(int value, int lo, int hi) { return hi < lo ? lo : std::clamp(value, lo, hi); }

// The order of two cell texts: whole numbers first, by value; then other texts without regard to
// ASCII case, ties by their bytes (as common::lessIgnoringCase); equal texts by where they came
// from, so the sort is stable. Each text's key is made once, then keys are compared. A key's head
// is the text's first sixteen bytes in lower case, padded with NULs and packed so that comparing
// two heads compares them: when two heads differ, they alone decide the order of their texts. A
// key is small (32 bytes), so a million of them sort mostly in the processor's cache.
constexpr std::size_t headBytes = 16;

struct SortKey {
  std::uint64_t head[2];
  const char* data;
  std::uint32_t size;
  std::uint32_t at;  // where the text came from
  std::string_view text() const { return {data, size}; }
};

SortKey sortKey(std::string_view text, std::size_t at) {
  SortKey key{
      {0, 0}, text.data(), static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(at)};
  for (std::size_t i = 0; i < headBytes; ++i) {
    const char c = i < text.size() ? common::lowerAscii(text[i]) : '\0';
    std::uint64_t& half = key.head[i / 8];
    half = half << 8 | static_cast<unsigned char>(c);
  }
  return key;
}

// Two texts with equal heads: their first bytes, as far as both reach within the head, are alike
// but for case, so the comparison without regard to case goes on from there. -1, 0 (the same
// bytes) or 1.
int compareAfterEqualHeads(std::string_view a, std::string_view b) {
  std::size_t i = std::min({a.size(), b.size(), headBytes});
  while (i < a.size() && i < b.size() && common::lowerAscii(a[i]) == common::lowerAscii(b[i])) ++i;
  if (i == a.size() || i == b.size()) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int bytes = a.compare(b);  // bytes, compared as unsigned values
    return bytes < 0 ? -1 : (bytes > 0 ? 1 : 0);
  }
  return static_cast<unsigned char>(common::lowerAscii(a[i])) <
                 static_cast<unsigned char>(common::lowerAscii(b[i]))
             ? -1
             : 1;
}

// The order of two texts that are not whole numbers, then of where they came from.
bool keyBefore(const SortKey& a, const SortKey& b) {
  if (a.head[0] != b.head[0]) return a.head[0] < b.head[0];
  if (a.head[1] != b.head[1]) return a.head[1] < b.head[1];
  if (const int order = compareAfterEqualHeads(a.text(), b.text()); order != 0) return order < 0;
  return a.at < b.at;
}

// The order of two whole numbers, then of where they came from.
bool numberBefore(const SortKey& a, const SortKey& b) {
  if (const int order = compareWholeNumbers(a.text(), b.text()); order != 0) return order < 0;
  return a.at < b.at;
}

// Whether text a comes before text b, by the texts alone (false for equal texts).
bool textBefore(std::string_view a, std::string_view b) {
  const bool numberA = isWholeNumber(a), numberB = isWholeNumber(b);
  if (numberA != numberB) return numberA;
  if (numberA) return compareWholeNumbers(a, b) < 0;
  return common::lessIgnoringCase(a, b);
}

// The texts textAt(0) .. textAt(count - 1) in their order: gives where each came from, stably.
// Every key carries its place, so no two keys are equal and the quicker unstable sort gives the
// stable order.
template <typename TextAt>
std::vector<std::uint32_t> gridOrder(std::size_t count, const TextAt& textAt) {
  std::vector<SortKey> numbers, others;
  others.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view text = textAt(i);
    (isWholeNumber(text) ? numbers : others).push_back(sortKey(text, i));
  }
  std::sort(numbers.begin(), numbers.end(), numberBefore);
  std::sort(others.begin(), others.end(), keyBefore);
  std::vector<std::uint32_t> order;
  order.reserve(count);
  for (const SortKey& key : numbers) order.push_back(key.at);
  for (const SortKey& key : others) order.push_back(key.at);
  return order;
}

}  // namespace

Grid::Grid(Form& owner, std::string name) : Control(owner, std::move(name)) {
  texts_.resize(static_cast<std::size_t>(rows_ * cols_));
  colWidths_.assign(static_cast<std::size_t>(cols_), 0);
}

long long Grid::cellAt(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return -1;
  return static_cast<long long>(row) * cols_ + col;
}

template <typename T>
void Grid::setCurrentFormat(T CellFormat::*field, T value) {
  const long long at = cellAt(row_, col_);
  if (at < 0) return;
  const auto found = formats_.find(static_cast<std::size_t>(at));
  CellFormat format = found == formats_.end() ? CellFormat{} : found->second;
  format.*field = value;
  if (format == CellFormat{}) {
    if (found != formats_.end()) formats_.erase(found);
  } else {
    formats_[static_cast<std::size_t>(at)] = format;
  }
  changed();
}

void Grid::setRows(int rows) {
  rows_ = std::max(rows, 0);
  const std::size_t cells = static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_);
  texts_.resize(cells);
  std::erase_if(formats_, [cells](const auto& format) { return format.first >= cells; });
  fixedRows_ = std::min(fixedRows_, rows_);
  row_ = clampOrLow(row_, 0, rows_ - 1);
  topRow_ = clampOrLow(topRow_, fixedRows_, rows_ - 1);
  changed();
}

void Grid::setCols(int cols) {
  const auto rowCount = static_cast<std::size_t>(rows_);
  const auto oldCols = static_cast<std::size_t>(cols_),
             newCols = static_cast<std::size_t>(std::max(cols, 0));
  common::TextList texts;
  texts.resize(rowCount * newCols);
  std::unordered_map<std::size_t, CellFormat> formats;
  for (std::size_t r = 0; r < rowCount; ++r) {
    for (std::size_t c = 0; c < std::min(oldCols, newCols); ++c) {
      texts.set(r * newCols + c, texts_[r * oldCols + c]);
      if (const auto found = formats_.find(r * oldCols + c); found != formats_.end())
        formats[r * newCols + c] = found->second;
    }
  }
  texts_ = std::move(texts);
  formats_ = std::move(formats);
  cols_ = static_cast<int>(newCols);
  colWidths_.resize(static_cast<std::size_t>(cols_), 0);
  fixedCols_ = std::min(fixedCols_, cols_);
  col_ = clampOrLow(col_, 0, cols_ - 1);
  changed();
}

void Grid::setFixedRows(int fixedRows) {
  fixedRows_ = std::clamp(fixedRows, 0, rows_);
  topRow_ = clampOrLow(topRow_, fixedRows_, rows_ - 1);
  changed();
}

void Grid::setFixedCols(int fixedCols) {
  fixedCols_ = std::clamp(fixedCols, 0, cols_);
  changed();
}

std::string Grid::textMatrix(int row, int col) const {
  const long long at = cellAt(row, col);
  return at < 0 ? std::string() : std::string(texts_[static_cast<std::size_t>(at)]);
}

void Grid::setTextMatrix(int row, int col, std::string text) {
  const long long at = cellAt(row, col);
  if (at < 0) return;
  texts_.set(static_cast<std::size_t>(at), text);
  changed();
}

void Grid::fillColumn(int col, int firstRow, const common::TextList& texts,
                      const std::vector<std::size_t>& order) {
  if (col < 0 || col >= cols_ || firstRow < 0) return;
  const std::size_t count =
      std::min(order.size(), static_cast<std::size_t>(std::max(rows_ - firstRow, 0)));
  std::size_t bytes = 0;
  for (std::size_t k = 0; k < count; ++k) bytes += texts[order[k]].size();
  texts_.reserve(0, bytes);
  for (std::size_t k = 0; k < count; ++k)
    texts_.set(static_cast<std::size_t>(cellAt(firstRow + static_cast<int>(k), col)),
               texts[order[k]]);
  changed();
}

const CellFormat& Grid::cellFormat(int row, int col) const {
  static const CellFormat none;
  const long long at = cellAt(row, col);
  if (at < 0) return none;
  const auto found = formats_.find(static_cast<std::size_t>(at));
  return found == formats_.end() ? none : found->second;
}

int Grid::colWidth(int col) const {
  return col >= 0 && col < cols_ ? colWidths_[static_cast<std::size_t>(col)] : 0;
}

void Grid::setColWidth(int col, int width) {
  if (col < 0 || col >= cols_) return;
  colWidths_[static_cast<std::size_t>(col)] = width;
  changed();
}

void Grid::setRow(int row) {
  row_ = clampOrLow(row, 0, rows_ - 1);
  changed();
}

void Grid::setCol(int col) {
  col_ = clampOrLow(col, 0, cols_ - 1);
  changed();
}

std::string Grid::text() const { return textMatrix(row_, col_); }

void Grid::setText(std::string text) { setTextMatrix(row_, col_, std::move(text)); }

Color Grid::cellBackColor() const { return cellFormat(row_, col_).backColor; }

void Grid::setCellBackColor(Color color) { setCurrentFormat(&CellFormat::backColor, color); }

Color Grid::cellForeColor() const { return cellFormat(row_, col_).foreColor; }

void Grid::setCellForeColor(Color color) { setCurrentFormat(&CellFormat::foreColor, color); }

bool Grid::cellBold() const { return cellFormat(row_, col_).bold; }

void Grid::setCellBold(bool bold) { setCurrentFormat(&CellFormat::bold, bold); }

Align Grid::cellAlignment() const { return cellFormat(row_, col_).alignment; }

void Grid::setCellAlignment(Align alignment) {
  setCurrentFormat(&CellFormat::alignment, alignment);
}

void Grid::setTopRow(int row) {
  topRow_ = clampOrLow(row, fixedRows_, rows_ - 1);
  ++topRowSets_;
  changed();
}

void Grid::clear() {
  texts_.clear();
  texts_.resize(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_));
  formats_.clear();
  changed();
}

void Grid::sort() {
  if (col_ < 0 || col_ >= cols_ || fixedRows_ >= rows_) return;
  auto textOf = [this](int r) { return texts_[static_cast<std::size_t>(cellAt(r, col_))]; };
  // Rows already in order stay where they are, as a stable sort would leave them; that is found
  // row by row, with no keys kept.
  bool inOrder = true;
  for (int r = fixedRows_ + 1; r < rows_ && inOrder; ++r)
    inOrder = !textBefore(textOf(r), textOf(r - 1));
  if (inOrder) {
    changed();
    return;
  }
  std::vector<std::uint32_t> rows =
      gridOrder(static_cast<std::size_t>(rows_ - fixedRows_),
                [&](std::size_t i) { return textOf(fixedRows_ + static_cast<int>(i)); });
  // Whole rows move, texts and formats: cell number k of the sorted grid is cell order[k].
  const auto width = static_cast<std::size_t>(cols_);
  const auto fixed = static_cast<std::size_t>(fixedRows_);
  std::vector<std::size_t> order;
  order.reserve(texts_.size());
  for (std::size_t k = 0; k < fixed * width; ++k) order.push_back(k);
  for (const std::uint32_t row : rows)
    for (std::size_t c = 0; c < width; ++c) order.push_back((fixed + row) * width + c);
  rows = {};
  if (!formats_.empty()) {
    std::vector<std::size_t> where(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) where[order[k]] = k;
    std::unordered_map<std::size_t, CellFormat> formats;
    for (const auto& [at, format] : formats_) formats[where[at]] = format;
    formats_ = std::move(formats);
  }
  texts_.reorder(order);
  changed();
}

namespace {
template <typename Texts>
void sortPositions(std::vector<std::size_t>& positions, const Texts& texts) {
  const std::vector<std::uint32_t> order = gridOrder(
      positions.size(), [&](std::size_t i) -> std::string_view { return texts[positions[i]]; });
  std::vector<std::size_t> sorted;
  sorted.reserve(order.size());
  for (const std::uint32_t i : order) sorted.push_back(positions[i]);
  positions.swap(sorted);
}
}  // namespace

void sortInGridOrder(std::vector<std::size_t>& positions, const std::vector<std::string>& texts) {
  sortPositions(positions, texts);
}

void sortInGridOrder(std::vector<std::size_t>& positions, const common::TextList& texts) {
  sortPositions(positions, texts);
}

// A person can only select a scrolling cell: a click on a fixed header cell selects nothing.
void Grid::selectCell(int row, int col) {
  if (makeCurrent(row, col)) raise(onSelect);
}

void Grid::moveTo(int row, int col) { makeCurrent(row, col); }

bool Grid::makeCurrent(int row, int col) {
  if (!canAct() || cellAt(row, col) < 0 || row < fixedRows_ || col < fixedCols_) return false;
  row_ = row;
  col_ = col;
  changed();
  return true;
}

void Grid::scrollTo(int row) {
  if (!canAct()) return;
  topRow_ = clampOrLow(row, fixedRows_, rows_ - 1);
  changed();
}

int Grid::returnCol() const { return returnCol_ >= 0 ? returnCol_ : fixedCols_; }

void Grid::setReturnCol(int col) { returnCol_ = col; }

void Grid::pressReturn(int row) { selectCell(row, returnCol()); }

}  // namespace ui
