// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/clock_label.h"

#include <QDateTime>
#include <QTest>

using controls::ClockLabel;
using controls::LocaleFormats;
using controls::LongTimeFormat;
using Designator = LongTimeFormat::Designator;

Q_DECLARE_METATYPE(LongTimeFormat)

namespace {

LongTimeFormat timeFormat(bool leadingZero, Designator designator, const QString &separator = ":")
{
    LongTimeFormat f;
    f.leadingZero = leadingZero;
    f.separator = separator;
    f.designator = designator;
    f.amText = QStringLiteral("AM");
    f.pmText = QStringLiteral("PM");
    return f;
}

QDateTime at(int h, int m, int s, int ms = 0)
{
    return {QDate(2024, 3, 5), QTime(h, m, s, ms)};
}

} // namespace

class ClockLabelTest : public QObject
{
    Q_OBJECT

  private slots:
    void formatC_data();
    void formatC();
    void keepsLeftEdgeAndFitsText();
};

void ClockLabelTest::formatC_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<LongTimeFormat>("timeFormat");
    QTest::addColumn<QString>("expected");

    const QString dotted = QStringLiteral("dd.MM.yyyy");
    const QString slashed = QStringLiteral("M/d/yy");
    const auto h24 = timeFormat(true, Designator::None);
    const auto h24short = timeFormat(false, Designator::None, QStringLiteral("."));
    const auto after = timeFormat(false, Designator::After);
    const auto afterZero = timeFormat(true, Designator::After);
    const auto before = timeFormat(false, Designator::Before);

    QTest::newRow("24h morning") << at(7, 8, 9) << dotted << h24 << "05.03.2024 07:08:09";
    QTest::newRow("24h evening") << at(23, 59, 59) << dotted << h24 << "05.03.2024 23:59:59";
    QTest::newRow("24h no zero") << at(7, 8, 9) << dotted << h24short << "05.03.2024 7.08.09";
    QTest::newRow("midnight: date alone") << at(0, 0, 0) << dotted << h24 << "05.03.2024";
    QTest::newRow("midnight, ms ignored") << at(0, 0, 0, 999) << dotted << h24 << "05.03.2024";
    QTest::newRow("one second past") << at(0, 0, 1) << dotted << h24 << "05.03.2024 00:00:01";
    QTest::newRow("after: 0 is 12 AM") << at(0, 0, 1) << slashed << after << "3/5/24 12:00:01 AM";
    QTest::newRow("after: 11:59:59 AM")
        << at(11, 59, 59) << slashed << after << "3/5/24 11:59:59 AM";
    QTest::newRow("after: noon is PM") << at(12, 0, 0) << slashed << after << "3/5/24 12:00:00 PM";
    QTest::newRow("after: 13 is 1 PM") << at(13, 5, 9) << slashed << after << "3/5/24 1:05:09 PM";
    QTest::newRow("after, zero: 01 PM")
        << at(13, 5, 9) << slashed << afterZero << "3/5/24 01:05:09 PM";
    QTest::newRow("before: hour 0") << at(0, 0, 1) << slashed << before << "3/5/24 AM 0:00:01";
    QTest::newRow("before: hour 13") << at(13, 5, 9) << slashed << before << "3/5/24 PM 13:05:09";
    QTest::newRow("before: midnight") << at(0, 0, 0) << slashed << before << "3/5/24";
}

void ClockLabelTest::formatC()
{
    QFETCH(QDateTime, moment);
    QFETCH(QString, dateFormat);
    QFETCH(LongTimeFormat, timeFormat);
    QTEST(ClockLabel::formatC(moment, dateFormat, timeFormat), "expected");
}

void ClockLabelTest::keepsLeftEdgeAndFitsText()
{
    LocaleFormats::setShortDateFormat(QStringLiteral("dd.MM.yyyy"));
    LocaleFormats::setLongTimeFormat(timeFormat(true, Designator::None));
    QWidget page;
    ClockLabel clock(&page);
    clock.setGeometry(584, 176, 165, 24);

    clock.showTime(at(0, 0, 0));
    QCOMPARE(clock.text(), QStringLiteral("05.03.2024"));
    const int dateOnly = clock.width();
    QCOMPARE(clock.geometry().topLeft(), QPoint(584, 176));
    QCOMPARE(clock.size(), QSize(clock.sizeHint().width(), 24)); // the form's height stays

    clock.showTime(at(13, 5, 9));
    QCOMPARE(clock.text(), QStringLiteral("05.03.2024 13:05:09"));
    QCOMPARE(clock.x(), 584);
    QVERIFY(clock.width() > dateOnly);

    // A new setting shows at the next tick.
    LocaleFormats::setLongTimeFormat(timeFormat(false, Designator::After));
    clock.showTime(at(13, 5, 9));
    QCOMPARE(clock.text(), QStringLiteral("05.03.2024 1:05:09 PM"));
    QCOMPARE(clock.interval(), 1000);
}

QTEST_MAIN(ClockLabelTest)
#include "test_clock_label.moc"
