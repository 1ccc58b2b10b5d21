// A `Rotextbox` element: a rotated-text object, its caption, font, angle and colours (the
// values the rotated-text control shows) and its box on the label. Values start as the
// control's defaults.
#pragma once

#include <QString>

struct RotatedPart {
    QString Caption; // one line
    QString FontName = QStringLiteral("Arial");
    float FontSize = 12;
    bool FontBold = false;
    bool FontUnderline = false;
    bool FontItalic = false;
    // Degrees: 90 reads upwards, 270 downwards, 180 upside down; other values draw unturned.
    qint32 Angle = 0;
    qint32 ForeColor = 0x000000;
    qint32 BackColor = 0xFFFFFF;
    qint16 BackStyle = 1; // 0 transparent, 1 the box is filled with BackColor
    float Left = 120;
    float Top = 690;
    float Width = 375;
    float Height = 2325;
    QString Tag;         // "rotate"
    qint16 DragMode = 0; // 1 movable, 0 locked

    bool operator==(const RotatedPart&) const = default;
};
