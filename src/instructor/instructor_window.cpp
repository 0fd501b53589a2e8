// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The instructor's kit: two pages, the group with its variants and the
// check of works, and the buttons that save, print and check. Controls are
// named in the form's vocabulary (Edit1, Memo1, Button1, StringGrid1...)
// and carry the names screen readers say.

#include "instructor/tform7.h"

#include "controls/error_report.h"
#include "controls/locale_formats.h"
#include "controls/window_placement.h"
#include "controls/window_teardown.h"
#include "core/lab_error.h"
#include "core/numtext.h"
#include "group/check.h"
#include "group/student_list.h"
#include "instructor/instructor_documents.h"
#include "report/lab_report.h"
#include "report/report_dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Runs the instructor's window: it turns typed fields into a group of variants, saves and prints
// that group's documents, and checks students' works against it. The fields are the source:
// groupFromFields builds a group from them, showGroup keeps it in m_group, and currentGroup
// rebuilds it only when m_edited says the fields have changed since. The save, print and check
// handlers on the group go through currentGroup, so what they write matches the fields. A check's
// results are held apart, in m_checks, m_check and m_checkGroupName, and the buttons under the
// check's table work from those until the next check replaces them.
TForm7::WorksDialog &worksDialog()
{
    // One instance for the whole program, made on first use. Until setWorksDialog fills it, it
    // tests false and checkWorks falls back to systemWorksDialog.
    static TForm7::WorksDialog dialog;
    return dialog;
}

// Asks for works to check. An empty list means the user cancelled; a chosen folder comes back as a
// list of one path, the folder itself, not the files in it.
QStringList systemWorksDialog(QWidget *parent, bool folder)
{
    const QString title = TForm7::tr("Роботи студентів");
    if (folder) {
        const QString path =
            QFileDialog::getExistingDirectory(parent, title, report::inDocuments(QString()));
        // A cancelled folder dialog gives an empty string. Wrapped in a list it would count as one
        // chosen path, and checkWorks would go on instead of stopping.
        return path.isEmpty() ? QStringList() : QStringList{path};
    }
    return QFileDialog::getOpenFileNames(parent, title, report::inDocuments(QString()),
                                         TForm7::tr("Роботи Tolvik (*.tolvik)"));
}

// Sorts numbers as numbers, everything else as text, so that a column of
// values and marks sorts the way it reads.
class GridItem : public QTableWidgetItem
{
  public:
    // The text is what the cell shows; the value serves only the comparison of two number cells,
    // so for other cells any value will do.
    GridItem(const QString &text, bool number, double value)
        : QTableWidgetItem(text), m_number(number), m_value(value)
    {
        // Leaves out Qt::ItemIsEditable and the drag flags, so a cell can be selected but not
        // changed.
        setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        if (number)
            setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // Keeps a strict order over mixed columns: two numbers compare by value, a number goes before
    // a text, and two texts compare by the user's locale. An item that is not a GridItem is
    // compared by text alone.
    bool operator<(const QTableWidgetItem &other) const override
    {
        const auto *item = dynamic_cast<const GridItem *>(&other);
        // By value 9 comes before 10; as texts "10" would come first.
        if (item && m_number && item->m_number)
            return m_value < item->m_value;
        // Reached only when at most one side is a number. If the kinds differ, this item goes
        // first exactly when it is the number, which gives opposite answers for a swapped pair, as
        // sorting needs.
        if (item && m_number != item->m_number)
            return m_number; // numbers before texts
        return text().localeAwareCompare(other.text()) < 0;
    }

  private:
    bool m_number;
    double m_value;
};

// The check's first column names each work by its path: the window and the
// PDF show the file's name, the path is its tooltip.
group::Table withFileNames(group::Table table)
{
    // Works on the copy taken by value, so the caller's table keeps the full paths and can still
    // supply the tooltips. Empty rows and rows that start with a number are left as they are.
    for (group::Row &row : table.rows) {
        if (!row.empty() && !row[0].number)
            row[0].text = QFileInfo(QString::fromStdString(row[0].text)).fileName().toStdString();
    }
    return table;
}

// Replaces a grid's whole contents with a table. If full is given, it must have the same rows in
// the same order as table, and a first cell wherever table has one, since its rows are looked up
// by the same index.
void fillGrid(QTableWidget &grid, const group::Table &table, const QString &separator,
              const group::Table *full = nullptr)
{
    const bool sorting = grid.isSortingEnabled();
    // Sorting has to be off while cells go in. With it on, setting a cell in the sorted column
    // moves its row at once, and the cells that follow would land in another student's or work's
    // row.
    grid.setSortingEnabled(false);
    // Drops the old items and headers but not the grid's size, which the next two lines set.
    grid.clear();
    grid.setColumnCount(int(table.header.size()));
    grid.setRowCount(int(table.rows.size()));
    QStringList header;
    for (const std::string &h : table.header)
        header << QString::fromStdString(h);
    grid.setHorizontalHeaderLabels(header);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            const group::Cell &cell = table.rows[r][c];
            // The shown text follows the user's separator, while the value for sorting is parsed
            // from the table's own text. Text cells get 0, which the comparison does not read for
            // them.
            auto *item = new GridItem(instructor::cellText(cell, separator), cell.number,
                                      cell.number ? std::strtod(cell.text.c_str(), nullptr) : 0);
            if (full && c == 0)
                item->setToolTip(QString::fromStdString(full->rows[r][0].text));
            // The grid takes ownership of the item, and deletes it on the next clear().
            grid.setItem(int(r), int(c), item);
        }
    }
    grid.resizeColumnsToContents();
    // Switching sorting back on sorts the new rows at once by the column and direction the header
    // already marks, so the user's chosen order survives a refill.
    grid.setSortingEnabled(sorting);
}

// Makes a read-only table that selects whole rows. The object name is fixed by the caller; sorting
// is left off and each page turns it on itself.
QTableWidget *grid(const char *name, const QString &accessibleName, QWidget *parent)
{
    auto *g = new QTableWidget(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setAccessibleName(accessibleName);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Lets Tab leave the table for the next control instead of walking through its cells, which
    // the arrow keys still do.
    g->setTabKeyNavigation(false);
    g->verticalHeader()->setVisible(false);
    return g;
}

// The bytes of a file to read whole, or an error box and nothing.
std::optional<QByteArray> readWhole(const QString &path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        controls::reportError(TForm7::tr("Не вдалося відкрити «%1»: %2")
                                  .arg(QDir::toNativeSeparators(path), file.errorString()));
        return std::nullopt;
    }
    // Turns an oversized file away before any of it is read. The shift by 20 turns bytes into MiB
    // for the message: a limit of 4194304 prints as 4.
    if (file.size() > limit) {
        controls::reportError(TForm7::tr("Файл «%1» завеликий: понад %2 МіБ")
                                  .arg(QDir::toNativeSeparators(path))
                                  .arg(limit >> 20));
        return std::nullopt;
    }
    // Asks for one byte more than allowed, so a file that grew after the size test, or whose size
    // was not reported, shows itself by giving more than limit bytes. Memory use stays bounded
    // either way.
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit || file.error() != QFileDevice::NoError) {
        controls::reportError(TForm7::tr("Не вдалося прочитати «%1»: %2")
                                  .arg(QDir::toNativeSeparators(path), file.errorString()));
        return std::nullopt;
    }
    return bytes;
}

} // namespace

// Builds both pages and then the starting state. The pages come first because Button2Click writes
// to m_seed, which buildGroupPage creates.
TForm7::TForm7(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(tr("Набір викладача"));
    resize(1040, 680);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    // Made without a parent: addTab hands both pages to the tab widget, which owns them from then
    // on.
    auto *groupPage = new QWidget;
    groupPage->setObjectName(QStringLiteral("TabSheet1"));
    auto *checkPage = new QWidget;
    checkPage->setObjectName(QStringLiteral("TabSheet2"));
    m_pages->addTab(groupPage, tr("Група й варіанти"));
    m_pages->addTab(checkPage, tr("Перевірка робіт"));
    buildGroupPage(groupPage);
    buildCheckPage(checkPage);

    auto *close = new QPushButton(tr("Закрити"), this);
    close->setObjectName(QStringLiteral("Button19"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(foot);

    // Replaces the seed that setFields took from the default group, so that each new window starts
    // with its own variants.
    Button2Click(); // a fresh seed
    // No group exists yet, so the first save, print or check has to build one from the fields.
    m_edited = true;
}

TForm7::~TForm7()
{
    // Has to run here, while the form's own members still exist. The child widgets are deleted
    // later, in the base class's destructor, and a signal they send then would reach handlers
    // whose members are already gone.
    controls::disconnectChildren(*this);
}

// Sets the dialog for the whole program, not for one form. The function gets the parent and the
// folder flag, and returns the chosen paths, empty for cancel; an empty function brings the system
// dialogs back.
void TForm7::setWorksDialog(WorksDialog dialog)
{
    worksDialog() = std::move(dialog);
}

namespace {

// Ties a button to a method of the form. The number becomes the object name, and the calls below
// keep it equal to the number in the handler's name: 13 makes Button13, which runs Button13Click.
QPushButton *addButton(QWidget *parent, int number, const QString &text, const QString &description,
                       TForm7 *form, void (TForm7::*work)())
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("Button%1").arg(number));
    b->setAutoDefault(false);
    if (!description.isEmpty()) {
        b->setToolTip(description);
        b->setAccessibleDescription(description);
    }
    // The lambdas copy form and work, since they outlive this call. With form as the context
    // object, Qt drops the connection when the form is destroyed. The method runs inside
    // controls::runHandler, not straight from the signal.
    QObject::connect(b, &QPushButton::clicked, form,
                     [form, work] { controls::runHandler([form, work] { (form->*work)(); }); });
    return b;
}

// Makes an edit named by its number. The accessible name is not only for screen readers:
// groupFromFields quotes it to tell the user which range is wrong.
QLineEdit *addEdit(QWidget *parent, int number, const QString &name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("Edit%1").arg(number));
    e->setAccessibleName(name);
    return e;
}

} // namespace

// Lays out the group's fields on the left and the variants with their document buttons on the
// right, then connects the fields to fieldsEdited and fills them with defaults.
void TForm7::buildGroupPage(QWidget *page)
{
    auto *groupBox = new QGroupBox(tr("Група"), page);
    groupBox->setObjectName(QStringLiteral("GroupBox1"));
    auto *groupLayout = new QVBoxLayout(groupBox);
    auto *nameRow = new QFormLayout;
    m_name = addEdit(groupBox, 1, tr("Назва групи"));
    nameRow->addRow(tr("&Назва групи:"), m_name);
    groupLayout->addLayout(nameRow);
    auto *studentsLabel = new QLabel(tr("&Студенти, по одному в рядку:"), groupBox);
    m_students = new QPlainTextEdit(groupBox);
    m_students->setObjectName(QStringLiteral("Memo1"));
    m_students->setTabChangesFocus(true);
    m_students->setAccessibleName(tr("Студенти"));
    m_students->setAccessibleDescription(
        tr("Прізвище та ім'я кожного студента в окремому рядку; можна вставити зі списку"));
    studentsLabel->setBuddy(m_students);
    groupLayout->addWidget(studentsLabel);
    groupLayout->addWidget(m_students, 1);
    groupLayout->addWidget(
        addButton(groupBox, 1, tr("Відкрити список…"),
                  tr("Прочитати студентів із файлу CSV: стовпець «ПІБ» або «Name», інакше перший"),
                  this, &TForm7::Button1Click));

    auto *rangesBox = new QGroupBox(tr("Межі показів"), page);
    rangesBox->setObjectName(QStringLiteral("GroupBox2"));
    auto *grid = new QGridLayout(rangesBox);
    grid->addWidget(new QLabel(tr("від"), rangesBox), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("до"), rangesBox), 0, 2, Qt::AlignHCenter);
    // Edit1 is the group's name, so the count goes on from 2. Each range takes two numbers: the
    // first gets Edit2 and Edit3, the second Edit4 and Edit5; the digits and the seed take the two
    // after the last range.
    int edit = 2;
    int row = 1;
    for (const group::RangeField &field : group::rangeFields()) {
        const QString name = QCoreApplication::translate("group", field.name);
        const QString unit = QCoreApplication::translate("group", field.unit);
        // Only the visible label gets a capital first letter; the accessible names below use the
        // translated name as it is.
        auto *label =
            new QLabel(name.left(1).toUpper() + name.mid(1) + QLatin1Char(':'), rangesBox);
        // Both values go into one arg call, which fills the places in a single pass, so a percent
        // sign inside a name or unit is not taken for a place marker.
        QLineEdit *from = addEdit(rangesBox, edit++, tr("%1, від, %2").arg(name, unit));
        QLineEdit *to = addEdit(rangesBox, edit++, tr("%1, до, %2").arg(name, unit));
        label->setBuddy(from);
        for (QLineEdit *e : {from, to})
            e->setFixedWidth(72);
        grid->addWidget(label, row, 0);
        grid->addWidget(from, row, 1);
        grid->addWidget(to, row, 2);
        grid->addWidget(new QLabel(unit, rangesBox), row, 3);
        // Pairs are stored in the order of group::rangeFields(). setFields and groupFromFields
        // match the two by index, so a pair skipped or moved here would put values into the wrong
        // range.
        m_ranges.emplace_back(from, to);
        ++row;
    }
    m_digits = addEdit(rangesBox, edit++, tr("Значущих цифр приладів"));
    m_digits->setAccessibleDescription(tr("Скільки значущих цифр показують прилади: від %1 до %2")
                                           .arg(group::minDigits)
                                           .arg(group::maxDigits));
    m_digits->setToolTip(m_digits->accessibleDescription());
    m_digits->setFixedWidth(72);
    auto *digitsLabel = new QLabel(tr("Значущих цифр приладів:"), rangesBox);
    digitsLabel->setBuddy(m_digits);
    grid->addWidget(digitsLabel, row, 0);
    grid->addWidget(m_digits, row, 1);

    auto *seedBox = new QGroupBox(tr("Зерно"), page);
    seedBox->setObjectName(QStringLiteral("GroupBox3"));
    auto *seedRow = new QHBoxLayout(seedBox);
    m_seed = addEdit(seedBox, edit++, tr("Зерно"));
    m_seed->setAccessibleDescription(
        tr("Ті самі студенти, межі й зерно завжди дають ті самі варіанти"));
    m_seed->setToolTip(m_seed->accessibleDescription());
    seedRow->addWidget(m_seed, 1);
    seedRow->addWidget(addButton(seedBox, 2, tr("Нове зерно"), {}, this, &TForm7::Button2Click));

    QPushButton *generate =
        addButton(page, 3, tr("Згенерувати варіанти"), {}, this, &TForm7::Button3Click);

    auto *left = new QVBoxLayout;
    left->addWidget(groupBox, 1);
    left->addWidget(rangesBox);
    left->addWidget(seedBox);
    left->addWidget(generate);

    // The leading :: is needed: the local layout named grid hides the function of that name.
    m_variants = ::grid("StringGrid1", tr("Варіанти студентів"), page);
    m_variants->setSortingEnabled(true);

    auto *fileBox = new QGroupBox(tr("Файл групи"), page);
    fileBox->setObjectName(QStringLiteral("GroupBox4"));
    auto *fileRow = new QHBoxLayout(fileBox);
    fileRow->addWidget(
        addButton(fileBox, 4, tr("Відкрити групу…"), {}, this, &TForm7::Button4Click));
    fileRow->addWidget(
        addButton(fileBox, 5, tr("Зберегти групу…"), {}, this, &TForm7::Button5Click));

    auto *cardsBox = new QGroupBox(tr("Картки варіантів"), page);
    cardsBox->setObjectName(QStringLiteral("GroupBox5"));
    auto *cardsRow = new QHBoxLayout(cardsBox);
    cardsRow->addWidget(addButton(cardsBox, 6, tr("PDF…"), tr("Зберегти картки як PDF"), this,
                                  &TForm7::Button6Click));
    cardsRow->addWidget(addButton(cardsBox, 7, tr("ODT…"), tr("Зберегти картки як ODT"), this,
                                  &TForm7::Button7Click));
    cardsRow->addWidget(addButton(cardsBox, 8, tr("Друкувати…"), tr("Друкувати картки"), this,
                                  &TForm7::Button8Click));
    cardsRow->addWidget(addButton(cardsBox, 9, tr("Список CSV…"),
                                  tr("Зберегти список варіантів як CSV для системи курсу"), this,
                                  &TForm7::Button9Click));

    auto *keyBox = new QGroupBox(tr("Ключ відповідей"), page);
    keyBox->setObjectName(QStringLiteral("GroupBox6"));
    auto *keyRow = new QHBoxLayout(keyBox);
    keyRow->addWidget(addButton(keyBox, 10, tr("PDF…"), tr("Зберегти ключ відповідей як PDF"), this,
                                &TForm7::Button10Click));
    keyRow->addWidget(addButton(keyBox, 11, tr("ODT…"), tr("Зберегти ключ відповідей як ODT"), this,
                                &TForm7::Button11Click));
    keyRow->addWidget(addButton(keyBox, 12, tr("CSV…"), tr("Зберегти ключ відповідей як CSV"), this,
                                &TForm7::Button12Click));

    auto *documents = new QGridLayout;
    documents->addWidget(cardsBox, 0, 0, 1, 2);
    documents->addWidget(keyBox, 1, 0);
    documents->addWidget(fileBox, 1, 1);

    auto *right = new QVBoxLayout;
    right->addWidget(m_variants, 1);
    right->addLayout(documents);

    auto *layout = new QHBoxLayout(page);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    m_name->setMaxLength(int(group::maxNameChars));
    // A line edit's textEdited comes only from the user's typing, so setText does not mark the
    // group as edited. The plain text box on the next line has only textChanged, which its
    // setPlainText sends too; m_filling is there to hold that one back.
    connect(m_name, &QLineEdit::textEdited, this, &TForm7::fieldsEdited);
    connect(m_students, &QPlainTextEdit::textChanged, this, &TForm7::fieldsEdited);
    for (const auto &[from, to] : m_ranges) {
        connect(from, &QLineEdit::textEdited, this, &TForm7::fieldsEdited);
        connect(to, &QLineEdit::textEdited, this, &TForm7::fieldsEdited);
    }
    connect(m_digits, &QLineEdit::textEdited, this, &TForm7::fieldsEdited);
    connect(m_seed, &QLineEdit::textEdited, this, &TForm7::fieldsEdited);

    // The engine's defaults.
    group::Group defaults;
    // Comes last, when the edits exist and m_ranges is complete, because setFields writes to them
    // without any test.
    setFields(defaults);
}

// Lays out the check's buttons, tolerance and results table. The four buttons for saving and
// printing start disabled, and showCheck enables them.
void TForm7::buildCheckPage(QWidget *page)
{
    auto *top = new QHBoxLayout;
    top->addWidget(
        addButton(page, 13, tr("Перевірити роботи…"),
                  tr("Вибрати файли робіт студентів (*.tolvik) і перевірити їх за ключем"), this,
                  &TForm7::Button13Click));
    top->addWidget(addButton(page, 14, tr("Перевірити теку…"),
                             tr("Перевірити всі роботи (*.tolvik) у вибраній теці"), this,
                             &TForm7::Button14Click));
    m_useTolerance = new QCheckBox(tr("Допуск, %:"), page);
    m_useTolerance->setObjectName(QStringLiteral("CheckBox1"));
    m_useTolerance->setAccessibleDescription(
        tr("Без допуску результат правильний, коли збігається з ключем до цифри; з допуском — "
           "коли відрізняється від ключа не більше ніж на стільки відсотків"));
    m_useTolerance->setToolTip(m_useTolerance->accessibleDescription());
    // A fixed number, while the group page counts its edits as it goes. With six ranges the seed
    // there is Edit15 and this name is free; a seventh would make the digits Edit16 as well.
    m_tolerance = addEdit(page, 16, tr("Допуск, %"));
    m_tolerance->setMaximumWidth(70);
    // Written with the user's separator, as 0,5 where that is a comma, because checkWorks reads
    // the field back with the same one.
    m_tolerance->setText(QString::fromStdString(
        core::formatGeneral(0.5, 15, controls::LocaleFormats::decimalSeparator().toStdString())));
    m_tolerance->setEnabled(false);
    connect(m_useTolerance, &QCheckBox::toggled, m_tolerance, &QWidget::setEnabled);
    top->addSpacing(16);
    top->addWidget(m_useTolerance);
    top->addWidget(m_tolerance);
    top->addStretch();

    m_checkGrid = grid("StringGrid2", tr("Перевірка робіт"), page);
    m_checkGrid->setSortingEnabled(true);

    auto *foot = new QHBoxLayout;
    // Kept together so that showCheck can enable them in one go. Before the first check there are
    // no results for them to write.
    m_checkButtons = {
        addButton(page, 15, tr("Зберегти CSV…"), tr("Зберегти таблицю як CSV (числа з крапкою)"),
                  this, &TForm7::Button15Click),
        addButton(page, 16, tr("Зберегти CSV для LibreOffice…"),
                  tr("Зберегти таблицю як CSV з десятковим знаком цього комп'ютера"), this,
                  &TForm7::Button16Click),
        addButton(page, 17, tr("Зберегти PDF…"), tr("Зберегти таблицю як PDF"), this,
                  &TForm7::Button17Click),
        addButton(page, 18, tr("Друкувати…"), tr("Друкувати таблицю"), this,
                  &TForm7::Button18Click),
    };
    for (QPushButton *b : m_checkButtons) {
        b->setEnabled(false);
        foot->addWidget(b);
    }
    foot->addStretch();

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(m_checkGrid, 1);
    layout->addLayout(foot);
}

void TForm7::showKit()
{
    controls::showInFront(this, m_placed);
    m_name->setFocus(Qt::ActiveWindowFocusReason);
}

// Asked for afresh on each call and not stored, so fields, tables and documents use the separator
// in force at that moment.
QString TForm7::separator() const
{
    return controls::LocaleFormats::decimalSeparator();
}

// Marks m_group as out of date; currentGroup then rebuilds it before its next use. Changes that
// setFields makes itself do not count.
void TForm7::fieldsEdited()
{
    if (!m_filling)
        m_edited = true;
}

// Writes a group into the fields without touching m_group or m_edited. A caller that wants the
// group to be the current one follows with showGroup, as openGroup does.
void TForm7::setFields(const group::Group &g)
{
    // Without this, filling the students' box would report an edit, as its textChanged does not
    // tell typing from code.
    m_filling = true;
    const std::string sep = separator().toStdString();
    const auto number = [&sep](double value) {
        return QString::fromStdString(core::formatGeneral(value, 15, sep));
    };
    m_name->setText(QString::fromStdString(g.name));
    QStringList students;
    for (const group::Variant &v : g.variants)
        students << QString::fromStdString(v.student);
    // One name to a line, the form in which groupFromFields reads the box back.
    m_students->setPlainText(students.join(QLatin1Char('\n')));
    const auto &fields = group::rangeFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The field holds a pointer to a member of group::Ranges, so one loop reaches every range
        // without naming any; groupFromFields writes through the same pointers.
        const group::Range &r = g.ranges.*(fields[i].range);
        m_ranges[i].first->setText(number(r.minimum));
        m_ranges[i].second->setText(number(r.maximum));
    }
    m_digits->setText(QString::number(g.digits));
    m_seed->setText(QString::fromStdString(group::seedText(g.seed)));
    m_filling = false;
}

// Builds a group from the fields as they stand, and changes nothing in the form. It stops at the
// first field that does not pass, shows one error box and returns nothing, so callers need no
// message of their own.
std::optional<group::Group> TForm7::groupFromFields() const
{
    const group::StudentList list =
        group::readStudentList(m_students->toPlainText().toStdString(), group::ListSource::Typed);
    if (!list.error.empty()) {
        controls::reportError(QString::fromStdString(list.error));
        return std::nullopt;
    }
    const std::string sep = separator().toStdString();
    group::Ranges ranges;
    const auto &fields = group::rangeFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        group::Range &range = ranges.*(fields[i].range);
        // Pairs each edit with the address of the end it sets, so that one body reads both. The
        // lower end goes first and is the one reported if both are wrong.
        for (auto [edit, end] : {std::pair{m_ranges[i].first, &range.minimum},
                                 std::pair{m_ranges[i].second, &range.maximum}}) {
            try {
                *end = core::readNumber(edit->text().toStdString(), sep);
            } catch (const core::LabError &) {
                controls::reportError(
                    tr("«%1»: «%2» — не число").arg(edit->accessibleName(), edit->text()));
                return std::nullopt;
            }
        }
    }
    bool whole = false;
    const int digits = m_digits->text().trimmed().toInt(&whole);
    // toInt clears whole for anything but an integer, so "3.5", a word and an empty field are
    // refused here together with numbers out of range.
    if (!whole || digits < group::minDigits || digits > group::maxDigits) {
        controls::reportError(tr("Значущих цифр приладів має бути від %1 до %2, а не «%3»")
                                  .arg(group::minDigits)
                                  .arg(group::maxDigits)
                                  .arg(m_digits->text()));
        return std::nullopt;
    }
    // The seed covers the full unsigned 64-bit range, up to 2^64 - 1, which the int parsing used
    // for the digits could not hold.
    const std::optional<std::uint64_t> seed =
        group::readSeed(m_seed->text().trimmed().toStdString());
    if (!seed) {
        controls::reportError(
            tr("Зерно має бути цілим числом від 0 до 18446744073709551615, а не «%1»")
                .arg(m_seed->text()));
        return std::nullopt;
    }
    group::MakeResult made = group::makeGroup(m_name->text().trimmed().toStdString(), list.students,
                                              ranges, *seed, digits);
    if (!made.group) {
        controls::reportError(QString::fromStdString(made.error));
        return std::nullopt;
    }
    // The move is written out because made.group is a member of a local, not a local itself, and a
    // plain return would copy the whole group.
    return std::move(made.group);
}

// Gives the group that matches the fields, building it if they were edited or none exists. Null
// means that groupFromFields has already shown the error. The pointer leads into m_group, so the
// next showGroup changes what it points to.
const group::Group *TForm7::currentGroup()
{
    if (m_edited || !m_group) {
        std::optional<group::Group> made = groupFromFields();
        if (!made)
            return nullptr;
        showGroup(*made);
    }
    return &*m_group;
}

// The one place where a group becomes current: stores a copy, clears m_edited and refills the
// variants' table, so the three stay in step.
void TForm7::showGroup(const group::Group &g)
{
    m_group = g;
    m_edited = false;
    fillGrid(*m_variants, group::studentTable(g), separator());
}

// Makes a path to propose in a save dialog. For the group "A/1", "ключ" and "pdf" the file is "A1
// ключ.pdf"; with no name, or one made only of removed characters, it is "ключ.pdf".
QString TForm7::suggestedName(const QString &what, const QString &suffix) const
{
    QString name = m_name->text().simplified();
    // Windows does not allow these characters in file names, and a slash would be read as a folder
    // on other systems too.
    name.remove(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|])")));
    return report::inDocuments((name.isEmpty() ? what : name + QLatin1Char(' ') + what) +
                               QLatin1Char('.') + suffix);
}

// Reads and parses before it changes anything, so a file that fails leaves the fields and the
// current group as they were.
bool TForm7::openGroup(const QString &path)
{
    const std::optional<QByteArray> bytes = readWhole(path, qint64(group::maxFileBytes));
    if (!bytes)
        return false;
    // The view only points into bytes, which has to stay alive and unchanged until the parsing is
    // done.
    const group::ReadResult read =
        group::read(std::string_view(bytes->constData(), std::size_t(bytes->size())));
    if (!read.group) {
        controls::reportError(
            tr("Не вдалося відкрити групу «%1»: %2")
                .arg(QDir::toNativeSeparators(path), QString::fromStdString(read.error)));
        return false;
    }
    setFields(*read.group);
    // Makes the group as read the current one. With m_edited cleared, saving or checking uses
    // these very variants and does not generate them again from the fields.
    showGroup(*read.group);
    m_pages->setCurrentIndex(0);
    return true;
}

void TForm7::Button1Click()
{
    const QString path =
        report::askOpenPath({this,
                             tr("Відкрити список студентів"),
                             report::inDocuments(QString()),
                             {tr("Таблиця CSV (*.csv *.txt)"), tr("Усі файли (*)")},
                             {}});
    if (path.isEmpty())
        return;
    const std::optional<QByteArray> bytes = readWhole(path, qint64(group::maxListBytes));
    if (!bytes)
        return;
    const group::StudentList list = group::readStudentList(
        std::string_view(bytes->constData(), std::size_t(bytes->size())), group::ListSource::Csv);
    if (!list.error.empty()) {
        controls::reportError(
            tr("Не вдалося прочитати список «%1»: %2")
                .arg(QDir::toNativeSeparators(path), QString::fromStdString(list.error)));
        return;
    }
    QStringList names;
    for (const std::string &name : list.students)
        names << QString::fromStdString(name);
    // Replaces the typed students, not adds to them. m_filling is off here, so when the text
    // changes the box's textChanged marks the group as edited and the next use rebuilds it.
    m_students->setPlainText(names.join(QLatin1Char('\n')));
}

void TForm7::Button2Click()
{
    m_seed->setText(QString::fromStdString(group::seedText(group::freshSeed())));
    // Called by hand, since setText does not send textEdited; otherwise the new seed would show
    // while the old variants stayed in use.
    fieldsEdited();
}

// Builds from the fields even when nothing was edited. If they do not pass, the previous group and
// its table remain.
void TForm7::Button3Click()
{
    if (std::optional<group::Group> made = groupFromFields())
        showGroup(*made);
}

void TForm7::Button4Click()
{
    const QString path = report::askOpenPath({this,
                                              tr("Відкрити групу"),
                                              report::inDocuments(QString()),
                                              {tr("Група Tolvik (*.tolvik-group)")},
                                              {}});
    if (!path.isEmpty())
        openGroup(path);
}

void TForm7::Button5Click()
{
    // Null means an error box has been shown, and no dialog follows. The lambda holds a pointer
    // into m_group, so the group must not be replaced before saveDocument has called it. The other
    // group documents below are saved in the same way.
    if (const group::Group *g = currentGroup()) {
        report::saveDocument(this, tr("Зберегти групу"),
                             suggestedName(tr("група"), QStringLiteral("tolvik-group")),
                             {tr("Група Tolvik (*.tolvik-group)"), QStringLiteral("tolvik-group")},
                             [g] { return QByteArray::fromStdString(group::write(*g)); });
    }
}

void TForm7::Button6Click()
{
    if (const group::Group *g = currentGroup())
        report::saveDocument(
            this, tr("Зберегти картки"), suggestedName(tr("картки"), QStringLiteral("pdf")),
            {tr("Документ PDF (*.pdf)"), QStringLiteral("pdf")},
            [this, g] { return report::pdf(instructor::cardsSheet(*g, separator())); });
}

void TForm7::Button7Click()
{
    if (const group::Group *g = currentGroup())
        report::saveDocument(
            this, tr("Зберегти картки"), suggestedName(tr("картки"), QStringLiteral("odt")),
            {tr("Документ ODT (*.odt)"), QStringLiteral("odt")},
            [this, g] { return report::odt(instructor::cardsSheet(*g, separator())); });
}

void TForm7::Button8Click()
{
    if (const group::Group *g = currentGroup()) {
        // Made once, before the preview. The lambda refers to this local, so it is good only until
        // the handler returns.
        const report::Sheet sheet = instructor::cardsSheet(*g, separator());
        report::printWithPreview(this, tr("Картки варіантів"), [&sheet](QPrinter &printer) {
            return report::print(sheet, printer);
        });
    }
}

void TForm7::Button9Click()
{
    if (const group::Group *g = currentGroup())
        report::saveDocument(
            this, tr("Зберегти список"), suggestedName(tr("варіанти"), QStringLiteral("csv")),
            {tr("Таблиця CSV (*.csv)"), QStringLiteral("csv")},
            [g] { return QByteArray::fromStdString(group::csv(group::studentTable(*g))); });
}

void TForm7::Button10Click()
{
    if (const group::Group *g = currentGroup())
        report::saveDocument(
            this, tr("Зберегти ключ"), suggestedName(tr("ключ"), QStringLiteral("pdf")),
            {tr("Документ PDF (*.pdf)"), QStringLiteral("pdf")},
            [this, g] { return report::pdf(instructor::keySheet(*g, separator())); });
}

void TForm7::Button11Click()
{
    if (const group::Group *g = currentGroup())
        report::saveDocument(
            this, tr("Зберегти ключ"), suggestedName(tr("ключ"), QStringLiteral("odt")),
            {tr("Документ ODT (*.odt)"), QStringLiteral("odt")},
            [this, g] { return report::odt(instructor::keySheet(*g, separator())); });
}

void TForm7::Button12Click()
{
    if (const group::Group *g = currentGroup())
        report::saveDocument(
            this, tr("Зберегти ключ"), suggestedName(tr("ключ"), QStringLiteral("csv")),
            {tr("Таблиця CSV (*.csv)"), QStringLiteral("csv")},
            [g] { return QByteArray::fromStdString(group::csv(group::keyTable(*g))); });
}

void TForm7::Button13Click()
{
    checkWorks(false);
}

void TForm7::Button14Click()
{
    checkWorks(true);
}

// Checks works against the current group. The group and the tolerance are settled before the
// dialog opens, so the user does not choose files only to be told that a field is wrong.
void TForm7::checkWorks(bool folder)
{
    const group::Group *g = currentGroup();
    if (!g)
        return;
    group::CheckOptions options;
    if (m_useTolerance->isChecked()) {
        double percent = 0;
        try {
            percent =
                core::readNumber(m_tolerance->text().toStdString(), separator().toStdString());
        } catch (const core::LabError &) {
            // Stands for "not a number": it fails the range test below, so that a word and a value
            // out of range share one message.
            percent = -1;
        }
        // Written as a negated test so that NaN, for which both comparisons are false, is refused
        // too.
        if (!(percent > 0 && percent <= 100)) {
            controls::reportError(
                tr("Допуск має бути числом, більшим від 0 і не більшим за 100 %, а не «%1»")
                    .arg(m_tolerance->text()));
            return;
        }
        // The field is in percent, the option is a fraction: 0.5 becomes 0.005. With the box
        // unchecked the option stays as CheckOptions sets it.
        options.tolerance = percent / 100;
    }
    const QStringList chosen =
        worksDialog() ? worksDialog()(this, folder) : systemWorksDialog(this, folder);
    // Cancelled: the results of the previous check stay on show and can still be saved.
    if (chosen.isEmpty())
        return;
    std::vector<std::string> paths;
    for (const QString &path : chosen)
        paths.push_back(QDir::toNativeSeparators(path).toStdString());
    // A copy, so that the check's PDF and print keep the name of the group it was made with, even
    // after another is opened.
    m_checkGroupName = QString::fromStdString(g->name);
    showCheck(group::checkWorkFiles(*g, paths, options), options);
}

// Keeps the results and the options they were made with, since the local table is built from them
// again for each document. Both must be stored before localCheckTable is called.
void TForm7::showCheck(std::vector<group::WorkCheck> checks, const group::CheckOptions &options)
{
    m_checks = std::move(checks);
    m_checkOptions = options;
    // Made without the user's separator, for the plain CSV of Button15Click; the grid and the
    // other three buttons use localCheckTable instead.
    m_check = group::checkTable(m_checks, options);
    // Needed twice, so it is held in a local: a copy with short names fills the cells, and the
    // table itself gives the full paths for the tooltips.
    const group::Table table = localCheckTable();
    fillGrid(*m_checkGrid, withFileNames(table), separator(), &table);
    for (QPushButton *b : m_checkButtons)
        b->setEnabled(true);
    m_pages->setCurrentIndex(1);
}

// Built anew on each call from the stored checks, so it follows the separator in force now and not
// the one at the time of the check.
group::Table TForm7::localCheckTable() const
{
    return group::checkTable(m_checks, m_checkOptions, separator().toStdString());
}

void TForm7::Button15Click()
{
    report::saveDocument(this, tr("Зберегти перевірку"),
                         suggestedName(tr("перевірка"), QStringLiteral("csv")),
                         {tr("Таблиця CSV (*.csv)"), QStringLiteral("csv")},
                         [this] { return QByteArray::fromStdString(group::csv(m_check)); });
}

void TForm7::Button16Click()
{
    report::saveDocument(
        this, tr("Зберегти перевірку"), suggestedName(tr("перевірка"), QStringLiteral("csv")),
        {tr("Таблиця CSV (*.csv)"), QStringLiteral("csv")}, [this] {
            // Numbers with a decimal comma need a CSV form of their own; with any other separator
            // the default form serves.
            const bool comma = separator() == QLatin1String(",");
            return QByteArray::fromStdString(
                group::csv(localCheckTable(), comma ? group::commaDecimalCsv : group::CsvForm{}));
        });
}

void TForm7::Button17Click()
{
    report::saveDocument(this, tr("Зберегти перевірку"),
                         suggestedName(tr("перевірка"), QStringLiteral("pdf")),
                         {tr("Документ PDF (*.pdf)"), QStringLiteral("pdf")}, [this] {
                             // The names are shortened for paper only: both CSV files are written
                             // from tables that keep the first column as checkTable made it.
                             return report::pdf(instructor::checkSheet(
                                 m_checkGroupName, withFileNames(localCheckTable()), separator()));
                         });
}

void TForm7::Button18Click()
{
    // Held in a local for the whole preview, because the lambda that prints it takes it by
    // reference.
    const report::Sheet sheet =
        instructor::checkSheet(m_checkGroupName, withFileNames(localCheckTable()), separator());
    report::printWithPreview(this, tr("Перевірка робіт"),
                             [&sheet](QPrinter &printer) { return report::print(sheet, printer); });
}
