// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The coil fit against points the program's own arithmetic computes for known
// coils: exact points give the coil back, points with 1 % noise of a fixed
// seed give intervals that hold the true coil at least 90 times in 100, and
// points no coil explains give no numbers.

#include "bench_data/coil_fit.h"
#include "core/frequency.h"

#include <QTest>

#include <cmath>
#include <cstdint>

using namespace bench;

Q_DECLARE_METATYPE(core::CircuitInputs)
Q_DECLARE_METATYPE(bench::Sweep)

namespace {

// SplitMix64 and the Box-Muller transform: the same noise on every machine.
class Noise
{
  public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}
    double uniform()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return (double(z >> 11) + 0.5) / 9007199254740992.0;
    }
    double normal()
    {
        const double u = uniform(), v = uniform();
        return std::sqrt(-2 * std::log(u)) * std::cos(6.283185307179586 * v);
    }

  private:
    std::uint64_t state_;
};

// 15 points across the resonance, from 0.5 to 1.6 of the resonant C (or f0).
std::vector<XY> points(Sweep sweep, const core::CircuitInputs &c, Noise *noise)
{
    const double resonance =
        sweep == Sweep::Capacitance
            ? core::coilParameters({c.coilZ, 1, c.frequency, c.coilR, 1}).resonantCapacitance
            : core::resonance(c).f0;
    std::vector<XY> out;
    for (int k = 0; k < 15; ++k) {
        const double x = resonance * (0.5 + 0.08 * k);
        double i = modelCurrent(sweep, c, c.coilR, c.coilX, x);
        if (noise)
            i *= 1 + 0.01 * noise->normal();
        out.push_back({x, i});
    }
    return out;
}

core::CircuitInputs coil(double u, double c, double f, double r, double x)
{
    return {u, c, f, core::circuitImpedance(x, 0, r), r, x};
}

} // namespace

class TestCoilFit : public QObject
{
    Q_OBJECT

  private slots:
    void coilsComeBack_data()
    {
        QTest::addColumn<Sweep>("sweep");
        QTest::addColumn<core::CircuitInputs>("circuit");
        const core::CircuitInputs coils[] = {
            {100, 0, 50, 125, 20, 123.389626792531}, // the coil test's first example
            coil(50, 0, 50, 5, 60),
            coil(200, 0, 60, 80, 300),
            coil(10, 0, 400, 2, 30),
        };
        int n = 0;
        for (const auto &c : coils) {
            QTest::addRow("C sweep, coil %d", n) << Sweep::Capacitance << c;
            core::CircuitInputs f = c;
            f.capacitance = 20;
            QTest::addRow("f sweep, coil %d", n++) << Sweep::Frequency << f;
        }
    }
    void coilsComeBack()
    {
        QFETCH(Sweep, sweep);
        QFETCH(core::CircuitInputs, circuit);
        const double l = core::inductance(circuit.coilX, circuit.frequency);

        const CoilFit exact = fitCoil(sweep, circuit, points(sweep, circuit, nullptr));
        QVERIFY2(exact.coil, exact.failure);
        QVERIFY(std::abs(exact.coil->r / circuit.coilR - 1) < 1e-6);
        QVERIFY(std::abs(exact.coil->l / l - 1) < 1e-6);
        QVERIFY(std::abs(exact.coil->resonance / exact.theoryResonance - 1) < 1e-6);
        QVERIFY(exact.rmsPercent && *exact.rmsPercent < 1e-9);

        int rInside = 0, lInside = 0;
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            Noise noise(seed);
            const CoilFit fit = fitCoil(sweep, circuit, points(sweep, circuit, &noise));
            QVERIFY2(fit.coil, fit.failure);
            rInside += std::abs(fit.coil->r - circuit.coilR) <= fit.coil->rHalf ? 1 : 0;
            lInside += std::abs(fit.coil->l - l) <= fit.coil->lHalf ? 1 : 0;
        }
        QVERIFY2(rInside >= 90, qPrintable(QString::number(rInside)));
        QVERIFY2(lInside >= 90, qPrintable(QString::number(lInside)));
    }

    void noCoilNoNumbers_data()
    {
        QTest::addColumn<QVector<double>>("xy"); // x, I pairs
        QTest::addColumn<QString>("failure");
        QTest::newRow("two points") << QVector<double>{10, 1, 20, 2} << messages::fewPoints;
        QTest::newRow("none") << QVector<double>{} << messages::fewPoints;
        // The current rising without end: no resonance, no coil.
        QTest::newRow("no resonance")
            << QVector<double>{1, 0.1, 2, 10, 3, 0.1, 4, 10, 5, 0.1} << messages::noCoil;
    }
    void noCoilNoNumbers()
    {
        QFETCH(QVector<double>, xy);
        QFETCH(QString, failure);
        std::vector<XY> p;
        for (int i = 0; i + 1 < xy.size(); i += 2)
            p.push_back({xy[i], xy[i + 1]});
        const CoilFit fit = fitCoil(Sweep::Capacitance, {100, 0, 50, 125, 20, 123.389626792531}, p);
        QVERIFY(!fit.coil);
        QCOMPARE(QString(fit.failure), failure);
    }

    void student()
    {
        QCOMPARE(student95(1), 12.7062047);
        QVERIFY(std::abs(student95(40) - 2.0210754) < 1e-5);
        QVERIFY(std::abs(student95(100) - 1.9839715) < 1e-5);
    }
};

QTEST_GUILESS_MAIN(TestCoilFit)
#include "test_coil_fit.moc"
