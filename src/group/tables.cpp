// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "group/tables.h"

#include "core/lab_error.h"
#include "core/numtext.h"

#include <QCoreApplication>
#include <QString>

namespace group {

namespace {

// Looks the literal up in the "group" context when called, so the result follows the translator
// installed at that moment; without a translation, the Ukrainian source text comes back. Only a
// variable reaches translate here, so the literals are marked with QT_TRANSLATE_NOOP where they
// are written, for lupdate to collect them.
std::string groupText(const char *text)
{
    return QCoreApplication::translate("group", text).toStdString();
}

// For words and anything typed by a student: the writers keep its points as they are, and CSV
// applies the formula guard and the quoting to it.
Cell text(std::string t)
{
    return {std::move(t), false};
}

// The text must already be a plain number with a point as its decimal sign: appendCsv writes it
// without quotes or apostrophe, so "-12.5" stays a number, and the writers swap the point for the
// decimal sign they are given.
Cell number(std::string t)
{
    return {std::move(t), true};
}

// std::to_string puts no grouping between the digits, so 1200 is written "1200" and passes through
// the number path unchanged.
Cell whole(long long n)
{
    return number(std::to_string(n));
}

// The units of the checked results, in their order.
constexpr std::array<const char *, checkedResults> resultUnits{QT_TRANSLATE_NOOP("group", "Ом"),
                                                               QT_TRANSLATE_NOOP("group", "Ом"),
                                                               QT_TRANSLATE_NOOP("group", "Ом"),
                                                               QT_TRANSLATE_NOOP("group", "Гн"),
                                                               "",
                                                               QT_TRANSLATE_NOOP("group", "мкФ"),
                                                               QT_TRANSLATE_NOOP("group", "А"),
                                                               QT_TRANSLATE_NOOP("group", "В"),
                                                               QT_TRANSLATE_NOOP("group", "В"),
                                                               QT_TRANSLATE_NOOP("group", "ВА"),
                                                               QT_TRANSLATE_NOOP("group", "Вт"),
                                                               QT_TRANSLATE_NOOP("group", "вар"),
                                                               QT_TRANSLATE_NOOP("group", "вар"),
                                                               QT_TRANSLATE_NOOP("group", "вар"),
                                                               QT_TRANSLATE_NOOP("group", "Ом"),
                                                               QT_TRANSLATE_NOOP("group", "Ом"),
                                                               "",
                                                               "°",
                                                               QT_TRANSLATE_NOOP("group", "Гц"),
                                                               "",
                                                               QT_TRANSLATE_NOOP("group", "Гц")};

// Index into resultNames() and resultUnits, so it must be below checkedResults. The unit follows a
// comma and the suffix a blank: unit "Ом" with suffix "при C рез" gives "<name>, Ом при C рез". A
// result with an empty unit gets no comma.
std::string heading(std::size_t result, const char *suffix = nullptr)
{
    std::string h = groupText(resultNames()[result]);
    if (*resultUnits[result])
        h.append(", ").append(groupText(resultUnits[result]));
    if (suffix)
        h.append(" ").append(groupText(suffix));
    return h;
}

// Eleven headings that readingRow fills in the same order. Both the student table and the key
// start with them, so a column added here needs its cell there, or all later cells stand under the
// wrong heading.
std::vector<std::string> readingHeader()
{
    return {groupText(QT_TRANSLATE_NOOP("group", "№")),
            groupText(QT_TRANSLATE_NOOP("group", "Студент")),
            groupText(QT_TRANSLATE_NOOP("group", "Uк~, В")),
            groupText(QT_TRANSLATE_NOOP("group", "Ік~, А")),
            groupText(QT_TRANSLATE_NOOP("group", "f, Гц")),
            groupText(QT_TRANSLATE_NOOP("group", "Uк=, В")),
            groupText(QT_TRANSLATE_NOOP("group", "Ік=, А")),
            groupText(QT_TRANSLATE_NOOP("group", "Uвх, В")),
            groupText(QT_TRANSLATE_NOOP("group", "С початкова, мкФ")),
            groupText(QT_TRANSLATE_NOOP("group", "С кінцева, мкФ")),
            groupText(QT_TRANSLATE_NOOP("group", "Крок зміни С, мкФ"))};
}

// The texts are asked for with a point whatever the reader's locale, because number cells hold a
// point until csv or tabSeparated replaces it.
Row readingRow(const Variant &v)
{
    return {whole(v.number),
            text(v.student),
            number(readingText(v.readings.acVoltage, ".")),
            number(readingText(v.readings.acCurrent, ".")),
            number(readingText(v.readings.frequency, ".")),
            number(readingText(v.readings.dcVoltage, ".")),
            number(readingText(v.readings.dcCurrent, ".")),
            number(readingText(v.voltage, ".")),
            whole(v.cInitial),
            whole(v.cFinal),
            number(stepText(v.step, "."))};
}

std::string yesNo(bool yes)
{
    return yes ? groupText(QT_TRANSLATE_NOOP("group", "так"))
               : groupText(QT_TRANSLATE_NOOP("group", "ні"));
}

// Works on its own copy, so the table's cell keeps its point and can be written again in another
// form. Only the first byte of the separator is used: it must not be empty and must be a one-byte
// character. "12.5" with "," becomes "12,5".
std::string withSeparator(std::string number, std::string_view separator)
{
    for (char &c : number) {
        if (c == '.')
            c = separator[0];
    }
    return number;
}

// A cell a spreadsheet would take for a formula.
bool looksLikeFormula(const std::string &t)
{
    return !t.empty() && (t[0] == '=' || t[0] == '+' || t[0] == '-' || t[0] == '@');
}

// Numbers take the short way out: decimal sign replaced, nothing quoted. Their form must therefore
// suit the delimiter, which is why commaDecimalCsv pairs a decimal comma with a semicolon: "12,5"
// in a comma-separated file would be read as two cells.
void appendCsv(std::string &out, const Cell &cell, const CsvForm &form)
{
    if (cell.number) {
        out += withSeparator(cell.text, form.decimal);
        return;
    }
    // The apostrophe is added before the test for quoting, so it ends up inside the quotes: =A1,B1
    // is written "'=A1,B1" in the comma form. Negative number cells have already returned above
    // and get none.
    const std::string t = looksLikeFormula(cell.text) ? "'" + cell.text : cell.text;
    // The delimiter belongs to the searched set, so the same text may be quoted in one form and
    // plain in another: "а;б" needs quotes only with the semicolon. Blanks at the ends are quoted
    // to keep readers from trimming them. The empty test must come before front() and back(),
    // which are undefined on an empty string.
    if (t.find_first_of(std::string("\"\r\n\t") + form.delimiter) == std::string::npos &&
        (t.empty() || (t.front() != ' ' && t.back() != ' '))) {
        out += t;
        return;
    }
    out += '"';
    // A quote inside the text gets a second one before it: a"b is written "a""b".
    for (char c : t) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

Table studentTable(const Group &g)
{
    Table t{readingHeader(), {}};
    for (const Variant &v : g.variants)
        t.rows.push_back(readingRow(v));
    return t;
}

// The header is built first and each row is then filled in exactly that order: 11 readings, C рез,
// 6 coil results, 12 circuit results at C рез, the same 12 at C initial, and 3 frequency results,
// 45 columns in all. The bounds 6, 18 and 21 are positions in resultNames() and have to change
// together with it.
Table keyTable(const Group &g)
{
    Table t{readingHeader(), {}};
    t.header.push_back(groupText(QT_TRANSLATE_NOOP("group", "С для кола (C рез), мкФ")));
    for (std::size_t i = 0; i < 6; ++i)
        t.header.push_back(heading(i));
    for (std::size_t i = 6; i < 18; ++i)
        t.header.push_back(heading(i, QT_TRANSLATE_NOOP("group", "при C рез")));
    // The same indices 6 to 17 a second time: only the suffix tells these columns from the ones at
    // C рез.
    for (std::size_t i = 6; i < 18; ++i)
        t.header.push_back(heading(i, QT_TRANSLATE_NOOP("group", "при С початкова")));
    for (std::size_t i = 18; i < 21; ++i)
        t.header.push_back(heading(i));
    for (const Variant &v : g.variants) {
        Row row = readingRow(v);
        // The point is requested here too, since the key's strings go straight into number cells.
        const AnswerKey key = answerKey(v, ".");
        row.push_back(number(key.atResonance.capacitance));
        for (const KeyValue &value : key.coil)
            row.push_back(number(value.number));
        for (const KeyValue &value : key.atResonance.values)
            row.push_back(number(value.number));
        for (const KeyValue &value : key.atInitial.values)
            row.push_back(number(value.number));
        // Pointers let three separate members share one loop without copying them; their order
        // matches headings 18, 19 and 20.
        for (const KeyValue *value : {&key.f0, &key.q, &key.bandwidth})
            row.push_back(number(value->number));
        t.rows.push_back(std::move(row));
    }
    return t;
}

// Sixteen fixed columns, one for each checked result, and the remarks last. The separator serves
// only the values set inside text cells, which the writers don't convert; number cells keep their
// point.
Table checkTable(const std::vector<WorkCheck> &checks, const CheckOptions &,
                 std::string_view separator)
{
    Table t;
    t.header = {groupText(QT_TRANSLATE_NOOP("group", "Файл")),
                groupText(QT_TRANSLATE_NOOP("group", "Студент")),
                groupText(QT_TRANSLATE_NOOP("group", "Група")),
                groupText(QT_TRANSLATE_NOOP("group", "Варіант (вказаний)")),
                groupText(QT_TRANSLATE_NOOP("group", "Варіант (за показаннями)")),
                groupText(QT_TRANSLATE_NOOP("group", "Показання студента")),
                groupText(QT_TRANSLATE_NOOP("group", "Результати з власних показань")),
                groupText(QT_TRANSLATE_NOOP("group", "Правильних результатів")),
                groupText(QT_TRANSLATE_NOOP("group", "Випробування котушки")),
                groupText(QT_TRANSLATE_NOOP("group", "Дослідження кола")),
                groupText(QT_TRANSLATE_NOOP("group", "С у колі, мкФ")),
                groupText(QT_TRANSLATE_NOOP("group", "Графіків побудовано")),
                groupText(QT_TRANSLATE_NOOP("group", "Частотні характеристики")),
                groupText(QT_TRANSLATE_NOOP("group", "Відповідей на питання")),
                groupText(QT_TRANSLATE_NOOP("group", "Висновок")),
                groupText(QT_TRANSLATE_NOOP("group", "Виміряні дані порівняно"))};
    // The loop over c.results below adds a cell for each entry, so the results must come in this
    // order and number for the remarks to stay in the last column.
    for (std::size_t i = 0; i < std::size_t(checkedResults); ++i)
        t.header.push_back(heading(i));
    t.header.push_back(groupText(QT_TRANSLATE_NOOP("group", "Зауваження")));

    for (const WorkCheck &c : checks) {
        Row row{text(c.file), text(c.student), text(c.group), text(c.typedVariant)};
        if (!c.error.empty()) {
            // Pads with empty text cells up to the last column, so the error lands under the
            // remarks: the 4 cells become 37, and the message is the 38th. Nothing else of an
            // unread work is looked at.
            row.resize(t.header.size() - 1);
            row.push_back(
                text(groupText(QT_TRANSLATE_NOOP("group", "Файл не прочитано: ")) + c.error));
            t.rows.push_back(std::move(row));
            continue;
        }
        row.push_back(c.foundVariant ? whole(*c.foundVariant)
                                     : text(groupText(QT_TRANSLATE_NOOP("group", "не знайдено"))));
        // Three cases: another student's name when the readings are that student's, "свої" when a
        // variant was found and no other student is named, and an empty cell when no variant
        // matched.
        row.push_back(
            text(c.otherStudent.empty()
                     ? (c.foundVariant ? groupText(QT_TRANSLATE_NOOP("group", "свої")) : "")
                     : c.otherStudent));
        // Each case must add exactly one cell, even an empty one for Unchecked; a new enumerator
        // without a case would shift the rest of the row one column to the left.
        switch (c.consistency) {
        case Consistency::Follows:
            row.push_back(text(yesNo(true)));
            break;
        case Consistency::Differs:
            row.push_back(text(yesNo(false)));
            break;
        case Consistency::Unchecked:
            row.push_back(text({}));
            break;
        }
        int correct = 0;
        for (const ResultCheck &r : c.results)
            correct += r.mark == Mark::Correct;
        row.push_back(whole(correct));
        row.push_back(text(yesNo(c.parts.coilTest)));
        row.push_back(text(yesNo(c.parts.circuit)));
        // The capacitance is kept as the work gives it, so readNumber serves only as a test and
        // its value is dropped. It stands before push_back, so when it throws no cell has been
        // added yet and the catch adds the text form, which gets CSV's quoting and formula guard.
        try {
            core::readNumber(c.capacitance, ".");
            row.push_back(number(c.capacitance));
        } catch (const core::LabError &) {
            row.push_back(text(c.capacitance));
        }
        row.push_back(whole(c.parts.graphsSwept));
        row.push_back(text(yesNo(c.parts.frequencyWindow)));
        row.push_back(whole(c.parts.questionsAnswered));
        row.push_back(text(yesNo(c.parts.conclusion)));
        row.push_back(text(yesNo(c.parts.measuredCompared)));
        for (const ResultCheck &r : c.results) {
            switch (r.mark) {
            case Mark::Correct:
                row.push_back(text(groupText(QT_TRANSLATE_NOOP("group", "правильно"))));
                break;
            case Mark::Missing:
                row.push_back(text(groupText(QT_TRANSLATE_NOOP("group", "немає"))));
                break;
            case Mark::Wrong:
                // A text cell, so the separator is put in here: found "125.1" and expected "125"
                // with "," give "125,1 замість 125". Passing both values to one arg call keeps a
                // "%2" inside the found text from being taken for a placeholder. An empty expected
                // value means that there is no key to compare with.
                row.push_back(text(
                    r.expected.empty()
                        ? QCoreApplication::translate("group", "%1: ключа немає")
                              .arg(QString::fromStdString(withSeparator(r.found, separator)))
                              .toStdString()
                        : QCoreApplication::translate("group", "%1 замість %2")
                              .arg(QString::fromStdString(withSeparator(r.found, separator)),
                                   QString::fromStdString(withSeparator(r.expected, separator)))
                              .toStdString()));
                break;
            }
        }
        std::vector<std::string> notes;
        // otherStudent must be set only together with foundVariant, which is dereferenced here.
        if (!c.otherStudent.empty())
            notes.push_back(
                QCoreApplication::translate("group", "показання варіанта %1 студента %2")
                    .arg(*c.foundVariant)
                    .arg(QString::fromStdString(c.otherStudent))
                    .toStdString());
        if (c.otherGroup)
            notes.push_back(groupText(QT_TRANSLATE_NOOP("group", "робота іншої групи")));
        // Compared as text with the outer blanks dropped: " 7 " matches variant 7, while "07" does
        // not. An empty typed variant brings no remark.
        if (c.foundVariant && !c.typedVariant.empty() &&
            QString::fromStdString(c.typedVariant).trimmed() != QString::number(*c.foundVariant))
            notes.push_back(groupText(QT_TRANSLATE_NOOP("group", "вказано інший варіант")));
        if (!c.foundVariant)
            notes.push_back(
                groupText(QT_TRANSLATE_NOOP("group", "показань немає серед варіантів групи")));
        // Unchecked brings no remark: its empty cell above is all the table says of it.
        if (c.consistency == Consistency::Differs)
            notes.push_back(groupText(
                QT_TRANSLATE_NOOP("group", "результати не випливають з показань роботи")));
        std::string joined;
        for (const std::string &note : notes)
            joined += (joined.empty() ? "" : "; ") + note;
        row.push_back(text(joined));
        t.rows.push_back(std::move(row));
    }
    return t;
}

std::string csv(const Table &table, const CsvForm &form)
{
    // The UTF-8 byte order mark, once, before the header.
    std::string out = "\xEF\xBB\xBF";
    const auto line = [&](const Row &row) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i)
                out += form.delimiter;
            appendCsv(out, row[i], form);
        }
        out += "\r\n";
    };
    // The headings go through the same path as text cells because they need quoting too: "Uк~, В"
    // holds a comma and is quoted in the default form, but not in the semicolon form.
    Row header;
    for (const std::string &h : table.header)
        header.push_back(text(h));
    line(header);
    for (const Row &row : table.rows)
        line(row);
    return out;
}

// Tab-separated text has no quoting here, so a tab or line end left in a cell would split the row;
// each such character becomes one blank, and CRLF becomes two. Unlike csv, it writes no byte order
// mark and no apostrophe, and ends rows with LF.
std::string tabSeparated(const Table &table, std::string_view separator)
{
    std::string out;
    const auto cell = [&](const Cell &c) {
        std::string t = c.number ? withSeparator(c.text, separator) : c.text;
        for (char &ch : t) {
            if (ch == '\t' || ch == '\n' || ch == '\r')
                ch = ' ';
        }
        return t;
    };
    const auto line = [&](const Row &row) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i)
                out += '\t';
            out += cell(row[i]);
        }
        out += '\n';
    };
    Row header;
    for (const std::string &h : table.header)
        header.push_back(text(h));
    line(header);
    for (const Row &row : table.rows)
        line(row);
    return out;
}

} // namespace group
