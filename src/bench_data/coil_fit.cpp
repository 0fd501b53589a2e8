// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "bench_data/coil_fit.h"

#include "core/frequency.h"
#include "core/lab_error.h"

#include <Eigen/Dense>
#include <unsupported/Eigen/NonLinearOptimization>
#include <unsupported/Eigen/NumericalDiff>

#include <array>
#include <cmath>

namespace bench {

namespace {

// Relative residuals of the points for the coil (Rк, Xк) = p, in Eigen's
// functor form.
struct Residuals
{
    using Scalar = double;
    enum
    {
        // Eigen's differentiation and solver read these sizes. The number of points is known only
        // at run time, so the sizes are dynamic.
        InputsAtCompileTime = Eigen::Dynamic,
        ValuesAtCompileTime = Eigen::Dynamic
    };
    using InputType = Eigen::VectorXd;
    using ValueType = Eigen::VectorXd;
    using JacobianType = Eigen::MatrixXd;

    Sweep sweep = Sweep::Capacitance;
    core::CircuitInputs circuit;
    // Not owned: the vector must be set before the first call and outlive the functor and the
    // copies that NumericalDiff makes of it.
    const std::vector<XY> *points = nullptr;

    int inputs() const { return 2; }
    int values() const { return int(points->size()); }

    int operator()(const Eigen::VectorXd &p, Eigen::VectorXd &out) const
    {
        try {
            for (std::size_t i = 0; i < points->size(); ++i) {
                const XY &point = (*points)[i];
                // A reading of 2 A against a model of 2.1 A gives 0.05. The division needs y above
                // zero, which fitCoil's filter ensures.
                out[Eigen::Index(i)] =
                    (modelCurrent(sweep, circuit, p[0], p[1], point.x) - point.y) / point.y;
            }
        } catch (const core::LabError &) {
            return -1; // a coil the arithmetic refuses: the solver stops
        }
        return 0;
    }
};

// The start values from the straight line of the linear form.
std::optional<std::array<double, 2>> startValues(Sweep sweep, const core::CircuitInputs &c,
                                                 const std::vector<XY> &points)
{
    // Running sums of an unweighted line fit of y over s; sw is simply the number of points.
    double sw = 0, ss = 0, sy = 0, ssy = 0, sss = 0;
    const XY *peak = &points.front();
    for (const XY &p : points) {
        const double xc =
            core::capacitorReactance(sweep == Sweep::Capacitance ? c.frequency : p.x,
                                     sweep == Sweep::Capacitance ? p.x : c.capacitance);
        // The line's abscissa: the capacitor's reactance over capacitances, the squared frequency
        // ratio over frequencies.
        const double s =
            sweep == Sweep::Capacitance ? xc : (p.x / c.frequency) * (p.x / c.frequency);
        const double z = c.voltage / p.y;
        const double y = z * z - xc * xc;
        sw += 1;
        ss += s;
        sy += y;
        ssy += s * y;
        sss += s * s;
        if (p.y > peak->y)
            peak = &p;
    }
    // The determinant vanishes when all points share one abscissa, for example one capacitance
    // measured repeatedly. Slope and intercept then stay 0, and the peak supplies the start values
    // below.
    const double det = sw * sss - ss * ss;
    double slope = 0, intercept = 0;
    if (det != 0 && std::isfinite(det)) {
        slope = (sw * ssy - ss * sy) / det;
        intercept = (sy - slope * ss) / sw;
    }
    // Near the peak the coil's reactance is the capacitor's and the
    // impedance little more than Rк: a start where the line gives none.
    const double peakXc = core::capacitorReactance(
        c.frequency, sweep == Sweep::Capacitance ? peak->x : c.capacitance);
    const double peakR = c.voltage / peak->y;
    double x = 0, r2 = 0;
    if (sweep == Sweep::Capacitance) {
        // The slope is -2 Xк and the intercept Rк^2 + Xк^2: a slope of -200 and an intercept of
        // 10400 give x = 100 and r2 = 400, so r = 20 Ohm.
        x = -slope / 2;
        if (!(x > 0) || !std::isfinite(x))
            x = peakXc;
        r2 = intercept - x * x;
    } else {
        // Over frequencies the slope is Xк^2 itself, so a slope of 10000 gives 100 Ohm.
        x = slope > 0 ? std::sqrt(slope) : 0;
        // At the peak frequency both reactances are equal; the coil's grows with f and the
        // capacitor's falls, so the ratio enters twice. With 400 Ohm at a 50 Hz test frequency and
        // the peak at 100 Hz, x = 400 / 4 = 100 Ohm.
        if (!(x > 0) || !std::isfinite(x))
            x = peakXc * c.frequency / peak->x * c.frequency / peak->x;
        r2 = intercept + 2 * x * peakXc;
    }
    // Scatter in the readings can push r2 to zero or below, where no root serves; the impedance at
    // the peak stands in.
    double r = r2 > 0 ? std::sqrt(r2) : peakR;
    if (!(r > 0) || !std::isfinite(r))
        r = peakR;
    if (!(r > 0) || !(x > 0) || !std::isfinite(r) || !std::isfinite(x))
        return std::nullopt;
    return std::array<double, 2>{r, x};
}

// The resonant capacitance (µF) of a coil at the test frequency, as the coil
// test computes it from its impedance and resistance; or f0 of the circuit.
double resonanceOf(Sweep sweep, const core::CircuitInputs &c, double z, double r, double x)
{
    if (sweep == Sweep::Capacitance)
        return core::coilParameters({z, 1, c.frequency, r, 1}).resonantCapacitance;
    core::CircuitInputs circuit = c;
    circuit.coilZ = z;
    circuit.coilR = r;
    circuit.coilX = x;
    return core::resonance(circuit).f0;
}

} // namespace

double modelCurrent(Sweep sweep, const core::CircuitInputs &circuit, double r, double x, double at)
{
    // A copy, so that trying out coils leaves the caller's circuit as it was.
    core::CircuitInputs c = circuit;
    c.coilR = r;
    c.coilX = x;
    if (sweep == Sweep::Frequency)
        return core::frequencyPoint(c, at).current;
    c.capacitance = at;
    return core::sweepPoint(core::Curve::Current, c).current;
}

double student95(int dof)
{
    // t(0.975) for 1 to 30 degrees of freedom; beyond, the Cornish-Fisher
    // series around the normal quantile (better than 1e-5 there).
    static const double table[30] = {
        12.7062047, 4.3026527, 3.1824463, 2.7764451, 2.5705818, 2.4469119, 2.3646243, 2.3060041,
        2.2621572,  2.2281389, 2.2009852, 2.1788128, 2.1603687, 2.1447867, 2.1314495, 2.1199053,
        2.1098155,  2.1009220, 2.0930241, 2.0859634, 2.0796138, 2.0738731, 2.0686576, 2.0638986,
        2.0595386,  2.0555294, 2.0518305, 2.0484071, 2.0452296, 2.0422725};
    // Without a degree of freedom there is no interval; NaN carries that on to the caller.
    if (dof < 1)
        return std::nan("");
    // One degree of freedom, three points for two unknowns, takes the first entry, 12.7; five
    // points take the third, 3.18.
    if (dof <= 30)
        return table[dof - 1];
    // The starting value is the normal quantile; the corrections in powers of 1/n fade as n grows.
    const double z = 1.959963984540054, n = dof;
    const double z3 = z * z * z, z5 = z3 * z * z, z7 = z5 * z * z, z9 = z7 * z * z;
    return z + (z3 + z) / (4 * n) + (5 * z5 + 16 * z3 + 3 * z) / (96 * n * n) +
           (3 * z7 + 19 * z5 + 17 * z3 - 15 * z) / (384 * n * n * n) +
           (79 * z9 + 776 * z7 + 1482 * z5 - 1920 * z3 - 945 * z) / (92160 * n * n * n * n);
}

CoilFit fitCoil(Sweep sweep, const core::CircuitInputs &circuit, const std::vector<XY> &current)
{
    CoilFit fit;
    std::vector<XY> points;
    for (const XY &p : current) {
        // Zero or negative readings would break the relative residuals and the impedance U/I.
        // Comparisons with NaN are false, so NaN is dropped too.
        if (p.x > 0 && p.y > 0 && std::isfinite(p.x) && std::isfinite(p.y))
            points.push_back(p);
    }
    fit.points = int(points.size());

    // The theory: the coil test's coil.
    try {
        // The theory is worked out before any check that ends the fit, so the caller gets these
        // values even when no coil is found.
        fit.theoryResonance =
            resonanceOf(sweep, circuit, circuit.coilZ, circuit.coilR, circuit.coilX);
    } catch (const core::LabError &) {
        fit.theoryResonance = 0;
    }
    if (!points.empty()) {
        try {
            double sum = 0;
            for (const XY &p : points) {
                const double theory =
                    modelCurrent(sweep, circuit, circuit.coilR, circuit.coilX, p.x);
                // The deviation here is relative to the theory, while the fit's residuals are
                // relative to the reading. A reading of 2.1 A against 2 A counts as 5 %.
                const double d = (p.y - theory) / theory;
                sum += d * d;
            }
            const double rms = std::sqrt(sum / double(points.size())) * 100;
            // A theory current of zero makes the sum infinite or NaN; the value then stays absent.
            if (std::isfinite(rms))
                fit.rmsPercent = rms;
        } catch (const core::LabError &) {
        }
    }

    // Written as negated comparisons so that NaN is refused as well. The circuit's capacitance
    // matters only when the frequency is swept.
    if (!(circuit.voltage > 0) || !(circuit.frequency > 0) ||
        (sweep == Sweep::Frequency && !(circuit.capacitance > 0))) {
        fit.failure = messages::noCircuit;
        return fit;
    }
    if (fit.points < minFitPoints) {
        fit.failure = messages::fewPoints;
        return fit;
    }
    const auto start = startValues(sweep, circuit, points);
    if (!start) {
        fit.failure = messages::noCoil;
        return fit;
    }

    Residuals residuals;
    residuals.sweep = sweep;
    residuals.circuit = circuit;
    residuals.points = &points;
    Eigen::NumericalDiff<Residuals> forward(residuals);
    Eigen::LevenbergMarquardt<Eigen::NumericalDiff<Residuals>> solver(forward);
    // Tolerances this close to double precision let the solver run until it can hardly improve;
    // maxfev bounds the work.
    solver.parameters.ftol = 1e-15;
    solver.parameters.xtol = 1e-15;
    solver.parameters.maxfev = 2000;
    Eigen::VectorXd p(2);
    p << (*start)[0], (*start)[1];
    const auto status = solver.minimize(p);
    using namespace Eigen::LevenbergMarquardtSpace;
    // The "TooSmall" results for the tolerances mean that no further progress is possible, which
    // counts as success here. Running out of evaluations, or a stop by the functor's -1, does not.
    const bool converged = status == RelativeReductionTooSmall || status == RelativeErrorTooSmall ||
                           status == RelativeErrorAndReductionTooSmall ||
                           status == CosinusTooSmall || status == FtolTooSmall ||
                           status == XtolTooSmall || status == GtolTooSmall;
    // Rк enters only as its square: a solution with Rк < 0 is the same coil.
    const double r = std::abs(p[0]);
    const double x = p[1];
    if (!converged || !std::isfinite(r) || !std::isfinite(x) || !(r > 0) || !(x > 0)) {
        fit.failure = messages::noCoil;
        return fit;
    }

    // Filled apart from the result and stored only at the end, so a failure on the way leaves
    // fit.coil absent.
    CoilFit::Coil coil;
    coil.r = r;
    coil.x = x;
    coil.iterations = int(solver.iter);
    try {
        coil.l = core::inductance(x, circuit.frequency);
        coil.resonance = resonanceOf(sweep, circuit, core::circuitImpedance(x, 0, r), r, x);
        // The covariance from the Jacobian at the solution.
        Eigen::NumericalDiff<Residuals, Eigen::Central> central(residuals);
        Eigen::VectorXd solution(2);
        solution << r, x;
        Eigen::VectorXd f(points.size());
        Eigen::MatrixXd jacobian(points.size(), 2);
        // A refusal comes back as a negative number; throwing turns it into the same noCoil
        // failure as an error from core.
        if (residuals(solution, f) < 0 || central.df(solution, jacobian) < 0)
            throw core::LabError(core::messages::invalidOperation);
        // Two parameters are fitted; minFitPoints keeps this at 1 or more, so the division below
        // is defined.
        const int dof = fit.points - 2;
        const double s2 = f.squaredNorm() / dof;
        const Eigen::Matrix2d normal = jacobian.transpose() * jacobian;
        const Eigen::Matrix2d covariance = normal.inverse() * s2;
        const double t = student95(dof);
        coil.rHalf = t * std::sqrt(covariance(0, 0));
        coil.xHalf = t * std::sqrt(covariance(1, 1));
        // Inductance is proportional to reactance at a fixed frequency, so both have the same
        // relative half width: 100 ± 5 Ohm means ± 5 % of Lк.
        coil.lHalf = coil.xHalf * coil.l / coil.x;
        // Points that cannot tell Rк from Xк can leave the normal matrix singular and the half
        // widths infinite or NaN; such a coil is rejected.
        if (!(coil.l > 0) || !std::isfinite(coil.rHalf) || !std::isfinite(coil.xHalf))
            throw core::LabError(core::messages::invalidOperation);
    } catch (const core::LabError &) {
        fit.failure = messages::noCoil;
        return fit;
    }
    fit.coil = coil;
    return fit;
}

} // namespace bench
