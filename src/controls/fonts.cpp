#include "controls/fonts.h"

#include <QFont>

namespace controls {

void installFontSubstitutes()
{
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"});
}

} // namespace controls
