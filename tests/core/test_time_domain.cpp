// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The instantaneous values: each curve's effective value and mean over a
// period against the circuit page's texts, the energy that stays constant at
// resonance with Uсm / Um = Q, the zero crossings of the phase shift, and the
// states that have no curves, each refused in words.

#include "core/lab_error.h"
#include "core/numtext.h"
#include "core/time_domain.h"
#include "error_of.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace core;

Q_DECLARE_METATYPE(core::CircuitInputs)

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

// C рез of a coil, as the coil test computes it.
double resonant(const CircuitInputs &in)
{
    const double l = inductance(in.coilX, in.frequency);
    const long double omega = twoPi * in.frequency;
    return static_cast<double>(1 / (omega * omega * l) * 1000000);
}

QString text(double v, int precision)
{
    return QString::fromStdString(formatGeneral(v, precision, ","));
}

constexpr int samples = 2001; // 1000 steps a period over two periods

// The effective value and the mean over the first period.
std::pair<double, double> rmsAndMean(const std::vector<double> &v)
{
    long double squares = 0, sum = 0;
    const int n = (samples - 1) / 2;
    for (int k = 0; k < n; ++k) {
        squares += static_cast<long double>(v[std::size_t(k)]) * v[std::size_t(k)];
        sum += v[std::size_t(k)];
    }
    return {static_cast<double>(std::sqrt(squares / n)), static_cast<double>(sum / n)};
}

} // namespace

class TestTimeDomain : public QObject
{
    Q_OBJECT

  private slots:
    void curvesMatchTheCircuitPage_data();
    void curvesMatchTheCircuitPage();
    void energyConstantAtResonance_data();
    void energyConstantAtResonance();
    void phaseShiftBetweenZeroCrossings();
    void badInputsRefusedInWords_data();
    void badInputsRefusedInWords();
};

void TestTimeDomain::curvesMatchTheCircuitPage_data()
{
    QTest::addColumn<CircuitInputs>("in");
    QTest::newRow("coil 1, 100 V, 25 uF (example 1)") << coilOne(100, 25);
    QTest::newRow("coil 1, 100 V, 26 uF (example 2)") << coilOne(100, 26);
    QTest::newRow("coil 1, 200 V, 26 uF (example 3)") << coilOne(200, 26);
    QTest::newRow("coil 1, 100 V, 1 uF") << coilOne(100, 1);
    QTest::newRow("coil 1, 5 V, 30 uF") << coilOne(5, 30);
    QTest::newRow("coil 1, 12,5 V, 25,8 uF") << coilOne(12.5, 25.8);
    QTest::newRow("coil 3, 100 V, 10 uF") << coilThree(100, 10);
    QTest::newRow("coil 3, 150 V, 24 uF") << coilThree(150, 24);
    QTest::newRow("coil 3, 200 V, 30 uF") << coilThree(200, 30);
}

void TestTimeDomain::curvesMatchTheCircuitPage()
{
    QFETCH(CircuitInputs, in);
    const CircuitQuantities q = circuitQuantities(in);
    const Waveforms w = waveforms(in);
    const TimeCurves c = timeCurves(w, samples);
    QCOMPARE(int(c.t.size()), samples);
    QCOMPARE(c.t.back(), 2 * w.period);

    struct Row
    {
        const std::vector<double> &curve;
        double page;
        int precision;
    };
    // The circuit page's precisions; U, typed as a whole number, to Uк's.
    const Row rows[] = {{c.i, q.i, 4}, {c.u, in.voltage, 5}, {c.uk, q.uk, 5}, {c.uc, q.uc, 5}};
    for (const Row &r : rows) {
        const auto [rms, mean] = rmsAndMean(r.curve);
        QCOMPARE(text(rms, r.precision), text(r.page, r.precision));
        // The time axis spans 1 / f, the sinusoids 2 pi / (6.2831852 f): a
        // part in 10^8 of a period over or short.
        QVERIFY(std::fabs(mean) < 1e-7 * r.page);
    }
    // The power's mean is P, and cos phi = P / S.
    const double p = rmsAndMean(c.p).second;
    QCOMPARE(text(p, 4), text(q.p, 4));
    QCOMPARE(w.p, q.p);
    QCOMPARE(text(p / q.s, 3), text(q.cosPhi, 3));
    // No value anywhere that is no number.
    for (const auto *v : {&c.u, &c.uk, &c.uc, &c.i, &c.p, &c.wl, &c.wc, &c.w})
        QVERIFY(std::all_of(v->begin(), v->end(), [](double x) { return std::isfinite(x); }));
}

void TestTimeDomain::energyConstantAtResonance_data()
{
    QTest::addColumn<CircuitInputs>("in");
    QTest::addColumn<bool>("atResonance");
    for (const CircuitInputs &coil : {coilOne(100, 0), coilThree(200, 0)}) {
        const QByteArray name = coil.coilR == 20 ? "coil 1" : "coil 3";
        CircuitInputs at = coil;
        at.capacitance = resonant(coil);
        QTest::newRow(name + ", C рез") << at << true;
        for (double c : {1.0, 10.0, 25.0, 26.0}) {
            CircuitInputs off = coil;
            off.capacitance = c;
            QTest::newRow(name + ", " + QByteArray::number(c) + " uF") << off << false;
        }
    }
}

void TestTimeDomain::energyConstantAtResonance()
{
    QFETCH(CircuitInputs, in);
    QFETCH(bool, atResonance);
    const Waveforms w = waveforms(in);
    const TimeCurves c = timeCurves(w, samples);
    const auto [low, high] = std::minmax_element(c.w.begin(), c.w.end());
    const double swing = (*high - *low) / (*high + *low);
    QCOMPARE(energyConstant(w), atResonance);
    if (atResonance) {
        // Constant but for the program's pi in uс's -90 degrees (3.1415926 / 2
        // radians, 2.7e-8 short of a quarter turn).
        QVERIFY2(swing < 1e-7, qPrintable(QString::number(swing)));
        // The danger of voltage resonance: Uс is Q times U.
        QVERIFY(std::fabs(w.ucm / w.um / w.q - 1) < 1e-9);
    } else {
        QVERIFY(swing > constantEnergyShare);
    }
    // W = W_L + W_C at every instant; the sampled swing is the stated one.
    for (std::size_t k = 0; k < c.t.size(); k += 97)
        QCOMPARE(c.w[k], c.wl[k] + c.wc[k]);
    QVERIFY(std::fabs(swing - energySwing(w)) < 1e-6);
}

void TestTimeDomain::phaseShiftBetweenZeroCrossings()
{
    for (const double capacitance : {1.0, 25.0, 26.0, 30.0}) {
        const Waveforms w = waveforms(coilOne(100, capacitance));
        const ZeroCrossings z = zeroCrossings(w);
        QVERIFY(z.u > w.period / 2 && z.u < 1.5 * w.period);
        QVERIFY(std::fabs(instantAt(w, z.u).u) < 1e-6 * w.um);
        QVERIFY(std::fabs(instantAt(w, z.i).i) < 1e-6 * w.im);
        // u leads i by phi: phi / (360 f) seconds.
        QVERIFY(std::fabs((z.i - z.u) - w.phi / (360 * w.frequency)) < 1e-9);
        // The phasors turn 360 degrees a period.
        QVERIFY(std::fabs(turnAt(w, w.period) - 360) < 1e-9);
    }
}

void TestTimeDomain::badInputsRefusedInWords_data()
{
    QTest::addColumn<CircuitInputs>("in");
    QTest::addColumn<QString>("message");
    namespace m = core::messages;
    CircuitInputs noCoil{100, 25, 0, 0, 0, 0};
    QTest::newRow("no coil test (all 0)") << noCoil << QString(m::timeNoFrequency);
    CircuitInputs noF = coilOne(100, 25);
    noF.frequency = 0;
    QTest::newRow("f = 0") << noF << QString(m::timeNoFrequency);
    QTest::newRow("C = 0") << coilOne(100, 0) << QString(m::timeNoCapacitance);
    QTest::newRow("U = 0") << coilOne(0, 25) << QString(m::timeNoVoltage);
    CircuitInputs noR = coilOne(100, 25);
    noR.coilR = 0;
    QTest::newRow("Rк = 0") << noR << QString(m::timeNoResistance);
    QTest::newRow("C = 1e-310: Xс overflows")
        << coilOne(100, 1e-310) << QString(m::timeTinyCapacitance);
    QTest::newRow("U = 1e308: Um overflows") << coilOne(1e308, 25) << QString(m::timeOutOfRange);
    QTest::newRow("good") << coilOne(100, 25) << QString("no error");
}

void TestTimeDomain::badInputsRefusedInWords()
{
    QFETCH(CircuitInputs, in);
    QFETCH(QString, message);
    QCOMPARE(errorOf([&] { waveforms(in); }), message);
}

QTEST_GUILESS_MAIN(TestTimeDomain)
#include "test_time_domain.moc"
