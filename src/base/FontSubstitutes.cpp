// Font name substitutions for the fonts that old designs name.
#include "base/FontSubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace FontSubstitutes {

void install() {
    QFont::insertSubstitutions("MS Sans Serif", QStringList{"Liberation Sans"});
    QFont::insertSubstitutions("Arial", QStringList{"Liberation Sans"});
    QFont::insertSubstitutions("Helvetica", QStringList{"Liberation Sans"});
    QFont::insertSubstitutions("Times New Roman", QStringList{"Liberation Serif"});
    QFont::insertSubstitutions("Courier New", QStringList{"Liberation Mono"});
}

QString installedFamily(const QString& name) {
    if (QFontDatabase::hasFamily(name))
        return name;
    // The family that the substitutions above and the system's font matching give it.
    return QFontInfo(QFont(name)).family();
}

} // namespace FontSubstitutes
