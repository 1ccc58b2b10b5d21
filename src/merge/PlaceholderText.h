// The placeholder texts that the editor writes into captions and picture names; the print run
// reads them back (PrintedText).
#pragma once

#include <QList>
#include <QString>

namespace PlaceholderText {

// The import marker followed by one field reference per field, the references joined by
// `lineBreak`; the marker alone when no field is given.
QString mergeText(const QList<int>& fields, const QString& lineBreak = QStringLiteral("\r\n"));
// The picture name that makes each label print the picture its record's field names.
QString imageName(int field);
// The numbering marker followed by the starting value as typed.
QString numberingText(const QString& start);

} // namespace PlaceholderText
