// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/clock_label.h"

#include <QDateTime>
#include <QTest>

using controls::ClockLabel;
using controls::LocaleFormats;
using controls::LongTimeFormat;
using Designator = LongTimeFormat::Designator;

// Tests the clock label at two levels. formatC() is called directly with a moment, a date format
// and a time format, so its rows depend on no shared setting. The widget tests instead put the
// formats into LocaleFormats, which the whole process shares, and then call showTime(), which
// reads them, so the setters have to come before the call they are meant to affect. The text gives
// the label its width, and the page's width can then shift its left edge. The metatype lets a
// LongTimeFormat travel through a data table's column.
Q_DECLARE_METATYPE(LongTimeFormat)

namespace {

// The AM and PM texts are fixed here, so the expected strings do not depend on the machine's
// locale. They are set for Designator::None too, where they must not show up in the text.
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
    // In 5 March both day and month have one digit and differ, so swapped fields or lost padding
    // show: dd.MM gives 05.03, M/d gives 3/5.
    return {QDate(2024, 3, 5), QTime(h, m, s, ms)};
}

} // namespace

class ClockLabelTest : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test runs a slot once for each row of its _data slot, and QFETCH reads the columns of
    // that row.
    void formatC_data();
    void formatC();
    void keepsLeftEdgeAndFitsText();
    void staysInsideItsPage_data();
    void staysInsideItsPage();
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
    // Without the leading zero only the hour gets shorter: 7.08.09 keeps two digits for minutes
    // and seconds.
    const auto h24short = timeFormat(false, Designator::None, QStringLiteral("."));
    const auto after = timeFormat(false, Designator::After);
    const auto afterZero = timeFormat(true, Designator::After);
    // A designator in front goes with hours 0 to 23, one behind with hours 1 to 12; the rows for
    // hours 0 and 13 pin both.
    const auto before = timeFormat(false, Designator::Before);

    QTest::newRow("24h morning") << at(7, 8, 9) << dotted << h24 << "05.03.2024 07:08:09";
    QTest::newRow("24h evening") << at(23, 59, 59) << dotted << h24 << "05.03.2024 23:59:59";
    QTest::newRow("24h no zero") << at(7, 8, 9) << dotted << h24short << "05.03.2024 7.08.09";
    // At exactly midnight the time is left out together with the blank before it.
    QTest::newRow("midnight: date alone") << at(0, 0, 0) << dotted << h24 << "05.03.2024";
    // Milliseconds do not end midnight; only the next whole second brings the time back.
    QTest::newRow("midnight, ms ignored") << at(0, 0, 0, 999) << dotted << h24 << "05.03.2024";
    QTest::newRow("one second past") << at(0, 0, 1) << dotted << h24 << "05.03.2024 00:00:01";
    // On the 12-hour clock hour 0 is written as 12, while hour 13 becomes 13 - 12 = 1.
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
    page.resize(784, 503); // the information page
    // Declared after its parent, the clock is destroyed first; otherwise the page would delete a
    // child that lives on the stack.
    ClockLabel clock(&page);
    clock.setGeometry(584, 176, 165, 24);

    // Midnight gives the shortest text, the date alone, and so the width the longer text has to
    // exceed.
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
    // The moment is the same as before, so only the new format can change the text.
    clock.showTime(at(13, 5, 9));
    QCOMPARE(clock.text(), QStringLiteral("05.03.2024 1:05:09 PM"));
    // The test sets no interval, so this value comes from the label itself.
    QCOMPARE(clock.interval(), 1000);
}

void ClockLabelTest::staysInsideItsPage_data()
{
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<LongTimeFormat>("longTime");
    QTest::addColumn<int>("pageWidth");
    const auto h24 = timeFormat(true, Designator::None);
    const auto after = timeFormat(false, Designator::After);
    // Right of 584 a page of 784 leaves 200 pixels, one of 700 leaves 116 and one of 640 leaves
    // 56, each less the margin.
    QTest::newRow("uk_UA") << "dd.MM.yyyy" << h24 << 784;
    QTest::newRow("de_DE") << "dd.MM.yy" << h24 << 784;
    QTest::newRow("en_US") << "M/d/yyyy" << after << 784;
    QTest::newRow("en_US, narrow page") << "M/d/yyyy" << after << 700;
    QTest::newRow("long date, narrow page") << "dddd, d MMMM yyyy" << after << 640;
}

// Where the text is wider than the room right of the form's left edge, the
// clock moves left just enough to end the margin inside its page, and goes
// back to its place when a shorter text fits there again.
void ClockLabelTest::staysInsideItsPage()
{
    QFETCH(QString, dateFormat);
    QFETCH(LongTimeFormat, longTime);
    QFETCH(int, pageWidth);
    // Each row starts from the same formats, whatever the row before left in the shared settings.
    LocaleFormats::setShortDateFormat(QStringLiteral("dd.MM.yyyy"));
    LocaleFormats::setLongTimeFormat(timeFormat(true, Designator::None));
    QWidget window; // shown, so that the page's resizing reaches the clock at once
    QWidget page(&window);
    page.resize(pageWidth, 503);
    window.show();
    ClockLabel clock(&page);
    QFont font = clock.font();
    // A size in pixels keeps the text width independent of the screen's resolution.
    font.setPixelSize(19);
    clock.setFont(font);
    clock.setGeometry(584, 176, 165, 24);
    const QDateTime evening(QDate(2026, 12, 15), QTime(16, 45, 40));
    // The expected place, worked out from the text the clock shows at the time of the call, so it
    // must follow showTime(). With room 690, a text 130 wide starts at min(584, 560) = 560, one 90
    // wide at min(584, 600) = 584.
    const auto placed = [&clock](int width) {
        const int room = width - ClockLabel::pageMargin;
        return QRect(std::min(584, room - clock.sizeHint().width()), 176, clock.sizeHint().width(),
                     24);
    };
    clock.showTime(evening);
    // Kept as a value, since placed() gives another answer once the text changes.
    const QRect ukrainian = placed(pageWidth);

    LocaleFormats::setShortDateFormat(dateFormat);
    LocaleFormats::setLongTimeFormat(longTime);
    clock.showTime(evening);
    QCOMPARE(clock.geometry(), placed(pageWidth));
    // Checks the bounds without relying on placed(), and names the text if they are broken.
    QVERIFY2(QRect(0, 0, pageWidth - ClockLabel::pageMargin, 503).contains(clock.geometry()),
             qPrintable(clock.text()));

    // The page's width alone decides too: a wide page gives the room back.
    page.resize(2000, 503);
    // No showTime() comes between, so the resizing alone has to move the clock.
    QCOMPARE(clock.x(), 584);
    page.resize(pageWidth, 503);
    QCOMPARE(clock.geometry(), placed(pageWidth));

    // A text that fits again puts the clock back where it stood.
    LocaleFormats::setShortDateFormat(QStringLiteral("dd.MM.yyyy"));
    LocaleFormats::setLongTimeFormat(timeFormat(true, Designator::None));
    clock.showTime(evening);
    // The left edge is measured from the form's 584 again, not from where the last shift left the
    // clock.
    QCOMPARE(clock.geometry(), ukrainian);
}

QTEST_MAIN(ClockLabelTest)
#include "test_clock_label.moc"
