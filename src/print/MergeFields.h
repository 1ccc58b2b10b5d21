// The fields of a merge record and the field references of placeholder templates.
#pragma once

#include <QString>
#include <array>

// Entry i holds field i of the current record; entry 0 is never filled.
using ImportFieldArray = std::array<QString, 61>;

// Splits a record into fields 1 to 60: a field opened by a double quote runs to the next
// double quote + comma (or to the closing quote at the record's end), any other to the next comma.
// Entries beyond the record's last field are emptied.
void SplitMergeRecord(const QString& record, ImportFieldArray& fields);

// Whether the record's last field opened with a double quote.
bool lastFieldIsQuoted(const QString& record);

// Replaces each "[" + n + "]" by field n, searching the substituted text again. A reference
// that is not a whole number stays as it stands; so do references left when the substitutions
// run away (a field that refers to itself).
QString ExpandFieldReferences(const QString& text, const ImportFieldArray& fields);
