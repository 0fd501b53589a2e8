// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The report's commands as the student meets them: a dialog, then the file
// or the printout. Save dialogs start in the user's documents folder with a
// file name made of the chart's caption and the date and time; a cancelled
// dialog does nothing; a failed write goes to the error box.
//
// A save asks before it replaces any existing file, also one that a typed
// name names only with the suffix added here. The dialogs and that question
// are replaceable (setSaveDialog(), setPrintDialog(), setReplaceQuestion())
// so that tests answer them without a modal window.

#include "report/chart_table.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

namespace chart {
class Chart;
}

namespace report {

struct SaveRequest
{
    QWidget *parent = nullptr;
    QString title;
    QString suggestedPath;
    QStringList filters;
};

struct SaveChoice
{
    QString path; // empty: cancelled
    QString filter;
};

using SaveDialog = std::function<SaveChoice(const SaveRequest &)>;
// Shows the print dialog for the printer; true when the student prints.
using PrintDialog = std::function<bool(QPrinter &, QWidget *parent)>;

// Asks whether the existing file at the path may be replaced.
using ReplaceQuestion = std::function<bool(const QString &path, QWidget *parent)>;

// Asks for a file to open; the request's suggestedPath is the folder to
// start in. Returns the path, empty when cancelled.
struct OpenRequest
{
    QWidget *parent = nullptr;
    QString title;
    QString folder;
    QStringList filters;
    QStringList places; // folders offered beside the files, e.g. the automatic copies
};
using OpenDialog = std::function<QString(const OpenRequest &)>;

// An empty function gives back the system's dialog.
void setSaveDialog(SaveDialog dialog);
void setOpenDialog(OpenDialog dialog);
QString askOpenPath(const OpenRequest &request);
void setPrintDialog(PrintDialog dialog);
void setReplaceQuestion(ReplaceQuestion question);

// "<documents>/<fileName>": the user's documents folder, else home.
QString inDocuments(const QString &fileName);
// "<documents>/<caption> <yyyy-MM-dd HH-mm-ss>.<suffix>"
QString suggestedPath(const QString &caption, const QString &suffix,
                      const QDateTime &when = QDateTime::currentDateTime());

// PNG (at the screen's pixel ratio), SVG or PDF, by the file's suffix or
// else by the filter chosen.
void saveImage(const chart::Chart &chart, const QString &caption, QWidget *parent);
void saveData(const chart::Chart &chart, const QString &caption, const TableLayout &layout,
              QWidget *parent);
// A kind of file the student saves: the dialog's filter and the suffix a
// name typed without one takes.
struct FileType
{
    QString filter;
    QString suffix;
};
// Asks for a file of the type and writes what bytes() makes.
void saveDocument(QWidget *parent, const QString &title, const QString &suggestedPath,
                  const FileType &type, const std::function<QByteArray()> &bytes);
// The print preview, whose print button asks for the printer; paint()
// draws the pages. A replaced print dialog (setPrintDialog()) stands in for
// the preview.
void printWithPreview(QWidget *parent, const QString &docName,
                      const std::function<bool(QPrinter &)> &paint);
// Landscape unless the student chooses otherwise in the print dialog.
void printChart(const chart::Chart &chart, const QString &caption, QWidget *parent);

} // namespace report
