// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The frequency characteristics: the resonance figures against the circuit's
// own curves (f0 where Xк(f) = Xc(f), the band where the current is 1/sqrt(2)
// of its peak, the voltage peaks found by searching the curves), the curves at
// the test frequency against the circuit page, and the sweeps refused.

#include "core/frequency.h"
#include "core/lab_error.h"
#include "error_of.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

using namespace core;

Q_DECLARE_METATYPE(core::CircuitInputs)
Q_DECLARE_METATYPE(core::FrequencySweep)
Q_DECLARE_METATYPE(core::CoilReadings)

namespace {

// The coils of the coil test's worked examples, at 50 Hz.
CircuitInputs coilOne(double voltage, double capacitance)
{
    return {voltage, capacitance, 50, 125, 20, 123.389626792531};
}
CircuitInputs coilThree(double voltage, double capacitance)
{
    return {voltage, capacitance, 50, 146.666666666667, 60, 133.832399332565};
}

// The frequency of the largest value of a curve between lo and hi, by
// golden-section search on the curve as the program computes it.
double searchPeak(const std::function<double(double)> &curve, double lo, double hi)
{
    const double g = (std::sqrt(5.0) - 1) / 2;
    double a = lo, b = hi;
    double c = b - g * (b - a), d = a + g * (b - a);
    double fc = curve(c), fd = curve(d);
    for (int i = 0; i < 200 && b - a > 1e-12 * b; ++i) {
        if (fc < fd) {
            a = c;
            c = d;
            fc = fd;
            d = a + g * (b - a);
            fd = curve(d);
        } else {
            b = d;
            d = c;
            fd = fc;
            c = b - g * (b - a);
            fc = curve(c);
        }
    }
    return (a + b) / 2;
}

bool near(double a, double b, double relative)
{
    return std::abs(a - b) <= relative * std::abs(b);
}

} // namespace

class TestFrequency : public QObject
{
    Q_OBJECT

  private slots:
    void resonanceFigures_data();
    void resonanceFigures();
    void testFrequencyIsTheCircuitPage_data();
    void testFrequencyIsTheCircuitPage();
    void resonantCapacitanceGivesTestFrequency_data();
    void resonantCapacitanceGivesTestFrequency();
    void sweeps_data();
    void sweeps();
    void refusedSweeps_data();
    void refusedSweeps();
    void noVoltageGivesZeroCurves();
    void circuitErrors_data();
    void circuitErrors();
};

void TestFrequency::resonanceFigures_data()
{
    QTest::addColumn<CircuitInputs>("in");
    QTest::addColumn<bool>("capacitorPeak"); // Q > 1/sqrt(2)
    // The circuit page's worked examples, the third coil, and a coil whose
    // resistance leaves Q below 1/sqrt(2).
    QTest::newRow("example 1: 100 V, 25 uF") << coilOne(100, 25) << true;
    QTest::newRow("example 2: 100 V, 26 uF") << coilOne(100, 26) << true;
    QTest::newRow("example 3: 200 V, 26 uF") << coilOne(200, 26) << true;
    QTest::newRow("coil 3: 220 V, 23.78 uF") << coilThree(220, 23.78) << true;
    QTest::newRow("coil 3: 10 V, 1 uF") << coilThree(10, 1) << true;
    QTest::newRow("low Q: Rк 120, Xк 35") << CircuitInputs{100, 25, 50, 125, 120, 35} << false;
}

void TestFrequency::resonanceFigures()
{
    QFETCH(CircuitInputs, in);
    QFETCH(bool, capacitorPeak);
    const Resonance r = resonance(in);
    const auto at = [&](double f) { return frequencyPoint(in, f); };

    // f0: the reactances cancel; the current peaks at U / Rк and is in phase.
    QVERIFY(near(at(r.f0).xk, at(r.f0).xc, 1e-14));
    QVERIFY(near(at(r.f0).current, in.voltage / in.coilR, 1e-14));
    QVERIFY(std::abs(at(r.f0).phi) < 1e-12);
    // Q = Xк(f0) / Rк, and the band's width is f0 / Q.
    QVERIFY(near(r.q, at(r.f0).xk / in.coilR, 1e-14));
    QVERIFY(near(r.bandwidth, r.f0 / r.q, 1e-15));
    // f1 and f2: the current falls to 1/sqrt(2) of its peak, the angle to
    // -45 and +45 degrees; they lie f0/Q apart, f0 their geometric mean.
    for (const double f : {r.f1, r.f2})
        QVERIFY(near(at(f).current * std::sqrt(2.0L), in.voltage / in.coilR, 1e-13));
    QVERIFY(near(at(r.f1).phi, -45, 1e-5));
    QVERIFY(near(at(r.f2).phi, 45, 1e-5));
    QVERIFY(near(r.f2 - r.f1, r.bandwidth, 1e-13));
    QVERIFY(near(std::sqrt(r.f1 * r.f2), r.f0, 1e-14));

    // The voltage peaks are the maxima of the program's own curves.
    QCOMPARE(r.capacitorPeak.has_value(), capacitorPeak);
    if (capacitorPeak) {
        QVERIFY(*r.capacitorPeak < r.f0);
        const double found = searchPeak([&](double f) { return at(f).uc; }, r.f0 / 100, r.f0);
        QVERIFY2(near(found, *r.capacitorPeak, 1e-6),
                 qPrintable(QString("search %1, closed form %2").arg(found).arg(*r.capacitorPeak)));
    }
    QVERIFY(r.coilPeak > r.f0);
    const double found = searchPeak([&](double f) { return at(f).uk; }, r.f0, 100 * r.f0);
    QVERIFY2(near(found, r.coilPeak, 1e-6),
             qPrintable(QString("search %1, closed form %2").arg(found).arg(r.coilPeak)));
    // ... and not the ideal inductor's, which has no resistance in it.
    if (capacitorPeak) {
        const double ideal = r.f0 / std::sqrt(1 - 1 / (2 * r.q * r.q));
        QVERIFY(!near(found, ideal, 1e-5));
    }
}

void TestFrequency::testFrequencyIsTheCircuitPage_data()
{
    QTest::addColumn<CircuitInputs>("in");
    QTest::newRow("example 1: 100 V, 25 uF") << coilOne(100, 25);
    QTest::newRow("example 2: 100 V, 26 uF") << coilOne(100, 26);
    QTest::newRow("example 3: 200 V, 26 uF") << coilOne(200, 26);
    QTest::newRow("coil 3: 220 V, 12.5 uF") << coilThree(220, 12.5);
}

// Every curve at the test frequency is the circuit page's value, to the bit.
void TestFrequency::testFrequencyIsTheCircuitPage()
{
    QFETCH(CircuitInputs, in);
    const CircuitQuantities q = circuitQuantities(in);
    const FrequencyPoint p = frequencyPoint(in, in.frequency);
    QCOMPARE(p.xk, in.coilX);
    QCOMPARE(p.coilZ, in.coilZ);
    QCOMPARE(p.xc, q.xc);
    QCOMPARE(p.z, q.z);
    QCOMPARE(p.current, q.i);
    QCOMPARE(p.uk, q.uk);
    QCOMPARE(p.uc, q.uc);
    QCOMPARE(p.cosPhi, q.cosPhi);
    QCOMPARE(p.phi, q.phi);
}

void TestFrequency::resonantCapacitanceGivesTestFrequency_data()
{
    QTest::addColumn<CoilReadings>("readings");
    QTest::newRow("coil 1 at 50 Hz") << CoilReadings{100, 0.8, 50, 12, 0.6};
    QTest::newRow("coil 3 at 50 Hz") << CoilReadings{220, 1.5, 50, 30, 0.5};
    QTest::newRow("coil 1 at 400 Hz") << CoilReadings{100, 0.8, 400, 12, 0.6};
    QTest::newRow("coil 3 at 1234.5 Hz") << CoilReadings{220, 1.5, 1234.5, 30, 0.5};
}

// With C рез of the coil test, the window's f0 is the test frequency.
void TestFrequency::resonantCapacitanceGivesTestFrequency()
{
    QFETCH(CoilReadings, readings);
    const CoilParameters c = coilParameters(readings);
    const CircuitInputs in{100,         c.resonantCapacitance, readings.frequency,
                           c.impedance, c.resistance,          c.reactance};
    const Resonance r = resonance(in);
    QCOMPARE(r.inductance, c.inductance);
    QCOMPARE(r.f0, readings.frequency);
}

void TestFrequency::sweeps_data()
{
    QTest::addColumn<FrequencySweep>("sweep");
    QTest::addColumn<double>("middle"); // the middle point of an odd count
    QTest::newRow("linear 0.5 to 100 Hz") << FrequencySweep{0.5, 100, 201, false} << 50.25;
    QTest::newRow("log 5 to 500 Hz") << FrequencySweep{5, 500, 101, true} << 50.0;
    QTest::newRow("log over six decades") << FrequencySweep{0.01, 1e4, 7, true} << 10.0;
    QTest::newRow("two points") << FrequencySweep{1, 3, 3, false} << 2.0;
}

void TestFrequency::sweeps()
{
    QFETCH(FrequencySweep, sweep);
    QFETCH(double, middle);
    QCOMPARE(sweepFrequency(sweep, 0), sweep.from);
    QCOMPARE(sweepFrequency(sweep, sweep.count - 1), sweep.to);
    QVERIFY(near(sweepFrequency(sweep, sweep.count / 2), middle, 1e-15));
    const FrequencyCurves c = frequencyCurves(coilOne(100, 25), sweep);
    QCOMPARE(c.frequency.size(), std::size_t(sweep.count));
    for (std::size_t k = 1; k < c.frequency.size(); ++k)
        QVERIFY(c.frequency[k] > c.frequency[k - 1]);
}

void TestFrequency::refusedSweeps_data()
{
    QTest::addColumn<FrequencySweep>("sweep");
    QTest::addColumn<QString>("message");
    const QString order = messages::sweepOrder;
    const QString notPositive = messages::sweepNotPositive;
    const QString logZero = messages::sweepLogFromZero;
    const QString count = messages::sweepCount;
    QTest::newRow("from above to") << FrequencySweep{100, 10, 100, false} << order;
    QTest::newRow("from equal to") << FrequencySweep{50, 50, 100, true} << order;
    QTest::newRow("linear from 0") << FrequencySweep{0, 100, 100, false} << notPositive;
    QTest::newRow("negative to") << FrequencySweep{-10, -5, 100, false} << notPositive;
    QTest::newRow("log from 0") << FrequencySweep{0, 100, 100, true} << logZero;
    QTest::newRow("log from below 0") << FrequencySweep{-1, 100, 100, true} << logZero;
    QTest::newRow("one point") << FrequencySweep{1, 100, 1, false} << count;
    QTest::newRow("100001 points") << FrequencySweep{1, 100, 100001, true} << count;
}

void TestFrequency::refusedSweeps()
{
    QFETCH(FrequencySweep, sweep);
    QFETCH(QString, message);
    QCOMPARE(errorOf([&] { checkSweep(sweep); }), message);
    QCOMPARE(errorOf([&] { frequencyCurves(coilOne(100, 25), sweep); }), message);
}

void TestFrequency::noVoltageGivesZeroCurves()
{
    const FrequencyCurves c = frequencyCurves(coilOne(0, 25), {5, 500, 11, true});
    for (const auto *curve : {&c.current, &c.uk, &c.uc, &c.cosPhi})
        QVERIFY(std::all_of(curve->begin(), curve->end(), [](double v) { return v == 0; }));
    // The reactances and the angle do not depend on the voltage.
    QCOMPARE(c.phi, frequencyCurves(coilOne(100, 25), {5, 500, 11, true}).phi);
}

void TestFrequency::circuitErrors_data()
{
    QTest::addColumn<CircuitInputs>("circuit");
    QTest::addColumn<FrequencySweep>("sweep");
    QTest::addColumn<QString>("message");
    const FrequencySweep usual{5, 500, 11, true};
    // U, C, f, Zк, Rк, Xк
    const CircuitInputs circuit = coilOne(100, 25);
    QTest::newRow("C = 0") << coilOne(100, 0) << usual << QString(messages::zeroCapacitance);
    QTest::newRow("Xк = 0") << CircuitInputs{100, 25, 50, 15, 15, 0} << usual
                            << QString(messages::noInductance);
    QTest::newRow("Rк = 0") << CircuitInputs{100, 25, 50, 125, 0, 125} << usual
                            << QString(messages::zeroResistance);
    QTest::newRow("f0 beyond a double") << CircuitInputs{100, 1e-300, 50, 15, 15, 1e-320} << usual
                                        << QString(messages::resonanceOutOfRange);
    // Xк(f) beyond a double at the top of the sweep, Xс(f) at its bottom.
    QTest::newRow("log to 1E308") << circuit << FrequencySweep{5, 1e308, 1000, true}
                                  << QString(messages::sweepTooHigh);
    QTest::newRow("linear to the largest double")
        << circuit << FrequencySweep{5, std::numeric_limits<double>::max(), 3, false}
        << QString(messages::sweepTooHigh);
    QTest::newRow("log from 1E-308")
        << circuit << FrequencySweep{1e-308, 500, 1000, true} << QString(messages::sweepTooLow);
    QTest::newRow("linear from the smallest double")
        << circuit << FrequencySweep{std::numeric_limits<double>::denorm_min(), 500, 3, false}
        << QString(messages::sweepTooLow);
}

// The frequency functions' errors are their own, never the circuit page's
// English arithmetic messages; the curves name the end of the sweep to move.
void TestFrequency::circuitErrors()
{
    QFETCH(CircuitInputs, circuit);
    QFETCH(FrequencySweep, sweep);
    QFETCH(QString, message);
    QCOMPARE(errorOf([&] {
                 resonance(circuit);
                 frequencyCurves(circuit, sweep);
             }),
             message);
    // A point on its own keeps the arithmetic's message, for the cursor's
    // readout to pass over.
    QCOMPARE(errorOf([] { frequencyPoint(coilOne(100, 0), 50); }),
             QString(core::messages::divisionByZero));
}

QTEST_GUILESS_MAIN(TestFrequency)
#include "test_frequency.moc"
