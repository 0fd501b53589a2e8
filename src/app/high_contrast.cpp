// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "app/high_contrast.h"

#include <QApplication>
#include <QPalette>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>

#include <cmath>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace app {

namespace {

// Measures how well text stands out from its background and recolours palettes where it falls
// short. Relative luminance gives the contrast ratio, withContrast shifts one colour until the
// ratio is met, and raiseTextContrast does so for the role pairs of textPairs in the three colour
// groups. applyHighContrast runs this over the application's palette and then over the widgets
// that exist at that moment. Asking the desktop for its wish is separate and changes no palette.
double channel(int value)
{
    const double c = value / 255.0;
    // Undoes the sRGB curve, so that the channels can be weighted and added. A value of 10 (0.039)
    // takes the straight branch, 11 (0.043) the power one.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) +
           0.0722 * channel(rgb.blue());
}

// Text roles and the background each is drawn on.
struct Pair
{
    QPalette::ColorRole text;
    QPalette::ColorRole background;
};

constexpr Pair textPairs[] = {
    {QPalette::WindowText, QPalette::Window},
    {QPalette::Text, QPalette::Base},
    {QPalette::ButtonText, QPalette::Button},
    {QPalette::ToolTipText, QPalette::ToolTipBase},
    {QPalette::HighlightedText, QPalette::Highlight},
    {QPalette::PlaceholderText, QPalette::Base},
};

// A little above the threshold, so that rounding to whole channels keeps it.
constexpr double margin = 0.05;

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of a and b does not matter. White on black
    // gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor withContrast(const QColor &text, const QColor &background, double ratio)
{
    if (contrastRatio(text, background) >= ratio)
        return text;
    // Towards whichever end of the scale the background stands further from.
    const bool darken =
        contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background);
    const QColor target = darken ? QColor(Qt::black) : QColor(Qt::white);
    const QColor from = text.toRgb();
    // Stops at the first mix that is enough, to stay near the original colour. Cyan on white
    // starts at about 1.25:1; step 20 gives (0, 128, 128), about 4.8:1.
    for (int step = 1; step <= 40; ++step) {
        const double t = step / 40.0;
        const QColor mixed(qRound(from.red() + (target.red() - from.red()) * t),
                           qRound(from.green() + (target.green() - from.green()) * t),
                           qRound(from.blue() + (target.blue() - from.blue()) * t));
        if (contrastRatio(mixed, background) >= ratio + margin)
            return mixed;
    }
    // Reached only for ratios stricter than the default: the better of black and white gives at
    // least 4.58:1 on any background.
    return target;
}

bool raiseTextContrast(QPalette &palette)
{
    bool changed = false;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const Pair &pair : textPairs) {
            const QColor text = palette.color(group, pair.text);
            const QColor fixed = withContrast(text, palette.color(group, pair.background));
            // Setting a role marks it as the palette's own and ends its inheritance, so colours
            // that already pass are left alone.
            if (fixed != text) {
                palette.setColor(group, pair.text, fixed);
                changed = true;
            }
        }
    }
    return changed;
}

bool desktopWantsHighContrast()
{
#ifdef Q_OS_WIN
    HIGHCONTRASTW hc{};
    hc.cbSize = sizeof(hc);
    if (SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(hc), &hc, 0))
        return (hc.dwFlags & HCF_HIGHCONTRASTON) != 0;
    return false;
#else
    if (qEnvironmentVariable("GTK_THEME")
            .contains(QLatin1String("HighContrast"), Qt::CaseInsensitive))
        return true;
    // GNOME keeps the setting in its settings store; asking costs a process
    // start, so only on that desktop.
    if (!qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QLatin1String("GNOME")))
        return false;
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty())
        return false;
    QProcess query;
    query.start(gsettings,
                {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.a11y.interface"),
                 QStringLiteral("high-contrast")});
    // Also false when the process did not start. A desktop that does not answer within a second
    // counts as not asking for high contrast.
    if (!query.waitForFinished(1000)) {
        query.kill();
        query.waitForFinished(100);
        return false;
    }
    return query.readAllStandardOutput().trimmed() == "true";
#endif
}

void applyHighContrast(QApplication &application)
{
    QPalette base = application.palette();
    raiseTextContrast(base);
    // Done before the loop, so that widgets which inherit these colours already pass and get no
    // palette of their own.
    application.setPalette(base);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        // Parents first; a widget's own palette keeps the colours it does
        // not change, so its children still inherit from it.
        for (QWidget *w : widgets) {
            QPalette own = w->palette();
            if (raiseTextContrast(own))
                w->setPalette(own);
        }
    }
}

} // namespace app
