// Serial numbers of numbering placeholders: the start value counted on by a label's place in
// the run, as a plain number or as the last run of digits inside a text.
#pragma once

#include <QString>

// The serial number `offset` labels after `start` ("AA0001XX", 2 gives "AA0003XX"; "0001", 2
// gives "0003": leading zeros are kept as digit places), for any offset and any number of
// digits; an empty text when the start value holds no digit or the number cannot be formed (a
// negative offset to a digit run, a number beyond any double).
QString SerialNumberText(const QString& start, qint64 offset);
