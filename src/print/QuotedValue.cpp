// Quoting outside values for messages.
#include "print/QuotedValue.h"

#include <QList>
#include <algorithm>

namespace QuotedValue {
namespace {

QString escaped(char32_t c) {
    switch (c) {
    case U'\\':
        return QStringLiteral("\\\\");
    case U'"':
        return QStringLiteral("\\\"");
    case U'\t':
        return QStringLiteral("\\t");
    case U'\n':
        return QStringLiteral("\\n");
    case U'\r':
        return QStringLiteral("\\r");
    default:
        break;
    }
    if (QChar::isPrint(c))
        return QString::fromUcs4(&c, 1);
    if (c < 0x100)
        return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    if (c < 0x10000)
        return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    return QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
}

} // namespace

QString quoted(const QString& value) {
    // Two code units a character at most, so the characters shown are among these.
    const QList<uint> characters = QStringView(value).left(2 * mostCharacters).toUcs4();
    QString shown = QStringLiteral("\"");
    for (qsizetype i = 0; i < characters.size() && i < mostCharacters; ++i)
        shown += escaped(char32_t(characters[i]));
    shown += QLatin1Char('"');
    // Counts code points rather than code units by dropping each low surrogate. For example, 41
    // emoji stored in 82 units give 41, which is more than 40, so the suffix reads "(41
    // characters)".
    const qsizetype length =
        value.size() -
        std::count_if(value.cbegin(), value.cend(), [](QChar c) { return c.isLowSurrogate(); });
    if (length > mostCharacters)
        shown += QStringLiteral("... (%1 characters)").arg(length);
    return shown;
}

} // namespace QuotedValue
