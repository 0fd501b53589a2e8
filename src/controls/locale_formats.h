// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The user's regional settings as the program uses them: the decimal
// separator of number text, and the short date and long time formats of the
// clock. They are read from the system locale at start and again whenever
// the system announces changed settings; everything else asks here.

#include <QObject>
#include <QString>

namespace controls {

// The long time format: hour, separator, minutes, separator, seconds, and on
// a 12-hour clock a morning or afternoon designator before or after the time.
struct LongTimeFormat
{
    enum class Designator
    {
        None,
        Before,
        After
    };

    bool leadingZero = true; // hour always in two digits
    QString separator = QStringLiteral(":");
    Designator designator = Designator::None; // None: 24-hour clock
    QString amText = QStringLiteral("AM");
    QString pmText = QStringLiteral("PM");

    // Reads the pieces from a Qt time pattern ("h:mm:ss AP t", "HH:mm:ss t",
    // "AP h:mm:ss"); the time zone and anything after the seconds is dropped.
    // The designator texts are left at their defaults.
    static LongTimeFormat fromPattern(const QString &pattern);

    bool operator==(const LongTimeFormat &) const = default;
};

// Announces a new decimal separator, whether refresh() read it from the
// system or a setter gave it, to the texts written with the old one.
class LocaleFormatsNotifier : public QObject
{
    Q_OBJECT

  signals:
    void decimalSeparatorChanged();
};

class LocaleFormats
{
  public:
    LocaleFormats() = delete;

    // Reads everything again from QLocale::system().
    static void refresh();
    static LocaleFormatsNotifier *notifier();

    // getters:
    static QString decimalSeparator();
    static QString shortDateFormat(); // a QDate pattern, e.g. "dd.MM.yy"
    static LongTimeFormat longTimeFormat();

    // setters (the program only calls refresh(); tests set fixed values):
    static void setDecimalSeparator(const QString &separator);
    static void setShortDateFormat(const QString &format);
    static void setLongTimeFormat(const LongTimeFormat &format);
};

} // namespace controls
