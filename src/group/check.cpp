// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The check of works. A result's value is read from its field's text (the
// number after the label's "=", in the decimal sign the work was written
// with, whatever the language), so a work saved in English or with a point
// is checked like any other. Expected values come from the answer key's
// arithmetic for the variant; recomputed values from the same arithmetic
// for the work's own readings.

#include "group/check.h"

#include "core/lab_error.h"
#include "core/numtext.h"
#include "core/result_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cmath>

namespace group {

namespace {

// Translates when called, so a message follows the language installed at that moment. The literals
// passed in are wrapped in QT_TRANSLATE_NOOP where they stand, because the extraction tool cannot
// see through a variable argument.
QString groupText(const char *text)
{
    return QCoreApplication::translate("group", text);
}

// The numbers count from 1. Fields 1 to 18 are the coil and circuit results, and shownResult also
// asks for 19 to 24, the coil results' mirrors.
std::string controlName(int n)
{
    return "StaticText" + std::to_string(n);
}

// Makes names comparable: outer spaces go, inner runs of spaces become one, and case is folded, so
// "  Group   A1" and "group a1" are equal. An empty result means nothing was typed.
QString normalName(const std::string &name)
{
    return QString::fromStdString(name).simplified().toCaseFolded();
}

// The number a result field shows: after the label's "=", digits, signs, an
// exponent and the decimal sign, less a full stop that closes the sentence.
std::optional<std::string> shownNumber(const std::string &text, char separator)
{
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos)
        return std::nullopt;
    // Both "." and "," are taken here whatever the separator is; readNumber then decides whether
    // the text is a number. The scan stops at the unit: "Cр=25,8мкФ" gives "25,8".
    std::size_t end = equals + 1;
    while (end < text.size() &&
           std::string_view("0123456789+-E.,").find(text[end]) != std::string_view::npos)
        ++end;
    std::string number = text.substr(equals + 1, end - equals - 1);
    while (!number.empty() && (number.back() == '.' || number.back() == ','))
        number.pop_back();
    // The parsed value is dropped, since only the verdict matters. The digits themselves are
    // returned, so that agrees and consistencyOf can compare the text as rounded for the screen.
    try {
        core::readNumber(number, std::string(1, separator));
    } catch (const core::LabError &) {
        return std::nullopt;
    }
    // Expected numbers are made with a point, so the work's sign is replaced by one before any
    // comparison: "25,8" becomes "25.8".
    for (char &c : number) {
        if (c == separator)
            c = '.';
    }
    return number;
}

// A field the work does not hold and a field whose text is no number give the same empty result;
// callers treat both as "no input".
std::optional<double> readText(const work::Work &w, const char *name)
{
    const auto found = w.texts.find(name);
    if (found == w.texts.end())
        return std::nullopt;
    try {
        return core::readNumber(found->second, w.decimalSeparator);
    } catch (const core::LabError &) {
        return std::nullopt;
    }
}

// All five readings or none: one unreadable field makes the whole set unusable. The fields' order
// Edit1 to Edit5 must stay that of CoilReadings: AC voltage, AC current, frequency, DC voltage, DC
// current.
std::optional<core::CoilReadings> readingsOf(const work::Work &w)
{
    const char *names[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
    double values[5];
    for (int i = 0; i < 5; ++i) {
        const auto v = readText(w, names[i]);
        if (!v)
            return std::nullopt;
        values[i] = *v;
    }
    return core::CoilReadings{values[0], values[1], values[2], values[3], values[4]};
}

// A result as the work shows it: a fresh field's value, or for the coil
// test the value its mirror on the settings page keeps.
std::optional<std::string> shownResult(const work::Work &w, int field, bool freshOnly)
{
    const char separator = w.decimalSeparator[0];
    const auto result = w.results.find(controlName(field));
    if (result != w.results.end() && result->second.shade == work::Shade::Fresh)
        return shownNumber(result->second.text, separator);
    // Only fields 1 to 6 have a mirror, so for the circuit's fields a result that is not fresh
    // counts as not shown, whatever `freshOnly` says.
    if (freshOnly || field > 6)
        return std::nullopt;
    // Field 1 is mirrored by StaticText19 and field 6 by StaticText24. The mirror's shade is not
    // looked at.
    const auto mirror = w.results.find(controlName(field + 18));
    if (mirror == w.results.end())
        return std::nullopt;
    return shownNumber(mirror->second.text, separator);
}

// Both texts must be numbers with a point, as shownNumber and the key give them, and `expected`
// must not be empty, or readNumber is handed no number. With expected "25.8" and a tolerance of
// 0.005 the allowed difference is 0.129, so "25.9" agrees and "26" does not.
bool agrees(const std::string &found, const std::string &expected, double tolerance)
{
    if (found == expected)
        return true;
    if (tolerance <= 0)
        return false;
    const double f = core::readNumber(found, ".");
    const double e = core::readNumber(expected, ".");
    return std::fabs(f - e) <= tolerance * std::fabs(e);
}

// The key's values for the circuit at C and the frequency window at a
// state's C, computed as the program would for these readings; a
// calculation the program would refuse leaves its values empty.
struct Expected
{
    // Places 0 to 5 hold the coil test, 6 to 17 the circuit, 18 to 20 the frequency window's
    // figures. resultNames and WorkCheck::results use the same order, so the three must change
    // together.
    std::array<std::string, checkedResults> numbers;
};

// The three parts are computed in separate try blocks, so a refusal in one leaves the others
// filled. Within a part the values come all or none, because the key function returns its whole
// array before anything is copied.
Expected expectedFor(const core::CoilReadings &readings, double voltage,
                     std::optional<double> capacitance, std::optional<double> stateCapacitance)
{
    Expected e;
    try {
        const auto coil = coilKey(readings, ".");
        for (int i = 0; i < 6; ++i)
            e.numbers[std::size_t(i)] = coil[std::size_t(i)].number;
    } catch (const core::LabError &) {
    }
    if (capacitance) {
        try {
            const CircuitKey circuit = circuitKey(readings, voltage, *capacitance, ".");
            for (int i = 0; i < 12; ++i)
                e.numbers[std::size_t(6 + i)] = circuit.values[std::size_t(i)].number;
        } catch (const core::LabError &) {
        }
    }
    // This C comes from the saved circuit state and may differ from the one in the circuit page's
    // field, which can be retyped after the calculation; hence the two separate capacitances.
    if (stateCapacitance) {
        try {
            const auto figures =
                frequencyKey(circuitState(readings, voltage, *stateCapacitance), ".");
            for (int i = 0; i < 3; ++i)
                e.numbers[std::size_t(18 + i)] = figures[std::size_t(i)].number;
        } catch (const core::LabError &) {
        }
    }
    return e;
}

// Whether the fresh results follow from the work's own inputs: the coil
// test from its readings, the circuit from the inputs of its last press.
Consistency consistencyOf(const work::Work &w)
{
    bool any = false;
    // A result that is not shown freshly agrees by default and leaves `any` alone, so that a work
    // with nothing to compare ends as Unchecked and not as Follows.
    const auto compare = [&](int field, const std::string &recomputed) {
        const auto shown = shownResult(w, field, true);
        if (!shown)
            return true;
        any = true;
        return *shown == recomputed;
    };
    // Unreadable readings skip the coil test altogether: without inputs there is nothing to
    // recompute, which is not counted as a difference.
    if (const auto readings = readingsOf(w)) {
        try {
            const auto coil = coilKey(*readings, ".");
            for (int i = 0; i < 6; ++i) {
                if (!compare(1 + i, coil[std::size_t(i)].number))
                    return Consistency::Differs;
            }
        } catch (const core::LabError &) {
            // These readings give no results at all, so a fresh number shown beside them cannot
            // follow from them. Comparing with an empty text makes it differ.
            for (int i = 0; i < 6; ++i) {
                if (!compare(1 + i, {}))
                    return Consistency::Differs;
            }
        }
    }
    const auto u = readText(w, "SpinEdit1");
    const auto c = readText(w, "SpinEdit2");
    if (u && c) {
        // The coil's values come from the work's own stores, not from the readings above, because
        // the circuit was computed from the stores. They are kept as Zк, Rк, Xк, frequency, while
        // CircuitInputs wants the frequency before the other three, hence the order 3, 0, 1, 2.
        const core::CircuitInputs in{*u, *c, w.coil[3], w.coil[0], w.coil[1], w.coil[2]};
        // Stays empty when the calculation is refused, and then each fresh circuit result counts
        // as a difference, as for the coil test.
        std::array<std::string, 12> numbers;
        try {
            const core::CircuitQuantities q = core::circuitQuantities(in);
            const double values[] = {q.i,  q.uk, q.uc, q.s, q.p,      q.qk,
                                     q.qc, q.q,  q.xc, q.z, q.cosPhi, q.phi};
            for (std::size_t i = 0; i < 12; ++i)
                numbers[i] = core::resultNumber(core::circuitResultTexts[i], values[i], ".");
        } catch (const core::LabError &) {
        }
        for (int i = 0; i < 12; ++i) {
            if (!compare(7 + i, numbers[std::size_t(i)]))
                return Consistency::Differs;
        }
    }
    return any ? Consistency::Follows : Consistency::Unchecked;
}

Parts partsOf(const work::Work &w)
{
    Parts parts;
    // The first field of each set stands for the whole set. The coil test also counts when only
    // its mirror is left; the circuit needs a fresh result.
    parts.coilTest = shownResult(w, 1, false).has_value();
    parts.circuit = shownResult(w, 7, true).has_value();
    for (const work::Chart &chart : w.charts) {
        bool swept = false;
        for (const work::Points &series : chart.series)
            swept = swept || !series.empty();
        // Adds one for a chart with points in at least one series, however many of its series are
        // filled.
        parts.graphsSwept += swept;
    }
    // The window keeps its state from every circuit calculation, shown or
    // not: it counts as used when the student opened it, or (in a file that
    // does not say so) changed something in it.
    const work::Frequency &f = w.frequency;
    bool used = f.opened || f.rangeEdited || f.cursor || f.page != 0;
    // A curve kept for comparison or a saved view is a trace of the student's work in the window
    // just as a moved cursor is.
    for (const auto &chart : f.charts)
        used = used || !chart.kept.empty() || chart.view;
    parts.frequencyWindow = f.state && used;
    // An answer of spaces or line breaks alone is not counted.
    for (const std::string &answer : w.report.answers)
        parts.questionsAnswered += !QString::fromStdString(answer).trimmed().isEmpty();
    parts.conclusion = !QString::fromStdString(w.report.conclusion).trimmed().isEmpty();
    parts.measuredCompared = w.measured && !w.measured->rows.empty();
    return parts;
}

// Relies on variants standing in the order of their numbers, which makeGroup and readGroup both
// ensure: " 3 " gives the element at index 2. Text that is no whole number, or one outside the
// list, gives null. The pointer is into `g` and lasts only as long as its list is unchanged.
const Variant *typedVariant(const Group &g, const std::string &typed)
{
    bool ok = false;
    const int number = QString::fromStdString(typed).trimmed().toInt(&ok);
    if (!ok || number < 1 || std::size_t(number) > g.variants.size())
        return nullptr;
    return &g.variants[std::size_t(number) - 1];
}

} // namespace

// The names are returned untranslated, marked for the "group" context, so whoever shows them has
// to translate them. Their order is that of WorkCheck::results.
const std::array<const char *, checkedResults> &resultNames()
{
    static const std::array<const char *, checkedResults> names{
        QT_TRANSLATE_NOOP("group", "Zк"),     QT_TRANSLATE_NOOP("group", "Rк"),
        QT_TRANSLATE_NOOP("group", "Xк"),     QT_TRANSLATE_NOOP("group", "Lк"),
        QT_TRANSLATE_NOOP("group", "cos φк"), QT_TRANSLATE_NOOP("group", "C рез"),
        QT_TRANSLATE_NOOP("group", "I"),      QT_TRANSLATE_NOOP("group", "Uк"),
        QT_TRANSLATE_NOOP("group", "Uс"),     QT_TRANSLATE_NOOP("group", "S"),
        QT_TRANSLATE_NOOP("group", "P"),      QT_TRANSLATE_NOOP("group", "Qк"),
        QT_TRANSLATE_NOOP("group", "Qс"),     QT_TRANSLATE_NOOP("group", "Q"),
        QT_TRANSLATE_NOOP("group", "Xс"),     QT_TRANSLATE_NOOP("group", "Z"),
        QT_TRANSLATE_NOOP("group", "cos φ"),  QT_TRANSLATE_NOOP("group", "φ"),
        QT_TRANSLATE_NOOP("group", "f0"),     QT_TRANSLATE_NOOP("group", "Добротність"),
        QT_TRANSLATE_NOOP("group", "Δf")};
    return names;
}

WorkCheck checkWork(const Group &g, const work::Work &w, const CheckOptions &options)
{
    WorkCheck check;
    check.student = w.report.student;
    check.typedVariant = w.report.variant;
    check.group = w.report.group;
    // A group left blank is not reported as another group; only a typed name that differs after
    // normalising is.
    check.otherGroup =
        !normalName(w.report.group).isEmpty() && normalName(w.report.group) != normalName(g.name);
    const auto capacitanceText = w.texts.find("SpinEdit2");
    if (capacitanceText != w.texts.end()) {
        check.capacitance = capacitanceText->second;
        // The text as typed stays when it cannot be read. A readable one is rewritten with a
        // point, so that works saved with either sign look alike.
        if (const auto c = readText(w, "SpinEdit2"))
            check.capacitance = core::formatStored(*c, ".");
    }

    const auto readings = readingsOf(w);
    // The readings outrank the typed number: they show whose variant was really worked on. The
    // match is exact in all five values, so a single mistyped reading leads to the typed variant
    // instead.
    const Variant *found = readings ? variantWithReadings(g, *readings) : nullptr;
    if (found) {
        check.foundVariant = found->number;
        if (normalName(found->student) != normalName(w.report.student))
            check.otherStudent = found->student;
    }
    const Variant *variant = found ? found : typedVariant(g, w.report.variant);

    std::optional<double> stateC;
    // The saved state has the order of CircuitInputs: voltage, C, frequency, Zк, Rк, Xк. Index 1
    // is therefore C.
    if (w.frequency.state)
        stateC = (*w.frequency.state)[1];
    Expected expected;
    // Without a variant every expected number stays empty, and the loop below then marks each
    // result shown as Wrong and the others as Missing.
    if (variant)
        expected =
            expectedFor(variant->readings, variant->voltage, readText(w, "SpinEdit2"), stateC);

    // The frequency window's figures as the work's state gives them.
    std::array<std::optional<std::string>, 3> figures;
    // The work holds the window's state and not its texts, so the figures are computed from the
    // state. A state the calculation refuses leaves them empty, and they are then marked Missing.
    if (w.frequency.state) {
        const work::CircuitState &s = *w.frequency.state;
        try {
            const auto key = frequencyKey({s[0], s[1], s[2], s[3], s[4], s[5]}, ".");
            for (std::size_t i = 0; i < 3; ++i)
                figures[i] = key[i].number;
        } catch (const core::LabError &) {
        }
    }
    for (int i = 0; i < checkedResults; ++i) {
        ResultCheck &r = check.results[std::size_t(i)];
        r.expected = expected.numbers[std::size_t(i)];
        // Index 0 is StaticText1 and index 17 is StaticText18; 18 to 20 pick f0, Q and Δf from
        // `figures`.
        const std::optional<std::string> shown =
            i < 18 ? shownResult(w, i + 1, false) : figures[std::size_t(i - 18)];
        if (!shown) {
            r.mark = Mark::Missing;
            continue;
        }
        r.found = *shown;
        // The test for an empty expectation must come first, since with a tolerance agrees would
        // try to read it as a number.
        r.mark = !r.expected.empty() && agrees(r.found, r.expected, options.tolerance)
                     ? Mark::Correct
                     : Mark::Wrong;
    }
    check.consistency = consistencyOf(w);
    check.parts = partsOf(w);
    return check;
}

WorkCheck checkWorkFile(const Group &g, const std::string &file, std::string_view bytes,
                        const CheckOptions &options)
{
    const work::ReadResult read = work::read(bytes);
    WorkCheck check;
    if (!read.work) {
        check.file = file;
        check.error = read.error;
        return check;
    }
    // checkWork builds a whole new row, so the file name has to be set after this assignment; set
    // earlier, it would be lost.
    check = checkWork(g, *read.work, options);
    check.file = file;
    return check;
}

// Works in two passes: folders are first expanded into file paths, then each file is read and
// gives exactly one row. Rows keep the order of `paths`, with a folder's files in its place.
// Repeats are not removed, so a file named both directly and through its folder gets two rows.
std::vector<WorkCheck> checkWorkFiles(const Group &g, const std::vector<std::string> &paths,
                                      const CheckOptions &options)
{
    QStringList files;
    for (const std::string &path : paths) {
        const QString p = QString::fromStdString(path);
        const QFileInfo info(p);
        if (info.isDir()) {
            const QDir dir(p);
            // The suffix is passed as a bare pointer without its length, so work::fileSuffix must
            // end with a zero character.
            for (const QString &name :
                 dir.entryList({QStringLiteral("*.") + QLatin1String(work::fileSuffix.data())},
                               QDir::Files | QDir::Readable, QDir::Name))
                files << dir.filePath(name);
        } else {
            // A path that does not exist also comes here, as it is no folder; opening it fails
            // below and turns it into a row with the reason.
            files << p;
        }
    }
    std::vector<WorkCheck> checks;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            WorkCheck check;
            check.file = path.toStdString();
            check.error = groupText(QT_TRANSLATE_NOOP("group", "файл не вдається прочитати: %1"))
                              .arg(file.errorString())
                              .toStdString();
            checks.push_back(std::move(check));
            continue;
        }
        // Checked before readAll, so that an oversized file is never loaded into memory. A file of
        // exactly the limit is still read.
        if (file.size() > qint64(work::maxFileBytes)) {
            WorkCheck check;
            check.file = path.toStdString();
            check.error = groupText(QT_TRANSLATE_NOOP("group", "файл більший за %1 МіБ"))
                              .arg(work::maxFileBytes >> 20)
                              .toStdString();
            checks.push_back(std::move(check));
            continue;
        }
        const QByteArray bytes = file.readAll();
        // The view points into `bytes`, which lives until the end of this turn of the loop and so
        // outlasts the call.
        checks.push_back(
            checkWorkFile(g, path.toStdString(),
                          std::string_view(bytes.constData(), std::size_t(bytes.size())), options));
    }
    return checks;
}

} // namespace group
