// The Line Panel.
#include "editor/LinePanel.h"

#include "document/LinePart.h"
#include "editor/PanelParts.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

using namespace PanelParts;

namespace {

constexpr int solidRow = 0;

} // namespace

// Row r of the width list is width r + 1, so row 0 is width 1; its six entries sit in six columns,
// which makes (6 + 6 - 1) / 6 = 1 row across.
LinePanel::LinePanel(QWidget* parent) : QFrame(parent) {
    setUpPanel(this, "Linepanel", QStringLiteral("Line Panel"));
    makeLabel(this, QStringLiteral("Line Width and Style"));
    widths_ = makeList(this, "Linewidthlist", {"1", "2", "3", "4", "5", "6"},
                       QAbstractItemView::SingleSelection, 6);
    styles_ = makeList(this, "Linestylelist", styleNames);
    styles_->setCurrentRow(solidRow);
    QPushButton* colour = makeButton(this, "Colorbutton2", QStringLiteral("&Color"));
    QPushButton* snap = makeButton(this, "Snapbutton", snapCaption);

    // Only changes the user makes reach here, because load() moves both lists through showRow with
    // their signals blocked; row -1 (no current entry) emits nothing.
    connect(widths_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        followWidth(row);
        emit widthChosen(static_cast<qint16>(row + 1));
    });
    connect(styles_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            emit styleChosen(static_cast<qint16>(row + 1));
    });
    connect(colour, &QPushButton::clicked, this, &LinePanel::colourPressed);
    connect(snap, &QPushButton::clicked, this, &LinePanel::snapPressed);
}

// Only row 0 (width 1) leaves the style list usable; any wider row disables it and shows the solid
// row quietly, so no styleChosen follows from a width change.
void LinePanel::followWidth(int row) {
    const bool thin = row == 0;
    styles_->setEnabled(thin);
    if (!thin)
        showRow(styles_, solidRow);
}

// Widths and styles are stored from 1 and listed from 0; the style list is re-followed only when
// the width row really changes, and a width of 0 gives row -1, which clears the width list and
// leaves the style list as it was.
void LinePanel::load(const LinePart& line) {
    const int widthRow = line.BorderWidth - 1;
    if (widthRow != widths_->currentRow()) {
        showRow(widths_, widthRow);
        if (widthRow >= 0)
            followWidth(widthRow);
    }
    showRow(styles_, line.BorderStyle - 1);
}
