// Building the property panels.
#include "editor/PanelParts.h"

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

QListWidget* makeList(QWidget* panel, const char* name, const QStringList& entries,
                      QAbstractItemView::SelectionMode mode, int columns) {
    auto* list = new QListWidget(panel);
    list->setObjectName(name);
    list->addItems(entries);
    list->setSelectionMode(mode);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int rowHeight = 0;
    for (int row = 0; row < list->count(); ++row)
        rowHeight = std::max(rowHeight, list->sizeHintForRow(row));
    const int frame = 2 * list->frameWidth();
    const int rows = int(entries.size() + columns - 1) / columns;
    if (columns > 1) {
        int widest = 0;
        for (const QString& entry : entries)
            widest = std::max(widest, list->fontMetrics().horizontalAdvance(entry));
        const QSize cell(widest + list->fontMetrics().averageCharWidth(), rowHeight);
        list->setFlow(QListView::LeftToRight);
        list->setWrapping(true);
        list->setUniformItemSizes(true);
        list->setGridSize(cell);
        // A pixel to spare, so that the last entry of a row never wraps to the next.
        list->setFixedWidth(columns * cell.width() + frame + 1);
    }
    list->setFixedHeight(rows * rowHeight + frame);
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

QListWidget* makeFieldList(QWidget* panel, const char* name,
                           QAbstractItemView::SelectionMode mode) {
    QStringList entries{QString()};
    for (int i = 1; i <= 15; ++i)
        entries << QString::number(i);
    constexpr int fieldColumns = 4;
    QListWidget* list = makeList(panel, name, entries, mode, fieldColumns);
    list->hide();
    return list;
}

void showRow(QListWidget* list, int row) {
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
}

} // namespace PanelParts
