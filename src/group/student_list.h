// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The list of a group's students, as the instructor gives it: typed or
// pasted, one name a line, or a CSV file as LibreOffice Calc or another
// spreadsheet exports it. A CSV file's separator is the one of ";", "," and
// tab that its first line uses most outside quotes; fields may be quoted
// (with "" for a quote), a quoted field may hold separators and line ends.
// The names are the column headed "ПІБ" or "Name" (or "Ім'я", "Student",
// "Студент", letter case aside), else the first column with no header row.
// A byte order mark and CRLF line ends are taken as they come.
//
// Each name is cleaned: blanks at its ends dropped, and any run of blanks,
// tabs and line ends inside it made one blank; empty lines and empty names
// are skipped. The text must be UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace group {

enum class ListSource
{
    Typed, // one name a line
    Csv,   // a spreadsheet's CSV export
};

struct StudentList
{
    std::vector<std::string> students;
    std::string error; // what is wrong (Ukrainian, context "group"); the list is then empty
};

// Refuses a text that is not UTF-8, a list with no name, more than
// maxStudents names, a name longer than maxNameChars characters (naming its
// line) and a file larger than maxListBytes.
inline constexpr std::size_t maxListBytes = 4u << 20;
StudentList readStudentList(std::string_view text, ListSource source);

} // namespace group
