// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "time_domain/text_panel.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int spacing = 6; // as the window's layout

QList<QLabel *> labels(const QWidget &panel)
{
    return panel.findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
}

} // namespace

int linesHeight(const QFontMetrics &metrics, const QString &text)
{
    // As a label draws them: a line's height is its font's ascent and
    // descent rounded up, which may be more than the font's line spacing.
    return metrics
        .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), Qt::AlignLeft | Qt::AlignTop,
                      text)
        .height();
}

TextPanel::TextPanel(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TextPanel::fitTexts()
{
    int width = 0;
    int height = 0;
    for (QLabel *label : labels(*this)) {
        // A label whose width is ignored (the readout) keeps the room its
        // owner gave it and may be cut off as before; the others (the
        // statement) are as high as their lines and give the least width.
        if (label->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored) {
            const QFontMetrics metrics(label->font());
            const QStringList lines = label->text().split('\n');
            label->setFixedHeight(heightOf(*label) + 2);
            // The line of most letters, with room for a few wider ones:
            // one line measured, not all of them at every state.
            const auto longest = std::max_element(
                lines.begin(), lines.end(),
                [](const QString &a, const QString &b) { return a.size() < b.size(); });
            width = std::max(width, metrics.horizontalAdvance(*longest) +
                                        4 * metrics.averageCharWidth() + 2);
        }
        height += label->height() + (height > 0 ? spacing : 0);
    }
    if (width != m_width || height != m_height) {
        m_width = width;
        m_height = height;
        setFixedHeight(height);
        updateGeometry();
    }
    place();
}

int TextPanel::heightOf(const QLabel &label)
{
    // The text with each run of digits as one 0.
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    const QString text = label.text();
    QString shape;
    shape.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!digit(text[i]))
            shape += text[i];
        else if (i == 0 || !digit(text[i - 1]))
            shape += QLatin1Char('0');
    }
    const QString key = label.font().key() + QLatin1Char('\n') + shape;
    const auto known = m_heights.constFind(key);
    if (known != m_heights.constEnd())
        return *known;
    if (m_heights.size() >= 64)
        m_heights.clear();
    const int height = linesHeight(QFontMetrics(label.font()), label.text());
    m_heights.insert(key, height);
    return height;
}

QSize TextPanel::sizeHint() const
{
    return {m_width, m_height};
}

QSize TextPanel::minimumSizeHint() const
{
    return sizeHint();
}

void TextPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void TextPanel::place()
{
    int top = 0;
    for (QLabel *label : labels(*this)) {
        label->setGeometry(0, top, width(), label->height());
        top += label->height() + spacing;
    }
}
