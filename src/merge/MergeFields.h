// The fields of a merge record and the field references of placeholder templates.
#pragma once

#include <QString>
#include <array>

// Entry i holds field i of the current record; entry 0 is never filled.
using ImportFieldArray = std::array<QString, 61>;

// The longest import record, and the longest text a template expands to, in characters: far
// beyond any label's text, and short enough that reading an endless stream ends at once.
constexpr qsizetype longestMergeText = 1024 * 1024;

// Splits a record into fields 1 to 60: a field opened by a double quote runs to the next
// double quote + comma (or to the closing quote at the record's end), any other to the next comma.
// Entries beyond the record's last field are emptied.
void SplitMergeRecord(const QString& record, ImportFieldArray& fields);

// Whether the record's last field opened with a double quote.
bool lastFieldIsQuoted(const QString& record);

// Replaces each "[" + n + "]" of the template by field n. Text that came from a field prints as
// it stands: it is never searched for references. A reference that is not a whole number stays
// as it stands; so does a reference whose field would make the text longer than
// longestMergeText.
QString ExpandFieldReferences(const QString& text, const ImportFieldArray& fields);
