// A value from outside (an import file's field, a command-line argument) quoted in a message:
// short, on one line, and with nothing in it that a terminal or a message box would act on.
#pragma once

#include <QString>

namespace QuotedValue {

// The characters of a value shown at most in a message.
constexpr int mostCharacters = 40;

// The value in double quotes, its first mostCharacters characters only, control and other
// unprintable characters, backslashes and quotes written as escapes ("\x1b", "\n", "\u202e",
// "\\", "\""); a longer value is followed by "... (N characters)".
QString quoted(const QString& value);

} // namespace QuotedValue
