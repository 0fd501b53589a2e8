// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "report/report_dialogs.h"

#include "chart/chart.h"
#include "controls/error_report.h"
#include "controls/locale_formats.h"
#include "report/chart_images.h"
#include "report/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

namespace report {

namespace {

// Turns the save, open and print commands into a dialog followed by a written file or a printout.
// Each dialog goes through a replaceable function held in a function-local static, and an empty
// one falls back to the Qt dialog. Images and data share one path: a suggested name, askSavePath()
// with a caller's rule for completing the suffix, then saveFile() with the bytes. The setters
// change state for the whole program, so a replacement must be set before the command runs and
// stays until it is set again.
struct ImageType
{
    ImageFormat format;
    const char *suffix;
    const char *filter; // translated where it is shown
};

// The order matters: the first entry is the filter preselected in saveImage() and the fallback of
// imageTypeOfFilter(). Without TOLVIK_SVG_EXPORT, svg is an unknown suffix, so "plot.svg" saved
// under the PNG filter becomes "plot.svg.png".
constexpr ImageType imageTypes[] = {
    {ImageFormat::Png, "png", QT_TRANSLATE_NOOP("report", "Зображення PNG (*.png)")},
#ifdef TOLVIK_SVG_EXPORT
    {ImageFormat::Svg, "svg", QT_TRANSLATE_NOOP("report", "Рисунок SVG (*.svg)")},
#endif
    {ImageFormat::Pdf, "pdf", QT_TRANSLATE_NOOP("report", "Документ PDF (*.pdf)")},
};

const char *const csvFilter = QT_TRANSLATE_NOOP("report", "Таблиця CSV (*.csv)");

SaveChoice systemSaveDialog(const SaveRequest &request)
{
    SaveChoice choice;
    // The filter goes in as the preselected one and comes back as the one the user chose; value(0)
    // gives an empty string when the request has no filters.
    choice.filter = request.filters.value(0);
    choice.path =
        QFileDialog::getSaveFileName(request.parent, request.title, request.suggestedPath,
                                     request.filters.join(QLatin1String(";;")), &choice.filter);
    return choice;
}

bool systemPrintDialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("report", "Друкувати"));
    return dialog.exec() == QDialog::Accepted;
}

bool systemReplaceQuestion(const QString &path, const QString &title, QWidget *parent)
{
    QMessageBox box(QMessageBox::Warning, title,
                    QCoreApplication::translate("report", "Файл «%1» уже існує.\nЗамінити його?")
                        .arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("ReplaceBox"));
    // Only the captions change; the buttons keep their standard roles, so exec() still returns Yes
    // or No.
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("report", "Замінити"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("report", "Скасувати"));
    // Pressing Enter without reading keeps the existing file.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Returned by reference so that the setter assigns to the same object the ask function reads. The
// static is built on first use, empty, which means the system's dialog.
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

ReplaceQuestion &replaceQuestion()
{
    static ReplaceQuestion question;
    return question;
}

OpenDialog &openDialog()
{
    static OpenDialog dialog;
    return dialog;
}

QString systemOpenDialog(const OpenRequest &request)
{
    QFileDialog dialog(request.parent, request.title, request.folder,
                       request.filters.join(QLatin1String(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // setSidebarUrls() replaces the whole list, so the present entries are read first and the
    // request's places are added after them.
    QList<QUrl> places = dialog.sidebarUrls();
    for (const QString &place : request.places)
        places << QUrl::fromLocalFile(place);
    dialog.setSidebarUrls(places);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

SaveChoice askSave(const SaveRequest &request)
{
    return saveDialog() ? saveDialog()(request) : systemSaveDialog(request);
}

bool askReplace(const QString &path, const SaveRequest &request)
{
    return replaceQuestion() ? replaceQuestion()(path, request.parent)
                             : systemReplaceQuestion(path, request.title, request.parent);
}

// The path to write, or empty when the student cancels. `complete` adds
// the suffix that a typed name lacks. A dialog asks before replacing the
// name it was given; a file that the added suffix names was not asked
// about, so it is asked here, and a "no" opens the dialog again.
QString askSavePath(SaveRequest request, const std::function<QString(const SaveChoice &)> &complete)
{
    // Example: "data" is typed and completed to "data.csv", which exists. On "no" the loop reopens
    // the dialog with "data.csv" suggested; accepting it unchanged then leaves the question to the
    // dialog itself, as the path equals the choice.
    for (;;) {
        const SaveChoice choice = askSave(request);
        if (choice.path.isEmpty())
            return {};
        const QString path = complete(choice);
        // The tests run left to right, so the question appears only when the suffix changed the
        // name and that file exists.
        if (path == choice.path || !QFileInfo::exists(path) || askReplace(path, request))
            return path;
        request.suggestedPath = path;
    }
}

// Case is ignored, so "PLOT.PNG" counts as PNG. Returns null for a missing or unknown suffix.
const ImageType *imageTypeOfSuffix(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const ImageType &t : imageTypes) {
        if (suffix == QLatin1String(t.suffix))
            return &t;
    }
    return nullptr;
}

const ImageType &imageTypeOfFilter(const QString &filter)
{
    for (const ImageType &t : imageTypes) {
        // Compares translated texts, so the filters offered in saveImage() must be built with the
        // same translate() call.
        if (filter == QCoreApplication::translate("report", t.filter))
            return t;
    }
    return imageTypes[0];
}

} // namespace

void setOpenDialog(OpenDialog dialog)
{
    openDialog() = std::move(dialog);
}

QString askOpenPath(const OpenRequest &request)
{
    return openDialog() ? openDialog()(request) : systemOpenDialog(request);
}

void setSaveDialog(SaveDialog dialog)
{
    saveDialog() = std::move(dialog);
}

void setPrintDialog(PrintDialog dialog)
{
    printDialog() = std::move(dialog);
}

void setReplaceQuestion(ReplaceQuestion question)
{
    replaceQuestion() = std::move(question);
}

QString inDocuments(const QString &fileName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name a documents folder that does not exist, so the folder is checked before
    // it is used.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(fileName);
}

QString suggestedPath(const QString &caption, const QString &suffix, const QDateTime &when)
{
    // The time is written with hyphens because Windows does not allow colons in file names. The
    // format ends with the dot before the suffix, so `suffix` is passed without one.
    return inDocuments(caption + when.toString(QStringLiteral(" yyyy-MM-dd HH-mm-ss.")) + suffix);
}

void saveImage(const chart::Chart &chart, const QString &caption, QWidget *parent)
{
    SaveRequest request{parent,
                        QCoreApplication::translate("report", "Зберегти зображення"),
                        suggestedPath(caption, QStringLiteral("png")),
                        {}};
    for (const ImageType &type : imageTypes)
        request.filters << QCoreApplication::translate("report", type.filter);
    const QString path = askSavePath(request, [](const SaveChoice &choice) {
        // Only a suffix from imageTypes is accepted as typed; "plot.v2" keeps its name and gains
        // the chosen filter's suffix, as in "plot.v2.png".
        if (imageTypeOfSuffix(choice.path))
            return choice.path;
        return choice.path + QLatin1Char('.') +
               QLatin1String(imageTypeOfFilter(choice.filter).suffix);
    });
    if (path.isEmpty())
        return;
    // The lookup cannot give null here, since the completion above returns only paths that end in
    // a known suffix.
    saveFile(path,
             image(imageTypeOfSuffix(path)->format, chart, caption, chart.devicePixelRatioF()));
}

void saveDocument(QWidget *parent, const QString &title, const QString &suggested,
                  const FileType &type, const std::function<QByteArray()> &bytes)
{
    const QString path =
        askSavePath({parent, title, suggested, {type.filter}}, [&type](const SaveChoice &choice) {
            // Unlike saveImage(), any suffix is kept: "data.txt" stays as it is, and only a name
            // without one gains the type's.
            return QFileInfo(choice.path).suffix().isEmpty()
                       ? choice.path + QLatin1Char('.') + type.suffix
                       : choice.path;
        });
    // bytes() runs only after a path is settled, so a cancelled dialog costs no rendering.
    if (!path.isEmpty())
        saveFile(path, bytes());
}

void saveData(const chart::Chart &chart, const QString &caption, const TableLayout &layout,
              QWidget *parent)
{
    saveDocument(parent, QCoreApplication::translate("report", "Зберегти дані"),
                 suggestedPath(caption, QStringLiteral("csv")),
                 {QCoreApplication::translate("report", csvFilter), QStringLiteral("csv")},
                 [&] { return csv(chart, layout, controls::LocaleFormats::decimalSeparator()); });
}

void printWithPreview(QWidget *parent, const QString &docName,
                      const std::function<bool(QPrinter &)> &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(docName);
    printer.setCreator(QStringLiteral("Tolvik"));
    // Starts true so that a cancelled dialog, which paints nothing, is not reported as a failure.
    bool printed = true;
    if (printDialog()) {
        if (printDialog()(printer, parent))
            printed = paint(printer);
    } else {
        QPrintPreviewDialog preview(&printer, parent);
        preview.setWindowTitle(QCoreApplication::translate("report", "Попередній перегляд"));
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&](QPrinter *p) { printed = paint(*p) && printed; });
        preview.exec();
    }
    if (!printed)
        controls::reportError(
            QCoreApplication::translate("report", "Не вдалося надрукувати «%1»").arg(docName));
}

void printChart(const chart::Chart &chart, const QString &caption, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so it is a starting value that the user can still change there.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(caption);
    printer.setCreator(QStringLiteral("Tolvik"));
    const bool accepted =
        printDialog() ? printDialog()(printer, parent) : systemPrintDialog(printer, parent);
    if (!accepted)
        return;
    if (!print(chart, printer))
        controls::reportError(
            QCoreApplication::translate("report", "Не вдалося надрукувати «%1»").arg(caption));
}

} // namespace report
