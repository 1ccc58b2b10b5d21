// The text that an object prints, worked out from its caption: import placeholders expanded
// from the current record, numbering placeholders turned into the label's serial number.
#pragma once

#include "merge/MergeFields.h"

#include <QString>

struct PrintedText {
    QString text;
    // The caption carried a placeholder.
    bool merged = false;
};

// For a text, bar code or POSTNET caption: placeholders count only at the caption's start, and
// the blank lines that empty fields leave are removed. `labelOffset` is the label's place in
// the run, counted from 0.
PrintedText labelPrintedText(const QString& caption, const ImportFieldArray& fields,
                             qint64 labelOffset);

// For a rotated-text caption: placeholders count anywhere, the caption trimmed of blanks.
PrintedText rotatedPrintedText(const QString& caption, const ImportFieldArray& fields,
                               qint64 labelOffset);

// Whether a text holds the import marker, in any letter case.
bool holdsImportMarker(const QString& text);
// The field number of an image placeholder, or -1 when the file name is not one. A number
// outside 0 to 60 gives 61, which names no field: the image prints nothing.
int imageFieldNumber(const QString& fileName);
