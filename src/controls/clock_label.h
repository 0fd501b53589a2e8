// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The clock label: a label with a timer of its own that shows the current
// date and time. It keeps its left edge and its height and takes the width
// of its text.
// The formats are read from LocaleFormats on every tick, so new regional
// settings show from the next tick on.

#include "controls/locale_formats.h"

#include <QLabel>

class QDateTime;
class QTime;
class QTimer;

namespace controls {

class ClockLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(QString format READ format WRITE setFormat)

  public:
    explicit ClockLabel(QWidget *parent = nullptr);

    // getters:
    int interval() const;
    QString format() const { return m_format; }

    // setters:
    void setInterval(int ms);
    // "c" is the date in the short date format and, unless the time is
    // 00:00:00, a blank and the time in the long time format. Any other
    // format is taken as a QDateTime pattern.
    void setFormat(const QString &format);

    // Shows the given moment in the label's format and fits the label to it.
    void showTime(const QDateTime &moment);

    // Format "c".
    static QString formatC(const QDateTime &moment, const QString &shortDateFormat,
                           const LongTimeFormat &longTimeFormat);
    // The long time format alone.
    static QString formatLongTime(const QTime &time, const LongTimeFormat &format);

  protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void tick();

    QString m_format = QStringLiteral("c");
    QTimer *m_timer = nullptr;
};

} // namespace controls
