// Building the property panels.
#include "editor/PanelParts.h"

#include "merge/MergeFields.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace PanelParts {

// Gives the panel a silver background and a vertical layout with an optional bold caption on top;
// each make function after it adds to that layout, so this must be called first.
void setUpPanel(QFrame* panel, const char* name, const QString& caption) {
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    // The style's grey for disabled captions all but vanishes on the silver panel; a darker one
    // still reads as off and can be read.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x60, 0x60, 0x60));
    panel->setPalette(palette);
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(2);
    layout->setContentsMargins(4, 4, 4, 4);
    if (!caption.isEmpty()) {
        auto* title = new QLabel(caption, panel);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        layout->addWidget(title);
    }
}

namespace {

// Sizes a list to its entries: one a row, or `columns` a row from left to right; at most
// `rowsShown` rows show, the rest scroll.
void fitToEntries(QListWidget* list, int columns, int rowsShown) {
    // Every row takes the height of the tallest entry.
    int rowHeight = 0;
    for (int row = 0; row < list->count(); ++row)
        rowHeight = std::max(rowHeight, list->sizeHintForRow(row));
    const int frame = 2 * list->frameWidth();
    // The row count rounds up: 16 entries in 4 columns make 4 rows, 6 entries in 6 columns make 1.
    const int rows = (list->count() + columns - 1) / columns;
    const bool wraps = columns > 1;
    list->setFlow(wraps ? QListView::LeftToRight : QListView::TopToBottom);
    list->setWrapping(wraps);
    list->setUniformItemSizes(wraps);
    list->setVerticalScrollBarPolicy(rows > rowsShown ? Qt::ScrollBarAsNeeded
                                                      : Qt::ScrollBarAlwaysOff);
    if (wraps) {
        int widest = 0;
        for (int row = 0; row < list->count(); ++row)
            widest =
                std::max(widest, list->fontMetrics().horizontalAdvance(list->item(row)->text()));
        // Each cell is as wide as the widest text plus one average character, so every entry gets
        // the same width.
        const QSize cell(widest + list->fontMetrics().averageCharWidth(), rowHeight);
        list->setGridSize(cell);
        // A pixel to spare, so that the last entry of a row never wraps to the next.
        list->setFixedWidth(columns * cell.width() + frame + 1);
    } else {
        // A single column drops the grid and width limits, because nameFields can turn a
        // four-column list back into a single column.
        list->setGridSize(QSize());
        list->setMinimumWidth(0);
        list->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    // The height shows at most rowsShown rows; a scroll bar appears only when there are more rows
    // than that.
    list->setFixedHeight(std::min(rows, rowsShown) * rowHeight + frame);
}

} // namespace

QListWidget* makeList(QWidget* panel, const char* name, const QStringList& entries,
                      QAbstractItemView::SelectionMode mode, int columns) {
    auto* list = new QListWidget(panel);
    list->setObjectName(name);
    list->addItems(entries);
    list->setSelectionMode(mode);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Passing the entry count as rowsShown makes every row show, with no vertical scroll bar.
    fitToEntries(list, columns, int(entries.size()));
    panel->layout()->addWidget(list);
    return list;
}

QPushButton* makeButton(QWidget* panel, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(name);
    panel->layout()->addWidget(button);
    return button;
}

QLabel* makeLabel(QWidget* panel, const QString& caption, const char* name) {
    auto* label = new QLabel(caption, panel);
    if (name)
        label->setObjectName(name);
    panel->layout()->addWidget(label);
    return label;
}

// The boxes are named arrayName(0) to arrayName(2) for Bold, Underline and Italic, the names the
// hint table looks up.
std::array<QCheckBox*, 3> makeStyleBoxes(QWidget* panel, const QString& arrayName) {
    std::array<QCheckBox*, 3> boxes{};
    const QString captions[3] = {"&Bold", "&Underline", "&Italic"};
    for (int i = 0; i < 3; ++i) {
        boxes[i] = new QCheckBox(captions[i], panel);
        boxes[i]->setObjectName(QStringLiteral("%1(%2)").arg(arrayName).arg(i));
        panel->layout()->addWidget(boxes[i]);
    }
    return boxes;
}

// Takes the last count items off the panel's column and puts them side by side in one row;
// prepending keeps their order, so with A, B and C last and a count of 2, the row holds B then C.
// Each of those items must hold a widget.
void joinLastInRow(QWidget* panel, int count) {
    auto* column = static_cast<QVBoxLayout*>(panel->layout());
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    QList<QWidget*> controls;
    for (int i = 0; i < count; ++i) {
        // The column's item is no longer needed once its control moves into the row.
        std::unique_ptr<QLayoutItem> item(column->takeAt(column->count() - 1));
        controls.prepend(item->widget());
    }
    for (QWidget* control : controls)
        row->addWidget(control);
    column->addLayout(row);
}

namespace {

constexpr int fieldColumns = 4;
constexpr int numberedFields = 15;
// A list of names shows this many at once and scrolls to the rest.
constexpr int namedRowsShown = 8;

// An empty entry followed by "1" to "15": 16 entries, which fill 4 rows of 4 columns.
QStringList numberedFieldEntries() {
    QStringList entries{QString()};
    for (int i = 1; i <= numberedFields; ++i)
        entries << QString::number(i);
    return entries;
}

} // namespace

QListWidget* makeFieldList(QWidget* panel, const char* name,
                           QAbstractItemView::SelectionMode mode) {
    QListWidget* list = makeList(panel, name, numberedFieldEntries(), mode, fieldColumns);
    // Field lists start hidden.
    list->hide();
    return list;
}

// With no names, the numbered grid comes back. Otherwise an empty first entry is followed by "1 -
// City", "2 - Zip" and so on, so row i stands for field i; the names are capped at one fewer than
// ImportFieldArray holds, and one column shows eight at a time.
void nameFields(QListWidget* list, const QStringList& names) {
    const QSignalBlocker quiet(list);
    list->clear();
    if (names.isEmpty()) {
        list->addItems(numberedFieldEntries());
        fitToEntries(list, fieldColumns, list->count());
        return;
    }
    list->addItem(QString());
    const qsizetype count = std::min<qsizetype>(names.size(), ImportFieldArray().size() - 1);
    for (qsizetype i = 0; i < count; ++i)
        list->addItem(QStringLiteral("%1 - %2").arg(i + 1).arg(names[i]));
    fitToEntries(list, 1, namedRowsShown);
}

// With the signals blocked, a row set here reaches no handler; a row of -1 clears the current
// entry.
void showRow(QListWidget* list, int row) {
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
}

} // namespace PanelParts
