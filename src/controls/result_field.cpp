#include "controls/result_field.h"

namespace controls {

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

} // namespace controls
