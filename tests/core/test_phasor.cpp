// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The phasor diagram's vectors: the circuit page's values, the angles either
// side of resonance, the head-to-tail sums closing on the applied voltage,
// and the circuit's errors where a state has no diagram.

#include "core/lab_error.h"
#include "core/phasor.h"

#include <QTest>

#include <cmath>

using namespace core;

Q_DECLARE_METATYPE(core::CircuitInputs)

namespace {

// The coil of the coil test's first example at 50 Hz.
CircuitInputs coilOne(double voltage, double capacitance)
{
    return {voltage, capacitance, 50, 125, 20, 123.389626792531};
}

// A vector's components from its length and its angle in the program's degrees.
std::pair<double, double> fromPolar(const Phasor &p)
{
    const long double radians = p.angle / degreesPerRadian;
    return {p.magnitude * std::cos(radians), p.magnitude * std::sin(radians)};
}

double distance(std::pair<double, double> a, double along, double across)
{
    return std::hypot(a.first - along, a.second - across);
}

} // namespace

class TestPhasor : public QObject
{
    Q_OBJECT

  private slots:
    void vectors_data();
    void vectors();
    void errorsAreTheCircuits_data();
    void errorsAreTheCircuits();
};

void TestPhasor::vectors_data()
{
    QTest::addColumn<CircuitInputs>("in");
    QTest::addColumn<double>("phi");       // the expected angle of U, degrees
    QTest::addColumn<double>("tolerance"); // on phi
    // The circuit page's worked examples: -11,1; 2,76; 2,76 degrees.
    QTest::newRow("example 1: 100 V, 25 uF") << coilOne(100, 25) << -11.1 << 0.05;
    QTest::newRow("example 2: 100 V, 26 uF") << coilOne(100, 26) << 2.76 << 0.005;
    QTest::newRow("example 3: 200 V, 26 uF") << coilOne(200, 26) << 2.76 << 0.005;
    // Far below, at and above resonance.
    QTest::newRow("1 uF") << coilOne(100, 1) << -89.6 << 0.05;
    QTest::newRow("25,8 uF: resonance") << coilOne(100, 25.8) << 0.0 << 0.5;
    QTest::newRow("30 uF") << coilOne(100, 30) << 41.0 << 0.5;
}

void TestPhasor::vectors()
{
    QFETCH(CircuitInputs, in);
    QFETCH(double, phi);
    QFETCH(double, tolerance);
    const PhasorDiagram d = phasorDiagram(in);
    const CircuitQuantities q = circuitQuantities(in);

    // The lengths are the circuit page's values, to the last bit.
    QCOMPARE(d.current.magnitude, q.i);
    QCOMPARE(d.coil.magnitude, q.uk);
    QCOMPARE(d.capacitor.magnitude, q.uc);
    QCOMPARE(d.applied.magnitude, in.voltage);
    QCOMPARE(d.applied.angle, q.phi);
    QVERIFY2(std::abs(d.applied.angle - phi) <= tolerance, qPrintable(QString::number(q.phi)));

    // The current is the reference; U_R lies along it, U_L leads it and Uс
    // lags it by a right angle.
    QCOMPARE(d.current.angle, 0.0);
    QCOMPARE(d.current.across, 0.0);
    QCOMPARE(d.resistive.across, 0.0);
    QCOMPARE(d.resistive.along, d.current.magnitude * in.coilR);
    QCOMPARE(d.inductive.along, 0.0);
    QCOMPARE(d.inductive.angle, 90.0);
    QCOMPARE(d.capacitor.along, 0.0);
    QCOMPARE(d.capacitor.across, -q.uc);
    QCOMPARE(d.capacitor.angle, -90.0);
    // Uк leads by the coil's angle, arctan(Xк / Rк): 80,79 degrees.
    QVERIFY(std::abs(d.coil.angle - 80.794) < 0.001);

    // Head to tail: U_R + U_L is Uк at its angle, Uк + Uс is U at phi.
    const double uk = d.coil.magnitude, u = d.applied.magnitude;
    QVERIFY(distance(fromPolar(d.coil), d.resistive.along + d.inductive.along,
                     d.resistive.across + d.inductive.across) <= 1e-9 * uk);
    QVERIFY(distance(fromPolar(d.applied), d.coil.along + d.capacitor.along,
                     d.coil.across + d.capacitor.across) <= 1e-9 * u);
    QCOMPARE(d.applied.along, d.coil.along + d.capacitor.along);
    QCOMPARE(d.applied.across, d.coil.across + d.capacitor.across);
}

void TestPhasor::errorsAreTheCircuits_data()
{
    QTest::addColumn<CircuitInputs>("in");
    QTest::newRow("f = 0") << CircuitInputs{100, 25, 0, 125, 20, 123.4};
    QTest::newRow("C = 0") << CircuitInputs{100, 0, 50, 125, 20, 123.4};
    QTest::newRow("Rк = 0") << CircuitInputs{100, 25, 50, 125, 0, 123.4};
    QTest::newRow("U = 0") << CircuitInputs{0, 25, 50, 125, 20, 123.4};
}

// Where the circuit investigation fails, the diagram fails with the same
// message; a zero voltage, which fails only at the power factor, gives a
// diagram of zero vectors.
void TestPhasor::errorsAreTheCircuits()
{
    QFETCH(CircuitInputs, in);
    const auto messageOf = [](auto &&f) {
        try {
            f();
        } catch (const LabError &e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    const QString diagram = messageOf([&] { phasorDiagram(in); });
    const QString circuit = messageOf([&] { circuitQuantities(in); });
    if (in.voltage == 0) {
        QCOMPARE(circuit, QString("Invalid floating point operation"));
        QCOMPARE(diagram, QString());
        QCOMPARE(phasorDiagram(in).applied.across, 0.0);
    } else {
        QVERIFY(!circuit.isEmpty());
        QCOMPARE(diagram, circuit);
    }
}

QTEST_GUILESS_MAIN(TestPhasor)
#include "test_phasor.moc"
