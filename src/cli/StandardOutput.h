// What the batch printer writes on standard output (its usage, the printers' names), with a
// failed write (a full disk, a closed pipe) reported on standard error.
#pragma once

#include <QByteArray>

namespace StandardOutput {

// Writes and flushes the bytes; false, after saying why on standard error, when they could not
// all be written.
bool write(const QByteArray& bytes);

} // namespace StandardOutput
