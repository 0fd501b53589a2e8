// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// A chart's points as a CSV table for a spreadsheet. UTF-8 with a byte-order
// mark; the field separator is ";" where the decimal separator is a comma
// and "," otherwise; values are stored number text (15 significant digits,
// the locale's decimal separator). First come comment rows ("#") with the
// sweeps' inputs, then one header row, then one row per point in the chart's
// order. The live curves are the first column group (when the chart holds
// points), each set of kept curves a further group with its own headers.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace chart {
class Chart;
}

namespace report {

// The header of the capacitance column, with the Cyrillic С of the settings
// page ("С початкова"): "С, мкФ".
QString capacitanceHeader();

struct TableLayout
{
    // One quantity per series, with units: {"Uк, В", "Uс, В"}, after the
    // column of the points' x (xHeader).
    QStringList headers;
    // The live sweep's inputs as inputTexts() gives them; empty when unknown.
    // A kept set's inputs are its details.
    QStringList liveInputs;
    // The names of those inputs; empty: a capacitance sweep's, inputHeaders().
    QStringList inputHeaders = {};
    // The first column's header; empty: capacitanceHeader().
    QString xHeader = {};
};

QByteArray csv(const chart::Chart &chart, const TableLayout &layout,
               const QString &decimalSeparator);

} // namespace report
