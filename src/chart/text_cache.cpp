// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "chart/text_cache.h"

#include "chart/curve_painter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

namespace chart {

namespace {

constexpr qsizetype mostTexts = 256;

} // namespace

const TextCache::Laid &TextCache::laid(const QPainter &painter, const QString &text)
{
    const QFont &font = painter.font();
    const QPaintDevice *device = painter.device();
    if (device->logicalDpiX() != dpiX_ || device->logicalDpiY() != dpiY_ ||
        texts_.size() >= mostTexts) {
        dpiX_ = device->logicalDpiX();
        dpiY_ = device->logicalDpiY();
        texts_.clear();
    }
    if (fontKey_.isEmpty() || !(font == font_)) {
        font_ = font;
        fontKey_ = font.key();
    }
    const QString key = fontKey_ + QLatin1Char('\n') + text;
    auto known = texts_.find(key);
    if (known == texts_.end())
        return *texts_.insert(key, Laid{});
    if (!known->ready) {
        Laid &laid = *known;
        laid.ready = true;
        laid.layout.setText(text);
        laid.layout.setTextFormat(Qt::PlainText);
        laid.layout.prepare(QTransform(), font);
        // drawText() aligns the line by its advance and its ascent and
        // descent as they are, not by the layout's size (its glyphs' extent,
        // its height rounded up to whole pixels).
        QTextLayout line(text, font, const_cast<QPaintDevice *>(device));
        line.beginLayout();
        const QTextLine only = line.createLine();
        line.endLayout();
        laid.width = only.horizontalAdvance();
        laid.height = only.ascent() + only.descent();
    }
    return *known;
}

void TextCache::draw(QPainter &painter, const QRectF &rect, int flags, const QString &text)
{
    constexpr int plain =
        Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextDontClip | Qt::TextSingleLine;
    if (!onWholePixels(painter) || (flags & ~plain) || (flags & Qt::AlignJustify) ||
        text.contains(QLatin1Char('\n')) || text.contains(QChar::LineSeparator)) {
        painter.drawText(rect, flags, text);
        return;
    }
    const Laid &l = laid(painter, text);
    if (!l.ready) {
        painter.drawText(rect, flags, text);
        return;
    }
    // A text larger than its rectangle is cut off by drawText() unless
    // told not to: left to it.
    if (!(flags & Qt::TextDontClip) && (l.width > rect.width() || l.height > rect.height())) {
        painter.drawText(rect, flags, text);
        return;
    }
    double x = rect.left();
    double y = rect.top();
    if (flags & Qt::AlignRight)
        x += rect.width() - l.width;
    else if (flags & Qt::AlignHCenter)
        x += (rect.width() - l.width) / 2;
    if (flags & Qt::AlignBottom)
        y += rect.height() - l.height;
    else if (flags & Qt::AlignVCenter)
        y += (rect.height() - l.height) / 2;
    painter.drawStaticText(QPointF(x, y), l.layout);
}

} // namespace chart
