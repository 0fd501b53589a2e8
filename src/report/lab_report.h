// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The lab report: what the student hands in, as one content model that is
// built once and written to each format. An editable ODT (Qt's ODF writer,
// the figures as pictures sharp at 300 dpi), a PDF and a printout (the
// figures as vector drawings). The model holds texts exactly as the
// program's fields show them; each figure draws itself through its owner's
// render path (the chart's, the phasor diagram's), so the report shows what
// the screen shows.

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;
class QPrinter;
class QRectF;
class QTextDocument;

namespace chart {
class Chart;
}

namespace report {

// A picture of the report: its caption, its size on the screen (pixels at
// 96 dpi, which fixes its proportions) and how it is drawn into a rectangle.
struct Figure
{
    QString caption;
    QSizeF size;
    std::function<void(QPainter &, const QRectF &)> draw;
};

struct Table
{
    QString caption;
    QStringList header;
    std::vector<QStringList> rows;
    std::vector<qreal> widths = {}; // each column's, per cent of the table's; empty: even
};

// One section in the lab's order. A section that has not been done yet is
// named in the report with what is missing instead of its content. A done
// section whose results do not belong with the rest of the report (computed
// for other coil values than the coil test's section shows) says so right
// under its title.
struct Section
{
    QString title;
    QString notDone; // empty: done
    QStringList paragraphs;
    std::vector<Table> tables;
    std::vector<Figure> figures;
    QString warning = {}; // empty: none
};

struct Question
{
    QString text;
    QString answer;
};

struct LabReport
{
    QStringList institution; // the information page's lines, as shown there
    QStringList workTitle;
    QStringList aims;
    QString student;
    QString group;
    QString variant; // the instructor's variant number; may be empty
    QString date;
    QString instructor; // may be empty
    std::vector<Section> sections;
    std::vector<Question> questions;
    QString conclusion;
};

// How the figures enter a document: as pictures (for a file that an office
// program edits) or as drawings (for a PDF or a printer).
enum class FigureForm
{
    Pictures,
    Drawings
};

// The report as a text document, laid out on pages of `pageSize` (pixels at
// 96 dpi) with the metrics of `device` when given (the PDF writer, the
// printer). Drawings are painted by the document's own layout, which then
// also keeps headings and captions with what they belong to and short
// tables whole (an ODT says the same to the office program).
std::unique_ptr<QTextDocument> document(const LabReport &report, FigureForm form,
                                        const QSizeF &pageSize, QPaintDevice *device = nullptr);

// The chart as a figure drawn through its render path, at its size on the
// screen or, for a chart not laid out yet, at `size`.
Figure chartFigure(const chart::Chart &chart, const QString &caption, const QSize &size = {});

// The points of a sweep for a table: at most `maxRows` rows, evenly spread,
// always the first, the last and the row at `keepIndex` (the resonance).
std::vector<int> thinnedRows(int count, int maxRows, int keepIndex);

QByteArray odt(const LabReport &report);
QByteArray pdf(const LabReport &report);
// Prints on the printer's pages; false when the printer fails.
bool print(const LabReport &report, QPrinter &printer);

// A card to cut out: its first line in bold, then its lines.
struct Card
{
    QStringList lines;
};

// The program's other documents (the instructor's variant cards, answer key
// and check table) in the report's look: a title with lines under it,
// numbered sections, then cards, `cardColumns` to a row and `cardRows` rows
// to a page, with dashed lines to cut along. The ODT is written by the
// report's writer; the PDF and the printout are drawn directly
// (sheet_pages.h), since a key holds thousands of table cells.
struct Sheet
{
    QString title;
    QStringList lines;
    std::vector<Section> sections;
    std::vector<Card> cards;
    int cardColumns = 2;
    int cardRows = 4;
    bool landscape = false; // the PDF's and the printout's pages
    qreal pointSize = 12;   // of the text; wide tables take a smaller one
};

QByteArray odt(const Sheet &sheet);
QByteArray pdf(const Sheet &sheet);
bool print(const Sheet &sheet, QPrinter &printer);

} // namespace report
