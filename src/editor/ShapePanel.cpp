// The Shape Panel.
#include "editor/ShapePanel.h"

#include "document/ShapePart.h"
#include "editor/PanelParts.h"

#include <QListWidget>
#include <QPushButton>

using namespace PanelParts;

namespace {

// Rows of the border style list. The mappings below turn row 5 into style 0 and row 6 into style
// 6, and any other row r into style r + 1.
constexpr int noneBorderRow = 5;
constexpr int insideBorderRow = 6;
// The row of "Transparent" in the fill pattern list.
constexpr int transparentFillRow = 1;

} // namespace

ShapePanel::ShapePanel(QWidget* parent) : QFrame(parent) {
    setUpPanel(this, "Shapepanel", QStringLiteral("Shape Panel"));
    makeLabel(this, QStringLiteral("Border Width and Style"));
    widths_ = makeList(this, "Thicknesslist", {"1", "2", "3", "5", "7", "10", "15", "20"},
                       QAbstractItemView::SingleSelection, 8);
    borderStyles_ = makeList(this, "Borderstylelist", styleNames + QStringList{"None", "Inside"},
                             QAbstractItemView::SingleSelection, 2);
    // The style list starts at its first row, which is style 1.
    borderStyles_->setCurrentRow(0);
    makeLabel(this, QStringLiteral("Fill Pattern"));
    fillStyles_ = makeList(this, "Fillstylelist",
                           {"Solid", "Transparent", "Horizontal Lines", "Vertical Lines",
                            "Upward Diagonal", "Downward Diagonal", "Cross", "Diagonal Cross"});
    QPushButton* borderColour = makeButton(this, "Colorbutton3", QStringLiteral("&Border Color"));
    QPushButton* fillColour = makeButton(this, "Colorbutton4", QStringLiteral("Fill &Color"));
    joinLastInRow(this, 2);
    QPushButton* snap = makeButton(this, "Snapbutton2", snapCaption);

    connect(widths_, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row of -1 means no item is current, so nothing is chosen.
        if (row < 0)
            return;
        // The style list follows the width before the width is emitted.
        followWidth(row);
        // The item's text is the width itself. For example, row 3 holds "5" and emits 5.
        emit widthChosen(widths_->item(row)->text().toShort());
    });
    connect(borderStyles_, &QListWidget::currentRowChanged, this, [this](int row) {
        // For example, row 0 emits 1, row 4 emits 5, row 5 ("None") emits 0 and row 6 ("Inside")
        // emits 6.
        if (row >= 0)
            emit borderStyleChosen(static_cast<qint16>(row == noneBorderRow     ? 0
                                                       : row == insideBorderRow ? 6
                                                                                : row + 1));
    });
    connect(fillStyles_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            emit fillStyleChosen(static_cast<qint16>(row));
    });
    connect(borderColour, &QPushButton::clicked, this, &ShapePanel::borderColourPressed);
    connect(fillColour, &QPushButton::clicked, this, &ShapePanel::fillColourPressed);
    connect(snap, &QPushButton::clicked, this, &ShapePanel::snapPressed);
}

void ShapePanel::followWidth(int row) {
    // Only width row 0 (width 1) leaves the style list usable. Any wider border disables the list
    // and moves it to "Inside".
    const bool thin = row == 0;
    borderStyles_->setEnabled(thin);
    if (!thin)
        showRow(borderStyles_, insideBorderRow);
}

void ShapePanel::load(const ShapePart& shape) {
    const QList<QListWidgetItem*> widths =
        widths_->findItems(QString::number(shape.BorderWidth), Qt::MatchExactly);
    // A width that is missing from the list leaves the list as it was. The style list's enabled
    // state is only recomputed when the width row actually differs.
    if (!widths.isEmpty() && widths_->row(widths.first()) != widths_->currentRow()) {
        showRow(widths_, widths_->row(widths.first()));
        followWidth(widths_->currentRow());
    }
    const int style = shape.BorderStyle;
    // This is the inverse of the row-to-style mapping: style 0 gives row 5, style 6 gives row 6,
    // and style s gives row s - 1, so style 3 lands on row 2.
    showRow(borderStyles_, style == 0 ? noneBorderRow : style == 6 ? insideBorderRow : style - 1);
    showRow(fillStyles_, shape.FillStyle);
}

bool ShapePanel::showsFill() const {
    const int row = fillStyles_->currentRow();
    // A row of -1, with no pattern chosen, counts as showing no fill too.
    return row != transparentFillRow && row >= 0;
}

void ShapePanel::showSolidFill() {
    // Row 0 is "Solid".
    showRow(fillStyles_, 0);
}
