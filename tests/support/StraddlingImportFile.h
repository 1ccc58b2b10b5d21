// An import file of about 1 MB whose records' CR LFs straddle every 64 KiB boundary: the CR is
// the last byte of one 64 KiB read of the line reader, the LF the first byte of the next.
#pragma once

#include <QByteArray>
#include <QStringList>

struct StraddlingImportFile {
    QByteArray bytes;
    QStringList names; // field 1 of every record, in order

    StraddlingImportFile() {
        constexpr qsizetype boundary = 64 * 1024;
        constexpr qsizetype size = 16 * boundary;
        for (int n = 1; bytes.size() < size; ++n) {
            const QByteArray name = "Name " + QByteArray::number(n);
            QByteArray record = "\"" + name + "\",\"" + QByteArray::number(n) + " Main Street\"";
            // Close to a boundary the record is padded so that its CR is the last byte before it.
            const qsizetype toBoundary = boundary - bytes.size() % boundary;
            if (toBoundary <= 200)
                record = "\"" + name + "\",\"" +
                         QByteArray(toBoundary - 1 - (name.size() + 5), 'x') + "\"";
            bytes += record + "\r\n";
            names << QString::fromLatin1(name);
        }
    }
};
