// Format template files (*.fmt): one sheet format in twelve lines of text. Writing a template
// from the Format Control window, and the three readings of one: into that window, as a private
// format applied at once, and as the default template that gives the sheet format at start-up.
#pragma once

#include "formats/SheetFormat.h"

#include <QString>
#include <optional>

class QIODevice;

namespace FormatTemplate {

// The name filter of the open and save dialogs for templates.
QString dialogFilter();

// A template's lines as values: the two unit options, lengths in twips, rows and columns as
// numbers and the crop-marks box.
struct Values {
    bool inches = false;
    bool millimetres = false;
    double LeftMargin = 0;
    double TopMargin = 0;
    double LabelWidth = 0;
    double LabelHeight = 0;
    double RowCount = 0;
    double ColumnCount = 0;
    bool cropMarks = false;
    double ColumnGap = 0;
    double RowGap = 0;

    bool operator==(const Values&) const = default;
};

// The twelve lines of the template, each ending in CR LF; the twelfth is empty.
QString text(const Values& values);

// Replaces the file through a save file, so a failed save leaves the old file whole. On failure
// returns false and puts the reason in `error`.
bool save(const QString& path, const Values& values, QString* error = nullptr);

// The reading of the Format Control window's Open: lines 1 to 11, each number the one at the
// start of its line (0 when there is none), rows, columns and crop marks rounded to whole
// numbers. No value for a file of fewer than eleven lines.
std::optional<Values> readValues(QIODevice& device);
// The same from the file at `path`; no value when it cannot be opened.
std::optional<Values> readValuesFile(const QString& path);

// The reading of a private format: lines 1 to 11 into `format`; a line that is not a number
// leaves its field as it was. A file of fewer than eleven lines changes nothing and gives false.
bool readPrivate(QIODevice& device, SheetFormat& format);
// The same from the file at `path`; false, changing nothing, when it cannot be opened.
bool readPrivateFile(const QString& path, SheetFormat& format);

// The start-up reading: unit flags and the six numbers of lines 1 to 8; gaps and crop marks
// are not read. A line the file does not have leaves its field as it was.
void readDefault(QIODevice& device, SheetFormat& format);

// Reads the file at `path` as the default template; false when it cannot be opened.
bool readDefaultFile(const QString& path, SheetFormat& format);

} // namespace FormatTemplate
