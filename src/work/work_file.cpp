// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The work file's JSON form and its checks. Qt's JSON parser does the
// syntax; everything after it is a walk over the expected shape that stops
// at the first place that does not fit and names it.

#include "work/work_file.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace work {

namespace {

// Turns a Work into JSON text and back. write assembles the document from small helpers that give
// one value each. read turns away wrong bytes by size, syntax, format and version, then readWork
// walks the document with one Reader, whose checks throw a Refusal naming the place, and read
// makes that the error text. The lists of control names are the keys the named objects must hold.
// relocalise then changes the decimal separator of a Work in memory.
std::vector<std::string> numbered(const char *stem, int first, int last)
{
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i)
        names.push_back(stem + std::to_string(i));
    return names;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The std::string side is UTF-8 in both directions, here and in s below.
QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

std::string s(const QString &text)
{
    return text.toStdString();
}

// These words are part of the file's format and readWork compares with the same three, so a change
// here has to be made there as well. Face leaves the switch and shares the last return, which also
// serves a value outside the enumeration.
const char *shadeName(Shade shade)
{
    switch (shade) {
    case Shade::Stale:
        return "stale";
    case Shade::Fresh:
        return "fresh";
    case Shade::Face:
        break;
    }
    return "face";
}

// --- writing ----------------------------------------------------------------

QJsonArray numbers(const double *values, std::size_t count)
{
    // The values have to be finite: JSON has no way to write infinity or NaN, and Reader::number
    // would not accept what stands in their place.
    QJsonArray array;
    for (std::size_t i = 0; i < count; ++i)
        array.append(values[i]);
    return array;
}

// A point is a row of three: x, y and its colour as one number. A double holds any 32-bit value
// exactly, so opaque red, 4294901760, comes back unchanged.
QJsonArray pointsJson(const Points &points)
{
    QJsonArray array;
    for (const Point &p : points)
        array.append(QJsonArray{p.x, p.y, static_cast<double>(p.argb)});
    return array;
}

QJsonArray strings(const std::vector<std::string> &texts)
{
    QJsonArray array;
    for (const std::string &text : texts)
        array.append(q(text));
    return array;
}

// A template, so that it takes arrays and vectors alike. The loop copies each value, which also
// suits std::vector<bool>, whose elements cannot be bound as plain bool references.
template <typename Bools> QJsonArray bools(const Bools &values)
{
    QJsonArray array;
    for (bool value : values)
        array.append(value);
    return array;
}

// No state becomes null rather than a missing member, since readWork demands the member and
// optionalNumbers reads null as none.
QJsonValue stateJson(const std::optional<CircuitState> &state)
{
    return state ? QJsonValue(numbers(state->data(), state->size())) : QJsonValue();
}

// The counterpart of Reader::keptSets: the member names and the order of the curves have to agree
// with it. The curves carry no series name, only their place in the array.
QJsonArray keptJson(const std::vector<KeptSet> &sets)
{
    QJsonArray kept;
    for (const KeptSet &set : sets) {
        QJsonArray curves;
        for (const KeptCurve &curve : set.curves)
            curves.append(QJsonObject{{QStringLiteral("seriesColor"), double(curve.seriesColor)},
                                      {QStringLiteral("points"), pointsJson(curve.points)}});
        kept.append(QJsonObject{{QStringLiteral("label"), q(set.label)},
                                {QStringLiteral("details"), strings(set.details)},
                                {QStringLiteral("curves"), curves}});
    }
    return kept;
}

QJsonObject axisJson(const AxisEnds &axis)
{
    return {{QStringLiteral("minimum"), axis.minimum},
            {QStringLiteral("maximum"), axis.maximum},
            {QStringLiteral("automaticMinimum"), axis.automaticMinimum},
            {QStringLiteral("automaticMaximum"), axis.automaticMaximum}};
}

// Null can stand at two levels: for the whole view when none is saved, and for undo alone when the
// view has nothing to go back to. Reader::view tells the two apart in the same way.
QJsonValue viewJson(const std::optional<View> &view)
{
    if (!view)
        return QJsonValue();
    return QJsonObject{
        {QStringLiteral("x"), axisJson(view->x)},
        {QStringLiteral("y"), axisJson(view->y)},
        {QStringLiteral("undo"),
         view->undo ? QJsonValue(numbers(view->undo->data(), view->undo->size())) : QJsonValue()}};
}

// The charts are known by their place alone, so their order is part of the format.
QJsonObject timeDomainJson(const TimeDomain &t)
{
    QJsonArray charts;
    for (const TimeDomain::TimeChart &chart : t.charts)
        charts.append(QJsonObject{{QStringLiteral("kept"), keptJson(chart.kept)},
                                  {QStringLiteral("view"), viewJson(chart.view)}});
    return {{QStringLiteral("page"), t.page},
            {QStringLiteral("cursor"), t.cursor},
            {QStringLiteral("slowdown"), t.slowdown},
            {QStringLiteral("charts"), charts}};
}

// --- reading ----------------------------------------------------------------

// A failed check: where in the file, and what is wrong there.
struct Refusal : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// `what` is marked with QT_TRANSLATE_NOOP("work", ...) where it is written.
[[noreturn]] void refuse(const QString &where, const char *what)
{
    //: %1 names a place in the file; %2 says what is wrong there (a phrase marked below).
    throw Refusal(s(QCoreApplication::translate("work", "у полі «%1» %2")
                        .arg(where, QCoreApplication::translate("work", what))));
}

// A cell without a reading is written as null and not left out, so the cells after it keep their
// columns.
QJsonValue measuredJson(const std::optional<Measured> &m)
{
    if (!m)
        return QJsonValue();
    QJsonArray rows;
    for (const auto &row : m->rows) {
        QJsonArray cells;
        for (const auto &cell : row)
            cells.append(cell ? QJsonValue(*cell) : QJsonValue());
        rows.append(cells);
    }
    return QJsonObject{{QStringLiteral("rows"), rows},
                       {QStringLiteral("fittedCurve"), m->fittedCurve}};
}

// Builds the path that a refusal shows: "report" and "student" give "report.student", while an
// empty path gives the key alone, as for the members of the root.
QString at(const QString &where, const QString &key)
{
    return where.isEmpty() ? key : where + QLatin1Char('.') + key;
}

// The same for an element of an array. Nested calls give paths such as "charts[0].kept[2].label",
// with indices counted from 0.
QString at(const QString &where, qsizetype index)
{
    return where + QStringLiteral("[%1]").arg(index);
}

// Reads the parts of a checked document while counting the points, so that
// no file can make the program hold more than the limit.
class Reader
{
  public:
    QJsonObject object(const QJsonValue &v, const QString &where) const
    {
        if (!v.isObject())
            refuse(where, QT_TRANSLATE_NOOP("work", "очікується об'єкт"));
        return v.toObject();
    }
    // Absent and null are different here: a missing member is refused, while null is returned for
    // the caller to judge, because several members use it for "none".
    QJsonValue member(const QJsonObject &o, const char *key, const QString &where) const
    {
        const QString name = QString::fromLatin1(key);
        if (!o.contains(name))
            refuse(at(where, name), QT_TRANSLATE_NOOP("work", "немає"));
        return o.value(name);
    }
    // Both bounds are allowed sizes; callers that need a fixed length pass it twice. Since the
    // length is settled here, they can index the elements without asking again.
    QJsonArray array(const QJsonValue &v, const QString &where, qsizetype minSize,
                     qsizetype maxSize) const
    {
        if (!v.isArray())
            refuse(where, QT_TRANSLATE_NOOP("work", "очікується масив"));
        const QJsonArray a = v.toArray();
        if (a.size() < minSize || a.size() > maxSize)
            refuse(where, QT_TRANSLATE_NOOP("work", "має неприпустиму кількість елементів"));
        return a;
    }
    // Only finite values leave this method, so later range checks need not think of NaN, for which
    // a test such as cursor < 0 is false and would let it through.
    double number(const QJsonValue &v, const QString &where) const
    {
        if (!v.isDouble())
            refuse(where, QT_TRANSLATE_NOOP("work", "очікується число"));
        const double d = v.toDouble();
        if (!std::isfinite(d))
            refuse(where, QT_TRANSLATE_NOOP("work", "має нескінченне значення"));
        return d;
    }
    bool boolean(const QJsonValue &v, const QString &where) const
    {
        if (!v.isBool())
            refuse(where, QT_TRANSLATE_NOOP("work", "очікується true або false"));
        return v.toBool();
    }
    // The limit counts QString's UTF-16 units, not bytes. A Cyrillic word of 7 letters counts as
    // 7, though the std::string returned takes 14 bytes.
    std::string text(const QJsonValue &v, const QString &where, std::size_t maxChars) const
    {
        if (!v.isString())
            refuse(where, QT_TRANSLATE_NOOP("work", "очікується текст"));
        const QString t = v.toString();
        if (std::size_t(t.size()) > maxChars)
            refuse(where, QT_TRANSLATE_NOOP("work", "має задовгий текст"));
        return s(t);
    }
    // Range and wholeness are checked before the cast, because converting a double that does not
    // fit into an unsigned integer is undefined. 4294901760 passes; -1, 1.5 and 4294967296 are
    // refused.
    std::uint32_t colour(const QJsonValue &v, const QString &where) const
    {
        const double d = number(v, where);
        if (d < 0 || d > 4294967295.0 || d != std::floor(d))
            refuse(where, QT_TRANSLATE_NOOP("work", "має неприпустимий колір"));
        return static_cast<std::uint32_t>(d);
    }
    // Exactly N numbers, no fewer and no more. A bad element is named by its index, for example
    // "coil[2]".
    template <std::size_t N>
    std::array<double, N> numbers(const QJsonValue &v, const QString &where) const
    {
        const QJsonArray a = array(v, where, N, N);
        std::array<double, N> values{};
        for (std::size_t i = 0; i < N; ++i)
            values[i] = number(a[qsizetype(i)], at(where, qsizetype(i)));
        return values;
    }
    // Null gives none; anything else has to be the full set of N numbers, so a half-filled array
    // is an error and not an absence.
    template <std::size_t N>
    std::optional<std::array<double, N>> optionalNumbers(const QJsonValue &v,
                                                         const QString &where) const
    {
        if (v.isNull())
            return std::nullopt;
        return numbers<N>(v, where);
    }
    // Not const, because it adds to the count that the whole document shares. Two arrays of 0.6 of
    // the limit each pass the check of their own length, but the second is refused by the sum. The
    // count is checked before the memory is reserved.
    Points points(const QJsonValue &v, const QString &where)
    {
        const QJsonArray a = array(v, where, 0, qsizetype(maxPoints));
        m_points += std::size_t(a.size());
        if (m_points > maxPoints)
            refuse(where, QT_TRANSLATE_NOOP("work", "перевищує межу кількості точок"));
        Points result;
        result.reserve(std::size_t(a.size()));
        for (qsizetype i = 0; i < a.size(); ++i) {
            const QString w = at(where, i);
            const QJsonArray p = array(a[i], w, 3, 3);
            result.push_back(
                {number(p[0], at(w, 0)), number(p[1], at(w, 1)), colour(p[2], at(w, 2))});
        }
        return result;
    }
    // The kept sets of a chart of `count` series.
    std::vector<KeptSet> keptSets(const QJsonValue &v, const QString &where, int count)
    {
        std::vector<KeptSet> sets;
        const QJsonArray kept = array(v, where, 0, maxKept);
        // A set is appended only when it has been read in full. Its points go through points and
        // so count towards the same limit as those of the live series.
        for (qsizetype k = 0; k < kept.size(); ++k) {
            const QString kw = at(where, k);
            const QJsonObject ko = object(kept[k], kw);
            KeptSet set;
            set.label =
                text(member(ko, "label", kw), at(kw, QStringLiteral("label")), maxFieldChars);
            const QString dw = at(kw, QStringLiteral("details"));
            const QJsonArray details = array(member(ko, "details", kw), dw, 0, 16);
            for (qsizetype d = 0; d < details.size(); ++d)
                set.details.push_back(text(details[d], at(dw, d), maxFieldChars));
            const QString cw = at(kw, QStringLiteral("curves"));
            // One curve for each series of the chart, matched by place, so a set that was kept for
            // another number of series is refused.
            const QJsonArray curves = array(member(ko, "curves", kw), cw, count, count);
            for (qsizetype i = 0; i < count; ++i) {
                const QString iw = at(cw, i);
                const QJsonObject io = object(curves[i], iw);
                KeptCurve curve;
                curve.seriesColor =
                    colour(member(io, "seriesColor", iw), at(iw, QStringLiteral("seriesColor")));
                curve.points = points(member(io, "points", iw), at(iw, QStringLiteral("points")));
                set.curves.push_back(std::move(curve));
            }
            sets.push_back(std::move(set));
        }
        return sets;
    }
    // Any finite ends in any order: the chart draws every such view.
    AxisEnds axis(const QJsonValue &v, const QString &where) const
    {
        const QJsonObject o = object(v, where);
        // Braces evaluate their elements from left to right, so when several members are bad the
        // one listed first here is the one the message names.
        return {number(member(o, "minimum", where), at(where, QStringLiteral("minimum"))),
                number(member(o, "maximum", where), at(where, QStringLiteral("maximum"))),
                boolean(member(o, "automaticMinimum", where),
                        at(where, QStringLiteral("automaticMinimum"))),
                boolean(member(o, "automaticMaximum", where),
                        at(where, QStringLiteral("automaticMaximum")))};
    }
    // null: none saved.
    std::optional<View> view(const QJsonValue &v, const QString &where) const
    {
        if (v.isNull())
            return std::nullopt;
        const QJsonObject o = object(v, where);
        // undo has to be present even when there is nothing to undo; null says so. When it is not
        // null it holds four numbers.
        return View{
            axis(member(o, "x", where), at(where, QStringLiteral("x"))),
            axis(member(o, "y", where), at(where, QStringLiteral("y"))),
            optionalNumbers<4>(member(o, "undo", where), at(where, QStringLiteral("undo")))};
    }
    // An object holding exactly the names given, each read by `one`.
    template <typename T, typename F>
    std::map<std::string, T> named(const QJsonValue &v, const QString &where,
                                   const std::vector<std::string> &names, F one) const
    {
        const QJsonObject o = object(v, where);
        // Surplus keys are searched for only when the counts differ. With names A and B, an object
        // of A, B, C is refused for C, and one holding only A fails below for B. One holding A and
        // C has the right count, so the loop below refuses it for the missing B. This works only
        // while the names contain no duplicates.
        if (std::size_t(o.size()) != names.size()) {
            for (const QString &key : o.keys()) {
                if (std::find(names.begin(), names.end(), s(key)) == names.end())
                    refuse(at(where, key), QT_TRANSLATE_NOOP("work", "зайве"));
            }
        }
        std::map<std::string, T> result;
        for (const std::string &name : names)
            result[name] = one(member(o, name.c_str(), where), at(where, q(name)));
        return result;
    }

  private:
    // Runs over the whole document and is not reset, so a Reader serves one document and must not
    // be used for a second.
    std::size_t m_points = 0;
};

// Accepts an optional sign followed by one to nine digits: "+7" gives 7, while "" and "-" give
// false. Nine digits at most reach 999999999, which fits an int of 32 bits, so stoi cannot
// overflow. value is left alone when the result is false.
bool isWholeNumber(const std::string &text, int &value)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i == text.size() || text.size() - i > 9)
        return false;
    for (std::size_t j = i; j < text.size(); ++j) {
        if (text[j] < '0' || text[j] > '9')
            return false;
    }
    value = std::stoi(text);
    return true;
}

// What the window itself could not show: a spin edit holding a whole number
// beyond its range or a character its typing refuses, a page whose tab is
// hidden. The step is any text: the student may type any into its box.
void checkValues(const Work &w)
{
    // Runs on a Work whose texts have been read already. The names in spinRanges have to be among
    // textControls: at throws std::out_of_range for any other, and read catches only Refusal.
    for (const SpinRange &range : spinRanges) {
        const std::string &text = w.texts.at(std::string(range.name));
        const QString where =
            at(QStringLiteral("texts"),
               QString::fromLatin1(range.name.data(), qsizetype(range.name.size())));
        int value = 0;
        // A text that is no whole number is not refused for that alone, since a field may be left
        // half typed. With a comma as the separator "", "-" and "12,5" pass, while "12.5" and
        // "12a" are refused for their characters.
        if (isWholeNumber(text, value)) {
            if (value < range.minimum || value > range.maximum)
                refuse(where, QT_TRANSLATE_NOOP("work", "виходить за межі поля"));
        } else if (text.find_first_not_of("0123456789+-" + w.decimalSeparator) != std::string::npos)
            refuse(where, QT_TRANSLATE_NOOP("work", "містить символи, яких поле не приймає"));
    }
    // Pages 1 to 4 are taken as shown, and pages 5 to 9 look up tabsShown at 0 to 4, so
    // "TabSheet7" depends on tabsShown[2]. A name that matches none of the nine leaves the flag
    // false and is refused by the same check.
    bool pageShown = false;
    for (int i = 1; i <= 9; ++i) {
        if (w.page == "TabSheet" + std::to_string(i))
            pageShown = i <= 4 || w.tabsShown[std::size_t(i - 5)];
    }
    if (!pageShown)
        refuse(QStringLiteral("page"),
               QT_TRANSLATE_NOOP("work", "називає сторінку, якої не видно"));
}

// The instructor's part of the file: the variant the student typed and
// whether the frequency window was opened, for the check of works. Files of
// earlier versions, and of this version written without it, have neither.
void readInstructor(const Reader &r, const QJsonObject &root, Work &w)
{
    // Only a missing member is passed over, leaving the values w already has. A null is refused by
    // object, unlike the null that readTimeDomain accepts.
    if (!root.contains(QStringLiteral("instructor")))
        return;
    const QString where = QStringLiteral("instructor");
    const QJsonObject o = r.object(root.value(where), where);
    w.report.variant =
        r.text(r.member(o, "variant", where), at(where, QStringLiteral("variant")), maxFieldChars);
    // May be missing even when the object is there; the flag then keeps its initial value.
    if (o.contains(QStringLiteral("frequencyOpened")))
        w.frequency.opened = r.boolean(o.value(QStringLiteral("frequencyOpened")),
                                       at(where, QStringLiteral("frequencyOpened")));
}

QJsonObject instructorJson(const Work &w)
{
    return {{QStringLiteral("variant"), q(w.report.variant)},
            {QStringLiteral("frequencyOpened"), w.frequency.opened}};
}

// The instantaneous values window's state: absent (or null) in a file
// written before the window came.
std::optional<TimeDomain> readTimeDomain(Reader &r, const QJsonObject &root)
{
    const QString tw = QStringLiteral("timeDomain");
    // value gives an undefined value for a key that is not there, so one test covers both the
    // missing member and null. The format's version is not consulted.
    const QJsonValue v = root.value(tw);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    const QJsonObject o = r.object(v, tw);
    TimeDomain t;
    const QString pw = at(tw, QStringLiteral("page"));
    const double page = r.number(r.member(o, "page", tw), pw);
    // The number has to be whole and name one of the charts before it is cast: 1 passes, 1.5 and
    // -1 are refused.
    if (page < 0 || page >= double(timeDomainChartCount) || page != std::floor(page))
        refuse(pw, QT_TRANSLATE_NOOP("work", "називає сторінку, якої немає"));
    t.page = int(page);
    const QString cw = at(tw, QStringLiteral("cursor"));
    t.cursor = r.number(r.member(o, "cursor", tw), cw);
    // Only the lower end is checked. The upper end depends on the circuit's period, which is not
    // at hand here; the window clamps the time to its two periods.
    if (t.cursor < 0)
        refuse(cw, QT_TRANSLATE_NOOP("work", "має бути не меншим за 0"));
    const QString sw = at(tw, QStringLiteral("slowdown"));
    const double slowdown = r.number(r.member(o, "slowdown", tw), sw);
    // Compared as a double with the factors in the list, before the cast, so a value such as 2.5
    // is refused and not cut down to a whole factor.
    if (std::find(timeDomainSlowdowns.begin(), timeDomainSlowdowns.end(), slowdown) ==
        timeDomainSlowdowns.end())
        refuse(sw, QT_TRANSLATE_NOOP("work", "має невідоме значення"));
    t.slowdown = int(slowdown);
    const QString chw = at(tw, QStringLiteral("charts"));
    const QJsonArray charts =
        r.array(r.member(o, "charts", tw), chw, qsizetype(timeDomainChartCount),
                qsizetype(timeDomainChartCount));
    for (std::size_t c = 0; c < timeDomainChartCount; ++c) {
        const QString where = at(chw, qsizetype(c));
        const QJsonObject chart = r.object(charts[qsizetype(c)], where);
        // The charts differ in their number of series, so the count for the kept sets is looked up
        // by the chart's index.
        t.charts[c].kept = r.keptSets(r.member(chart, "kept", where),
                                      at(where, QStringLiteral("kept")), timeDomainSeriesCounts[c]);
        t.charts[c].view =
            r.view(r.member(chart, "view", where), at(where, QStringLiteral("view")));
    }
    return t;
}

// The bench's readings: absent before version 3, null when there are none.
std::optional<Measured> readMeasured(const Reader &r, const QJsonObject &root, int version)
{
    const QString mw = QStringLiteral("measured");
    // For a file older than version 3 the member is passed over even if it is there. From version
    // 3 on, missing and null both mean no readings.
    if (version < 3 || !root.contains(mw) || root.value(mw).isNull())
        return std::nullopt;
    const QJsonObject o = r.object(root.value(mw), mw);
    Measured m;
    m.fittedCurve =
        r.boolean(r.member(o, "fittedCurve", mw), at(mw, QStringLiteral("fittedCurve")));
    const QString rw = at(mw, QStringLiteral("rows"));
    const QJsonArray rows = r.array(r.member(o, "rows", mw), rw, 0, qsizetype(maxMeasuredRows));
    // The number of rows has been checked against maxMeasuredRows by now, so a file cannot ask for
    // more memory than that.
    m.rows.reserve(std::size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString where = at(rw, i);
        const QJsonArray cells =
            r.array(rows[i], where, qsizetype(measuredColumns), qsizetype(measuredColumns));
        // The cells start out empty, so passing over a null below is enough to leave a cell
        // without a reading.
        std::array<std::optional<double>, measuredColumns> row;
        for (std::size_t c = 0; c < measuredColumns; ++c) {
            const QJsonValue v = cells[qsizetype(c)];
            if (v.isNull())
                continue;
            row[c] = r.number(v, at(where, qsizetype(c)));
            // C, f, I, Uк and Uс: a reading of zero or less means nothing.
            if (c < 5 && !(*row[c] > 0))
                refuse(at(where, qsizetype(c)), QT_TRANSLATE_NOOP("work", "має бути більшим за 0"));
        }
        // Columns 0 and 1 are C and f. One of them has to be there, otherwise nothing says at
        // which setting the rest of the row was read.
        if (!row[0] && !row[1])
            refuse(where, QT_TRANSLATE_NOOP("work", "немає ні ємності, ні частоти"));
        m.rows.push_back(row);
    }
    return m;
}

// Throws at the first check that fails, and the half-filled Work is dropped with it. The parts
// read at the end are optional, depend on the version or need the earlier ones, so checkValues has
// to stay last: it compares texts, page, tabsShown and decimalSeparator with one another.
Work readWork(const QJsonObject &root, int version)
{
    Reader r;
    // The path of the root: with it a refused member of the root is named by its key alone.
    const QString none;
    Work w;
    w.decimalSeparator = r.text(r.member(root, "decimalSeparator", none), "decimalSeparator", 1);
    // Leaves exactly one character, a comma or a point. relocalise depends on that when it takes
    // the first character without looking at the length.
    if (w.decimalSeparator != "," && w.decimalSeparator != ".")
        refuse(QStringLiteral("decimalSeparator"),
               QT_TRANSLATE_NOOP("work", "має бути кома або крапка"));
    // Only type and length are checked here. Whether the name is that of a visible page can be
    // told only with tabsShown, in checkValues.
    w.page = r.text(r.member(root, "page", none), QStringLiteral("page"), 16);
    const QJsonArray tabs =
        r.array(r.member(root, "tabsShown", none), QStringLiteral("tabsShown"), 5, 5);
    for (qsizetype i = 0; i < 5; ++i)
        w.tabsShown[std::size_t(i)] = r.boolean(tabs[i], at(QStringLiteral("tabsShown"), i));

    // named makes sure that the map holds each of the control names and nothing else, so later
    // code can look a control up without testing for it.
    w.texts = r.named<std::string>(
        r.member(root, "texts", none), QStringLiteral("texts"), textControls(),
        [&](const QJsonValue &v, const QString &where) { return r.text(v, where, maxFieldChars); });
    w.results =
        r.named<Result>(r.member(root, "results", none), QStringLiteral("results"),
                        resultControls(), [&](const QJsonValue &v, const QString &where) {
                            const QJsonObject o = r.object(v, where);
                            Result result;
                            result.text = r.text(r.member(o, "text", where),
                                                 at(where, QStringLiteral("text")), maxFieldChars);
                            const std::string shade = r.text(r.member(o, "shade", where),
                                                             at(where, QStringLiteral("shade")), 8);
                            // The words that shadeName writes. "face" leaves the shade a new
                            // Result starts with, and any other word is refused.
                            if (shade == "stale")
                                result.shade = Shade::Stale;
                            else if (shade == "fresh")
                                result.shade = Shade::Fresh;
                            else if (shade != "face")
                                refuse(at(where, QStringLiteral("shade")),
                                       QT_TRANSLATE_NOOP("work", "має невідоме значення"));
                            return result;
                        });
    const auto boolean = [&](const QJsonValue &v, const QString &where) {
        return r.boolean(v, where);
    };
    w.checked = r.named<bool>(r.member(root, "checked", none), QStringLiteral("checked"),
                              checkedControls(), boolean);
    w.enabled = r.named<bool>(r.member(root, "enabled", none), QStringLiteral("enabled"),
                              enabledControls(), boolean);
    w.coil = r.numbers<4>(r.member(root, "coil", none), QStringLiteral("coil"));

    const QJsonArray charts =
        r.array(r.member(root, "charts", none), QStringLiteral("charts"), 4, 4);
    for (qsizetype c = 0; c < 4; ++c) {
        const QString where = at(QStringLiteral("charts"), c);
        const QJsonObject o = r.object(charts[c], where);
        Chart &chart = w.charts[std::size_t(c)];
        // One number rules both the live series and the curves of each kept set, so the two can be
        // matched by index.
        const int count = seriesCounts[std::size_t(c)];
        const QString seriesAt = at(where, QStringLiteral("series"));
        const QJsonArray series = r.array(r.member(o, "series", where), seriesAt, count, count);
        for (qsizetype i = 0; i < count; ++i)
            chart.series.push_back(r.points(series[i], at(seriesAt, i)));
        chart.kept =
            r.keptSets(r.member(o, "kept", where), at(where, QStringLiteral("kept")), count);
        chart.sweep =
            r.optionalNumbers<7>(r.member(o, "sweep", where), at(where, QStringLiteral("sweep")));
        chart.view3D = r.boolean(r.member(o, "view3D", where), at(where, QStringLiteral("view3D")));
        chart.gradient =
            r.boolean(r.member(o, "gradient", where), at(where, QStringLiteral("gradient")));
        chart.colour = r.colour(r.member(o, "colour", where), at(where, QStringLiteral("colour")));
        // The view came with version 2. From then on the member has to be present, though it may
        // be null; in a version 1 file the chart keeps its empty view.
        if (version >= 2)
            chart.view = r.view(r.member(o, "view", where), at(where, QStringLiteral("view")));
    }

    w.phasor = r.optionalNumbers<6>(r.member(root, "phasor", none), QStringLiteral("phasor"));

    const QString fw = QStringLiteral("frequency");
    const QJsonObject f = r.object(r.member(root, "frequency", none), fw);
    w.frequency.state =
        r.optionalNumbers<6>(r.member(f, "state", fw), at(fw, QStringLiteral("state")));
    const QJsonArray ftexts =
        r.array(r.member(f, "texts", fw), at(fw, QStringLiteral("texts")), 3, 3);
    for (qsizetype i = 0; i < 3; ++i)
        w.frequency.texts[std::size_t(i)] =
            r.text(ftexts[i], at(at(fw, QStringLiteral("texts")), i), maxFieldChars);
    const QJsonArray fchecked =
        r.array(r.member(f, "checked", fw), at(fw, QStringLiteral("checked")), 2, 2);
    for (qsizetype i = 0; i < 2; ++i)
        w.frequency.checked[std::size_t(i)] =
            r.boolean(fchecked[i], at(at(fw, QStringLiteral("checked")), i));
    w.frequency.rangeEdited =
        r.boolean(r.member(f, "rangeEdited", fw), at(fw, QStringLiteral("rangeEdited")));
    // Page, cursor and charts of the frequency window belong to version 2 and later. For version 1
    // they keep their initial values and the file is not refused for lacking them.
    if (version >= 2) {
        const QString pw = at(fw, QStringLiteral("page"));
        const double page = r.number(r.member(f, "page", fw), pw);
        if (page < 0 || page >= double(frequencyChartCount) || page != std::floor(page))
            refuse(pw, QT_TRANSLATE_NOOP("work", "називає сторінку, якої немає"));
        w.frequency.page = int(page);
        const QJsonValue cursor = r.member(f, "cursor", fw);
        // The member is required but may be null, which leaves the cursor unset. Any finite number
        // is taken as it is.
        if (!cursor.isNull())
            w.frequency.cursor = r.number(cursor, at(fw, QStringLiteral("cursor")));
        const QString cw = at(fw, QStringLiteral("charts"));
        const QJsonArray charts =
            r.array(r.member(f, "charts", fw), cw, qsizetype(frequencyChartCount),
                    qsizetype(frequencyChartCount));
        for (std::size_t c = 0; c < frequencyChartCount; ++c) {
            const QString where = at(cw, qsizetype(c));
            const QJsonObject o = r.object(charts[qsizetype(c)], where);
            w.frequency.charts[c].kept =
                r.keptSets(r.member(o, "kept", where), at(where, QStringLiteral("kept")),
                           frequencySeriesCounts[c]);
            w.frequency.charts[c].view =
                r.view(r.member(o, "view", where), at(where, QStringLiteral("view")));
        }
    }

    const QString rw = QStringLiteral("report");
    const QJsonObject rep = r.object(r.member(root, "report", none), rw);
    // The texts of the report are free typing and have a limit of their own, maxTypedChars, in
    // place of the one for the fields.
    const auto typed = [&](const char *key) {
        return r.text(r.member(rep, key, rw), at(rw, QString::fromLatin1(key)), maxTypedChars);
    };
    w.report.student = typed("student");
    w.report.group = typed("group");
    w.report.date = typed("date");
    w.report.instructor = typed("instructor");
    w.report.conclusion = typed("conclusion");
    const QString aw = at(rw, QStringLiteral("answers"));
    // The number of answers may vary from 0 to 64, whereas the sections below must match
    // reportSections exactly.
    const QJsonArray answers = r.array(r.member(rep, "answers", rw), aw, 0, 64);
    for (qsizetype i = 0; i < answers.size(); ++i)
        w.report.answers.push_back(r.text(answers[i], at(aw, i), maxTypedChars));
    const QString sw = at(rw, QStringLiteral("sections"));
    const QJsonArray sections =
        r.array(r.member(rep, "sections", rw), sw, reportSections, reportSections);
    for (qsizetype i = 0; i < sections.size(); ++i)
        w.report.sections.push_back(r.boolean(sections[i], at(sw, i)));

    readInstructor(r, root, w);
    w.timeDomain = readTimeDomain(r, root);
    w.measured = readMeasured(r, root, version);
    checkValues(w);
    return w;
}

} // namespace

// Sixteen names: ten edits, four spin edits and two more. The list is built at the first call and
// shared afterwards. It is also what readWork demands of a file, so a name added here makes it
// refuse files written before, unless the version is taken into account. The same holds for the
// three lists below.
const std::vector<std::string> &textControls()
{
    static const std::vector<std::string> names = joined(
        {numbered("Edit", 1, 10), numbered("SpinEdit", 1, 4), {"ComboBox1", "StaticText25"}});
    return names;
}

// StaticText1 to StaticText24 carry a text and a shade. StaticText25 is not among them: it is read
// as a plain text, through textControls.
const std::vector<std::string> &resultControls()
{
    static const std::vector<std::string> names = numbered("StaticText", 1, 24);
    return names;
}

// 29 names: 5 check boxes and 24 radio buttons. The radio buttons are in enabledControls too,
// since their mark and their being enabled are saved apart.
const std::vector<std::string> &checkedControls()
{
    static const std::vector<std::string> names =
        joined({numbered("CheckBox", 1, 5), numbered("RadioButton", 1, 24)});
    return names;
}

const std::vector<std::string> &enabledControls()
{
    static const std::vector<std::string> names = joined(
        {numbered("RadioButton", 1, 24), numbered("Button", 1, 5), numbered("SpeedButton", 1, 4)});
    return names;
}

// Writes what w holds without checking it. The four maps therefore have to hold exactly the names
// of the lists above, and the arrays the lengths readWork expects, or the file cannot be read
// back. The order of assignment does not matter: QJsonObject keeps its members sorted by key.
std::string write(const Work &w)
{
    QJsonObject root;
    root[QStringLiteral("format")] =
        QString::fromLatin1(formatName.data(), qsizetype(formatName.size()));
    // The current version is written whatever version the Work was read from, so the members that
    // newer versions demand have to be written as well, with null where there is nothing to save.
    root[QStringLiteral("version")] = formatVersion;
    root[QStringLiteral("decimalSeparator")] = q(w.decimalSeparator);
    root[QStringLiteral("page")] = q(w.page);
    root[QStringLiteral("tabsShown")] = bools(w.tabsShown);
    QJsonObject texts;
    for (const auto &[name, text] : w.texts)
        texts[q(name)] = q(text);
    root[QStringLiteral("texts")] = texts;
    QJsonObject results;
    for (const auto &[name, result] : w.results)
        results[q(name)] =
            QJsonObject{{QStringLiteral("text"), q(result.text)},
                        {QStringLiteral("shade"), QString::fromLatin1(shadeName(result.shade))}};
    root[QStringLiteral("results")] = results;
    QJsonObject checked;
    for (const auto &[name, on] : w.checked)
        checked[q(name)] = on;
    root[QStringLiteral("checked")] = checked;
    QJsonObject enabled;
    for (const auto &[name, on] : w.enabled)
        enabled[q(name)] = on;
    root[QStringLiteral("enabled")] = enabled;
    root[QStringLiteral("coil")] = numbers(w.coil.data(), w.coil.size());

    // The charts go out by place, and so do the series within them; readWork finds its expected
    // series count by the same index.
    QJsonArray charts;
    for (const Chart &chart : w.charts) {
        QJsonArray series;
        for (const Points &points : chart.series)
            series.append(pointsJson(points));
        charts.append(
            QJsonObject{{QStringLiteral("series"), series},
                        {QStringLiteral("kept"), keptJson(chart.kept)},
                        {QStringLiteral("sweep"),
                         chart.sweep ? QJsonValue(numbers(chart.sweep->data(), chart.sweep->size()))
                                     : QJsonValue()},
                        {QStringLiteral("view3D"), chart.view3D},
                        {QStringLiteral("gradient"), chart.gradient},
                        {QStringLiteral("colour"), double(chart.colour)},
                        {QStringLiteral("view"), viewJson(chart.view)}});
    }
    root[QStringLiteral("charts")] = charts;
    root[QStringLiteral("phasor")] = stateJson(w.phasor);
    // In the same order as frequencySeriesCounts, which readWork uses to check them.
    QJsonArray frequencyCharts;
    for (const Frequency::FrequencyChart &chart : w.frequency.charts)
        frequencyCharts.append(QJsonObject{{QStringLiteral("kept"), keptJson(chart.kept)},
                                           {QStringLiteral("view"), viewJson(chart.view)}});
    root[QStringLiteral("frequency")] = QJsonObject{
        {QStringLiteral("state"), stateJson(w.frequency.state)},
        {QStringLiteral("texts"), strings({w.frequency.texts.begin(), w.frequency.texts.end()})},
        {QStringLiteral("checked"), bools(w.frequency.checked)},
        {QStringLiteral("rangeEdited"), w.frequency.rangeEdited},
        {QStringLiteral("page"), w.frequency.page},
        {QStringLiteral("cursor"),
         w.frequency.cursor ? QJsonValue(*w.frequency.cursor) : QJsonValue()},
        {QStringLiteral("charts"), frequencyCharts}};
    root[QStringLiteral("report")] =
        QJsonObject{{QStringLiteral("student"), q(w.report.student)},
                    {QStringLiteral("group"), q(w.report.group)},
                    {QStringLiteral("date"), q(w.report.date)},
                    {QStringLiteral("instructor"), q(w.report.instructor)},
                    {QStringLiteral("answers"), strings(w.report.answers)},
                    {QStringLiteral("conclusion"), q(w.report.conclusion)},
                    {QStringLiteral("sections"), bools(w.report.sections)}};
    root[QStringLiteral("instructor")] = instructorJson(w);
    // Left out when there is none, while measured below is written as null. Their readers accept
    // either form.
    if (w.timeDomain)
        root[QStringLiteral("timeDomain")] = timeDomainJson(*w.timeDomain);
    root[QStringLiteral("measured")] = measuredJson(w.measured);
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

// Goes from the cheapest check to the dearest: size, syntax, format name, version, shape. Each
// step relies on the ones before it, and the first failure is reported through result.error, not
// as an exception.
ReadResult read(std::string_view bytes)
{
    ReadResult result;
    if (bytes.empty()) {
        result.error = s(QCoreApplication::translate("work", "файл порожній"));
        return result;
    }
    // Checked before parsing, so that an oversized file costs no more than this comparison. A file
    // of exactly the limit is still read.
    if (bytes.size() > maxFileBytes) {
        // Shifting by 20 bits turns bytes into MiB: a limit of 8388608 bytes would be shown as 8.
        result.error = s(
            QCoreApplication::translate("work", "файл більший за %1 МіБ").arg(maxFileBytes >> 20));
        return result;
    }
    QJsonParseError parseError{};
    // fromRawData does not copy, so the bytes have to stay valid during the parsing. That is
    // enough, as the document keeps its own data.
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.error = s(QCoreApplication::translate(
                             "work", "це не файл роботи: текст JSON пошкоджений або обрізаний "
                                     "(позиція %1: %2)")
                             .arg(parseError.offset)
                             .arg(parseError.errorString()));
        return result;
    }
    // For a document that is an array this is an empty object, so the test of isObject can follow.
    // A format member that is not a string reads as an empty text and fails the comparison.
    const QJsonObject root = document.object();
    if (!document.isObject() ||
        root.value(QStringLiteral("format")).toString() !=
            QString::fromLatin1(formatName.data(), qsizetype(formatName.size()))) {
        result.error = s(
            QCoreApplication::translate("work", "це не файл роботи Tolvik, а дані іншої програми"));
        return result;
    }
    // A missing version is undefined and not a number, so it is refused here together with texts,
    // 0, negative numbers and fractions such as 2.5.
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) ||
        version.toDouble() < 1) {
        result.error = s(QCoreApplication::translate(
            "work", "у полі «version» очікується номер версії формату"));
        return result;
    }
    // Compared as a double, before the cast to int further down. A huge number such as 1e20 is
    // therefore reported as a newer format and never reaches a conversion it would not fit.
    if (version.toDouble() > formatVersion) {
        result.error = s(QCoreApplication::translate(
                             "work", "файл записано новішою версією програми (формат %1, ця "
                                     "програма читає формат %2 і старіші)")
                             .arg(version.toDouble())
                             .arg(formatVersion));
        return result;
    }
    // When readWork throws, the assignment does not take place, so result.work stays as it was and
    // only the error is set.
    try {
        result.work = readWork(root, int(version.toDouble()));
    } catch (const Refusal &refusal) {
        result.error = refusal.what();
    }
    return result;
}

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A field holds one number, so a separator beside a digit is its own (also
// in "12," as typed). A result field's text is a sentence around its value
// ("Zк=...Ом", "cos(fi)к=0,16."): only a separator between two digits is.
void rewriteSeparator(std::string &text, char from, char to, bool betweenDigits)
{
    // Works on bytes, which is sound for UTF-8: the bytes of a longer character are never equal to
    // a comma, a point or a digit. At either end of the text the missing neighbour counts as no
    // digit.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != from)
            continue;
        const bool digitBefore = i > 0 && isDigit(text[i - 1]);
        const bool digitAfter = i + 1 < text.size() && isDigit(text[i + 1]);
        // From comma to point, a field's "12," becomes "12." because one digit is enough, while a
        // result's "=0,16, " changes only in its first comma: the second has a digit before it but
        // none after.
        if (betweenDigits ? digitBefore && digitAfter : digitBefore || digitAfter)
            text[i] = to;
    }
}

} // namespace

// Nothing happens when the separator is the same or not a single character. Otherwise w must hold
// a separator itself, as one from readWork does. Only the control texts, the results and the
// frequency texts are rewritten; report texts and the labels and details of kept sets stay as they
// were written.
void relocalise(Work &w, const std::string &separator)
{
    if (separator.size() != 1 || separator == w.decimalSeparator)
        return;
    const char from = w.decimalSeparator[0];
    const char to = separator[0];
    for (auto &[name, text] : w.texts)
        rewriteSeparator(text, from, to, false);
    for (auto &[name, result] : w.results)
        rewriteSeparator(result.text, from, to, true);
    for (std::string &text : w.frequency.texts)
        rewriteSeparator(text, from, to, false);
    // Changed last, together with the texts it describes. Were it left as it was, a file written
    // from this Work would name one separator and use the other, and checkValues would refuse a
    // spin edit such as "12,5".
    w.decimalSeparator = separator;
}

} // namespace work
