// A `Textbox` element: the label part of a text, bar code or POSTNET object, or the invisible
// carrier label of a line, square or circle. Values start as the collection's template.
#pragma once

#include "base/OleColor.h"
#include "document/BarcodeSymbology.h"

#include <QString>

struct LabelPart {
    QString Caption; // lines separated by CR LF
    QString FontName = QStringLiteral("Arial");
    float FontSize = 9;
    bool FontBold = false;
    bool FontUnderline = false;
    bool FontItalic = false;
    qint32 ForeColor = OleColor::windowText;
    qint32 BackColor = 0x000000;
    qint16 BackStyle = 0;   // 0 transparent, 1 opaque
    qint16 BorderStyle = 0; // 0 no frame, 1 single-line frame
    qint16 Alignment = 0;   // 0 left, 1 right, 2 centre
    bool AutoSize = false;  // the box follows the caption (LabelAutoSize)
    float Left = 360;
    float Top = 120;
    float Width = 2055;
    float Height = 210;
    QString LinkItem; // "1" bar code, "2" POSTNET; a label read from a file holds the number read
    QString Tag;      // kind name: "text", "barcode", "postnet", "line", "square", "circle"
    qint16 DragMode = 0; // 1 movable, 0 locked
    // What a bar code ("barcode") prints its caption as; other kinds pass it over.
    BarcodeSymbology Symbology = BarcodeSymbology::Code39;
    // A text whose box stays as it is drawn: its font shrinks, down to MinimumFontSize points,
    // until the text fits the box, and its lines wrap between words at the box's width.
    bool ShrinkToFit = false;
    bool WordWrap = false;
    float MinimumFontSize = 6;

    bool operator==(const LabelPart&) const = default;
};
