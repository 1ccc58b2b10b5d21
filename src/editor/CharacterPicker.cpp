// The character picker.
#include "editor/CharacterPicker.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The 95 codes lie in rows of ten square cells of 300 twips each, after 120 twips of room at the
// left.
constexpr int firstCode = 161;
constexpr int lastCode = 255;
constexpr double cell = 300;
constexpr double leftRoom = 120;

} // namespace

// The place and size are given in twips and turned into pixels with the screen scale. The picker
// stays hidden until toggle.
CharacterPicker::CharacterPicker(QWidget* editor, double twipsPerPixelX, double twipsPerPixelY)
    : QWidget(editor), twipsPerPixelX_(twipsPerPixelX), twipsPerPixelY_(twipsPerPixelY) {
    setObjectName("Ansibox");
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(192, 255, 192));
    setPalette(palette);
    QFont font("MS Sans Serif");
    font.setPointSize(12);
    setFont(font);
    setGeometry(qRound(720 / twipsPerPixelX), 0, qRound(3252 / twipsPerPixelX),
                qRound(3072 / twipsPerPixelY));
    hide();
}

void CharacterPicker::toggle() {
    if (isVisible()) {
        hide();
        return;
    }
    // Raised before showing so that it lies above the editor's other children.
    raise();
    show();
}

std::optional<int> CharacterPicker::codeAt(double x, double y) {
    // Whole twips, the quotient cut toward zero.
    const int row = static_cast<int>(std::lround(y)) / static_cast<int>(cell);
    const int column =
        (static_cast<int>(std::lround(x)) - static_cast<int>(leftRoom)) / static_cast<int>(cell);
    const int code = firstCode + 10 * row + column;
    if (code < firstCode || code > lastCode || column > 9)
        return std::nullopt;
    return code;
}

void CharacterPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // After this scaling, drawing coordinates are twips, so a pixel size of 240 is 12 points.
    painter.scale(1 / twipsPerPixelX_, 1 / twipsPerPixelY_);
    QFont twipsFont = font();
    twipsFont.setPixelSize(qRound(12 * 20.0)); // 12 points in twips
    painter.setFont(twipsFont);
    painter.setPen(Qt::black);
    for (int code = firstCode; code <= lastCode; ++code) {
        const int n = code - firstCode;
        const int row = n / 10;
        painter.drawText(QRectF(leftRoom + cell * (n % 10), cell * row, cell, cell),
                         Qt::AlignLeft | Qt::AlignTop, QString(QChar(code)));
    }
    painter.setPen(QColor(128, 0, 0));
    // "(none)" fills the cells of row 9 where no code exists, so a click there only closes the
    // picker.
    painter.drawText(QRectF(leftRoom + cell * 5, cell * 9, cell * 5, cell),
                     Qt::AlignLeft | Qt::AlignTop, QStringLiteral("     (none)"));
}

void CharacterPicker::mousePressEvent(QMouseEvent* event) {
    const std::optional<int> code =
        codeAt(event->position().x() * twipsPerPixelX_, event->position().y() * twipsPerPixelY_);
    // Any click closes the picker, but picked is emitted only when a character lies under the
    // pointer.
    hide();
    if (code)
        emit picked(QChar(*code));
}
