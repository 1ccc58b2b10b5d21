// Reads a form file into the design and the sheet format: the head, then the sections by the
// marker state machine, with the leading-number and strict reading rules for the values.
#pragma once

#include <QString>

class Design;
class QIODevice;

namespace FormFileReader {

enum class Result {
    Read,         // the design and the head fields of the sheet format now hold the file's
    Incompatible, // not a form file (or unreadable, or empty): the design is left empty
};

// Clears the design, then reads the device. Never stops early on a bad value; the caller shows
// "Incompatible format." for a rejected file.
Result read(QIODevice& device, Design& design);
Result read(const QString& path, Design& design);

} // namespace FormFileReader
