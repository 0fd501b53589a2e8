// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// Readings taken on a real bench: a table of capacitances (or frequencies)
// with the meters' readings, brought in as CSV from a spreadsheet or typed.
// A file looks like this (any column order, any row order):
//
//   С, мкФ;I, мА;Uк, В;Uс, В          <- headers: a name, then a unit
//   10;1520,3;200,1;480,2             <- decimal comma or point
//   "12,5";1980;261;505
//
// Columns are found by their header: a name (Latin or Ukrainian letters,
// any case) and a unit after it, with or without a comma, brackets or a
// blank between; a header without a unit takes the program's unit (µF, A,
// V, W, degrees, Hz). Headers that name nothing known are left out and said.
// The field separator is tab if the header row holds one, else ";" if it
// holds one, else ","; fields may be quoted ("" inside quotes is one quote); a UTF-8
// byte-order mark, Windows or Unix line ends, empty rows and "#" comment
// rows (the program's own chart tables) are read.
//
// Qt-free. A file is read and checked whole: what fails is returned as
// problems naming the line and the column, and nothing is changed by a
// refused file; the caller decides what to show. Texts are Ukrainian and
// translated by the window (context "bench_data").

#include "core/translatable.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// What a column holds, in the program's units.
enum class Quantity
{
    Capacitance,      // C, µF
    Frequency,        // f, Hz
    Current,          // I, A
    CoilVoltage,      // Uк, V
    CapacitorVoltage, // Uс, V
    Power,            // P, W
    PowerFactor,      // cos φ
    PhaseAngle        // φ, degrees
};
inline constexpr int quantityCount = 8;

// The header the program writes for a quantity: "С, мкФ" (Cyrillic С),
// "f, Гц", "I, А", "Uк, В", "Uс, В", "P, Вт", "cos φ", "φ, °".
const char *headerOf(Quantity q);

// Limits of what is read; beyond them a file is refused.
inline constexpr std::size_t maxFileBytes = 10u << 20; // 10 MiB
inline constexpr std::size_t maxRows = 100'000;

// A header understood: its quantity and the factor to the program's unit.
struct Header
{
    Quantity quantity;
    double factor = 1;
};
std::optional<Header> recogniseHeader(std::string_view text);

// One reading row; a value is absent where its cell was empty.
struct Row
{
    int line = 0; // in the file (from 1), or the table's row number
    std::array<std::optional<double>, quantityCount> values;
    const std::optional<double> &operator[](Quantity q) const
    {
        return values[static_cast<std::size_t>(q)];
    }
};

// A problem, for the student: `text` is Ukrainian with %1 for the line, %2
// for the column (its number and header) and %3 for the cell's text.
struct Problem
{
    const char *text = nullptr;
    int line = 0;
    std::string column; // "2 (I, мА)"; empty when the whole line or file is meant
    std::string cell;
};

struct Readings
{
    std::array<bool, quantityCount> columns{}; // which quantities the headers gave
    std::vector<Row> rows;                     // good rows, in the file's order
    // The file or its header is refused (nothing read; the other lists empty).
    std::optional<Problem> refusal;
    // Rows left out for a bad cell (not a number, NaN/Inf, zero or negative
    // where only a positive value means something): the others are kept only
    // if the student agrees.
    std::vector<Problem> badRows;
    // Worth saying but not refused: duplicate capacitances with different
    // readings (both kept), headers not understood (left out).
    std::vector<Problem> notes;

    bool has(Quantity q) const { return columns[static_cast<std::size_t>(q)]; }
};

// Reads a whole CSV file's bytes.
Readings readCsv(std::string_view bytes);

// Reads a table typed or pasted in the program: the headers and the cells'
// texts; row numbers count from 1 after the headers.
Readings readTable(const std::vector<std::string> &headers,
                   const std::vector<std::vector<std::string>> &cells);

// The fields of CSV text, record by record, with the line each starts on;
// the separator is the one given, or with 0 found as for a file from the
// first record that is no comment.
struct Record
{
    int line = 0;
    std::vector<std::string> fields;
};
std::vector<Record> splitCsv(std::string_view text, char separator = 0);

// The points (x, y) of a quantity against C or f, in the rows' order.
struct XY
{
    double x = 0;
    double y = 0;
};
std::vector<XY> points(const Readings &readings, Quantity x, Quantity y);

namespace messages {
inline constexpr const char *empty =
    CORE_TRANSLATE_NOOP("bench_data", "Файл порожній: у ньому немає жодного рядка з даними.");
inline constexpr const char *binary = CORE_TRANSLATE_NOOP(
    "bench_data", "Рядок %1: це не текстовий файл CSV (трапився двійковий знак або текст не в "
                  "кодуванні UTF-8).");
inline constexpr const char *tooBig =
    CORE_TRANSLATE_NOOP("bench_data", "Файл більший за 10 МБ: таблицю вимірювань такого розміру "
                                      "програма не читає.");
inline constexpr const char *tooManyRows = CORE_TRANSLATE_NOOP(
    "bench_data", "Рядок %1: у файлі більше 100000 рядків даних, стільки програма не читає.");
inline constexpr const char *noColumn = CORE_TRANSLATE_NOOP(
    "bench_data", "Рядок %1: у заголовку немає жодного відомого стовпця (С, f, I, Uк, Uс, P, "
                  "cos φ, φ).");
inline constexpr const char *noAxis = CORE_TRANSLATE_NOOP(
    "bench_data", "Рядок %1: у заголовку немає стовпця ємності С або частоти f, тож показам "
                  "нема до чого стати на графіку.");
inline constexpr const char *notNumber =
    CORE_TRANSLATE_NOOP("bench_data", "Рядок %1, стовпець %2: «%3» не є числом.");
inline constexpr const char *notFinite =
    CORE_TRANSLATE_NOOP("bench_data", "Рядок %1, стовпець %2: «%3» не є скінченним числом.");
inline constexpr const char *notPositive =
    CORE_TRANSLATE_NOOP("bench_data", "Рядок %1, стовпець %2: «%3» має бути більшим за 0.");
inline constexpr const char *noX = CORE_TRANSLATE_NOOP(
    "bench_data", "Рядок %1: немає ні ємності С, ні частоти f, тож покази нікуди поставити.");
inline constexpr const char *duplicate = CORE_TRANSLATE_NOOP(
    "bench_data", "Рядок %1, стовпець %2: це значення вже є в рядку %3, а покази інші; "
                  "залишено обидва рядки.");
inline constexpr const char *unknownHeader =
    CORE_TRANSLATE_NOOP("bench_data", "Стовпець %2 не розпізнано, його пропущено.");
inline constexpr const char *twiceHeader = CORE_TRANSLATE_NOOP(
    "bench_data", "Стовпець %2 повторює величину попереднього стовпця, його пропущено.");
} // namespace messages

} // namespace bench
