// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The instructor's tables as rows of cells, and their CSV and tab-separated
// forms: the LMS list (one row per student with the variant's readings), the
// answer key, and the check of works. A cell is text or a number; numbers
// are written with a point and no thousands separator in CSV, so that
// LibreOffice Calc and other spreadsheets read them as numbers, and with the
// separator given in the table a person reads.
//
// CSV is RFC 4180: comma-separated, CRLF, fields holding the delimiter, a
// quote or a line end quoted with quotes doubled, UTF-8 with a byte order mark (so
// that Calc and Excel take it as UTF-8). A text cell that a spreadsheet
// would take for a formula (it begins with =, +, - or @) is written after an
// apostrophe. Tab-separated text has a tab between cells and a line end
// after each row; tabs and line ends inside a cell become blanks.

#include "group/check.h"
#include "group/group.h"

#include <string>
#include <vector>

namespace group {

struct Cell
{
    std::string text;    // a text cell, or the number as the program writes it (with a point)
    bool number = false; // a number: written without quotes
};
using Row = std::vector<Cell>;

struct Table
{
    std::vector<std::string> header;
    std::vector<Row> rows;
};

// The LMS list: number, student, readings (U~, I~, f, U=, I=), U, C initial,
// C final, the step.
Table studentTable(const Group &group);
// The key: number, student, the readings, C рез as typed, the six coil
// results, the circuit's twelve at C рез and at C initial, f0, Q, Δf.
Table keyTable(const Group &group);
// The check: one row per work; the values inside its texts ("125,1 замість
// 125") with the separator given.
Table checkTable(const std::vector<WorkCheck> &checks, const CheckOptions &options,
                 std::string_view separator = ".");

// How a CSV file writes its cells: RFC 4180 by default (a comma between
// cells, numbers with a point), which spreadsheets of any locale read when
// told so and most read as they come; where the decimal sign is a comma (a
// Ukrainian LibreOffice), Calc reads numbers as numbers only with a comma in
// them, so that form has a semicolon between cells.
struct CsvForm
{
    char delimiter = ',';
    std::string_view decimal = ".";
};
inline constexpr CsvForm commaDecimalCsv{';', ","};

std::string csv(const Table &table, const CsvForm &form = {});
// Numbers with the separator given.
std::string tabSeparated(const Table &table, std::string_view separator = ".");

} // namespace group
