// Painting the sheet of a label stock.
#include "editor/SheetPreview.h"

#include "formats/LabelStock.h"
#include "formats/PaperSizes.h"

#include <QPainter>
#include <algorithm>

SheetPreview::SheetPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Sheetpreview"));
    setMinimumSize(160, 200);
}

void SheetPreview::load(const LabelStock* stock) {
    // Only the pointer is kept, so the stock must stay alive while it is shown, or be replaced by
    // another call first.
    stock_ = stock;
    update();
}

void SheetPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!stock_)
        return;
    const QSizeF paper = PaperSizes::twipsOf(stock_->paper);
    // An empty paper size draws nothing but the background, which also keeps the scale below from
    // dividing by zero.
    if (paper.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    // Twips to pixels, the whole sheet inside the widget with a small border.
    const double scale = std::min((width() - 8) / paper.width(), (height() - 8) / paper.height());
    // The scaled sheet is centred. In the example, (168 - 154.6) / 2 leaves about 6.7 pixels on
    // the left.
    painter.translate((width() - paper.width() * scale) / 2,
                      (height() - paper.height() * scale) / 2);
    painter.scale(scale, scale);
    // A pen width of 0 draws one-pixel lines whatever the scale.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(QPointF(0, 0), paper));
    painter.setBrush(QColor(210, 225, 250));
    // Each grid places nx by ny labels in twips: label (row, column) starts at x0 + column·dx, y0
    // + row·dy, and the stock's outline shapes its rectangle.
    for (const LabelGrid& grid : stock_->grids)
        for (int row = 0; row < grid.ny; ++row)
            for (int column = 0; column < grid.nx; ++column)
                painter.drawPath(
                    stock_->outline.path(QRectF(grid.x0 + column * grid.dx, grid.y0 + row * grid.dy,
                                                stock_->labelWidth, stock_->labelHeight)));
}
