// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// A sheet (the instructor's variant cards, answer key and check table) on
// the pages of a PDF or a printer, laid out and painted directly in the
// report's look: the title and its lines, numbered sections, tables that
// split between rows only, with their header row again on every page, and
// pages of cards with dashed lines to cut along. A heading or a table's
// caption never ends a page, and a short table stays whole, as in the lab
// report. Drawn this way, a key of thousands of cells takes a fraction of
// what a text document's layout of it takes; the editable ODT still comes
// from the text document.

#include "report/lab_report.h"

#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPaintDevice;
class QPagedPaintDevice;

namespace report {

// What a piece of text is on its sheet.
enum class SheetText
{
    Title,
    Line, // under the title
    Heading,
    Paragraph,
    Caption, // a table's or a figure's
    HeaderCell,
    Cell,
    Card // a line of a card; a card's first line is bold
};

struct SheetPiece
{
    SheetText kind;
    QRectF rect; // as high as its lines; the text wraps inside its width
    QString text;
    int font; // index into SheetLayout::fonts
    Qt::Alignment align;
    bool wrapped;     // more than one line: laid out again when painted
    QPointF baseline; // a single line's start
    int table;        // a cell's table, counted through the sheet from 0; else -1
    int row;          // a cell's row in its table's rows (the header: -1)
};

struct SheetRule
{
    QLineF line;
    qreal width;
    bool dashed;
};

struct SheetFigure
{
    QRectF rect;
    const Figure *figure; // the sheet's own
};

struct SheetPage
{
    std::vector<SheetPiece> pieces;
    std::vector<SheetRule> rules;
    std::vector<SheetFigure> figures;
};

struct SheetLayout
{
    std::vector<QFont> fonts;
    std::vector<SheetPage> pages; // at least one
    QRectF textArea;              // the part of a page inside the margins
};

// The sheet on pages of `pageSize` (pixels at 96 dpi) with the metrics of
// `device` (the PDF writer, the printer). The layout points into `sheet`
// for its figures: the sheet must outlive it.
SheetLayout layOutSheet(const Sheet &sheet, const QSizeF &pageSize, QPaintDevice *device);

// Paints the pages on a paged device set to 96 dpi; false when it fails.
bool paintSheet(const SheetLayout &layout, QPagedPaintDevice &device);

} // namespace report
