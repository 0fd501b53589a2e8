// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// A chart as a picture for the report, always through the chart's one
// render(): the same drawing as on screen and on the clipboard, in its
// current view and mode, kept curves included. PNG is a bitmap at the chart's
// size times a device pixel ratio; SVG (in builds with Qt SVG) and PDF are
// vector drawings at the chart's size, at the screen's density so that the
// fonts keep their size against the drawing; a print fills the printer's page.

#include <QByteArray>
#include <QString>

class QPrinter;

namespace chart {
class Chart;
}

namespace report {

enum class ImageFormat
{
    Png,
#ifdef TOLVIK_SVG_EXPORT
    Svg,
#endif
    Pdf
};

QByteArray png(const chart::Chart &chart, qreal devicePixelRatio = 1);
#ifdef TOLVIK_SVG_EXPORT
QByteArray svg(const chart::Chart &chart, const QString &title);
#endif
// One page of the chart's size.
QByteArray pdf(const chart::Chart &chart, const QString &title);
QByteArray image(ImageFormat format, const chart::Chart &chart, const QString &title,
                 qreal devicePixelRatio = 1);

// Draws the chart over the printer's whole printable page (the printer
// already set up, e.g. by the print dialog); false when the printer could
// not be opened.
bool print(const chart::Chart &chart, QPrinter &printer);

} // namespace report
