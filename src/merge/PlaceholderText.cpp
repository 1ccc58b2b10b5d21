// Placeholder texts written by the editor.
#include "merge/PlaceholderText.h"

#include <QStringList>

namespace PlaceholderText {

namespace {

QString reference(int field) {
    // Field 3 gives "[3]".
    return u'[' + QString::number(field) + u']';
}

} // namespace

QString mergeText(const QList<int>& fields, const QString& lineBreak) {
    QStringList references;
    for (int field : fields)
        references << reference(field);
    // Fields 1 and 2 with the default break give "*Import*[1]", CR LF, "[2]"; an empty list gives
    // "*Import*" alone.
    return QStringLiteral("*Import*") + references.join(lineBreak);
}

QString imageName(int field) {
    return QStringLiteral("*Import*") + reference(field);
}

// The one blank after the marker is the one the print run cuts off together with it.
QString numberingText(const QString& start) {
    return QStringLiteral("*Numbering* ") + start;
}

} // namespace PlaceholderText
