// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The readings window: its layout, the table's editing (paste, delete) and
// the checks on a file or on the table as confirmed.

#include "bench_data/window/tform8.h"

#include "controls/error_report.h"
#include "controls/window_teardown.h"
#include "core/lab_error.h"
#include "core/numtext.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

namespace bench {

namespace {

// A text of the readings (context "bench_data") in the language spoken.
QString translated(const char *text)
{
    return QCoreApplication::translate("bench_data", text);
}

constexpr int emptyRows = 12;
constexpr int listedProblems = 6;

// Lists the first six problems, one a line, and counts the rest: 8 problems give six lines and "…і
// ще 2.". No problems give an empty text, which openFile relies on to clear Label1.
QString listed(const std::vector<Problem> &problems)
{
    QStringList lines;
    for (std::size_t i = 0; i < problems.size() && i < std::size_t(listedProblems); ++i)
        lines << TForm8::describe(problems[i]);
    if (problems.size() > std::size_t(listedProblems))
        lines << QCoreApplication::translate("bench_data", "…і ще %1.")
                     .arg(problems.size() - std::size_t(listedProblems));
    return lines.join('\n');
}

} // namespace

// The text is translated while its markers are still in it, since the untranslated text is the key
// of the lookup. The markers are replaced by name and not with QString::arg, which fills the
// lowest number present: in a text without %1 the line number would land in %2.
QString TForm8::describe(const Problem &problem)
{
    QString text = translated(problem.text);
    text.replace(QLatin1String("%1"), QString::number(problem.line));
    text.replace(QLatin1String("%2"), QString::fromStdString(problem.column));
    text.replace(QLatin1String("%3"), QString::fromStdString(problem.cell));
    return text;
}

TForm8::TForm8(QWidget *parent) : QDialog(parent)
{
    setObjectName("Form8");
    setWindowTitle(QCoreApplication::translate("bench_data", "Виміряні точки"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(
        QCoreApplication::translate(
            "bench_data",
            "Покази стенда: введіть їх у таблицю, вставте з електронної таблиці (Ctrl+V) або "
            "відкрийте файл CSV. Рядки можна подавати в будь-якому порядку."),
        this);
    intro->setObjectName("Label2");
    intro->setWordWrap(true);
    layout->addWidget(intro);

    StringGrid1 = new QTableWidget(emptyRows, quantityCount, this);
    StringGrid1->setObjectName("StringGrid1");
    QStringList headers;
    // Column q of the table holds Quantity(q). fill, readGrid and pasteText all index the columns
    // this way, so the order of the columns is the order of the enumeration.
    for (int q = 0; q < quantityCount; ++q)
        headers << translated(headerOf(Quantity(q)));
    StringGrid1->setHorizontalHeaderLabels(headers);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The filter sits on the table itself: eventFilter sees its Paste and Delete keys before the
    // table handles them.
    StringGrid1->installEventFilter(this);
    StringGrid1->setAccessibleName(
        QCoreApplication::translate("bench_data", "Таблиця виміряних точок"));
    layout->addWidget(StringGrid1, 1);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    layout->addWidget(Label1);

    CheckBox1 =
        new QCheckBox(QCoreApplication::translate(
                          "bench_data", "Показати криву підібраної котушки штриховою лінією"),
                      this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setChecked(true);
    layout->addWidget(CheckBox1);

    auto *buttons = new QHBoxLayout;
    Button1 = new QPushButton(QCoreApplication::translate("bench_data", "Відкрити CSV…"), this);
    Button1->setObjectName("Button1");
    Button2 = new QPushButton(QCoreApplication::translate("bench_data", "Додати рядок"), this);
    Button2->setObjectName("Button2");
    Button3 = new QPushButton(QCoreApplication::translate("bench_data", "Видалити рядки"), this);
    Button3->setObjectName("Button3");
    BitBtn1 =
        new QPushButton(QCoreApplication::translate("bench_data", "Показати на графіках"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton(QCoreApplication::translate("bench_data", "Скасувати"), this);
    BitBtn2->setObjectName("BitBtn2");
    // In a QDialog push buttons are auto-default, so Enter pressed in the table could press one of
    // them. With both properties off, Enter neither confirms the readings nor opens a file.
    for (QPushButton *b : {Button1, Button2, Button3, BitBtn1, BitBtn2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
    resize(760, 460);

    connect(Button1, &QPushButton::clicked, this,
            [this] { controls::runHandler([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { StringGrid1->insertRow(StringGrid1->rowCount()); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &TForm8::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm8::reject);

    // The default answers are set here as plain functions, so a caller may replace them after
    // construction. Only the Yes button keeps the other rows; closing the box counts as a no.
    askKeep = [this](const QString &problems) {
        return QMessageBox::question(
                   this, windowTitle(),
                   problems + QStringLiteral("\n\n") +
                       QCoreApplication::translate(
                           "bench_data", "Ці рядки буде пропущено. Залишити інші рядки?")) ==
               QMessageBox::Yes;
    };
    tell = [this](const QString &notes) { QMessageBox::information(this, windowTitle(), notes); };
}

// This body runs before the base classes are destroyed, so the children still exist here; QObject
// deletes them only later, when the TForm8 part is already gone.
TForm8::~TForm8()
{
    controls::disconnectChildren(*this);
}

bool TForm8::showFitted() const
{
    return CheckBox1->isChecked();
}

// The readings are stored as well as shown, so readings() gives these same ones back if the
// student cancels. Label1 is cleared because its words were about an earlier file.
void TForm8::setReadings(const Readings &readings, bool showFitted)
{
    m_readings = readings;
    CheckBox1->setChecked(showFitted);
    fill(readings);
    Label1->clear();
}

void TForm8::fill(const Readings &readings)
{
    const std::string separator = QLocale().decimalPoint().toStdString();
    // Dropping to no rows first discards the old items; a cell whose quantity has no value then
    // stays empty instead of keeping its previous text.
    StringGrid1->setRowCount(0);
    // At least one empty row is left for typing: 3 readings give 12 rows, 12 readings give 13.
    StringGrid1->setRowCount(std::max(int(readings.rows.size()) + 1, emptyRows));
    for (int r = 0; r < int(readings.rows.size()); ++r) {
        for (int q = 0; q < quantityCount; ++q) {
            const auto &v = readings.rows[std::size_t(r)].values[std::size_t(q)];
            if (v)
                StringGrid1->setItem(r, q,
                                     new QTableWidgetItem(QString::fromStdString(
                                         core::formatStored(*v, separator))));
        }
    }
}

Readings TForm8::readGrid() const
{
    // The check is given the texts of headerOf, not the translations shown above the columns, so
    // its result does not hang on the language spoken.
    std::vector<std::string> headers;
    for (int q = 0; q < quantityCount; ++q)
        headers.push_back(headerOf(Quantity(q)));
    std::vector<std::vector<std::string>> cells;
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        std::vector<std::string> row;
        for (int q = 0; q < quantityCount; ++q) {
            // A cell that was never filled has no item, and the table returns null for it. It is
            // passed on as an empty text, so each row has all its columns, and empty rows are
            // passed too.
            const QTableWidgetItem *item = StringGrid1->item(r, q);
            row.push_back(item ? item->text().toStdString() : std::string());
        }
        cells.push_back(std::move(row));
    }
    return readTable(headers, cells);
}

// With no bad rows there is nothing to ask and the answer is yes. openFile and accept both stop on
// a no, before they have changed anything.
bool TForm8::keepOthers(const Readings &readings)
{
    if (readings.badRows.empty())
        return true;
    return askKeep(listed(readings.badRows));
}

// Every check comes before fill, so a failure at any step leaves the table as it was. Success
// changes only the table and Label1: m_readings waits for accept, which reads the cells again.
bool TForm8::openFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        controls::reportError(
            QCoreApplication::translate("bench_data", "Файл «%1» не вдалося відкрити: %2")
                .arg(path, file.errorString()));
        return false;
    }
    if (file.size() > qint64(maxFileBytes)) {
        controls::reportError(translated(messages::tooBig));
        return false;
    }
    // Reading stops one byte past the limit, so the memory used stays bounded even if the file
    // grows after its size was checked.
    const QByteArray bytes = file.read(qint64(maxFileBytes) + 1);
    // An empty result from a file that reports a size is taken as a failed read too, so it is not
    // shown as a file without readings.
    if (file.error() != QFileDevice::NoError || (bytes.isEmpty() && file.size() > 0)) {
        controls::reportError(
            QCoreApplication::translate("bench_data", "Файл «%1» не вдалося прочитати до кінця: %2")
                .arg(path, file.errorString()));
        return false;
    }
    const Readings readings =
        readCsv(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (readings.refusal) {
        controls::reportError(describe(*readings.refusal));
        return false;
    }
    if (!keepOthers(readings))
        return false;
    fill(readings);
    Label1->setText(listed(readings.notes));
    return true;
}

// Works in three steps: the first record decides where each field goes, the table grows if it is
// too short, and the cells are written. Nothing is checked here; that waits for accept. Cells the
// text does not reach keep what they had.
void TForm8::pasteText(const QString &text)
{
    const std::vector<Record> records = splitCsv(text.toStdString(), '\t');
    if (records.empty())
        return;
    // A header row places the columns; without one they go from the current cell.
    std::vector<int> columns;
    std::vector<double> factors; // to the table's units
    bool header = false;
    // One recognised field is enough to make the first record a header row. The fields beside it
    // that are not recognised get column -1, and their whole column of the text is skipped.
    for (const std::string &field : records.front().fields) {
        const auto h = recogniseHeader(field);
        header = header || h.has_value();
        columns.push_back(h ? int(h->quantity) : -1);
        factors.push_back(h ? h->factor : 1);
    }
    const std::string separator = QLocale().decimalPoint().toStdString();
    // A cell under a header with another unit is written in the table's.
    const auto inTableUnit = [&](const std::string &cell, std::size_t column) {
        const QString text = QString::fromStdString(cell).trimmed();
        // The test of header has to come first. Without a header row, columns is made longer than
        // factors below, and factors[column] could then read past its end.
        if (!header || factors[column] == 1)
            return text;
        try {
            const std::string t = text.toStdString();
            // A comma anywhere in the cell makes the comma its decimal mark, otherwise the point
            // is. "0,5" under a header with factor 1000 is read as 0.5 and written as 500.
            const double v = core::readNumber(t, t.find(',') != std::string::npos ? "," : ".");
            return QString::fromStdString(core::formatStored(v * factors[column], separator));
        } catch (const core::LabError &) {
            return text; // the check names it when the table is confirmed
        }
    };
    // With no current cell the table gives -1, which becomes the first row or column. A header row
    // overrides the current column but not the current row.
    const int top = std::max(0, StringGrid1->currentRow());
    const int left = std::max(0, StringGrid1->currentColumn());
    if (!header) {
        columns.clear();
        // The map is made 64 columns longer than the first record so that longer records below it
        // find their places too. With the current cell in column 1, the fields go to columns 1, 2
        // and so on; those past the last quantity get -1 and are dropped.
        for (int i = 0; i < int(records.front().fields.size()) + 64; ++i)
            columns.push_back(left + i < quantityCount ? left + i : -1);
    }
    // The header row itself is not written: the record after it goes to the row top.
    const std::size_t first = header ? 1 : 0;
    const int needed = top + int(records.size() - first);
    if (StringGrid1->rowCount() < needed)
        StringGrid1->setRowCount(needed);
    for (std::size_t r = first; r < records.size(); ++r) {
        const auto &fields = records[r].fields;
        for (std::size_t i = 0; i < fields.size() && i < columns.size(); ++i) {
            if (columns[i] < 0)
                continue;
            StringGrid1->setItem(top + int(r - first), columns[i],
                                 new QTableWidgetItem(inTableUnit(fields[i], i)));
        }
    }
}

void TForm8::Button1Click()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QCoreApplication::translate("bench_data", "Відкрити CSV"), QString(),
        QCoreApplication::translate("bench_data", "Таблиці CSV (*.csv *.txt);;Усі файли (*)"));
    if (!path.isEmpty())
        openFile(path);
}

void TForm8::Button3Click()
{
    // The set keeps each row once, however many of its cells are selected. selectedItems() gives
    // only cells that hold an item, so rows selected whole are added from the selection model,
    // which also knows the empty ones.
    std::set<int> rows;
    for (const QTableWidgetItem *item : StringGrid1->selectedItems())
        rows.insert(item->row());
    for (const QModelIndex &index : StringGrid1->selectionModel()->selectedRows())
        rows.insert(index.row());
    // With nothing selected, the row of the current cell is the one deleted.
    if (rows.empty() && StringGrid1->currentRow() >= 0)
        rows.insert(StringGrid1->currentRow());
    // From the bottom up, because removing a row shifts those below it: for rows 2 and 5, removing
    // 2 first would turn 5 into 4.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        StringGrid1->removeRow(*it);
}

// The dialog closes only through QDialog::accept() at the end. Each earlier return leaves it open,
// with the table as typed and m_readings unchanged, so the student can correct the cells and
// confirm again.
void TForm8::accept()
{
    const Readings readings = readGrid();
    if (readings.refusal) {
        controls::reportError(describe(*readings.refusal));
        return;
    }
    if (!keepOthers(readings))
        return;
    // Of the notes, only the duplicates are told at this point; they do not stop the confirmation.
    std::vector<Problem> duplicates;
    for (const Problem &p : readings.notes) {
        if (p.text == messages::duplicate)
            duplicates.push_back(p);
    }
    if (!duplicates.empty())
        tell(listed(duplicates));
    m_readings = readings;
    // The student has agreed to leave these rows out, so the stored readings no longer carry them
    // as problems.
    m_readings.badRows.clear();
    QDialog::accept();
}

bool TForm8::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == StringGrid1 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Paste)) {
            pasteText(QApplication::clipboard()->text());
            return true;
        }
        // Delete empties the selected cells but keeps their rows; Button3 removes rows. Returning
        // true keeps the table from acting on the key as well.
        if (key->key() == Qt::Key_Delete) {
            for (QTableWidgetItem *item : StringGrid1->selectedItems())
                item->setText(QString());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace bench
