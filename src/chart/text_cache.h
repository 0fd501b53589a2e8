// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// Lines of text that a chart draws again and again (axis labels, legends,
// its owner's marks), each laid out once. QPainter::drawText() shapes and
// lays a text out anew at every call, which costs a chart's drawing more
// than most of its lines; a text kept here is drawn from its layout, placed
// in its rectangle as drawText() places it: the same pixels.
//
// Only where that holds: one line that fits its rectangle, drawn one to one
// on whole pixels (onWholePixels()). Anything else (a text with a line
// break, one cut off by its rectangle, a scaled or rotated painter, a vector
// file, a printer) is drawn by drawText() itself. The texts are kept for
// one device resolution at a time, and at most a few hundred.

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

class QPainter;
class QRectF;

namespace chart {

class TextCache
{
  public:
    // As painter.drawText(rect, flags, text), in the painter's font and pen.
    void draw(QPainter &painter, const QRectF &rect, int flags, const QString &text);

  private:
    struct Laid
    {
        bool ready = false; // laid out (at the text's second drawing)
        QStaticText layout;
        double width = 0;  // as drawText() aligns it
        double height = 0; // the line's
    };
    // The text's entry, laid out once it is drawn a second time: a text
    // drawn once only (a number of a state that is gone at the next) would
    // cost its layout on top of drawText().
    const Laid &laid(const QPainter &painter, const QString &text);

    int dpiX_ = 0;
    int dpiY_ = 0;
    QFont font_; // the last font drawn in, and its key
    QString fontKey_;
    QHash<QString, Laid> texts_; // by the font's key and the text
};

} // namespace chart
