// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The bench readings' reader: every header spelling with its unit, both
// decimal signs and all three separators, quotes, a byte-order mark and
// Windows line ends; and each kind of bad input refused with the line and
// column it names, or the rows at fault set apart.

#include "bench_data/readings.h"

#include <QTest>

using namespace bench;

// Hands short CSV texts and one table of cells to the reader and checks the three ways it can
// answer: a refusal, which leaves no rows; bad rows, set apart from the good ones with a line and
// a column; and notes on rows that are kept. Header recognition is tested by itself first, since
// it decides which quantity a column holds and by what factor its cells are scaled. A slot ending
// in _data fills the table that the slot of the same name then fetches row by row. The declaration
// below lets a Quantity be a column of such a table.
Q_DECLARE_METATYPE(bench::Quantity)

class TestBenchReadings : public QObject
{
    Q_OBJECT

  private slots:
    void headers_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<double>("factor");
        // The text serves both as the header to recognise and as the name of the row. Many
        // look-alikes are different letters: С, І and А may be Cyrillic or Latin, and the micro
        // sign is not the Greek mu. Retyping one in the other alphabet would silently drop a case.
        const struct
        {
            const char *text;
            Quantity q;
            double factor;
        } cases[] = {
            {"С, мкФ", Quantity::Capacitance, 1},
            {"C (uF)", Quantity::Capacitance, 1},
            {"c[µF]", Quantity::Capacitance, 1},
            {"C μF", Quantity::Capacitance, 1},
            {"С, нФ", Quantity::Capacitance, 1e-3},
            {"C (nF)", Quantity::Capacitance, 1e-3},
            {"ємність", Quantity::Capacitance, 1},
            {"C", Quantity::Capacitance, 1},
            {"I, А", Quantity::Current, 1},
            {"i (A)", Quantity::Current, 1},
            {"І, мА", Quantity::Current, 1e-3},
            {"I mA", Quantity::Current, 1e-3},
            {"I", Quantity::Current, 1},
            {"Uк, В", Quantity::CoilVoltage, 1},
            {"UK (V)", Quantity::CoilVoltage, 1},
            {"Uk", Quantity::CoilVoltage, 1},
            {"Uс, В", Quantity::CapacitorVoltage, 1},
            {"Uc, V", Quantity::CapacitorVoltage, 1},
            {"UС", Quantity::CapacitorVoltage, 1},
            {"P, Вт", Quantity::Power, 1},
            {"p (W)", Quantity::Power, 1},
            {"cos φ", Quantity::PowerFactor, 1},
            {"COS(ф)", Quantity::PowerFactor, 1},
            {"cos fi", Quantity::PowerFactor, 1},
            {"φ, °", Quantity::PhaseAngle, 1},
            {"Φ (°)", Quantity::PhaseAngle, 1},
            {"кут(ф)", Quantity::PhaseAngle, 1},
            {"phi, deg", Quantity::PhaseAngle, 1},
            {"f, Гц", Quantity::Frequency, 1},
            {"F (Hz)", Quantity::Frequency, 1},
            {"f, кГц", Quantity::Frequency, 1e3},
            {"Частота", Quantity::Frequency, 1},
        };
        // The factor brings a cell to µF, A, V, W or Hz: with "C (nF)" it is 1e-3, so 12500 is
        // read as 12.5 µF. A header without a unit has factor 1.
        for (const auto &c : cases)
            QTest::newRow(c.text) << QString::fromUtf8(c.text) << c.q << c.factor;
    }
    void headers()
    {
        QFETCH(QString, header);
        QFETCH(Quantity, quantity);
        QFETCH(double, factor);
        const auto h = recogniseHeader(header.toStdString());
        // Must hold before the result is dereferenced below; on failure the macro leaves the slot.
        QVERIFY(h);
        QCOMPARE(h->quantity, quantity);
        QCOMPARE(h->factor, factor);
    }

    void notHeaders()
    {
        // A bare U does not say whether it is the coil's or the capacitor's voltage; kg and V do
        // not belong to C and I; a power factor has no unit. Each must give no result rather than
        // a guess.
        for (const char *text : {"U", "Comment", "C, kg", "I, V", "cos φ, В", "", "№"})
            QVERIFY2(!recogniseHeader(text), text);
    }

    // Each file holds C = 12.5 µF and I = 1.5 A in its last row.
    void files_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("rows");
        QTest::newRow("semicolon, comma") << QByteArray("С, мкФ;I, А\n10;1,2\n12,5;1,5\n") << 2;
        // With the comma as separator the decimal sign is a point. The last line has no line end
        // and must still count as a row.
        QTest::newRow("comma, point") << QByteArray("C (uF),I (A)\n10,1.2\n12.5,1.5") << 2;
        // The header's factor applies: 1500 mA times 1e-3 is 1.5 A.
        QTest::newRow("tab, milliamperes") << QByteArray("C\tI, mA\n12,5\t1500\n") << 1;
        // The literal is split after the byte-order mark because C is a hexadecimal digit: written
        // together, the compiler would read it as part of the last escape. The blank line in the
        // middle is not a row, so two remain.
        QTest::newRow("BOM and CRLF") << QByteArray("\xEF\xBB\xBF"
                                                    "C;I\r\n10;1,2\r\n\r\n12,5;1,5\r\n")
                                      << 2;
        // Inside quotes the comma is part of the cell, so it can be both the separator and the
        // decimal sign.
        QTest::newRow("quotes") << QByteArray(
                                       "\"C, uF\",\"I, A\"\n\"10\",\"1,2\"\n\"12,5\",\"1,5\"\n")
                                << 2;
        QTest::newRow("nanofarads, any order")
            << QByteArray("I;Uк;C, nF\n1,2;3;10000\n1,5;4;12500\n") << 2;
        // Lines starting with # are passed over, even before the header. The third column also
        // begins with "С, мкФ" and holds 3, yet 12.5 is expected, so it must not replace the
        // first.
        QTest::newRow("own table with comments")
            << QByteArray("\xEF\xBB\xBF# Вхідні дані;U, В\r\n# Поточні криві;100\r\nС, мкФ;I, "
                          "А;С, мкФ (залишені 1)\r\n12,5;1,5;3\r\n")
            << 1;
        // A row of nothing but separators is dropped, while "10;;5" stays a row although its
        // current is missing.
        QTest::newRow("empty cells and a blank row")
            << QByteArray("C;I;Uк\n10;;5\n;;\n12,5;1,5;\n") << 2;
    }
    void files()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, rows);
        const Readings r = readCsv(bytes.toStdString());
        QVERIFY(!r.refusal);
        QVERIFY(r.badRows.empty());
        // Checked before the last row is taken, since back() on an empty list is undefined.
        QCOMPARE(int(r.rows.size()), rows);
        const Row &last = r.rows.back();
        QCOMPARE(*last[Quantity::Capacitance], 12.5);
        QCOMPARE(*last[Quantity::Current], 1.5);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("line");
        QTest::newRow("empty") << QByteArray() << messages::empty << 0;
        QTest::newRow("only comments") << QByteArray("# nothing\r\n\r\n") << messages::empty << 0;
        QTest::newRow("binary") << QByteArray("C;I\n1;2\n\x00\x01", 10) << messages::binary << 3;
        QTest::newRow("not UTF-8") << QByteArray("C;I\n\xC1\xF2;1\n") << messages::binary << 2;
        QTest::newRow("no column") << QByteArray("a;b\n1;2\n") << messages::noColumn << 1;
        // Both columns are recognised, but neither C nor f is there to serve as the horizontal
        // axis.
        QTest::newRow("no C or f") << QByteArray("I;Uк\n1;2\n") << messages::noAxis << 1;
        // One byte over the limit, the smallest size that must be refused.
        QByteArray big(maxFileBytes + 1, '1');
        QTest::newRow("over 10 MB") << big << messages::tooBig << 0;
        QByteArray many("C;I\n");
        for (std::size_t i = 0; i <= maxRows; ++i)
            many += "1;1\n";
        QTest::newRow("over 100000 rows") << many << messages::tooManyRows << 100002;
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(int, line);
        const Readings r = readCsv(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        QVERIFY(r.refusal);
        QCOMPARE(QString(r.refusal->text), message);
        QCOMPARE(r.refusal->line, line);
        QVERIFY(r.rows.empty());
    }

    void badRows_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("column");
        QTest::newRow("not a number")
            << QByteArray("C;I, мА\n1;2\n2;abc\n") << messages::notNumber << 3 << "2 (I, мА)";
        QTest::newRow("NaN") << QByteArray("C;I\n1;NaN\n2;2\n") << messages::notFinite << 2
                             << "2 (I)";
        QTest::newRow("Inf") << QByteArray("C;I\n-inf;1\n2;2\n") << messages::notFinite << 2
                             << "1 (C)";
        // The text is a proper number but too large for a double, so it is reported like an
        // infinity and not as something that is no number.
        QTest::newRow("overflow") << QByteArray("C;I\n1e999;1\n2;2\n") << messages::notFinite << 2
                                  << "1 (C)";
        QTest::newRow("zero C") << QByteArray("C;I\n0;1\n2;2\n") << messages::notPositive << 2
                                << "1 (C)";
        QTest::newRow("negative U")
            << QByteArray("C;Uк\n1;-3\n2;2\n") << messages::notPositive << 2 << "2 (Uк)";
        QTest::newRow("zero f") << QByteArray("f;I\n0;1\n2;2\n") << messages::notPositive << 2
                                << "1 (f)";
        // The row lacks its C, so no cell can be blamed and the column stays empty.
        QTest::newRow("no x") << QByteArray("C;I\n;1\n2;2\n") << messages::noX << 2 << "";
    }
    void badRows()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(int, line);
        QFETCH(QString, column);
        const Readings r = readCsv(bytes.toStdString());
        QVERIFY(!r.refusal);
        QCOMPARE(int(r.badRows.size()), 1);
        QCOMPARE(QString(r.badRows[0].text), message);
        QCOMPARE(r.badRows[0].line, line);
        QCOMPARE(QString::fromStdString(r.badRows[0].column), column);
        QCOMPARE(int(r.rows.size()), 1); // the good row kept apart
    }

    void duplicatesKeptAndSaid()
    {
        const Readings r = readCsv("C;I\n10;1\n10;1\n10;1,1\n");
        QCOMPARE(int(r.rows.size()), 3);
        QCOMPARE(int(r.notes.size()), 1);
        QCOMPARE(QString(r.notes[0].text), messages::duplicate);
        QCOMPARE(r.notes[0].line, 4);
    }

    void table()
    {
        std::vector<std::string> headers;
        // Headers are made in the order of the enumeration, so a cell's place in the rows below
        // picks its quantity, and each header produced must be one the reader recognises.
        for (int q = 0; q < quantityCount; ++q)
            headers.push_back(headerOf(Quantity(q)));
        const Readings r = readTable(headers, {{"10", "", "1,5"}, {"", "50", "", "", "x"}});
        QCOMPARE(int(r.rows.size()), 1);
        QCOMPARE(r.rows[0].line, 1);
        QCOMPARE(int(r.badRows.size()), 1);
        QCOMPARE(r.badRows[0].line, 2);
        QCOMPARE(QString::fromStdString(r.badRows[0].column), QString::fromUtf8("5 (Uс, В)"));
        // Only the good row yields a point; the one set apart does not reach the chart's data.
        const auto p = points(r, Quantity::Capacitance, Quantity::Current);
        QCOMPARE(int(p.size()), 1);
        QCOMPARE(p[0].y, 1.5);
    }
};

QTEST_GUILESS_MAIN(TestBenchReadings)
#include "test_bench_readings.moc"
