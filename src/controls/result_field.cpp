// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/result_field.h"

#include "controls/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

namespace controls {

// Pairs a text with a background colour that tells whether it is current, and paints both itself.
// showFresh() and reset() change text and colour together, while setText() alone leaves the colour
// as it was.
const QColor ResultField::staleColour(192, 192, 192);
const QColor ResultField::freshColour(255, 255, 255);

ResultField::ResultField(QWidget *parent) : QLabel(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
}

void ResultField::setColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    // Without this the palette colour would not be filled in, and colour() would pass over this
    // field to its parents.
    setAutoFillBackground(true);
}

QColor ResultField::colour() const
{
    // A field that has no colour of its own shows its container's.
    const QWidget *w = this;
    while (w && !w->autoFillBackground() && w->parentWidget())
        w = w->parentWidget();
    return w->palette().color(QPalette::Window);
}

void ResultField::showFresh(const QString &text)
{
    setText(text);
    setColour(freshColour);
}

void ResultField::reset()
{
    setText(m_resetPlaceholder);
    setColour(staleColour);
}

void ResultField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The frame is drawn before any scaling, so only the text is condensed.
    drawFrame(&painter);
    const QFont font = narrowFont(this->font());
    painter.setFont(font);
    // One pixel of the field's colour stays between the text and the frame.
    const QRectF box = QRectF(contentsRect()).adjusted(1, 0, -1, 0);
    const double width = QFontMetricsF(font, this).horizontalAdvance(text());
    QRectF target = box;
    if (width > box.width()) {
        const double squeeze = box.width() / width;
        // Moving the origin to the box's left edge first keeps that edge fixed under the scale. A
        // 120 wide text in a 90 wide box is scaled by 0.75, and its 120 wide target covers exactly
        // 90.
        painter.translate(box.left(), 0);
        painter.scale(squeeze, 1);
        target = QRectF(0, box.top(), width, box.height());
    }
    style()->drawItemText(&painter, target.toAlignedRect(), int(alignment()), palette(),
                          isEnabled(), text(), foregroundRole());
}

} // namespace controls
