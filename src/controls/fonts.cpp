// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/fonts.h"

#include <QFont>
#include <QStringList>

namespace controls {

// Registers fallback families for three font names and makes a narrow variant of a font. The two
// functions depend on each other: narrowFont() asks for "Arial Narrow" alone, so where that family
// is not installed, the list registered here decides which face is drawn.
void installFontSubstitutes()
{
    const QStringList metricCompatible = {QStringLiteral("Liberation Sans"),
                                          QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), metricCompatible);
    QFont::insertSubstitutions(QStringLiteral("Arial"), metricCompatible);
    QFont::insertSubstitutions(QStringLiteral("Arial Narrow"),
                               {QStringLiteral("Liberation Sans Narrow"),
                                QStringLiteral("Nimbus Sans Narrow"),
                                QStringLiteral("DejaVu Sans Condensed")});
}

QFont narrowFont(const QFont &font)
{
    QFont narrow = font;
    // The whole family list is replaced, so none of the original families stays behind as a
    // fallback.
    narrow.setFamilies({QStringLiteral("Arial Narrow")});
    return narrow;
}

} // namespace controls
