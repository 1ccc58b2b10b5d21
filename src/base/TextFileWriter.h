// Writes the system's text files: Windows-1252 with CR LF line ends, or UTF-8 with a
// byte-order mark when a text holds a character that Windows-1252 cannot hold.
#pragma once

#include <QByteArray>
#include <QString>

namespace TextFileWriter {

// The bytes of a text whose lines already end in CR LF.
QByteArray encode(const QString& text);

// Writes the text whole or not at all, so a failed write leaves the old file whole. On failure
// returns false and puts the reason in `error`.
bool save(const QString& path, const QString& text, QString* error = nullptr);

} // namespace TextFileWriter
