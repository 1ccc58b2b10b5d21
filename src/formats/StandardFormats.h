// The eleven standard sheet formats of the Formats menu: their captions, values and the Form
// Editor caption each one sets.
#pragma once

#include "formats/SheetFormat.h"

#include <QString>
#include <optional>
#include <vector>

struct StandardFormat {
    QString objectName;
    QString menuCaption;
    float LeftMargin;
    float TopMargin;
    float LabelWidth;
    float LabelHeight;
    qint16 RowCount;
    qint16 ColumnCount;
    std::optional<float> ColumnGap; // no value: the gap keeps what it had
    std::optional<float> RowGap;
    bool inches;
    QString editorCaption; // with its trailing blanks
    bool separatorBefore = false;
    // The paper it is made for: Letter for the inch formats, the page formats their own page.
    QPageSize::PageSizeId paper = QPageSize::Letter;

    // Sets the fields this format gives and its paper; gaps it leaves open and crop marks keep
    // their values.
    void applyTo(SheetFormat& format) const;
};

const std::vector<StandardFormat>& standardFormats();
// The standard format of a menu item, such as "mnuSmallLabels"; null for any other name.
const StandardFormat* standardFormat(const QString& objectName);
