// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The lab formulas against the worked examples (texts as the result fields
// show them), and the errors each calculation raises in formula order.

#include "core/lab.h"
#include "core/lab_error.h"
#include "core/numtext.h"
#include "error_of.h"

#include <QTest>

#include <functional>

using namespace core;

namespace {
// Feeds fixed readings to the coil, circuit and sweep calculations and compares the outcome with
// decimal-comma texts, numbers or error messages. Qt Test runs a _data slot first and then its
// partner once per row, so the column names must match the QFETCH names. Results are compared as
// rounded text through fmt and stored, while failures pass through errorOf, which turns a thrown
// error into a string. The two sweep slots have no rows: they tie sweepPoint to circuitQuantities
// and pin down which graphs fail for a given input.
QString fmt(double v, int precision)
{
    return QString::fromStdString(formatGeneral(v, precision, ","));
}
// Keeps 15 significant digits: 220 / 1,5 gives 146,666666666667 here, where fmt at precision 5
// gives 146,67.
QString stored(double v)
{
    return QString::fromStdString(formatStored(v, ","));
}

// Messages are compared whole, so a change of wording breaks these tests. A nonzero number over
// zero gives this one; 0 / 0 and the root of a negative number give the next.
const QString divByZero = "Floating point division by zero";
const QString invalidOp = "Invalid floating point operation";
const QString overflow = "Floating point overflow";
} // namespace

class TestLab : public QObject
{
    Q_OBJECT

  private slots:
    void coil_data();
    void coil();
    void coilErrors_data();
    void coilErrors();
    void circuit_data();
    void circuit();
    void circuitErrors_data();
    void circuitErrors();
    void sweepAgreesWithCircuit();
    void sweepErrorsDependOnGraph();
};

void TestLab::coil_data()
{
    QTest::addColumn<CoilReadings>("readings");
    QTest::addColumn<QStringList>("shown"); // Zк Rк Xк Lк cos Cр
    QTest::addColumn<QStringList>("stores");

    // The readings are AC voltage, AC current, frequency, DC voltage and DC current: 100 / 0,8 =
    // 125, 12 / 0,6 = 20, and the root of 125 squared less 20 squared is 123,39.
    QTest::newRow("example 1") << CoilReadings{100, 0.8, 50, 12, 0.6}
                               << QStringList{"125", "20", "123,39", "0,3928", "0,16", "25,8"}
                               << QStringList{"125", "20", "123,389626792531"};
    // With no DC voltage the resistance is 0, so impedance and reactance are both 10 / 100 = 0,1.
    // The capacitance, about 31831 uF, has more than 4 whole digits and is shown with an exponent.
    QTest::newRow("example 2") << CoilReadings{10, 100, 50, 0, 1}
                               << QStringList{"0,1", "0", "0,1", "0,0003183", "0", "3,183E4"}
                               << QStringList{"0,1", "0", "0,1"};
    QTest::newRow("example 3") << CoilReadings{220, 1.5, 50, 30, 0.5}
                               << QStringList{"146,67", "60", "133,83", "0,426", "0,409", "23,78"}
                               << QStringList{"146,666666666667", "60", "133,832399332565"};
}

void TestLab::coil()
{
    QFETCH(CoilReadings, readings);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, stores);
    const CoilParameters c = coilParameters(readings);
    QCOMPARE(
        (QStringList{fmt(c.impedance, 5), fmt(c.resistance, 5), fmt(c.reactance, 5),
                     fmt(c.inductance, 4), fmt(c.powerFactor, 3), fmt(c.resonantCapacitance, 4)}),
        shown);
    QCOMPARE((QStringList{stored(c.impedance), stored(c.resistance), stored(c.reactance)}), stores);
}

void TestLab::coilErrors_data()
{
    QTest::addColumn<CoilReadings>("readings");
    QTest::addColumn<QString>("message");

    QTest::newRow("start-up readings: I~ = 0") << CoilReadings{100, 0, 50, 0, 1} << divByZero;
    QTest::newRow("U~ = I~ = 0") << CoilReadings{0, 0, 50, 0, 1} << invalidOp;
    QTest::newRow("I= = 0") << CoilReadings{100, 0.8, 50, 12, 0} << divByZero;
    QTest::newRow("U= = I= = 0") << CoilReadings{100, 0.8, 50, 0, 0} << invalidOp;
    // Zк is 100 / 0,8 = 125 and Rк is 200 / 1 = 200, so the reactance would be the root of a
    // negative number.
    QTest::newRow("Rк above Zк") << CoilReadings{100, 0.8, 50, 200, 1} << invalidOp;
    QTest::newRow("f = 0") << CoilReadings{100, 0.8, 0, 12, 0.6} << divByZero;
    // Zк and Rк are both 100, so the inductance is 0 / 0. In the row before, a nonzero reactance
    // is divided by the same zero, which gives the other message.
    QTest::newRow("f = 0 and Xк = 0") << CoilReadings{100, 1, 0, 100, 1} << invalidOp;
    // The inductance is 0 without an error; the failure comes one step later, when the resonant
    // capacitance divides by it.
    QTest::newRow("Xк = 0, f set") << CoilReadings{100, 1, 50, 100, 1} << divByZero;
    // The quotient is 1E600, while a double ends near 1,8E308.
    QTest::newRow("Zк beyond a double") << CoilReadings{1e300, 1e-300, 50, 0, 1} << overflow;
}

void TestLab::coilErrors()
{
    QFETCH(CoilReadings, readings);
    QFETCH(QString, message);
    QCOMPARE(errorOf([&] { coilParameters(readings); }), message);
}

void TestLab::circuit_data()
{
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("c");
    QTest::addColumn<QStringList>("shown"); // I Uк Uc S P Qк Qc Q Xc Z cos phi

    // At 25 uF Xc is 127,32, above the coil's 123,39, so Q and phi are negative. At 26 uF it falls
    // to 122,43 and both turn positive.
    QTest::newRow("example 1") << 100.0 << 25.0
                               << QStringList{"4,906",  "613,25", "624,65", "490,6",
                                              "481,4",  "2970",   "3065",   "-94,69",
                                              "127,32", "20,383", "0,981",  "-11,1"};
    QTest::newRow("example 2") << 100.0 << 26.0
                               << QStringList{"4,994",  "624,28", "611,43", "499,4",
                                              "498,8",  "3078",   "3054",   "24,01",
                                              "122,43", "20,023", "0,999",  "2,76"};
    // Twice the voltage of example 2 doubles the current and the voltages and quadruples the
    // powers; reactance, impedance and angle stay the same.
    QTest::newRow("example 3") << 200.0 << 26.0
                               << QStringList{"9,988",  "1248,6",  "1222,9",  "1998",
                                              "1995",   "1,231E4", "1,221E4", "96,05",
                                              "122,43", "20,023",  "0,999",   "2,76"};
}

void TestLab::circuit()
{
    QFETCH(double, u);
    QFETCH(double, c);
    QFETCH(QStringList, shown);
    // The coil of example 1 as it comes back from the stores.
    const CircuitInputs in{u, c, 50, 125, 20, readNumber("123,389626792531", ",")};
    const CircuitQuantities q = circuitQuantities(in);
    QCOMPARE((QStringList{fmt(q.i, 4), fmt(q.uk, 5), fmt(q.uc, 5), fmt(q.s, 4), fmt(q.p, 4),
                          fmt(q.qk, 4), fmt(q.qc, 4), fmt(q.q, 4), fmt(q.xc, 5), fmt(q.z, 5),
                          fmt(q.cosPhi, 3), fmt(q.phi, 3)}),
             shown);
}

void TestLab::circuitErrors_data()
{
    QTest::addColumn<CircuitInputs>("in");
    QTest::addColumn<QString>("message");

    QTest::newRow("C = 0") << CircuitInputs{100, 0, 50, 125, 20, 123.4} << divByZero;
    QTest::newRow("f = 0") << CircuitInputs{100, 25, 0, 125, 20, 123.4} << divByZero;
    // The current is a valid 0, but S and P are then 0 too, and the power factor becomes 0 / 0.
    QTest::newRow("U = 0") << CircuitInputs{0, 25, 50, 125, 20, 123.4} << invalidOp;
    QTest::newRow("Rк = 0") << CircuitInputs{100, 25, 50, 125, 0, 123.4} << divByZero;
    // Computed by the program's own function so that it cancels the coil's reactance exactly. A
    // rounded 127,32 would leave a small nonzero impedance and the next two rows would not divide
    // by zero there.
    const double xc = capacitorReactance(50, 25);
    QTest::newRow("Z = 0") << CircuitInputs{100, 25, 50, 125, 0, xc} << divByZero;
    QTest::newRow("Z = 0, U = 0") << CircuitInputs{0, 25, 50, 125, 0, xc} << invalidOp;
    // The current is about 4,9E298, and multiplying it by a coil impedance of 1E300 leaves the
    // range of a double.
    QTest::newRow("overflow") << CircuitInputs{1e300, 25, 50, 1e300, 20, 123.4} << overflow;
}

void TestLab::circuitErrors()
{
    QFETCH(CircuitInputs, in);
    QFETCH(QString, message);
    QCOMPARE(errorOf([&] { circuitQuantities(in); }), message);
}

void TestLab::sweepAgreesWithCircuit()
{
    // The capacitances lie far below, below, near and above resonance, which is at about 25,8 uF
    // for this coil.
    for (double c : {1.0, 10.0, 25.8, 30.0}) {
        const CircuitInputs in{100, c, 50, 125, 20, 123.389626792531};
        const CircuitQuantities q = circuitQuantities(in);
        QCOMPARE(sweepPoint(Curve::Current, in).y, q.i);
        QCOMPARE(sweepPoint(Curve::Voltages, in).y, q.uk);
        QCOMPARE(sweepPoint(Curve::Voltages, in).y2, q.uc);
        QCOMPARE(sweepPoint(Curve::PowerFactor, in).y, q.cosPhi);
        QCOMPARE(sweepPoint(Curve::PhaseAngle, in).y, q.phi);
        QCOMPARE(sweepPoint(Curve::PhaseAngle, in).current, q.i);
    }
}

void TestLab::sweepErrorsDependOnGraph()
{
    // No input voltage: graphs 1, 2 and 4 plot, graph 3 divides 0 by 0.
    const CircuitInputs noVoltage{0, 10, 50, 125, 20, 123.4};
    QCOMPARE(sweepPoint(Curve::Current, noVoltage).y, 0.0);
    QCOMPARE(sweepPoint(Curve::Voltages, noVoltage).y2, 0.0);
    QCOMPARE(errorOf([&] { sweepPoint(Curve::PowerFactor, noVoltage); }), invalidOp);
    // The angle needs only the reactances and the resistance, so it exists without a voltage: Xc
    // is about 318, and (123,4 - 318,3) / 20 gives roughly -84 degrees.
    QVERIFY(sweepPoint(Curve::PhaseAngle, noVoltage).y < 0);
    // Rк = 0: only the angle divides by zero.
    const CircuitInputs noResistance{100, 10, 50, 125, 0, 123.4};
    // With no resistance the reactances still leave an impedance of about 195, so the current can
    // be computed.
    QCOMPARE(errorOf([&] { sweepPoint(Curve::Current, noResistance); }), QString("no error"));
    QCOMPARE(errorOf([&] { sweepPoint(Curve::PhaseAngle, noResistance); }), divByZero);
}

QTEST_GUILESS_MAIN(TestLab)
#include "test_lab.moc"
