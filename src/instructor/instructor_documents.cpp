// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "instructor/instructor_documents.h"

#include "core/result_texts.h"
#include "group/answer_key.h"

#include <QCoreApplication>

#include <algorithm>

namespace instructor {

namespace {

// Reads the bytes as UTF-8, the encoding of the program's std::string texts, so Cyrillic names
// come through whole.
QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

// The separator goes into the formatting itself, so the result is ready for print and must not go
// through cellText again.
QString reading(double value, const QString &separator)
{
    return q(group::readingText(value, separator.toStdString()));
}

// "Zк, Ом" from a field's label "Zк=" and unit " Ом"; a unit without a
// letter (the power factor's full stop) is left out.
QString heading(const core::ResultText &text)
{
    QString label = QCoreApplication::translate("calc", text.label);
    if (label.endsWith(QLatin1Char('=')))
        label.chop(1);
    // Trimming drops the blank that separates the unit from the value in a form field, so that ",
    // " isn't followed by two. An empty unit has no letter either and leaves the label alone.
    const QString unit = QCoreApplication::translate("calc", text.unit).trimmed();
    const bool hasLetter =
        std::any_of(unit.begin(), unit.end(), [](QChar c) { return c.isLetter(); });
    return hasLetter ? label + QStringLiteral(", ") + unit : label;
}

// Two columns of its own, then one for each entry of circuitResultTexts. circuitRow adds its
// values in the order of key.values, so the two orders have to agree.
QStringList circuitHeader()
{
    QStringList header{QCoreApplication::translate("instructor", "№"),
                       QCoreApplication::translate("instructor", "C, мкФ")};
    for (const core::ResultText &text : core::circuitResultTexts)
        header << heading(text);
    return header;
}

// The key's strings already carry the separator that was given to answerKey, so they are copied as
// they are.
QStringList circuitRow(int number, const group::CircuitKey &key)
{
    QStringList row{QString::number(number), q(key.capacitance)};
    for (const group::KeyValue &value : key.values)
        row << q(value.number);
    return row;
}

// The name may hold letters outside ASCII, as "Δf" does, so it is decoded as UTF-8.
QString frequencyHeading(const char *name)
{
    return QStringLiteral("%1, %2").arg(
        QString::fromUtf8(name), QCoreApplication::translate("frequency", core::frequencyUnit));
}

} // namespace

// Eleven lines in a fixed order, from variant and names to the coil test and the circuit. The
// readings are formatted with the separator the student will see; the initial and final
// capacitances are whole numbers and need none.
QStringList cardLines(const group::Group &g, const group::Variant &v, const QString &separator)
{
    const core::CoilReadings &r = v.readings;
    return {
        QCoreApplication::translate("instructor", "Варіант %1").arg(v.number),
        QCoreApplication::translate("instructor", "Група: %1").arg(q(g.name)),
        QCoreApplication::translate("instructor", "Студент: %1").arg(q(v.student)),
        QCoreApplication::translate("instructor", "Випробування котушки, змінний струм:"),
        QCoreApplication::translate("instructor", "Uк = %1 В,  Ік = %2 А,  f = %3 Гц")
            .arg(reading(r.acVoltage, separator), reading(r.acCurrent, separator),
                 reading(r.frequency, separator)),
        QCoreApplication::translate("instructor", "Постійний струм:"),
        QCoreApplication::translate("instructor", "Uк = %1 В,  Ік = %2 А")
            .arg(reading(r.dcVoltage, separator), reading(r.dcCurrent, separator)),
        QCoreApplication::translate("instructor", "Дослідження кола: U = %1 В")
            .arg(reading(v.voltage, separator)),
        QCoreApplication::translate("instructor", "С початкова = %1 мкФ").arg(v.cInitial),
        QCoreApplication::translate("instructor", "С кінцева = %1 мкФ").arg(v.cFinal),
        QCoreApplication::translate("instructor", "Крок зміни С = %1 мкФ")
            .arg(q(group::stepText(v.step, separator.toStdString()))),
    };
}

// One card for each variant, in the group's order, on a grid of two columns by three rows.
report::Sheet cardsSheet(const group::Group &g, const QString &separator)
{
    report::Sheet sheet;
    sheet.cardColumns = 2;
    sheet.cardRows = 3;
    for (const group::Variant &v : g.variants)
        sheet.cards.push_back({cardLines(g, v, separator)});
    return sheet;
}

// One loop over the variants fills three tables, so a variant has the same row position in each,
// and its key is computed once for all of them. The seed is printed with the group because the
// variants are drawn from it.
report::Sheet keySheet(const group::Group &g, const QString &separator)
{
    report::Sheet sheet;
    sheet.title = QCoreApplication::translate("instructor", "Ключ відповідей");
    sheet.lines
        << QCoreApplication::translate("instructor", "Група: %1").arg(q(g.name))
        << QCoreApplication::translate("instructor", "Зерно: %1").arg(q(group::seedText(g.seed)));
    sheet.landscape = true;
    sheet.pointSize = 10;

    report::Table coil{
        QCoreApplication::translate("instructor",
                                    "параметри котушки й частотні характеристики при C = Cрез"),
        {QCoreApplication::translate("instructor", "№"),
         QCoreApplication::translate("instructor", "Студент")},
        {}};
    for (const core::ResultText &text : core::coilResultTexts)
        coil.header << heading(text);
    coil.header << frequencyHeading("f0") << QStringLiteral("Q") << frequencyHeading("Δf");
    report::Table resonance{
        QCoreApplication::translate("instructor", "електричне коло при C = Cрез"),
        circuitHeader(),
        {}};
    report::Table initial{
        QCoreApplication::translate("instructor", "електричне коло при С = С початкова"),
        circuitHeader(),
        {}};
    const std::string sep = separator.toStdString();
    // The names take a wide column, the numbers share the rest.
    const auto spread = [](report::Table &t, qreal first, qreal second) {
        // Widths are shares of 100. With 4 and 22 taken, the other nine columns of an
        // eleven-column table get 74 / 9, about 8.2 each. The header must have more than two
        // columns, or the division has nothing to divide by.
        const qreal rest = (100 - first - second) / qreal(t.header.size() - 2);
        t.widths = {first, second};
        // resize keeps the two widths just set and fills only the new places with the rest.
        t.widths.resize(std::size_t(t.header.size()), rest);
    };
    // Must come after the headers are complete, since spread counts their columns.
    spread(coil, 4, 22);
    spread(resonance, 4, 7);
    spread(initial, 4, 7);
    for (const group::Variant &v : g.variants) {
        const group::AnswerKey key = group::answerKey(v, sep);
        QStringList row{QString::number(v.number), q(v.student)};
        for (const group::KeyValue &value : key.coil)
            row << q(value.number);
        // Same order as the last three headings of the coil table: f0, Q, Δf.
        row << q(key.f0.number) << q(key.q.number) << q(key.bandwidth.number);
        coil.rows.push_back(row);
        resonance.rows.push_back(circuitRow(v.number, key.atResonance));
        initial.rows.push_back(circuitRow(v.number, key.atInitial));
    }
    // The braces copy the tables into the section, so the rows have to be filled before this
    // point.
    sheet.sections.push_back(
        {QCoreApplication::translate("instructor", "Випробування котушки"), {}, {}, {coil}, {}});
    sheet.sections.push_back(
        {QCoreApplication::translate("instructor", "Дослідження резонансу напруг"),
         {},
         {},
         {resonance, initial},
         {}});
    return sheet;
}

// Splits a wide check table into several printed ones. Its text cells already hold the separator
// given to checkTable; the one given here is for the number cells.
report::Sheet checkSheet(const QString &groupName, const group::Table &check,
                         const QString &separator)
{
    report::Sheet sheet;
    sheet.title = QCoreApplication::translate("instructor", "Перевірка робіт");
    sheet.lines << QCoreApplication::translate("instructor", "Група: %1").arg(groupName);
    sheet.landscape = true;
    sheet.pointSize = 9;
    // A page takes about a dozen columns: the first two (the work and the
    // student) head every part of a wider table.
    constexpr std::size_t kept = 2;
    constexpr std::size_t perPart = 10;
    const std::size_t columns = check.header.size();
    report::Section section{
        QCoreApplication::translate("instructor", "Результати"), {}, {}, {}, {}};
    // Steps through the columns after the kept two, ten at a time: 38 columns give parts from 2,
    // 12, 22 and 32, the last with six. The test from == kept lets a table of exactly two columns
    // still yield one part.
    for (std::size_t from = std::min(kept, columns); from < columns || from == kept;
         from += perPart) {
        const std::size_t to = std::min(columns, from + perPart);
        report::Table table;
        // Up to 12 columns fit in one part, which needs no range. The caption counts from one:
        // from is raised by 1, while to, being exclusive, already is the number of the last
        // column, so the first part of 38 reads "стовпці 3–12 з 38".
        table.caption = columns > kept + perPart
                            ? QCoreApplication::translate("instructor", "стовпці %1–%2 з %3")
                                  .arg(from + 1)
                                  .arg(to)
                                  .arg(columns)
                            : QCoreApplication::translate("instructor", "роботи групи");
        // Shared by the header's strings and the rows' cells, with text as the conversion. Both
        // loops stop at cells.size(), so a row shorter than the header gives fewer cells instead
        // of reading past its end.
        const auto pick = [&](const auto &cells, auto text) {
            QStringList out;
            for (std::size_t c = 0; c < std::min(kept, cells.size()); ++c)
                out << text(cells[c]);
            for (std::size_t c = from; c < std::min(to, cells.size()); ++c)
                out << text(cells[c]);
            return out;
        };
        table.header = pick(check.header, [](const std::string &h) { return q(h); });
        for (const group::Row &row : check.rows)
            table.rows.push_back(
                pick(row, [&separator](const group::Cell &c) { return cellText(c, separator); }));
        section.tables.push_back(table);
        if (to >= columns)
            break;
    }
    sheet.sections.push_back(section);
    return sheet;
}

// Only number cells change: "12.5" becomes "12,5" with a comma, while the points in a file name or
// a remark stay.
QString cellText(const group::Cell &cell, const QString &separator)
{
    QString text = q(cell.text);
    if (cell.number)
        text.replace(QLatin1Char('.'), separator);
    return text;
}

} // namespace instructor
