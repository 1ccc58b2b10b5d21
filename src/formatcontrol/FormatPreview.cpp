// The preview of the Format Control window.
#include "formatcontrol/FormatPreview.h"

#include <QPainter>

namespace {

// The preview pictures a sheet with a grid of three columns by six rows of label cells, all laid
// out in twips. The marker rectangles of the Format Control window use the same twips.
const QRect sheetTwips(240, 300, 2715, 2955);
const QSize cellTwips(675, 360);
const int cellLefts[] = {540, 1260, 1980};
const int cellTops[] = {600, 1020, 1440, 1860, 2280, 2700};
const QSize frameTwips(3195, 3435);

} // namespace

// The vertical twips-per-pixel scale is used for both axes. The box is fixed to the frame's size
// in pixels.
FormatPreview::FormatPreview(const ScreenScale& screen, QWidget* parent)
    : QGroupBox(QStringLiteral("Dimensions"), parent), twipsPerPixel_(screen.y) {
    setObjectName(QStringLiteral("Dimensionpanel"));
    setFixedSize(toPixels(QRect(QPoint(0, 0), frameTwips)).size());

    // The red marker is a child widget that fills its own background with the Window role, kept
    // hidden until a field is focused.
    Shape3 = new QWidget(this);
    Shape3->setObjectName(QStringLiteral("Shape3"));
    Shape3->setAutoFillBackground(true);
    QPalette red = Shape3->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    Shape3->setPalette(red);
    Shape3->hide();
}

QRect FormatPreview::toPixels(const QRect& twips) const {
    // Twips are divided by the scale and rounded, so at a scale of 15, for example, 240 twips
    // become 16 pixels.
    const auto px = [this](int t) { return qRound(t / twipsPerPixel_); };
    // A bar thinner than a pixel still shows.
    return QRect(px(twips.left()), px(twips.top()), std::max(1, px(twips.width())),
                 std::max(1, px(twips.height())));
}

void FormatPreview::showMarker(const QRect& twips) {
    markerTwips_ = twips;
    Shape3->setGeometry(toPixels(twips));
    Shape3->show();
}

void FormatPreview::hideMarker() {
    Shape3->hide();
}

// Visible relative to the preview, so this stays true even while the preview itself is hidden.
bool FormatPreview::markerShown() const {
    return Shape3->isVisibleTo(this);
}

void FormatPreview::paintEvent(QPaintEvent* event) {
    // The group box frame and title are drawn first, then the white sheet, the eighteen cells and
    // the " Label" caption in the first cell.
    QGroupBox::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(toPixels(sheetTwips));
    painter.setBrush(Qt::NoBrush);
    for (int top : cellTops)
        for (int left : cellLefts)
            painter.drawRect(toPixels(QRect(QPoint(left, top), cellTwips)));
    const QRect firstCell = toPixels(QRect(QPoint(cellLefts[0], cellTops[0]), cellTwips));
    QFont small = font();
    small.setPointSize(7);
    painter.setFont(small);
    painter.drawText(firstCell, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(" Label"));
}
