// Objects on their way through the clipboard: the chosen objects of a design written as a form
// file of their own (the head and their sections), which any designer reads back whole, and the
// plain text of their texts for other programs.
#pragma once

#include "document/Design.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace ObjectTransfer {

// The clipboard format that holds the form file of the objects.
inline const QString mimeType = QStringLiteral("application/x-pressfolio-objects");

// A design that holds copies of the objects the elements belong to, at their indexes and in
// their stacking order, with the source's sheet format.
Design extract(const Design& design, const std::vector<ElementRef>& elements);
// The form file of those objects, encoded as a form file is saved.
QByteArray encode(const Design& design, const std::vector<ElementRef>& elements);
// The objects of an encoded form file; none when the bytes are no form file.
std::optional<Design> decode(const QByteArray& bytes);
// The texts and rotated texts among the objects, one line of text each line, in the order given.
QString plainText(const Design& design, const std::vector<ElementRef>& elements);

} // namespace ObjectTransfer
