// Opens files that are read whole: only a regular file (or a link to one) is opened, so that a
// FIFO waiting for a writer or a device that never ends is refused at once instead of blocking.
#pragma once

#include <QString>

class QFile;

namespace RegularFile {

// Opens `file`, its name already set, for reading. False, with `file` closed and the reason in
// `error` ("it is not a regular file", or the system's own words), when it cannot be read.
bool openForReading(QFile& file, QString* error = nullptr);

} // namespace RegularFile
