// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "report/report_dialogs.h"

#include "chart/chart.h"
#include "controls/error_report.h"
#include "controls/locale_formats.h"
#include "report/chart_images.h"
#include "report/save_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace report {

namespace {

struct ImageType
{
    ImageFormat format;
    const char *suffix;
    const char *filter;
};

constexpr ImageType imageTypes[] = {
    {ImageFormat::Png, "png", "Зображення PNG (*.png)"},
#ifdef TOLVIK_SVG_EXPORT
    {ImageFormat::Svg, "svg", "Рисунок SVG (*.svg)"},
#endif
    {ImageFormat::Pdf, "pdf", "Документ PDF (*.pdf)"},
};

const char *const csvFilter = "Таблиця CSV (*.csv)";

SaveChoice systemSaveDialog(const SaveRequest &request)
{
    SaveChoice choice;
    choice.filter = request.filters.value(0);
    choice.path =
        QFileDialog::getSaveFileName(request.parent, request.title, request.suggestedPath,
                                     request.filters.join(QLatin1String(";;")), &choice.filter);
    return choice;
}

bool systemPrintDialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Друкувати"));
    return dialog.exec() == QDialog::Accepted;
}

SaveDialog &saveDialog()
{
    static SaveDialog dialog;
    return dialog;
}

PrintDialog &printDialog()
{
    static PrintDialog dialog;
    return dialog;
}

SaveChoice askSave(const SaveRequest &request)
{
    return saveDialog() ? saveDialog()(request) : systemSaveDialog(request);
}

} // namespace

void setSaveDialog(SaveDialog dialog)
{
    saveDialog() = std::move(dialog);
}

void setPrintDialog(PrintDialog dialog)
{
    printDialog() = std::move(dialog);
}

QString suggestedPath(const QString &caption, const QString &suffix, const QDateTime &when)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString name = caption + when.toString(QStringLiteral(" yyyy-MM-dd HH-mm-ss.")) + suffix;
    return QDir(folder).filePath(name);
}

void saveImage(const chart::Chart &chart, const QString &caption, QWidget *parent)
{
    SaveRequest request{parent,
                        QStringLiteral("Зберегти зображення"),
                        suggestedPath(caption, QStringLiteral("png")),
                        {}};
    for (const ImageType &type : imageTypes)
        request.filters << QString::fromUtf8(type.filter);
    SaveChoice choice = askSave(request);
    if (choice.path.isEmpty())
        return;

    const QString suffix = QFileInfo(choice.path).suffix().toLower();
    const ImageType *type = nullptr;
    for (const ImageType &t : imageTypes) {
        if (suffix == QLatin1String(t.suffix))
            type = &t;
    }
    if (!type) {
        type = &imageTypes[0];
        for (const ImageType &t : imageTypes) {
            if (choice.filter == QString::fromUtf8(t.filter))
                type = &t;
        }
        choice.path += QLatin1Char('.') + QLatin1String(type->suffix);
    }
    saveFile(choice.path, image(type->format, chart, caption, chart.devicePixelRatioF()));
}

void saveData(const chart::Chart &chart, const QString &caption, const TableLayout &layout,
              QWidget *parent)
{
    const QString filter = QString::fromUtf8(csvFilter);
    SaveChoice choice = askSave({parent,
                                 QStringLiteral("Зберегти дані"),
                                 suggestedPath(caption, QStringLiteral("csv")),
                                 {filter}});
    if (choice.path.isEmpty())
        return;
    if (QFileInfo(choice.path).suffix().isEmpty())
        choice.path += QLatin1String(".csv");
    saveFile(choice.path, csv(chart, layout, controls::LocaleFormats::decimalSeparator()));
}

void printChart(const chart::Chart &chart, const QString &caption, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(caption);
    printer.setCreator(QStringLiteral("Tolvik"));
    const bool accepted =
        printDialog() ? printDialog()(printer, parent) : systemPrintDialog(printer, parent);
    if (!accepted)
        return;
    if (!print(chart, printer))
        controls::reportError(QStringLiteral("Не вдалося надрукувати «%1»").arg(caption));
}

} // namespace report
