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

// Opening a form fits every AutoSize label to its caption and reads an empty link code as 0; a
// copy that this program wrote of the design in memory (a recovery copy) reads back exactly as it
// was written.
enum class Reading { Opening, ExactCopy };

// Clears the design, then reads the device. Never stops early on a bad value; the caller shows
// "Incompatible format." for a rejected file.
Result read(QIODevice& device, Design& design, Reading reading = Reading::Opening);
Result read(const QString& path, Design& design, Reading reading = Reading::Opening);

} // namespace FormFileReader
