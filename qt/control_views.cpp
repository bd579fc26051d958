#include "qt/control_views.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <algorithm>
#include <cstdint>
#include <functional>

#include "qt/caption_fit.h"
#include "qt/control_style.h"
#include "qt/drawn_views.h"
#include "qt/editor_font.h"
#include "qt/front_end.h"
#include "qt/grid_model.h"
#include "qt/long_text.h"
#include "qt/qt_desktop.h"
#include "qt/text_conversion.h"

namespace front {

namespace {

// --- command buttons -------------------------------------------------------------------------

class ButtonView : public ControlView {
 public:
  ButtonView(FrontEnd& front, ui::CommandButton& button, QWidget* parent)
      : ControlView(front, button, new QPushButton(parent)), button_(button) {
    auto* widget = static_cast<QPushButton*>(widget_);
    widget->setAutoDefault(false);
    widget->installEventFilter(this);
    QObject::connect(widget, &QPushButton::clicked, this,
                     [this] { act([this] { button_.click(); }); });
  }

  // Return (or Enter) on the focused button clicks it, as Space does.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!ui::clicksButton(virtualKey(*key)) || key->modifiers() & ~Qt::KeypadModifier) return false;
    if (!key->isAutoRepeat()) static_cast<QPushButton*>(widget_)->click();
    return true;
  }

 protected:
  bool fitsCaption() const override { return true; }
  void syncContent() override {
    auto* widget = static_cast<QPushButton*>(widget_);
    // The caption is drawn in the button's contents, inside its frame.
    QStyleOptionButton option;
    option.initFrom(widget);
    const QRect room =
        widget->style()->subElementRect(QStyle::SE_PushButtonContents, &option, widget);
    const FittedCaption& fitted =
        fitter_.fit(shownText(button_.caption()), controlFont(), room.size(), Qt::TextShowMnemonic);
    widget->setFont(fitted.font);
    widget->setText(fitted.text);
    const ui::Color back =
        button_.backColor() == ui::buttonFace ? ui::noColor : button_.backColor();
    setColors(widget, QPalette::Button, back, QPalette::ButtonText, button_.foreColor());
  }

 private:
  ui::CommandButton& button_;
  CaptionFitter fitter_;
};

// --- text boxes ------------------------------------------------------------------------------

class TextView : public ControlView {
 public:
  TextView(FrontEnd& front, ui::TextBox& box, QWidget* parent)
      : ControlView(front, box,
                    box.multiLine() ? static_cast<QWidget*>(new QPlainTextEdit(parent))
                                    : static_cast<QWidget*>(new QLineEdit(parent))),
        box_(box) {
    widget_->installEventFilter(this);
    if (auto* lines = qobject_cast<QPlainTextEdit*>(widget_)) {
      lines->viewport()->installEventFilter(this);
      QObject::connect(lines, &QPlainTextEdit::textChanged, this, [this, lines] {
        if (front_.flushing()) return;
        const QString text = lines->toPlainText();
        const std::string refused = ui::refusal(utf16(text));
        if (!refused.empty()) {
          const QString before = toQLines(box_.text());
          const auto cursor = ui::cursorBefore(
              static_cast<std::size_t>(lines->textCursor().position()),
              static_cast<std::size_t>(text.size()), static_cast<std::size_t>(before.size()));
          {
            const QSignalBlocker quiet(lines);
            lines->setPlainText(before);
            QTextCursor at = lines->textCursor();
            at.setPosition(static_cast<int>(cursor));
            lines->setTextCursor(at);
          }
          refuse(refused);
          return;
        }
        act([this, &text] { box_.type(fromQLines(text)); });
      });
    } else {
      auto* line = static_cast<QLineEdit*>(widget_);
      takeAnyLength(line);
      QObject::connect(line, &QLineEdit::textEdited, this, [this, line](const QString& text) {
        if (refusedLine(line, text, toQ(box_.text()))) return;
        act([this, &text] { box_.type(fromQ(text)); });
      });
    }
  }

 protected:
  void syncContent() override {
    setColors(widget_, QPalette::Base, box_.backColor(), QPalette::Text, box_.foreColor());
    // A text too long to type in is shown cut, and the box takes no typing.
    whole_ = ui::fitsBox(box_.text().size());
    if (auto* lines = qobject_cast<QPlainTextEdit*>(widget_)) {
      const QString text = whole_ ? toQLines(box_.text()) : shownText(box_.text());
      if (lines->toPlainText() != text) lines->setPlainText(text);
      lines->setReadOnly(box_.locked() || !whole_);
      lines->setVerticalScrollBarPolicy(box_.verticalScrollBar() ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAlwaysOff);
    } else {
      auto* line = static_cast<QLineEdit*>(widget_);
      const QString text = whole_ ? toQ(box_.text()) : shownText(box_.text());
      if (line->text() != text) line->setText(text);
      line->setReadOnly(box_.locked() || !whole_);
      line->setAlignment(horizontal(box_.alignment()) | Qt::AlignVCenter);
    }
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (const int code = virtualKey(*key)) act([this, code] { box_.pressKey(code); });
      // Typing into a text too long to type in: the person is told why nothing happens.
      if (!whole_ && !box_.locked() && !key->text().isEmpty() && key->text().front().isPrint())
        refuse(ui::tooLongMessage(box_.text().size()));
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      act([this] { box_.doubleClick(); });
    }
    return false;
  }

 private:
  ui::TextBox& box_;
  bool whole_ = true;
};

// --- typing into lists ----------------------------------------------------------------------

// The one character a key press types, in the code page, when it is a plain printable key (no
// Ctrl, Alt or Meta): what type-ahead in a list looks for.
bool typedLetter(const QKeyEvent& key, char& byte) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = key.text();
  if (text.size() != 1 || !text.front().isPrint()) return false;
  const std::string bytes = fromQ(text);
  if (bytes.size() != 1) return false;
  byte = bytes.front();
  return true;
}

// The item typing picks in a list of `items` (ui::TypeAhead), -1 for none;
// ui::TypeAhead::noLetter for a key that types no letter to search by.
int typedPick(ui::TypeAhead& typeAhead, const QKeyEvent& key, int count,
              const std::function<std::string(int)>& item, int current) {
  char byte = 0;
  if (!typedLetter(key, byte)) return ui::TypeAhead::noLetter;
  return typeAhead.type(count, item, current, byte, static_cast<std::int64_t>(key.timestamp()));
}

// --- combo boxes -----------------------------------------------------------------------------

// Fills a combo box or list widget anew with the control's items each time they changed: each
// time their stamp is not the one the widget was last filled at (`filled`), also when the
// windows filled the list again with the same items.
template <typename Widget, typename Control>
void syncItems(Widget* widget, std::uint64_t& filled, const Control& control,
               QString (*display)(const std::string&) = shownText) {
  if (filled == control.itemsStamp()) return;
  filled = control.itemsStamp();
  const std::vector<std::string>& items = control.items();
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& item : items) texts << display(item);
  widget->clear();
  widget->addItems(texts);
}

class ComboView : public ControlView {
 public:
  ComboView(FrontEnd& front, ui::ComboBox& combo, QWidget* parent)
      : ControlView(front, combo, new QComboBox(parent)), combo_(combo) {
    auto* widget = static_cast<QComboBox*>(widget_);
    widget->setEditable(combo.editable());
    widget->setInsertPolicy(QComboBox::NoInsert);
    widget->setMaxVisibleItems(12);
    widget->installEventFilter(this);
    widget->view()->installEventFilter(this);
    // activated comes also when the person picks the item already shown.
    QObject::connect(widget, &QComboBox::activated, this,
                     [this](int index) { act([this, index] { combo_.choose(index); }); });
    if (QLineEdit* line = widget->lineEdit()) {
      takeAnyLength(line);
      QObject::connect(line, &QLineEdit::textEdited, this, [this, line](const QString& text) {
        if (refusedLine(line, text, toQ(combo_.text()))) return;
        act([this, &text] { combo_.type(fromQ(text)); });
      });
    }
  }

 protected:
  void syncContent() override {
    auto* widget = static_cast<QComboBox*>(widget_);
    syncItems(widget, filled_, combo_);
    if (widget->currentIndex() != combo_.listIndex()) widget->setCurrentIndex(combo_.listIndex());
    if (widget->isEditable()) {
      // A text too long to type in is shown cut, and takes no typing.
      const bool whole = ui::fitsBox(combo_.text().size());
      const QString text = whole ? toQ(combo_.text()) : shownText(combo_.text());
      if (widget->currentText() != text) widget->setEditText(text);
      widget->lineEdit()->setReadOnly(!whole);
    }
    setColors(widget, QPalette::Base, combo_.backColor(), QPalette::Text, combo_.foreColor());
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = static_cast<QComboBox*>(widget_);
    if (watched == widget) {
      if (const int code = virtualKey(*key)) act([this, code] { combo_.pressKey(code); });
    }
    if (widget->isEditable()) return false;
    // Typing picks as ui::TypeAhead says: in the open list it moves to the item, which Return or
    // a click then picks; in the closed box the item is picked at once.
    const bool open = watched == widget->view();
    const int current = open ? widget->view()->currentIndex().row() : combo_.listIndex();
    const int pick = typedPick(
        typeAhead_, *key, combo_.listCount(), [this](int i) { return combo_.list(i); }, current);
    if (pick == ui::TypeAhead::noLetter) return false;
    if (pick >= 0 && pick != current) {
      if (open)
        widget->view()->setCurrentIndex(widget->model()->index(pick, 0));
      else
        act([this, pick] { combo_.choose(pick); });
    }
    return true;
  }

 private:
  ui::ComboBox& combo_;
  std::uint64_t filled_ = 0;  // the items' stamp the widget was last filled at
  ui::TypeAhead typeAhead_;
};

// --- list boxes, file lists and folder lists -------------------------------------------------

QListWidget* newListWidget(QWidget* parent) {
  auto* widget = new QListWidget(parent);
  widget->setSelectionMode(QAbstractItemView::SingleSelection);
  widget->setUniformItemSizes(true);
  widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return widget;
}

// A list box or a file list: the row the person selects is the list's choice.
class ChoiceView : public ControlView {
 public:
  ChoiceView(FrontEnd& front, ui::ChoiceList& list, QWidget* parent)
      : ControlView(front, list, newListWidget(parent)), list_(list) {
    auto* widget = static_cast<QListWidget*>(widget_);
    widget->installEventFilter(this);
    QObject::connect(widget, &QListWidget::itemSelectionChanged, this, [this, widget] {
      const QList<QListWidgetItem*> selected = widget->selectedItems();
      if (selected.size() != 1) return;
      const int row = widget->row(selected.front());
      if (row != list_.listIndex()) act([this, row] { list_.choose(row); });
    });
    if (auto* box = dynamic_cast<ui::ListBox*>(&list)) {
      QObject::connect(widget, &QListWidget::itemDoubleClicked, this,
                       [this, widget, box](QListWidgetItem* item) {
                         const int row = widget->row(item);
                         act([box, row] { box->doubleClick(row); });
                       });
    }
  }

 protected:
  void syncContent() override {
    auto* widget = static_cast<QListWidget*>(widget_);
    syncItems(widget, filled_, list_);
    // The choice as the list holds it; one the windows set is brought into view, each time.
    const int index = list_.listIndex();
    const bool set = choiceSets_ != list_.choiceSets();
    choiceSets_ = list_.choiceSets();
    if (index >= 0 && index < widget->count()) {
      if (widget->currentRow() != index || !widget->item(index)->isSelected())
        widget->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
      // (On a window not up yet the list has no size to scroll in: it comes up at its top.)
      if (set && widget->isVisible()) widget->scrollToItem(widget->item(index));
    } else {
      widget->clearSelection();
      widget->setCurrentRow(-1);
    }
    setColors(widget, QPalette::Base, list_.backColor(), QPalette::Text, list_.foreColor());
  }

  // Typing picks the item ui::TypeAhead finds; in a list with no choice yet, the arrows, Home and
  // End pick as ui::firstArrowPick says (Qt's own would leave a list of one item unpicked).
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (list_.listIndex() < 0 && !(key.modifiers() & ~Qt::KeypadModifier)) {
      const int caret = static_cast<QListWidget*>(widget_)->currentRow();
      const int first = ui::firstArrowPick(list_.listCount(), caret, virtualKey(key));
      if (first >= 0) {
        act([this, first] { list_.choose(first); });
        return true;
      }
    }
    const int pick = typedPick(
        typeAhead_, key, list_.listCount(), [this](int i) { return list_.list(i); },
        list_.listIndex());
    if (pick == ui::TypeAhead::noLetter) return false;
    if (pick >= 0 && pick != list_.listIndex()) act([this, pick] { list_.choose(pick); });
    return true;
  }

 private:
  ui::ChoiceList& list_;
  std::uint64_t filled_ = 0;  // the items' stamp the widget was last filled at
  int choiceSets_ = 0;        // the list's choiceSets() the choice was last shown at
  ui::TypeAhead typeAhead_;
};

// The last part of a folder list's full path text, as a folder list shows its entries.
QString folderName(const std::string& pathText) {
  const auto slash = pathText.find_last_of('\\');
  return shownText(slash == std::string::npos ? pathText : pathText.substr(slash + 1));
}

// A folder list: it shows the folders' own names and has no choice of its own.
class FolderView : public ControlView {
 public:
  FolderView(FrontEnd& front, ui::DirListBox& list, QWidget* parent)
      : ControlView(front, list, newListWidget(parent)), list_(list) {}

 protected:
  void syncContent() override {
    auto* widget = static_cast<QListWidget*>(widget_);
    syncItems(widget, filled_, list_, folderName);
    setColors(widget, QPalette::Base, list_.backColor(), QPalette::Text, list_.foreColor());
  }

 private:
  ui::DirListBox& list_;
  std::uint64_t filled_ = 0;  // the folders' stamp the widget was last filled at
};

// --- scroll bars -----------------------------------------------------------------------------

class ScrollView : public ControlView {
 public:
  ScrollView(FrontEnd& front, ui::HScrollBar& bar, QWidget* parent)
      : ControlView(front, bar, new QScrollBar(Qt::Horizontal, parent)), bar_(bar) {
    auto* widget = static_cast<QScrollBar*>(widget_);
    widget->setFocusPolicy(Qt::StrongFocus);  // the arrow keys move it
    widget->installEventFilter(this);
    // Arrows, the track, keys and the wheel: the value the bar is about to take.
    QObject::connect(widget, &QScrollBar::actionTriggered, this, [this, widget](int action) {
      if (action == QAbstractSlider::SliderNoAction) return;
      if (action == QAbstractSlider::SliderMove && widget->isSliderDown()) return;
      const int value = widget->sliderPosition();
      act([this, value] { bar_.scrollTo(value); });
    });
    QObject::connect(widget, &QScrollBar::sliderMoved, this,
                     [this](int value) { act([this, value] { bar_.dragTo(value); }); });
    // Letting go of the dragged box settles the value.
    QObject::connect(widget, &QScrollBar::sliderReleased, this, [this, widget] {
      const int value = widget->value();
      act([this, value] { bar_.scrollTo(value); });
    });
  }

 protected:
  void syncContent() override {
    auto* widget = static_cast<QScrollBar*>(widget_);
    widget->setRange(bar_.min(), bar_.max());
    widget->setSingleStep(bar_.smallChange());
    widget->setPageStep(bar_.largeChange());
    widget->setValue(bar_.value());
  }

  // The keys move the bar as ui::scrollKey says.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    int value = 0;
    if (key->modifiers() & ~Qt::KeypadModifier || !ui::scrollKey(bar_, virtualKey(*key), value))
      return false;
    act([this, value] { bar_.scrollTo(value); });
    return true;
  }

 private:
  ui::HScrollBar& bar_;
};

// --- grids -----------------------------------------------------------------------------------

// The table of a grid, as the keyboard works it: the view follows the current cell, Home and End
// go to the first and last row, Return and Space open the current row (ui::Grid::pressReturn), and
// Tab leaves the grid.
class GridTable : public QTableView {
 public:
  explicit GridTable(QWidget* parent) : QTableView(parent) {
    setTabKeyNavigation(false);
    showFocus(false);
  }
  std::function<void(int viewRow)> onReturn;

 protected:
  // The current cell is drawn bright while the keyboard is on the grid, and grey, as an inactive
  // selection, while the focus is elsewhere: the person sees which control has the focus.
  void focusInEvent(QFocusEvent* event) override {
    showFocus(true);
    QTableView::focusInEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    showFocus(false);
    QTableView::focusOutEvent(event);
  }
  void showFocus(bool focused) {
    QPalette colours = palette();
    const QPalette standard = QApplication::palette(this);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
      colours.setColor(group, QPalette::Highlight,
                       focused ? standard.color(QPalette::Active, QPalette::Highlight)
                               : QColor(0xC0, 0xC0, 0xC0));
      colours.setColor(group, QPalette::HighlightedText,
                       focused ? standard.color(QPalette::Active, QPalette::HighlightedText)
                               : standard.color(QPalette::Active, QPalette::Text));
    }
    setPalette(colours);
  }

  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    const QModelIndex current = currentIndex();
    if ((action == MoveHome || action == MoveEnd) && current.isValid() && model()->rowCount() > 0)
      return model()->index(action == MoveHome ? 0 : model()->rowCount() - 1, current.column());
    return QTableView::moveCursor(action, modifiers);
  }

  void keyPressEvent(QKeyEvent* event) override {
    // A current cell out of view (set while the window was hidden, or scrolled away by the mouse)
    // is not where the person is: Return does nothing then, and the keys start from the top row
    // in view.
    const int top = rowAt(0);
    const int bottom = rowAt(viewport()->height() - 1);
    const bool currentInView =
        currentIndex().isValid() && top >= 0 &&
        ui::rowInView(currentIndex().row(), top,
                      (bottom >= 0 ? bottom : model()->rowCount() - 1) - top + 1);
    const int code = virtualKey(*event);
    if ((code == ui::KeyEnter || code == ui::KeySpace) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
      if (currentInView && onReturn) onReturn(currentIndex().row());
      event->accept();
      return;
    }
    if (!currentInView && currentIndex().isValid() && rowAt(0) >= 0)
      selectionModel()->setCurrentIndex(model()->index(rowAt(0), currentIndex().column()),
                                        QItemSelectionModel::ClearAndSelect);
    const QModelIndex before = currentIndex();
    QTableView::keyPressEvent(event);
    // The grid scrolls only for the keyboard: a current cell set from code leaves it where it is.
    if (currentIndex().isValid() && currentIndex() != before) scrollTo(currentIndex());
  }
};

class GridView : public ControlView {
 public:
  GridView(FrontEnd& front, ui::Grid& grid, QWidget* parent)
      : ControlView(front, grid, new GridTable(parent)), grid_(grid) {
    auto* widget = static_cast<GridTable*>(widget_);
    model_ = new GridModel(grid, widget);
    widget->setModel(model_);
    widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    widget->setSelectionBehavior(QAbstractItemView::SelectItems);
    widget->setWordWrap(false);
    widget->setCornerButtonEnabled(false);
    // The grid scrolls only where the windows put its top row: a current cell set while the
    // window was hidden must not scroll the grid when the window appears.
    widget->setAutoScroll(false);
    for (QHeaderView* header : {widget->horizontalHeader(), widget->verticalHeader()}) {
      header->setSectionsClickable(false);
      header->setHighlightSections(false);
    }
    // Every row has the same height: the view never measures rows, so 100,000 rows cost nothing.
    widget->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    widget->verticalHeader()->setDefaultSectionSize(QFontMetrics(widget->font()).height() + 4);
    widget->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    widget->horizontalHeader()->setFixedHeight(QFontMetrics(widget->font()).height() + 6);
    QObject::connect(widget, &QTableView::clicked, this, [this](const QModelIndex& index) {
      const int row = model_->gridRow(index.row());
      const int col = model_->gridCol(index.column());
      act([this, row, col] { grid_.selectCell(row, col); });
    });
    widget->onReturn = [this](int viewRow) {
      const int row = model_->gridRow(viewRow);
      act([this, row] { grid_.pressReturn(row); });
    };
    // The keys move the current cell, the scroll bar, the wheel and the keys scroll the grid: the
    // grid hears of each as it happens (act ignores what the front end itself changes).
    QObject::connect(widget->selectionModel(), &QItemSelectionModel::currentChanged, this,
                     [this](const QModelIndex& current) {
                       if (!current.isValid()) return;
                       const int row = model_->gridRow(current.row());
                       const int col = model_->gridCol(current.column());
                       act([this, row, col] { grid_.moveTo(row, col); });
                     });
    QObject::connect(widget->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
      const int row = model_->gridRow(top);
      act([this, row] { grid_.scrollTo(row); });
    });
  }

 protected:
  void syncContent() override {
    auto* widget = static_cast<QTableView*>(widget_);
    model_->refresh();
    widget->horizontalHeader()->setVisible(model_->headerRow());
    widget->verticalHeader()->setVisible(model_->headerCol());
    if (model_->headerCol() && grid_.colWidth(0) > 0)
      widget->verticalHeader()->setFixedWidth(grid_.colWidth(0));
    for (int col = model_->headerCol() ? 1 : 0; col < grid_.cols(); ++col) {
      const int width = grid_.colWidth(col);
      widget->setColumnWidth(model_->viewCol(col), width > 0 ? width : 64);
    }
    // The current cell is shown selected; setting it from code does not scroll the grid.
    QScrollBar* vertical = widget->verticalScrollBar();
    QScrollBar* across = widget->horizontalScrollBar();
    const int top = vertical->value(), left = across->value();
    const QModelIndex current =
        model_->index(model_->viewRow(grid_.row()), model_->viewCol(grid_.col()));
    if (current.isValid() && current != widget->currentIndex()) {
      widget->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
      vertical->setValue(top);
      across->setValue(left);
    }
    // The top row the windows set is shown each time they set it, also when the grid held it
    // already; the person's own scrolling the grid has heard of. The rows just taken in are laid
    // out first, so that the grid scrolls as far as its rows go now.
    if (grid_.topRowSets() != topRowSets_) {
      topRowSets_ = grid_.topRowSets();
      widget->doItemsLayout();
      vertical->setValue(std::max(0, model_->viewRow(grid_.topRow())));
    }
  }

 private:
  ui::Grid& grid_;
  GridModel* model_ = nullptr;
  int topRowSets_ = 0;  // the grid's topRowSets() its top row was last shown at
};

}  // namespace

// --- ControlView -----------------------------------------------------------------------------

ControlView::ControlView(FrontEnd& front, ui::Control& control, QWidget* widget)
    : front_(front), control_(control), widget_(widget) {
  widget_->setObjectName(QString::fromStdString(control.name()));
}

ControlView::~ControlView() = default;

QFont ControlView::controlFont() const {
  QFont font = widget_->parentWidget() ? widget_->parentWidget()->font() : baseFont();
  font.setBold(control_.bold());
  if (control_.fontSize() > 0) font.setPixelSize(pointsToPixels(control_.fontSize()));
  return font;
}

void ControlView::refuse(const std::string& message) {
  front_.actingOn(control_.form());
  messageBox(front_.dialogParent(), QString::fromStdString(message).replace("\r\n", "\n"),
             ui::Buttons::Ok, ui::Icon::Exclamation, toQ(ui::programTitle));
}

bool ControlView::refusedLine(QLineEdit* line, const QString& typed, const QString& before) {
  const std::string refused = ui::refusal(utf16(typed));
  if (refused.empty()) return false;
  const auto cursor = ui::cursorBefore(static_cast<std::size_t>(line->cursorPosition()),
                                       static_cast<std::size_t>(typed.size()),
                                       static_cast<std::size_t>(before.size()));
  {
    const QSignalBlocker quiet(line);
    line->setText(before);
    line->setCursorPosition(static_cast<int>(cursor));
  }
  refuse(refused);
  return true;
}

bool ControlView::sync() {
  if (!ui::onView(control_)) {
    widget_->setVisible(false);
    return false;
  }
  const bool blocked = widget_->blockSignals(true);
  const QRect place(control_.left(), control_.top(), control_.width(), control_.height());
  const bool moved = place != placed_;
  if (moved && !dynamic_cast<ui::Line*>(&control_)) widget_->setGeometry(place);
  placed_ = place;
  widget_->setEnabled(control_.enabled());
  if (!fitsCaption()) widget_->setFont(controlFont());
  syncContent();
  widget_->blockSignals(blocked);
  widget_->setVisible(true);
  return true;
}

std::unique_ptr<ControlView> makeView(FrontEnd& front, ui::Control& control, QWidget* parent) {
  if (std::unique_ptr<ControlView> drawn = makeDrawnView(front, control, parent)) return drawn;
  if (auto* button = dynamic_cast<ui::CommandButton*>(&control))
    return std::make_unique<ButtonView>(front, *button, parent);
  if (auto* box = dynamic_cast<ui::TextBox*>(&control))
    return std::make_unique<TextView>(front, *box, parent);
  if (auto* combo = dynamic_cast<ui::ComboBox*>(&control))
    return std::make_unique<ComboView>(front, *combo, parent);
  if (auto* list = dynamic_cast<ui::ChoiceList*>(&control))
    return std::make_unique<ChoiceView>(front, *list, parent);
  if (auto* folders = dynamic_cast<ui::DirListBox*>(&control))
    return std::make_unique<FolderView>(front, *folders, parent);
  if (auto* bar = dynamic_cast<ui::HScrollBar*>(&control))
    return std::make_unique<ScrollView>(front, *bar, parent);
  if (auto* grid = dynamic_cast<ui::Grid*>(&control))
    return std::make_unique<GridView>(front, *grid, parent);
  return nullptr;
}

}  // namespace front
