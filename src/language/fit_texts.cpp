// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "language/fit_texts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace language {

namespace {

} // namespace

int neededWidth(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        // Labels of the program's own kinds (result fields, the clock) fit
        // their texts themselves.
        if (w->metaObject() != &QLabel::staticMetaObject)
            return 0;
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
            return 0;
        return label->sizeHint().width();
    }
    const auto *button = qobject_cast<const QAbstractButton *>(w);
    if (!button || button->text().isEmpty())
        return 0;
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return w->sizeHint().width();
    // A push button's text with its icon and margins: the style's size hint
    // adds a least width that the form's buttons need not have.
    const QStyle *style = w->style();
    int width = w->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() +
                2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) +
                     style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w));
    if (!button->icon().isNull())
        width += button->iconSize().width() + 4;
    return width;
}

namespace {

// The free stretch of the control's row in its parent: from the nearest
// control on its left to the nearest on its right, counting hidden ones (they
// may show later) but not those that hold the whole control (its frames).
// Empty when another control overlaps it already. A grown text keeps a
// little distance from its neighbours.
std::pair<int, int> freeRow(const QWidget *w)
{
    constexpr int gap = 2;
    const QWidget *parent = w->parentWidget();
    const QRect box = w->geometry();
    int left = 0;
    int right = parent->width() - 1;
    for (const QObject *child : parent->children()) {
        const auto *other = qobject_cast<const QWidget *>(child);
        if (!other || other == w || other->isWindow())
            continue;
        const QRect g = other->geometry();
        if (g.contains(box) || g.bottom() < box.top() || g.top() > box.bottom())
            continue;
        if (g.right() < box.left())
            left = std::max(left, std::min(box.left(), g.right() + 1 + gap));
        else if (g.left() > box.right())
            right = std::min(right, std::max(box.right(), g.left() - 1 - gap));
        else
            return {box.left(), box.right()};
    }
    return {left, right};
}

// True when the rectangle lies in the parent and over no other control but
// those that hold the whole control.
bool isFree(const QWidget *w, const QRect &wanted)
{
    const QWidget *parent = w->parentWidget();
    if (!QRect(QPoint(0, 0), parent->size()).contains(wanted))
        return false;
    for (const QObject *child : parent->children()) {
        const auto *other = qobject_cast<const QWidget *>(child);
        if (!other || other == w || other->isWindow())
            continue;
        if (!other->geometry().contains(w->geometry()) && other->geometry().intersects(wanted))
            return false;
    }
    return true;
}

Qt::Alignment horizontalAlignment(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return QStyle::visualAlignment(label->layoutDirection(), label->alignment()) &
               Qt::AlignHorizontal_Mask;
    // Push buttons centre their text; tick boxes start from the left.
    return qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)
               ? Qt::AlignLeft
               : Qt::AlignHCenter;
}

void fit(QWidget *w)
{
    const int need = neededWidth(w);
    const QRect box = w->geometry();
    if (need <= box.width())
        return;
    const auto [left, right] = freeRow(w);
    if (need <= right - left + 1) {
        // Grown on the side its text runs to, then kept within the row.
        const Qt::Alignment align = horizontalAlignment(w);
        int start = box.left();
        if (align & Qt::AlignRight)
            start = box.right() + 1 - need;
        else if (align & Qt::AlignHCenter)
            start = box.left() - (need - box.width()) / 2;
        start = std::clamp(start, left, right + 1 - need);
        w->setGeometry(start, box.top(), need, box.height());
        return;
    }
    // A label wraps within its width into the free space below it.
    auto *label = qobject_cast<QLabel *>(w);
    if (!label)
        return;
    label->setWordWrap(true);
    const int height = label->heightForWidth(box.width());
    const QRect taller(box.topLeft(), QSize(box.width(), height));
    if (height > box.height() && isFree(w, taller))
        label->setGeometry(taller);
    else if (height > box.height())
        label->setWordWrap(false);
}

class Fitter : public QObject
{
  public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && !w->property(fittedProperty).toBool()) {
                w->setProperty(fittedProperty, true);
                fitTexts(w);
            }
        }
        return false;
    }

  private:
    static constexpr char fittedProperty[] = "tolvikTextsFitted";
};

} // namespace

void fitTexts(QWidget *window)
{
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *w : controls) {
        if (!w->isWindow())
            fit(w);
    }
}

void fitTextsOfEveryWindow(QCoreApplication &application)
{
    application.installEventFilter(new Fitter(&application));
}

} // namespace language
