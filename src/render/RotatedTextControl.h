// The rotated-text control of a rotated-text object: one line of text in a font and colours,
// turned by 0, 90, 180 or 270 degrees and painted into a rectangle on any painter in twips.
#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

class RotatedTextControl {
public:
    QString Caption;
    QString FontName = QStringLiteral("Arial");
    float FontSize = 12;
    bool FontBold = false;
    bool FontUnderline = false;
    bool FontItalic = false;
    // Degrees: 90 reads upwards, 270 downwards, 180 upside down; other values draw unturned.
    qint32 Angle = 0;
    qint32 ForeColor = 0x000000;
    qint32 BackColor = 0xFFFFFF;
    // 0 transparent, 1 the rectangle is filled with BackColor.
    qint16 BackStyle = 1;

    // The font in twips (see TwipsFont).
    QFont font() const;
    // Width and height of the caption read unturned, in twips.
    QSizeF textSize() const;

    // Paints the caption into the rectangle (twips), starting at the corner where its reading
    // direction begins, with the background when BackStyle is 1.
    void paint(QPainter& painter, const QRectF& target) const;
};
