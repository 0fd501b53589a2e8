// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/clock_label.h"

#include <QDateTime>
#include <QEvent>
#include <QTimer>

#include <algorithm>

namespace controls {

ClockLabel::ClockLabel(QWidget *parent) : QLabel(parent)
{
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &ClockLabel::tick);
    m_timer->start();
    watchPage();
    tick();
}

int ClockLabel::interval() const
{
    return m_timer->interval();
}

void ClockLabel::setInterval(int ms)
{
    m_timer->setInterval(ms);
}

void ClockLabel::setFormat(const QString &format)
{
    m_format = format;
    tick();
}

void ClockLabel::showTime(const QDateTime &moment)
{
    setText(m_format == u"c"
                ? formatC(moment, LocaleFormats::shortDateFormat(), LocaleFormats::longTimeFormat())
                : moment.toString(m_format));
    fitToText();
}

void ClockLabel::tick()
{
    showTime(QDateTime::currentDateTime());
}

QString ClockLabel::formatC(const QDateTime &moment, const QString &shortDateFormat,
                            const LongTimeFormat &longTimeFormat)
{
    QString text = moment.date().toString(shortDateFormat);
    const QTime time = moment.time();
    if (time.hour() != 0 || time.minute() != 0 || time.second() != 0)
        text += u' ' + formatLongTime(time, longTimeFormat);
    return text;
}

QString ClockLabel::formatLongTime(const QTime &time, const LongTimeFormat &format)
{
    using Designator = LongTimeFormat::Designator;
    int hour = time.hour();
    // Only a designator after the time turns the hour to 1..12.
    if (format.designator == Designator::After) {
        hour %= 12;
        if (hour == 0)
            hour = 12;
    }
    const auto twoDigits = [](int n) {
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    };
    QString text = (format.leadingZero ? twoDigits(hour) : QString::number(hour)) +
                   format.separator + twoDigits(time.minute()) + format.separator +
                   twoDigits(time.second());
    const QString &designator = time.hour() < 12 ? format.amText : format.pmText;
    if (format.designator == Designator::Before)
        text = designator + u' ' + text;
    else if (format.designator == Designator::After)
        text += u' ' + designator;
    return text;
}

// The width of the text from the form's left edge, moved left where the
// page is too narrow for it there (never left of the margin, unless the form
// puts the clock there itself).
void ClockLabel::fitToText()
{
    if (x() != m_placedLeft)
        m_formLeft = x();
    const int width = sizeHint().width();
    int left = m_formLeft;
    if (const QWidget *page = parentWidget()) {
        const int rightmost = page->width() - pageMargin - width;
        left = std::max(std::min(left, rightmost), std::min(m_formLeft, pageMargin));
    }
    m_placedLeft = left;
    setGeometry(left, y(), width, height());
}

// A page that grows or shrinks changes the room for the text.
void ClockLabel::watchPage()
{
    if (QWidget *page = parentWidget())
        page->installEventFilter(this);
}

bool ClockLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitToText();
    return QLabel::eventFilter(watched, event);
}

// The form sets the font after the label is built; the text size follows it.
void ClockLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
    else if (event->type() == QEvent::ParentChange)
        watchPage();
}

// The form's geometry is set after the first text; fit it before showing.
void ClockLabel::showEvent(QShowEvent *event)
{
    fitToText();
    QLabel::showEvent(event);
}

} // namespace controls
