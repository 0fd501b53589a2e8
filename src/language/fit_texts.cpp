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

namespace language {

namespace {

} // namespace

int neededWidth(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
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

// True when the rectangle lies in the parent and over no other shown
// control but those that hold the whole control (its frames).
bool isFree(const QWidget *w, const QRect &wanted)
{
    const QWidget *parent = w->parentWidget();
    if (!QRect(QPoint(0, 0), parent->size()).contains(wanted))
        return false;
    for (const QObject *child : parent->children()) {
        const auto *other = qobject_cast<const QWidget *>(child);
        if (!other || other == w || other->isWindow() || other->isHidden())
            continue;
        if (other->geometry().contains(w->geometry()))
            continue;
        if (other->geometry().intersects(wanted))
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
    const int more = need - box.width();
    QRect wanted = box;
    const Qt::Alignment align = horizontalAlignment(w);
    if (align & Qt::AlignRight)
        wanted.setLeft(box.left() - more);
    else if (align & Qt::AlignHCenter)
        wanted.adjust(-(more + 1) / 2, 0, more - (more + 1) / 2, 0);
    else
        wanted.setRight(box.right() + more);
    if (isFree(w, wanted)) {
        w->setGeometry(wanted);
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
