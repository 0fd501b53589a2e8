// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// Number text: the general format, the stored form and reading, with a
// comma and with a point as the decimal separator.

#include "core/lab_error.h"
#include "core/numtext.h"

#include <QTest>

#include <limits>

using namespace core;

// Checks the conversion between numbers and text in both directions. Formatting is tested on
// ordinary doubles and then on the extremes of long double, reading on accepted and rejected
// texts, and a last slot sends values through both conversions. The table-driven slots take their
// rows from the matching _data slot, while rejected texts are caught as LabError and compared by
// message. The declaration here lets Qt Test carry long double values in a column, which the
// extreme values need because many of them do not fit a double.
Q_DECLARE_METATYPE(long double)

class TestNumText : public QObject
{
    Q_OBJECT

  private slots:
    void generalFormat_data();
    void generalFormat();
    void generalFormatIsTotal_data();
    void generalFormatIsTotal();
    void reading_data();
    void reading();
    void readingFails_data();
    void readingFails();
    void storedRoundTrip();
};

void TestNumText::generalFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");

    // The expected text is written once, with a comma, and the loop derives the point version from
    // it. That works because a comma occurs in these texts only as the decimal separator.
    const struct
    {
        const char *name;
        double value;
        int precision;
        const char *comma;
    } rows[] = {
        {"zero", 0.0, 5, "0"},
        {"125", 125.0, 5, "125"},
        {"20", 20.0, 5, "20"},
        {"two decimals", 123.38962679253066, 5, "123,39"},
        {"exactly P digits stay plain", 12345.0, 5, "12345"},
        {"above P digits", 123456.0, 5, "1,2346E5"},
        {"carry out of the first digit", 99999.5, 5, "1E5"},
        {"small plain", 0.0001234, 5, "0,0001234"},
        {"small exponent", 0.00001, 5, "1E-5"},
        {"P4 fraction", 0.39276138730569543, 4, "0,3928"},
        {"P4 trailing zero dropped", 25.797135455218086, 4, "25,8"},
        {"P4 whole", 2970.04, 4, "2970"},
        {"negative", -94.686, 4, "-94,69"},
        {"P4 exponent", 101321.2, 4, "1,013E5"},
        {"half up on decimal digits", 0.125, 2, "0,13"},
        {"half up 1.0625", 1.0625, 4, "1,063"},
        {"plain with zeros", 100.0, 5, "100"},
        {"stored 100", 100.0, 15, "100"},
        {"stored third", 1.0 / 3.0, 15, "0,333333333333333"},
        {"stored 0.1+0.2", 0.1 + 0.2, 15, "0,3"},
        {"stored long", 123.38962679253066, 15, "123,389626792531"},
        {"stored exponent", 1.5e-5, 15, "1,5E-5"},
    };
    for (const auto &r : rows) {
        QTest::newRow(r.name) << r.value << r.precision << "," << QString::fromUtf8(r.comma);
        // The joined name is a temporary that lasts until the end of this statement, long enough
        // for newRow to take it.
        QTest::newRow((std::string(r.name) + " (point)").c_str())
            << r.value << r.precision << "." << QString::fromUtf8(r.comma).replace(',', '.');
    }
}

// The rows pin down when the exponent form is used: when the rounded value has more whole digits
// than the precision, or when it is as small as 0,00001, while 0,0001234 stays plain. Rounding
// comes first, so 99999,5 at 5 digits becomes 100000, which has six, and reads 1E5. Halves go up:
// 0,125 at 2 digits is 0,13, where rounding to even would give 0,12.
void TestNumText::generalFormat()
{
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(formatGeneral(value, precision, separator.toStdString())),
             text);
}

void TestNumText::generalFormatIsTotal_data()
{
    // The streamed type must match the column's type, hence the casts of the double limits and the
    // L suffixes in the rows.
    QTest::addColumn<long double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");

    using ld = std::numeric_limits<long double>;
    using d = std::numeric_limits<double>;
    QTest::newRow("infinity") << ld::infinity() << 15 << "INF";
    QTest::newRow("minus infinity") << -ld::infinity() << 5 << "-INF";
    QTest::newRow("NaN") << ld::quiet_NaN() << 15 << "NAN";
    // The sign of a NaN is dropped, unlike that of an infinity.
    QTest::newRow("negative NaN") << -ld::quiet_NaN() << 4 << "NAN";
    QTest::newRow("smallest subnormal") << ld::denorm_min() << 15 << "3,64519953188247E-4951";
    QTest::newRow("smallest subnormal P5") << ld::denorm_min() << 5 << "3,6452E-4951";
    QTest::newRow("largest") << ld::max() << 15 << "1,18973149535723E4932";
    QTest::newRow("largest negative P5") << ld::lowest() << 5 << "-1,1897E4932";
    // The digits run 4,94065645841246544, so cutting at 15 would end in 246; rounding gives 247.
    QTest::newRow("smallest subnormal double, rounded up")
        << static_cast<long double>(d::denorm_min()) << 15 << "4,94065645841247E-324";
    QTest::newRow("largest double")
        << static_cast<long double>(d::max()) << 15 << "1,79769313486232E308";
    // Precisions beyond the 18 digits of the extended value are those 18.
    QTest::newRow("precision 0 is 1") << 0.96L << 0 << "1";
    QTest::newRow("precision 30 is 18") << 1.0L / 3 << 30 << "0,333333333333333333";
}

void TestNumText::generalFormatIsTotal()
{
    QFETCH(long double, value);
    QFETCH(int, precision);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(formatGeneral(value, precision, ",")), text);
}

void TestNumText::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("value");

    QTest::newRow("blanks around") << " 12,5 "
                                   << "," << 12.5;
    QTest::newRow("plus sign") << "+3"
                               << "," << 3.0;
    QTest::newRow("exponent") << "1,5E-5"
                              << "," << 1.5e-5;
    QTest::newRow("lower-case exponent") << "1e3"
                                         << "," << 1000.0;
    // Digits are needed on one side of the separator at most: this text has none after it, and the
    // next row has none at all and reads as 0.
    QTest::newRow("digit and separator") << "7,"
                                         << "," << 7.0;
    QTest::newRow("lone separator") << ","
                                    << "," << 0.0;
    QTest::newRow("exponent without digits") << "1E"
                                             << "," << 1.0;
    QTest::newRow("negative") << "-94,69"
                              << "," << -94.69;
    QTest::newRow("point locale") << " 12.5 "
                                  << "." << 12.5;
    QTest::newRow("point locale exponent") << "1.5E-5"
                                           << "." << 1.5e-5;
    // Too small a value quietly becomes 0, whereas 1E400 in the failing rows raises an overflow
    // error.
    QTest::newRow("tiny value underflows to 0") << "1E-500"
                                                << "," << 0.0;
}

void TestNumText::reading()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(double, value);
    QCOMPARE(readNumber(text.toStdString(), separator.toStdString()), value);
}

void TestNumText::readingFails_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("message");

    // The offending text is quoted as typed, blanks and control characters included, so each row
    // builds its message from its own input.
    const QString invalid = "'%1' is not a valid floating point value";
    QTest::newRow("empty") << ""
                           << "," << invalid.arg("");
    QTest::newRow("point in a comma locale") << "1.5"
                                             << "," << invalid.arg("1.5");
    QTest::newRow("comma in a point locale") << "1,5"
                                             << "." << invalid.arg("1,5");
    QTest::newRow("lone minus") << "-"
                                << "," << invalid.arg("-");
    QTest::newRow("thousands separator") << "1 000"
                                         << "," << invalid.arg("1 000");
    QTest::newRow("unit after") << "100 В"
                                << "," << invalid.arg("100 В");
    // Only spaces are skipped around a number; a tab makes the text invalid.
    QTest::newRow("tab") << "\t5"
                         << "," << invalid.arg("\t5");
    // An exponent this long is refused as bad text, while 1E400 is well formed and fails only for
    // its size.
    QTest::newRow("exponent digit past 500") << "1E5000"
                                             << "," << invalid.arg("1E5000");
    QTest::newRow("beyond a double") << "1E400"
                                     << "," << QString("Floating point overflow");
    // The whole text is quoted, a NUL character and what follows it included.
    const QString withNul = QString("1") + QChar(0) + "5";
    QTest::newRow("NUL in the text") << withNul << "," << invalid.arg(withNul);
}

void TestNumText::readingFails()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QString, message);
    try {
        readNumber(text.toStdString(), separator.toStdString());
        // Reached only if nothing was thrown; without it a text wrongly accepted would pass the
        // test.
        QFAIL("the text was read");
    } catch (const LabError &e) {
        QCOMPARE(QString::fromStdString(e.message()), message);
    }
}

void TestNumText::storedRoundTrip()
{
    // A value passing through a store keeps 15 significant digits.
    const double values[] = {123.38962679253066, 1.0 / 3.0, 1.5e-5, -94.686, 146.66666666666666};
    for (double v : values) {
        const double back = readNumber(formatStored(v, ","), ",");
        // Rounding to 15 digits moves a value by at most half a unit in the last digit, which is
        // relatively largest, 5E-15, when the digits start at 1,00. For 146,66666666666666 the
        // text is 146,666666666667, off by about 3,4E-13 against an allowed 7,3E-13.
        QVERIFY2(std::abs(back - v) <= std::abs(v) * 5e-15, formatStored(v, ",").c_str());
    }
}

QTEST_GUILESS_MAIN(TestNumText)
#include "test_numtext.moc"
