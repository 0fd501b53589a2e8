// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The group's variants and the group file. A variant is drawn as a real
// coil would be measured: R and L from their ranges, the AC test's voltage
// and the DC test's voltage from theirs, the currents as the coil would draw
// them, every reading as a meter shows it. A draw is taken again when the
// program's own coil test of those readings would give a C рез the settings
// page cannot sweep around, or readings another student already has.

#include "group/group.h"

#include "core/lab_error.h"
#include "core/numtext.h"
#include "group/answer_key.h"
#include "group/prng.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

namespace group {

namespace {

QString groupText(const char *text)
{
    return QCoreApplication::translate("group", text);
}

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// For the messages only: the number gets a decimal comma whatever the interface's language.
QString number(double value)
{
    return q(core::formatStored(value, ","));
}

// How many draws a variant may take before the ranges count as unable to
// give it.
constexpr int maxDraws = 2000;

using ReadingsKey = std::tuple<double, double, double, double, double>;

// Two sets of readings are the same only when all five doubles are equal. This works without a
// tolerance because each value was read back from a short decimal text, and equal texts give equal
// doubles.
ReadingsKey keyOf(const core::CoilReadings &r)
{
    return {r.acVoltage, r.acCurrent, r.frequency, r.dcVoltage, r.dcCurrent};
}

// C рез as the coil page shows it, read back as a student types it into C.
double typedResonance(const core::CoilReadings &readings)
{
    const core::CoilParameters c = core::coilParameters(readings);
    // Rounds to 4 significant digits, so 25.8349 becomes 25.83. The sweep's limits are compared
    // with this rounded value, not with the exact one.
    return core::readNumber(core::formatGeneral(c.resonantCapacitance, 4, "."), ".");
}

// C рез of an ideal coil of inductance L at f, uF.
double idealResonance(double inductance, double frequency)
{
    // From the resonance condition ω²LC = 1; the factor 1e6 turns farads into microfarads. For L =
    // 0.4 H at 50 Hz ω is 314.16, ω²L is about 39478, and C comes to 25.33 uF.
    const double omega = double(core::twoPi) * frequency;
    return 1e6 / (omega * omega * inductance);
}

// What the settings page accepts around C рез: a whole C initial below it,
// a whole C final above it, and a step of its list giving 10 to 200 points.
bool sweepFits(const Variant &v, double resonance)
{
    // C рез must lie strictly between the limits: one that equals a limit is refused, as the sweep
    // would have no points on its other side.
    if (v.cInitial < minCInitial || v.cInitial > maxCInitial || v.cFinal < minCFinal ||
        v.cFinal > maxCFinal || !(v.cInitial < resonance && resonance < v.cFinal))
        return false;
    return std::find(sweepSteps.begin(), sweepSteps.end(), v.step) != sweepSteps.end();
}

// Puts whole limits 3 to 7 uF beyond C рез rounded outwards. For 25.33 with 4 below and 6 above
// they are 21 and 32. Clamping can push a limit to the wrong side of C рез, so the result counts
// only once sweepFits has accepted it.
void chooseSweep(Random &random, Variant &v, double resonance)
{
    // The two numbers are drawn in separate statements, which fixes their order. Swapping them
    // would give other variants for the same seed.
    const int below = 3 + int(random.below(5));
    const int above = 3 + int(random.below(5));
    v.cInitial = std::clamp(int(std::floor(resonance)) - below, minCInitial, maxCInitial);
    v.cFinal = std::clamp(int(std::ceil(resonance)) + above, minCFinal, maxCFinal);
    std::vector<double> fitting;
    for (double step : sweepSteps) {
        // The span divided by the step: from 21 to 32 a step of 0.5 gives 22 points, which is
        // within the bounds.
        const double points = (v.cFinal - v.cInitial) / step;
        if (points >= 10 && points <= 200)
            fitting.push_back(step);
    }
    // When no step fits, the first of the list is taken and no random number is used up.
    v.step = fitting.empty() ? sweepSteps.front() : fitting[random.below(fitting.size())];
}

// One student's variant, or none when `maxDraws` draws gave nothing new
// that the settings page can sweep.
std::optional<Variant> drawVariant(Random &random, const Ranges &ranges, int digits,
                                   std::set<ReadingsKey> &taken)
{
    // Each try draws the whole variant anew from the same generator, which is never wound back.
    // The variant therefore depends on the number and order of all random calls before it,
    // including those of refused tries: adding, removing or moving one changes the groups that
    // existing seeds give.
    for (int draw = 0; draw < maxDraws; ++draw) {
        // R and L are the coil itself and stay unrounded, as no meter shows them; only the
        // quantities measured on the coil go through meterReading.
        const double r = random.between(ranges.coilR.minimum, ranges.coilR.maximum);
        const double l = random.between(ranges.coilL.minimum, ranges.coilL.maximum);
        // The frequency is rounded before the reactance is computed, so that the current fits the
        // frequency the student reads.
        const double f = meterReading(
            random.between(ranges.frequency.minimum, ranges.frequency.maximum), digits);
        // The coil's reactance and impedance. With R = 30 Ом, L = 0.4 Гн and 50 Гц, x is 125.66
        // and z is 129.19.
        const double x = double(core::twoPi) * f * l;
        const double z = std::sqrt(r * r + x * x);
        const double uAc = meterReading(
            random.between(ranges.acVoltage.minimum, ranges.acVoltage.maximum), digits);
        const double uDc = meterReading(
            random.between(ranges.dcVoltage.minimum, ranges.dcVoltage.maximum), digits);
        Variant v;
        // The currents follow from the voltages as already rounded and are then rounded
        // themselves: 100 В over 129.19 Ом shows as 0.774 with three digits, and 12 В over 30 Ом
        // as 0.4.
        v.readings = {uAc, meterReading(uAc / z, digits), f, uDc, meterReading(uDc / r, digits)};
        // The circuit's voltage is a multiple of 5 inside its range: 22 to 43 gives low = 5 and
        // high = 8, so 25, 30, 35 or 40. checkRanges must have passed before, since with low above
        // high the count would be zero or wrap round to a huge number.
        const long low = long(std::ceil(ranges.circuitVoltage.minimum / 5));
        const long high = long(std::floor(ranges.circuitVoltage.maximum / 5));
        v.voltage = 5.0 * double(low + long(random.below(std::uint64_t(high - low + 1))));
        double resonance = 0;
        try {
            const core::CoilParameters c = core::coilParameters(v.readings);
            // Rounded readings can make the resistance reach or exceed the impedance, which leaves
            // no reactance to compute with. Such a draw is dropped.
            if (!(c.resistance > 0 && c.resistance < c.impedance))
                continue;
            resonance = typedResonance(v.readings);
        } catch (const core::LabError &) {
            continue;
        }
        // Runs before the tests below and uses up random numbers even when the draw is then
        // refused. Moving it behind them would change what a seed gives.
        chooseSweep(random, v, resonance);
        if (resonance < minResonantCapacitance || resonance > maxResonantCapacitance ||
            !sweepFits(v, resonance) || taken.count(keyOf(v.readings)))
            continue;
        try {
            // Computed only to see whether it throws: the variant has to work on the circuit page
            // at both capacitances and in the frequency window, not just in the coil test.
            answerKey(v, ".");
        } catch (const core::LabError &) {
            continue;
        }
        // Only an accepted variant claims its readings; refused draws leave `taken` as it was.
        taken.insert(keyOf(v.readings));
        return v;
    }
    return std::nullopt;
}

// A name as the cards print it: no control characters, not too long.
QString nameProblem(const std::string &name)
{
    // Returns an empty string for a good name, otherwise a phrase without capital or full stop
    // that callers put into their own sentence.
    const QString text = q(name);
    if (text.trimmed().isEmpty())
        return groupText(QT_TRANSLATE_NOOP("group", "порожнє"));
    // The length is that of a QString, in UTF-16 units, so a character beyond the basic plane
    // counts as two.
    if (std::size_t(text.size()) > maxNameChars)
        return groupText(QT_TRANSLATE_NOOP("group", "довше за %1 знаків (%2)"))
            .arg(maxNameChars)
            .arg(text.size());
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return groupText(
                QT_TRANSLATE_NOOP("group", "містить керівний знак (табуляцію чи кінець рядка)"));
    }
    return {};
}

// --- the file ---------------------------------------------------------------

struct Refusal : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Ends the reading from any depth: the exception passes through all the readers and becomes
// ReadResult::error in read. Both texts go in with one arg call, so a "%1" inside a name from the
// file is not taken for a placeholder.
[[noreturn]] void refuse(const QString &where, const QString &what)
{
    //: %1 names a place in the group file; %2 says what is wrong there.
    throw Refusal(
        groupText(QT_TRANSLATE_NOOP("group", "у полі «%1» %2")).arg(where, what).toStdString());
}

// Builds the path shown in a refusal, such as "variants[2].student". An empty `where` stands for
// the top of the file and adds no leading dot.
QString at(const QString &where, const char *key)
{
    return where.isEmpty() ? QString::fromLatin1(key) : where + '.' + QLatin1String(key);
}

// The index counts from 0 as in JSON, so "variants[2]" is the variant numbered 3.
QString at(const QString &where, qsizetype index)
{
    return where + QStringLiteral("[%1]").arg(index);
}

// Only an absent key is refused here. A key that holds null passes and is caught by the caller's
// test of the type.
QJsonValue member(const QJsonObject &o, const char *key, const QString &where)
{
    const QString name = QString::fromLatin1(key);
    if (!o.contains(name))
        refuse(at(where, key), groupText(QT_TRANSLATE_NOOP("group", "немає")));
    return o.value(name);
}

QJsonObject object(const QJsonValue &v, const QString &where)
{
    if (!v.isObject())
        refuse(where, groupText(QT_TRANSLATE_NOOP("group", "очікується об'єкт")));
    return v.toObject();
}

double numberAt(const QJsonObject &o, const char *key, const QString &where)
{
    const QJsonValue v = member(o, key, where);
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        refuse(at(where, key), groupText(QT_TRANSLATE_NOOP("group", "очікується число")));
    return v.toDouble();
}

int wholeAt(const QJsonObject &o, const char *key, const QString &where, int low, int high)
{
    const double d = numberAt(o, key, where);
    // JSON numbers arrive as doubles, so 3.0 is accepted and 3.5 refused. The bounds are tested
    // before the conversion, because converting a double that does not fit into an int is
    // undefined.
    if (d != std::floor(d) || d < low || d > high)
        refuse(at(where, key),
               groupText(QT_TRANSLATE_NOOP("group", "очікується ціле число від %1 до %2"))
                   .arg(low)
                   .arg(high));
    return int(d);
}

// Used for the group's name and the students' names, so it applies the same rules as makeGroup
// does.
std::string textAt(const QJsonObject &o, const char *key, const QString &where)
{
    const QJsonValue v = member(o, key, where);
    if (!v.isString())
        refuse(at(where, key), groupText(QT_TRANSLATE_NOOP("group", "очікується текст")));
    const QString text = v.toString();
    if (const QString problem = nameProblem(text.toStdString()); !problem.isEmpty())
        refuse(at(where, key), problem);
    return text.toStdString();
}

Ranges readRanges(const QJsonObject &o, const QString &where)
{
    Ranges ranges;
    for (const RangeField &field : rangeFields()) {
        const QJsonValue v = member(o, field.key, where);
        // For a value that is no array this is simply an empty one, so it can be taken before the
        // type is tested.
        const QJsonArray a = v.toArray();
        if (!v.isArray() || a.size() != 2 || !a[0].isDouble() || !a[1].isDouble() ||
            !std::isfinite(a[0].toDouble()) || !std::isfinite(a[1].toDouble()))
            refuse(at(where, field.key),
                   groupText(
                       QT_TRANSLATE_NOOP("group", "очікується пара чисел [найменше, найбільше]")));
        ranges.*(field.range) = {a[0].toDouble(), a[1].toDouble()};
    }
    // Comes after the loop because checkRanges also weighs fields against each other, such as L
    // against the frequency, and so needs them all filled.
    if (const std::string problem = checkRanges(ranges); !problem.empty())
        refuse(where, q(problem));
    return ranges;
}

// Holds a variant from the file to the conditions drawVariant sets for its own: meter readings, a
// coil with Rк below Zк, a computable key and a sweep around C рез. The file can be edited by
// hand, and later code counts on these conditions. `digits` is the group's and has to be read
// first.
Variant readVariant(const QJsonObject &o, const QString &where, int digits)
{
    Variant v;
    v.number = wholeAt(o, "number", where, 1, int(maxStudents));
    v.student = textAt(o, "student", where);
    const auto reading = [&](const char *key) {
        const double d = numberAt(o, key, where);
        if (!(d > 0) || d > 1e6)
            refuse(at(where, key),
                   groupText(QT_TRANSLATE_NOOP(
                       "group", "очікується число, більше за 0 і не більше за 1000000")));
        // A meter reading does not change when it is rounded once more. With three digits 0.774
        // stays as it is, while 0.7741 becomes 0.774 and is refused.
        if (meterReading(d, digits) != d)
            refuse(at(where, key),
                   groupText(QT_TRANSLATE_NOOP(
                                 "group", "має більше значущих цифр, ніж показують прилади (%1)"))
                       .arg(digits));
        return d;
    };
    // A braced list is evaluated from left to right, so with several bad readings the first in
    // this order is the one reported.
    v.readings = {reading("acVoltage"), reading("acCurrent"), reading("frequency"),
                  reading("dcVoltage"), reading("dcCurrent")};
    v.voltage = wholeAt(o, "voltage", where, minCircuitVoltage, maxCircuitVoltage);
    if (int(v.voltage) % 5 != 0)
        refuse(at(where, "voltage"),
               groupText(QT_TRANSLATE_NOOP("group", "очікується число, кратне 5")));
    v.cInitial = wholeAt(o, "cInitial", where, minCInitial, maxCInitial);
    v.cFinal = wholeAt(o, "cFinal", where, minCFinal, maxCFinal);
    v.step = numberAt(o, "step", where);
    if (std::find(sweepSteps.begin(), sweepSteps.end(), v.step) == sweepSteps.end())
        refuse(at(where, "step"), groupText(QT_TRANSLATE_NOOP(
                                      "group", "очікується крок зі списку сторінки «Настройка»")));
    double resonance = 0;
    // The refusal thrown inside this block is a Refusal and no LabError, so the handler below does
    // not catch it and its own message reaches the user.
    try {
        const core::CoilParameters c = core::coilParameters(v.readings);
        if (!(c.resistance > 0 && c.resistance < c.impedance))
            refuse(where,
                   groupText(QT_TRANSLATE_NOOP(
                       "group", "показання дають Rк, не менший за Zк: котушки з такими не буває")));
        resonance = typedResonance(v.readings);
        // Run for its exceptions only, as in drawVariant; the key itself is dropped.
        answerKey(v, ".");
    } catch (const core::LabError &error) {
        refuse(where, groupText(QT_TRANSLATE_NOOP("group", "показання не рахуються: %1"))
                          .arg(q(error.message())));
    }
    // The limits and the step were each checked above, so all that can still fail here is the
    // place of C рез between the limits, and the message speaks of that alone.
    if (!sweepFits(v, resonance))
        refuse(
            where,
            groupText(QT_TRANSLATE_NOOP(
                          "group",
                          "C рез=%1 мкФ не лежить між «С початкова» і «С кінцева» (%2 і %3 мкФ)"))
                .arg(number(resonance))
                .arg(v.cInitial)
                .arg(v.cFinal));
    return v;
}

// Checks the file's values but does not draw the variants again from the seed: what the file holds
// is what counts, even where a variant was changed by hand.
Group readGroup(const QJsonObject &root)
{
    Group g;
    g.name = textAt(root, "name", {});
    // The seed is kept as text because a JSON number is read as a double, which cannot hold every
    // whole number above 2^53. A value that is no string turns into an empty text here, which
    // readSeed refuses as well.
    const QJsonValue seed = member(root, "seed", {});
    const auto parsed = readSeed(seed.toString().toStdString());
    if (!seed.isString() || !parsed)
        refuse(QStringLiteral("seed"),
               groupText(QT_TRANSLATE_NOOP("group",
                                           "очікується ціле число від 0 до 18446744073709551615 "
                                           "у лапках")));
    g.seed = *parsed;
    g.digits = wholeAt(root, "digits", {}, minDigits, maxDigits);
    g.ranges = readRanges(object(member(root, "ranges", {}), QStringLiteral("ranges")),
                          QStringLiteral("ranges"));
    const QJsonValue list = member(root, "variants", {});
    const QJsonArray variants = list.toArray();
    if (!list.isArray() || variants.isEmpty() || std::size_t(variants.size()) > maxStudents)
        refuse(QStringLiteral("variants"),
               groupText(QT_TRANSLATE_NOOP("group", "очікується список від 1 до %1 варіантів"))
                   .arg(maxStudents));
    // Keeps the number of the variant beside its readings, so that the message about a repeat can
    // name the earlier one.
    std::map<ReadingsKey, int> taken;
    for (qsizetype i = 0; i < variants.size(); ++i) {
        const QString where = at(QStringLiteral("variants"), i);
        Variant v = readVariant(object(variants[i], where), where, g.digits);
        // Numbers must run 1, 2, 3 in the list's order; the check of works finds a typed variant
        // by its place in the list and relies on it.
        if (v.number != int(i) + 1)
            refuse(at(where, "number"),
                   groupText(QT_TRANSLATE_NOOP("group", "очікується %1: варіанти йдуть по порядку"))
                       .arg(i + 1));
        // When the readings are already there, emplace adds nothing and `place` points at the
        // earlier entry.
        const auto [place, fresh] = taken.emplace(keyOf(v.readings), v.number);
        if (!fresh)
            refuse(where,
                   groupText(
                       QT_TRANSLATE_NOOP(
                           "group",
                           "має ті самі показання, що й варіант %1: у кожного студента вони свої"))
                       .arg(place->second));
        g.variants.push_back(std::move(v));
    }
    return g;
}

} // namespace

// Ties each range's member to its key in the file, its name and its unit, so that reading, writing
// and checking go through one table. checkRanges picks entries 1, 4 and 5 by index for its
// messages, so a change of order must be carried over there. Names and units are stored
// untranslated.
const std::array<RangeField, 6> &rangeFields()
{
    static const std::array<RangeField, 6> fields{{
        {&Ranges::coilR, "coilR", QT_TRANSLATE_NOOP("group", "опір котушки R"),
         QT_TRANSLATE_NOOP("group", "Ом")},
        {&Ranges::coilL, "coilL", QT_TRANSLATE_NOOP("group", "індуктивність котушки L"),
         QT_TRANSLATE_NOOP("group", "Гн")},
        {&Ranges::acVoltage, "acVoltage",
         QT_TRANSLATE_NOOP("group", "напруга випробування на змінному струмі"),
         QT_TRANSLATE_NOOP("group", "В")},
        {&Ranges::dcVoltage, "dcVoltage",
         QT_TRANSLATE_NOOP("group", "напруга випробування на постійному струмі"),
         QT_TRANSLATE_NOOP("group", "В")},
        {&Ranges::circuitVoltage, "circuitVoltage",
         QT_TRANSLATE_NOOP("group", "вхідна напруга кола U"), QT_TRANSLATE_NOOP("group", "В")},
        {&Ranges::frequency, "frequency", QT_TRANSLATE_NOOP("group", "частота f"),
         QT_TRANSLATE_NOOP("group", "Гц")},
    }};
    return fields;
}

// Returns the first problem found, or an empty string. It must pass before drawVariant runs, which
// divides by values from these ranges and counts the voltages in them.
std::string checkRanges(const Ranges &ranges)
{
    for (const RangeField &field : rangeFields()) {
        const Range &r = ranges.*(field.range);
        const QString name = groupText(field.name);
        const QString unit = groupText(field.unit);
        // Written as "not greater than zero", which refuses zero as well as negative limits.
        if (!std::isfinite(r.minimum) || !std::isfinite(r.maximum) || !(r.minimum > 0) ||
            r.maximum > 1e6)
            return groupText(QT_TRANSLATE_NOOP("group", "Діапазон «%1»: межі мають бути більшими "
                                                        "за 0 і не більшими за 1000000 %2."))
                .arg(name, unit)
                .toStdString();
        // Equal limits are allowed and fix the quantity to one value.
        if (r.minimum > r.maximum)
            return groupText(
                       QT_TRANSLATE_NOOP(
                           "group",
                           "Діапазон «%1»: найменше значення (%2 %4) більше за найбільше (%3 %4)."))
                .arg(name, number(r.minimum), number(r.maximum), unit)
                .toStdString();
    }
    const Range &u = ranges.circuitVoltage;
    // Catches a range wholly above or below the field's limits, and one that falls between two
    // multiples of 5: for 21 to 24 the first multiple is number 5 and the last number 4.
    if (u.minimum > maxCircuitVoltage || u.maximum < minCircuitVoltage ||
        std::ceil(u.minimum / 5) > std::floor(u.maximum / 5))
        return groupText(QT_TRANSLATE_NOOP("group",
                                           "Діапазон «%1»: у ньому немає напруги, кратної 5 В, від "
                                           "%2 до %3 В, яку бере "
                                           "поле «Uвх» сторінки «Дослідження резонансу напруг»."))
            .arg(groupText(rangeFields()[4].name))
            .arg(minCircuitVoltage)
            .arg(maxCircuitVoltage)
            .toStdString();
    // What is left for this test is a range that does contain a usable voltage but reaches beyond
    // the field's limits. It is refused too, because drawVariant picks from the whole range.
    if (u.minimum < minCircuitVoltage || u.maximum > maxCircuitVoltage)
        return groupText(
                   QT_TRANSLATE_NOOP(
                       "group",
                       "Діапазон «%1»: поле «Uвх» сторінки «Дослідження резонансу напруг» бере "
                       "напругу від %2 до %3 В."))
            .arg(groupText(rangeFields()[4].name))
            .arg(minCircuitVoltage)
            .arg(maxCircuitVoltage)
            .toStdString();
    // C рез falls as L or the frequency grows, so the smallest values of both give the highest
    // one. At a fixed 50 Гц, L from 0.2 to 0.4 Гн gives 50.66 down to 25.33 uF.
    const double highest = idealResonance(ranges.coilL.minimum, ranges.frequency.minimum);
    const double lowest = idealResonance(ranges.coilL.maximum, ranges.frequency.maximum);
    // Refuses only when the two intervals have nothing in common. Where they overlap in part,
    // drawVariant drops the single draws that fall outside.
    if (lowest > maxResonantCapacitance || highest < minResonantCapacitance) {
        const QString what =
            groupText(
                QT_TRANSLATE_NOOP(
                    "group",
                    "Діапазони «%1» і «%2» дають C рез від %3 до %4 мкФ, а сторінка «Настройка» "
                    "(С початкова до %5 мкФ, С кінцева до %6 мкФ) лишає місце для розгортки "
                    "довкола C рез лише від %7 до %8 мкФ: "))
                .arg(groupText(rangeFields()[1].name), groupText(rangeFields()[5].name),
                     number(lowest), number(highest))
                .arg(maxCInitial)
                .arg(maxCFinal)
                .arg(number(minResonantCapacitance), number(maxResonantCapacitance));
        // The advice follows from the same relation: a C рез that is too high comes down with a
        // larger L or f, one that is too low goes up with smaller ones.
        return (what + (lowest > maxResonantCapacitance
                            ? groupText(QT_TRANSLATE_NOOP("group", "збільште L або f."))
                            : groupText(QT_TRANSLATE_NOOP("group", "зменште L або f."))))
            .toStdString();
    }
    return {};
}

// The operating system's generator supplies the seed. makeGroup takes the seed as an argument, so
// a group can be made again from the same seed, ranges and digits.
std::uint64_t freshSeed()
{
    return QRandomGenerator::system()->generate64();
}

std::string seedText(std::uint64_t seed)
{
    return std::to_string(seed);
}

std::optional<std::uint64_t> readSeed(std::string_view text)
{
    // The largest 64-bit number, 18446744073709551615, has 20 digits. Leading zeros count towards
    // the length as well.
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const std::uint64_t digit = std::uint64_t(c - '0');
        // Tests before multiplying whether value * 10 + digit still fits, since unsigned overflow
        // would wrap silently. After 1844674407370955161 a final 5 is accepted and a 6 refused.
        if (value > (~std::uint64_t(0) - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// Rounds by writing the number and reading it back, so the result is exactly the double that its
// own text gives: 0.77404 with three digits becomes 0.774. The exact comparisons in keyOf and
// readVariant depend on this.
double meterReading(double value, int digits)
{
    return core::readNumber(core::formatGeneral(value, digits, "."), ".");
}

// Tests all arguments before the first draw and then draws one variant for each student in the
// list's order. The result holds either the whole group or an error, never a part of a group.
MakeResult makeGroup(const std::string &name, const std::vector<std::string> &students,
                     const Ranges &ranges, std::uint64_t seed, int digits)
{
    MakeResult result;
    if (const QString problem = nameProblem(name); !problem.isEmpty()) {
        result.error =
            groupText(QT_TRANSLATE_NOOP("group", "Назва групи: %1.")).arg(problem).toStdString();
        return result;
    }
    if (students.empty()) {
        result.error =
            groupText(
                QT_TRANSLATE_NOOP("group", "Список студентів порожній: додайте хоча б одне ім'я."))
                .toStdString();
        return result;
    }
    if (students.size() > maxStudents) {
        result.error =
            groupText(QT_TRANSLATE_NOOP("group",
                                        "У списку %1 студентів, а група може мати не більше %2."))
                .arg(students.size())
                .arg(maxStudents)
                .toStdString();
        return result;
    }
    for (std::size_t i = 0; i < students.size(); ++i) {
        if (const QString problem = nameProblem(students[i]); !problem.isEmpty()) {
            result.error = groupText(QT_TRANSLATE_NOOP("group", "Студент %1 у списку: ім'я %2."))
                               .arg(i + 1)
                               .arg(problem)
                               .toStdString();
            return result;
        }
    }
    if (digits < minDigits || digits > maxDigits) {
        result.error =
            groupText(QT_TRANSLATE_NOOP("group",
                                        "Кількість значущих цифр приладів має бути від %1 до %2."))
                .arg(minDigits)
                .arg(maxDigits)
                .toStdString();
        return result;
    }
    // Comes before any drawing because drawVariant takes the ranges as already checked.
    if (std::string problem = checkRanges(ranges); !problem.empty()) {
        result.error = std::move(problem);
        return result;
    }

    Group g{name, seed, digits, ranges, {}};
    // One generator serves the whole list, so a variant depends on its place and on the draws
    // before it, not on the student's name. Adding names at the end leaves the earlier variants as
    // they were; `taken` keeps the readings different between students.
    Random random(seed);
    std::set<ReadingsKey> taken;
    for (std::size_t i = 0; i < students.size(); ++i) {
        std::optional<Variant> v = drawVariant(random, ranges, digits, taken);
        // One student without a variant gives up the whole group, and the variants drawn so far
        // are dropped with it.
        if (!v) {
            result.error =
                groupText(
                    QT_TRANSLATE_NOOP(
                        "group",
                        "Із цих діапазонів не вдається скласти варіант %1: показання повторюють "
                        "інші варіанти або C рез виходить за межі від %2 до %3 мкФ. Розширте "
                        "діапазони або додайте значущу цифру приладам."))
                    .arg(i + 1)
                    .arg(number(minResonantCapacitance), number(maxResonantCapacitance))
                    .toStdString();
            return result;
        }
        v->number = int(i) + 1;
        v->student = students[i];
        g.variants.push_back(std::move(*v));
    }
    result.group = std::move(g);
    return result;
}

std::string readingText(double value, std::string_view separator)
{
    return core::formatStored(value, separator);
}

std::string stepText(double step, std::string_view separator)
{
    // The list writes whole steps with one decimal: "1,0", "2,0".
    std::string text = core::formatStored(step, separator);
    // Only a whole step needs the added zero; 0.5 already has its decimal and stays "0,5".
    if (step == std::floor(step))
        text += std::string(separator) + "0";
    return text;
}

// The counterpart of read: keys and value types here must match what readGroup and readVariant
// expect. The top-level keys appear in the file sorted by name, as QJsonObject keeps them, not in
// the order given here.
std::string write(const Group &g)
{
    QJsonObject ranges;
    for (const RangeField &field : rangeFields()) {
        const Range &r = g.ranges.*(field.range);
        ranges[QString::fromLatin1(field.key)] = QJsonArray{r.minimum, r.maximum};
    }
    QJsonArray variants;
    // Written in the list's order, which readGroup compares with the numbers.
    for (const Variant &v : g.variants) {
        variants.append(QJsonObject{{QStringLiteral("number"), v.number},
                                    {QStringLiteral("student"), q(v.student)},
                                    {QStringLiteral("acVoltage"), v.readings.acVoltage},
                                    {QStringLiteral("acCurrent"), v.readings.acCurrent},
                                    {QStringLiteral("frequency"), v.readings.frequency},
                                    {QStringLiteral("dcVoltage"), v.readings.dcVoltage},
                                    {QStringLiteral("dcCurrent"), v.readings.dcCurrent},
                                    {QStringLiteral("voltage"), v.voltage},
                                    {QStringLiteral("cInitial"), v.cInitial},
                                    {QStringLiteral("cFinal"), v.cFinal},
                                    {QStringLiteral("step"), v.step}});
    }
    const QJsonObject root{
        {QStringLiteral("format"), QString::fromLatin1(formatName.data(), formatName.size())},
        {QStringLiteral("version"), formatVersion},
        {QStringLiteral("name"), q(g.name)},
        {QStringLiteral("seed"), q(seedText(g.seed))},
        {QStringLiteral("digits"), g.digits},
        {QStringLiteral("ranges"), ranges},
        {QStringLiteral("variants"), variants}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

// Tests from the outside in: size, JSON, format name, version, then the contents, so the message
// names the most basic thing that is wrong. Either the group or the error is set.
ReadResult read(std::string_view bytes)
{
    ReadResult result;
    if (bytes.empty()) {
        result.error = groupText(QT_TRANSLATE_NOOP("group", "файл порожній")).toStdString();
        return result;
    }
    if (bytes.size() > maxFileBytes) {
        result.error = groupText(QT_TRANSLATE_NOOP("group", "файл більший за %1 МіБ"))
                           .arg(maxFileBytes >> 20)
                           .toStdString();
        return result;
    }
    QJsonParseError parseError{};
    // fromRawData does not copy, so the bytes must stay in place while they are parsed, which the
    // caller's view covers here.
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.error =
            groupText(
                QT_TRANSLATE_NOOP(
                    "group",
                    "це не файл групи: текст JSON пошкоджений або обрізаний (позиція %1: %2)"))
                .arg(parseError.offset)
                .arg(parseError.errorString())
                .toStdString();
        return result;
    }
    // For a document that is no object this is an empty one; the test below then refuses it
    // together with JSON that has another format name.
    const QJsonObject root = document.object();
    if (!document.isObject() ||
        root.value(QStringLiteral("format")).toString() !=
            QString::fromLatin1(formatName.data(), qsizetype(formatName.size()))) {
        result.error =
            groupText(QT_TRANSLATE_NOOP("group", "це не файл групи Tolvik, а дані іншої програми"))
                .toStdString();
        return result;
    }
    // Looked at before any other field, so that a file of a later format is reported as such and
    // not as one with missing or odd fields.
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) ||
        version.toDouble() < 1) {
        result.error = groupText(QT_TRANSLATE_NOOP(
                                     "group", "у полі «version» очікується номер версії формату"))
                           .toStdString();
        return result;
    }
    if (version.toDouble() > formatVersion) {
        result.error =
            groupText(QT_TRANSLATE_NOOP(
                          "group",
                          "файл записано новішою версією програми (формат %1, ця програма читає "
                          "формат %2 і старіші)"))
                .arg(version.toDouble())
                .arg(formatVersion)
                .toStdString();
        return result;
    }
    try {
        // The group is assigned only when readGroup returns, so a refusal halfway leaves the
        // result without one.
        result.group = readGroup(root);
    } catch (const Refusal &refusal) {
        result.error = refusal.what();
    }
    return result;
}

// The comparison is exact, so a work matches when its readings were typed as the variant gives
// them, in any notation with the same value. At most one variant can match, as makeGroup and
// readGroup both keep the readings distinct. The pointer is into `g`, and null means the readings
// are no variant's.
const Variant *variantWithReadings(const Group &g, const core::CoilReadings &readings)
{
    const ReadingsKey key = keyOf(readings);
    for (const Variant &v : g.variants) {
        if (keyOf(v.readings) == key)
            return &v;
    }
    return nullptr;
}

} // namespace group
