// Writes a design and its sheet format as a form file: the 13-line head, then one section per
// image, shape part, line part, label part and rotated text: grouped by kind in index order as
// usual, or bottom of the stacking order first where the usual layout would lose the order.
#pragma once

#include <QString>

class Design;
class QIODevice;

namespace FormFileWriter {

// The whole text of the form file, every line ending in CR LF, with the closing empty line.
QString text(const Design& design);

// Writes the encoded text (Windows-1252, or UTF-8 with a byte-order mark when a text needs it).
// On failure returns false and puts the device's reason in `error`.
bool write(QIODevice& device, const Design& design, QString* error = nullptr);

// Replaces the file through a save file, so a failed save leaves the old file whole.
bool save(const QString& path, const Design& design, QString* error = nullptr);

} // namespace FormFileWriter
