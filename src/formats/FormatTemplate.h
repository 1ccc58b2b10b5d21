// Format template files (*.fmt): one sheet format in twelve lines of text. Reading the default
// template that gives the sheet format at start-up.
#pragma once

#include "formats/SheetFormat.h"

#include <QString>

class QIODevice;

namespace FormatTemplate {

// The start-up reading: unit flags and the six numbers of lines 1 to 8; gaps and crop marks
// are not read. A line the file does not have leaves its field as it was.
void readDefault(QIODevice& device, SheetFormat& format);

// Reads the file at `path` as the default template; false when it cannot be opened.
bool readDefaultFile(const QString& path, SheetFormat& format);

} // namespace FormatTemplate
