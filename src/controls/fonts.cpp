#include "controls/fonts.h"

#include <QFont>
#include <QStringList>

namespace controls {

void installFontSubstitutes()
{
    const QStringList metricCompatible = {QStringLiteral("Liberation Sans"),
                                          QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), metricCompatible);
    QFont::insertSubstitutions(QStringLiteral("Arial"), metricCompatible);
}

} // namespace controls
