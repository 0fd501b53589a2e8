// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The clock label: a label with a timer of its own that shows the current
// date and time. It keeps its left edge and its height and takes the width
// of its text; a text too wide for the room right of that edge moves the
// clock left, just enough to end a small margin inside its page, and it goes
// back to its place as soon as the text fits there again.
// The formats are read from LocaleFormats on every tick, so new regional
// settings show from the next tick on.

#include "controls/locale_formats.h"

#include <QLabel>

#include <optional>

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

    // Between the clock's right edge and its page's when the text needs the room.
    static constexpr int pageMargin = 8;

    // Format "c".
    static QString formatC(const QDateTime &moment, const QString &shortDateFormat,
                           const LongTimeFormat &longTimeFormat);
    // The long time format alone.
    static QString formatLongTime(const QTime &time, const LongTimeFormat &format);

  protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void tick();
    void fitToText();
    void watchPage();

    QString m_format = QStringLiteral("c");
    QTimer *m_timer = nullptr;
    // The left edge the form gives the clock, and the one the clock last
    // gave itself: a left edge other than that one was set from outside.
    int m_formLeft = 0;
    std::optional<int> m_placedLeft;
};

} // namespace controls
