// Printed texts of placeholders.
#include "merge/PrintedText.h"

#include "base/NumberRules.h"
#include "merge/SerialNumber.h"

namespace {

// Both markers are matched without letter case, so the editor's "*Import*" and "*Numbering*" match
// them.
const QString importMarker = QStringLiteral("*IMPORT*");
const QString numberingMarker = QStringLiteral("*NUMBERING*");
// The numbering marker and the one blank that the editor writes after it.
constexpr qsizetype numberingPrefix = 12;
const QString blankLine = QStringLiteral("\r\n\r\n");

QString withoutBlankLines(QString text) {
    // Searching again from the same place collapses runs: three CR LF in a row become two, then
    // one, since each replacement can leave a new blank line where it was.
    for (qsizetype at = text.indexOf(blankLine); at >= 0; at = text.indexOf(blankLine, at))
        text.replace(at, blankLine.size(), QStringLiteral("\r\n"));
    return text;
}

} // namespace

bool holdsImportMarker(const QString& text) {
    return text.contains(importMarker, Qt::CaseInsensitive);
}

PrintedText labelPrintedText(const QString& caption, const ImportFieldArray& fields,
                             qint64 labelOffset) {
    if (caption.startsWith(importMarker, Qt::CaseInsensitive)) {
        const QString rest = caption.mid(importMarker.size());
        // A marker followed only by blanks is no placeholder, and the caption prints as it stands.
        if (!rest.trimmed().isEmpty())
            return {withoutBlankLines(ExpandFieldReferences(rest, fields)), true};
    } else if (caption.startsWith(numberingMarker, Qt::CaseInsensitive)) {
        // mid(12) drops the 11-character marker and its blank; what is left is the starting value.
        return {SerialNumberText(caption.mid(numberingPrefix), labelOffset), true};
    }
    return {caption, false};
}

PrintedText rotatedPrintedText(const QString& caption, const ImportFieldArray& fields,
                               qint64 labelOffset) {
    const QString trimmed = caption.trimmed();
    // The import marker is checked first, so a caption holding both markers has its fields
    // expanded.
    if (caption.contains(importMarker, Qt::CaseInsensitive))
        return {ExpandFieldReferences(trimmed.mid(importMarker.size()), fields), true};
    if (caption.contains(numberingMarker, Qt::CaseInsensitive))
        return {SerialNumberText(trimmed.mid(numberingPrefix), labelOffset), true};
    return {caption, false};
}

int imageFieldNumber(const QString& fileName) {
    if (!fileName.startsWith(importMarker, Qt::CaseInsensitive))
        return -1;
    // "*Import*[" is nine characters; the number begins at the tenth.
    const double number =
        NumberRules::leadingNumber(QStringView(fileName).mid(importMarker.size() + 1));
    constexpr int noField = int(std::tuple_size_v<ImportFieldArray>);
    // A negative or too-large number becomes 61, one past the array's last entry, so no field is
    // named: a number of 75 gives 61, while 60 is still a field.
    return number >= 0 && number < noField ? int(number) : noField;
}
