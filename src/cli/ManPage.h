// The batch printer's manual page, pressfolio-print(1), in troff with the man macros: written
// from the same synopsis and option list as its --help, so the two never disagree.
#pragma once

#include <QString>

namespace ManPage {

QString text();

// Text as troff prints it literally: backslashes, dashes and a control character at a line's
// start escaped.
QString escaped(const QString& text);

} // namespace ManPage
