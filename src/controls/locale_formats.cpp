// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/locale_formats.h"

#include <QLocale>

namespace controls {

namespace {

// Keeps one shared copy of the regional formats, filled from the system locale on first use, and
// hands out its fields through the getters of LocaleFormats. Time patterns pass through
// LongTimeFormat::fromPattern() on the way in. refresh() replaces the whole copy, including
// anything a setter put there. Only a changed decimal separator is announced through notifier();
// new date and time formats arrive silently, so whoever shows them has to ask again.
struct Formats
{
    QString decimalSeparator;
    QString shortDate;
    LongTimeFormat longTime;
};

Formats readSystem()
{
    const QLocale locale = QLocale::system();
    Formats f;
    f.decimalSeparator = locale.decimalPoint();
    f.shortDate = locale.dateFormat(QLocale::ShortFormat);
    f.longTime = LongTimeFormat::fromPattern(locale.timeFormat(QLocale::LongFormat));
    // Some long patterns spell the units out ("h시 m분 s초"); the short pattern
    // carries the plain hour-minute separator.
    f.longTime.separator =
        LongTimeFormat::fromPattern(locale.timeFormat(QLocale::ShortFormat)).separator;
    // The designator texts must follow the assignment of longTime above, which would put the
    // defaults back.
    f.longTime.amText = locale.amText();
    f.longTime.pmText = locale.pmText();
    return f;
}

Formats &current()
{
    static Formats formats = readSystem();
    return formats;
}

} // namespace

// Walks the pattern once, taking each run of equal characters as a unit. The first hour run opens
// the separator and the minutes close it, so "HH:mm:ss" gives a leading zero and ":". In "AP h:mm"
// the designator is at 0 and the hour at 3, hence Before.
LongTimeFormat LongTimeFormat::fromPattern(const QString &pattern)
{
    LongTimeFormat f;
    qsizetype hourAt = -1;
    qsizetype designatorAt = -1;
    bool inSeparator = false; // between the hour and the minutes
    QString separator;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == u'\'') { // quoted literal; '' stands for one quote
            qsizetype end = i + 1;
            QString literal;
            while (end < pattern.size()) {
                if (pattern.at(end) == u'\'') {
                    if (end + 1 < pattern.size() && pattern.at(end + 1) == u'\'') {
                        literal += u'\'';
                        end += 2;
                        continue;
                    }
                    break;
                }
                literal += pattern.at(end++);
            }
            // Nothing between the quotes means the pair itself was the escape. A lone quote ending
            // the pattern leaves end at its size and adds nothing.
            if (end == i + 1 && end < pattern.size())
                literal = QStringLiteral("'");
            if (inSeparator)
                separator += literal;
            i = end + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == c)
            ++run;
        if (c == u'h' || c == u'H') {
            if (hourAt < 0) {
                hourAt = i;
                f.leadingZero = run >= 2;
                inSeparator = true;
            }
        } else if (c == u'm') {
            inSeparator = false;
        } else if (c == u'A' || c == u'a') {
            if (designatorAt < 0)
                designatorAt = i;
        } else if (inSeparator) {
            separator += QString(run, c);
        }
        i += run;
    }
    if (!separator.isEmpty())
        f.separator = separator;
    // Without an hour in the pattern hourAt is still -1, and the designator counts as After.
    if (designatorAt >= 0)
        f.designator = designatorAt < hourAt ? Designator::Before : Designator::After;
    return f;
}

LocaleFormatsNotifier *LocaleFormats::notifier()
{
    static LocaleFormatsNotifier announcer;
    return &announcer;
}

void LocaleFormats::refresh()
{
    // A copy, because the next line overwrites the value it is compared with.
    const QString before = current().decimalSeparator;
    current() = readSystem();
    if (current().decimalSeparator != before)
        emit notifier()->decimalSeparatorChanged();
}

QString LocaleFormats::decimalSeparator()
{
    return current().decimalSeparator;
}

QString LocaleFormats::shortDateFormat()
{
    return current().shortDate;
}

LongTimeFormat LocaleFormats::longTimeFormat()
{
    return current().longTime;
}

void LocaleFormats::setDecimalSeparator(const QString &separator)
{
    if (current().decimalSeparator == separator)
        return;
    // Stored before the signal, so that a directly connected slot already reads the new separator.
    current().decimalSeparator = separator;
    emit notifier()->decimalSeparatorChanged();
}

void LocaleFormats::setShortDateFormat(const QString &format)
{
    current().shortDate = format;
}

void LocaleFormats::setLongTimeFormat(const LongTimeFormat &format)
{
    current().longTime = format;
}

} // namespace controls
