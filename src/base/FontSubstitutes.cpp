// Font name substitutions for the fonts that old designs name.
#include "base/FontSubstitutes.h"

#include <QFont>
#include <QStringList>

namespace FontSubstitutes {

void install() {
    QFont::insertSubstitutions("MS Sans Serif", QStringList{"Liberation Sans"});
    QFont::insertSubstitutions("Arial", QStringList{"Liberation Sans"});
    QFont::insertSubstitutions("Helvetica", QStringList{"Liberation Sans"});
    QFont::insertSubstitutions("Times New Roman", QStringList{"Liberation Serif"});
    QFont::insertSubstitutions("Courier New", QStringList{"Liberation Mono"});
}

} // namespace FontSubstitutes
