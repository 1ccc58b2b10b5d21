// Writing standard output.
#include "cli/StandardOutput.h"

#include "cli/ConsolePrompts.h"

#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace StandardOutput {

bool write(const QByteArray& bytes) {
    // errno is cleared first so that strerror below reports what this write or flush set, not an
    // error left over from an earlier call.
    errno = 0;
    // A short fwrite count and a failed fflush both count as a failed write.
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) &&
        std::fflush(stdout) == 0;
    if (!written)
        ConsolePrompts::tell(QStringLiteral("Cannot write the standard output: %1")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno))));
    return written;
}

} // namespace StandardOutput
