// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The instructor's kit as the instructor uses it, offscreen: the variants
// made, saved in a group file and opened again; bad inputs refused with a
// message, the window as it was; the cards and the key holding every
// student's name, readings and results; the check of a folder of works; and
// the command line that opens the kit with a group.

#include "../gui/window_fixture.h"

#include "app/command_line.h"
#include "app/instructor_start.h"
#include "controls/error_report.h"
#include "controls/fonts.h"
#include "group/answer_key.h"
#include "instructor/instructor_documents.h"
#include "instructor/tform7.h"
#include "report/report_dialogs.h"
#include "report/zip_package.h"
#include "work/work_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

const QString students = QStringLiteral("Петренко Іван\nКоваль Олена \"Оля\"\nШевченко, Тарас");

// A group as its file writes it: what is equal is the same group.
std::string bytesOf(const group::Group &g)
{
    return group::write(g);
}

QStringList gridTexts(const QTableWidget *grid)
{
    QStringList texts;
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            texts << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
    return texts;
}

QString pdfText(const QString &path)
{
    QProcess tool;
    tool.start(QStandardPaths::findExecutable("pdftotext"), {path, "-"});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).simplified();
}

QString odtText(const QByteArray &odt)
{
    QXmlStreamReader xml(report::zipEntry(odt, "content.xml"));
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isEndElement() || (xml.isStartElement() && xml.name() == u"s"))
            text += ' ';
    }
    return text.simplified();
}

} // namespace

class TestInstructor : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QStringList errors;
    QString saveAnswer; // the path the save dialog gives
    QString openAnswer; // the path the open dialog gives
    QStringList works;  // what the works dialog gives
    std::unique_ptr<TForm7> kit;

    template <typename T> T *part(const char *name) const
    {
        T *found = kit->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void click(const char *button) { part<QPushButton>(button)->click(); }
    void type(const char *edit, const QString &text)
    {
        auto *e = part<QLineEdit>(edit);
        e->setText(text);
        emit e->textEdited(text);
    }
    // A group of three, made with a seed of our own.
    void makeGroup()
    {
        type("Edit1", "ЕП-21");
        part<QPlainTextEdit>("Memo1")->setPlainText(students);
        type("Edit15", "20261218");
        click("Button3");
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QVERIFY(kit->shownGroup());
    }
    QByteArray saved(const char *button, const QString &name)
    {
        saveAnswer = dir.filePath(name);
        QFile::remove(saveAnswer);
        click(button);
        QFile file(saveAnswer);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        controls::installFontSubstitutes();
        controls::setErrorHandler([this](const QString &m) { errors << m; });
        report::setSaveDialog([this](const report::SaveRequest &r) {
            return report::SaveChoice{saveAnswer, r.filters.value(0)};
        });
        report::setOpenDialog([this](const report::OpenRequest &) { return openAnswer; });
        report::setReplaceQuestion([](const QString &, QWidget *) { return true; });
        TForm7::setWorksDialog([this](QWidget *, bool) { return works; });
    }
    void init()
    {
        errors.clear();
        kit = std::make_unique<TForm7>();
        kit->showKit();
        QVERIFY(QTest::qWaitForWindowExposed(kit.get()));
    }
    void cleanup() { kit.reset(); }

    void window();
    void generateSaveAndReopen();
    void badInputChangesNothing_data();
    void badInputChangesNothing();
    void documentsHoldEveryStudent_data();
    void documentsHoldEveryStudent();
    void studentListFromACsv();
    void tablesSortNumbersAsNumbers();
    void checkOfAFolder();
    void variantTravelsInTheWorkFile();
    void commandLineOpensTheKit();
};

// The window: its name, a fresh seed each time, the engine's ranges, and
// the keyboard reaching every field and button.
void TestInstructor::window()
{
    QCOMPARE(kit->objectName(), "Form7");
    QCOMPARE(kit->windowTitle(), "Набір викладача");
    TForm7 other;
    QVERIFY(part<QLineEdit>("Edit15")->text() != other.findChild<QLineEdit *>("Edit15")->text());
    QCOMPARE(part<QLineEdit>("Edit14")->text(), "3");
    QCOMPARE(part<QLineEdit>("Edit12")->text(), "50"); // the frequency, 50 Гц
    QTRY_COMPARE(QApplication::focusWidget(), part<QLineEdit>("Edit1"));
    for (QWidget *w : kit->findChildren<QWidget *>()) {
        if ((qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
             qobject_cast<QAbstractButton *>(w)) &&
            w->objectName().contains(QRegularExpression("^(Edit|Memo|Button|CheckBox)\\d+$"))) {
            QVERIFY2(w->focusPolicy() & Qt::TabFocus, qPrintable(w->objectName()));
            if (!qobject_cast<QAbstractButton *>(w))
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
            if (auto *b = qobject_cast<QPushButton *>(w))
                QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(w->objectName()));
        }
    }
}

void TestInstructor::generateSaveAndReopen()
{
    makeGroup();
    if (QTest::currentTestFailed())
        return;
    const auto *grid = part<QTableWidget>("StringGrid1");
    QCOMPARE(grid->rowCount(), 3);
    QVERIFY(gridTexts(grid).contains("Коваль Олена \"Оля\""));
    const group::Group made = *kit->shownGroup();
    QCOMPARE(made.variants.size(), std::size_t(3));
    QCOMPARE(made.seed, 20261218u);

    saved("Button5", "ЕП-21");
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    QFile file(dir.filePath("ЕП-21.tolvik-group")); // the suffix added
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\"tolvik-group\""));

    // The same inputs give the same variants; the file gives them back.
    TForm7 again;
    QVERIFY(again.openGroup(dir.filePath("ЕП-21.tolvik-group")));
    QCOMPARE(bytesOf(*again.shownGroup()), bytesOf(made));
    QCOMPARE(again.findChild<QLineEdit *>("Edit1")->text(), "ЕП-21");
    QCOMPARE(again.findChild<QLineEdit *>("Edit15")->text(), "20261218");
    QCOMPARE(again.findChild<QPlainTextEdit *>("Memo1")->toPlainText(), students);
    QCOMPARE(gridTexts(again.findChild<QTableWidget *>("StringGrid1")), gridTexts(grid));
    click("Button3");
    QCOMPARE(bytesOf(*kit->shownGroup()), bytesOf(made));
}

void TestInstructor::badInputChangesNothing_data()
{
    QTest::addColumn<QString>("control"); // or controls, "Edit4,Edit5"
    QTest::addColumn<QString>("text");    // or their texts, "0,05|0,1"
    QTest::addColumn<QString>("said");    // a part of the message

    QStringList many;
    for (int i = 0; i <= 1000; ++i)
        many << QString("Студент %1").arg(i);
    QTest::newRow("empty list") << "Memo1"
                                << "\n  \n"
                                << "";
    QTest::newRow("1001 names") << "Memo1" << many.join('\n') << "1000";
    QTest::newRow("a name of 10000 letters") << "Memo1" << QString(10000, QChar(u'я')) << "";
    QTest::newRow("minimum above maximum") << "Edit2"
                                           << "70"
                                           << "більше за найбільше";
    QTest::newRow("not a number") << "Edit4"
                                  << "0,4x"
                                  << "0,4x";
    QTest::newRow("no C рез the settings page takes")
        << "Edit4,Edit5" << local("0,05|0,1") << "C рез";
    QTest::newRow("meters' digits") << "Edit14"
                                    << "9"
                                    << "«9»";
    QTest::newRow("seed") << "Edit15"
                          << "-5"
                          << "«-5»";
}

// Each bad input is refused with one message when the variants are made
// and when a document is asked for; the group, the table and the files stay.
void TestInstructor::badInputChangesNothing()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, said);

    makeGroup();
    if (QTest::currentTestFailed())
        return;
    const group::Group made = *kit->shownGroup();
    const QStringList table = gridTexts(part<QTableWidget>("StringGrid1"));
    if (control.startsWith("Memo")) {
        part<QPlainTextEdit>(qPrintable(control))->setPlainText(text);
    } else {
        const QStringList controls = control.split(',');
        for (int i = 0; i < controls.size(); ++i)
            type(qPrintable(controls[i]), controls.size() > 1 ? text.split('|').value(i) : text);
    }
    for (const char *button : {"Button3", "Button6", "Button5"}) {
        errors.clear();
        QVERIFY(saved(button, "bad").isEmpty());
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(said), qPrintable(errors[0]));
        QCOMPARE(bytesOf(*kit->shownGroup()), bytesOf(made));
        QCOMPARE(gridTexts(part<QTableWidget>("StringGrid1")), table);
    }
}

void TestInstructor::documentsHoldEveryStudent_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("key");

    QTest::newRow("cards, PDF") << "Button6"
                                << "pdf" << false;
    QTest::newRow("cards, ODT") << "Button7"
                                << "odt" << false;
    QTest::newRow("key, PDF") << "Button10"
                              << "pdf" << true;
    QTest::newRow("key, ODT") << "Button11"
                              << "odt" << true;
}

// Every student's card holds the name and the readings as they are to be
// typed; the key every result of every variant, as the fields show it.
void TestInstructor::documentsHoldEveryStudent()
{
    QFETCH(QString, button);
    QFETCH(QString, suffix);
    QFETCH(bool, key);
    if (suffix == "pdf" && QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("poppler-utils (pdftotext) is not installed");

    makeGroup();
    if (QTest::currentTestFailed())
        return;
    const QByteArray bytes = saved(qPrintable(button), "document." + suffix);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    const QString text = suffix == "pdf" ? pdfText(saveAnswer) : odtText(bytes);
    QVERIFY(!text.isEmpty());
    const group::Group &g = *kit->shownGroup();
    const QString sep = QLocale::system().decimalPoint();
    QStringList expected;
    for (const group::Variant &v : g.variants) {
        if (key) {
            const group::AnswerKey k = group::answerKey(v, sep.toStdString());
            for (const group::KeyValue &value : k.coil)
                expected << QString::fromStdString(value.number);
            for (const group::KeyValue &value : k.atResonance.values)
                expected << QString::fromStdString(value.number);
            expected << QString::fromStdString(k.atInitial.values[0].number)
                     << QString::fromStdString(k.f0.number);
        } else {
            expected << instructor::cardLines(g, v, sep);
        }
        expected << QString::fromStdString(v.student);
    }
    for (const QString &e : expected)
        QVERIFY2(text.contains(e.simplified()), qPrintable(e + " in " + text.left(400)));
}

// "Відкрити список…": the names of a spreadsheet's column fill the list; a
// file that is no list is refused and the list stays.
void TestInstructor::studentListFromACsv()
{
    QFile csv(dir.filePath("list.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("\xEF\xBB\xBF\"№\";\"ПІБ\"\r\n1;\"Гончар, Ірина\"\r\n2;Сидоренко Павло\r\n");
    csv.close();
    openAnswer = csv.fileName();
    click("Button1");
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    auto *list = part<QPlainTextEdit>("Memo1");
    QCOMPARE(list->toPlainText(), "Гончар, Ірина\nСидоренко Павло");

    QFile binary(dir.filePath("binary.csv"));
    QVERIFY(binary.open(QIODevice::WriteOnly));
    binary.write("\xFF\xFE\x00\x01 not UTF-8");
    binary.close();
    openAnswer = binary.fileName();
    click("Button1");
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors[0].contains("binary.csv"));
    QCOMPARE(list->toPlainText(), "Гончар, Ірина\nСидоренко Павло");
}

// A click on a column's head sorts by it: numbers by their value, whatever
// their digits and decimal sign.
void TestInstructor::tablesSortNumbersAsNumbers()
{
    makeGroup();
    if (QTest::currentTestFailed())
        return;
    // Enough students for voltages of two and of three digits.
    QStringList names;
    for (int i = 1; i <= 20; ++i)
        names << QString("Студент %1").arg(i);
    part<QPlainTextEdit>("Memo1")->setPlainText(names.join('\n'));
    click("Button3");
    auto *grid = part<QTableWidget>("StringGrid1");
    QCOMPARE(grid->rowCount(), 20);
    const int column = 2; // the AC test's voltage
    grid->sortItems(column, Qt::AscendingOrder);
    QList<double> values;
    for (int r = 0; r < grid->rowCount(); ++r)
        values << QLocale::system().toDouble(grid->item(r, column)->text());
    QVERIFY(values.first() < 100 && values.last() >= 100);
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    grid->sortItems(1, Qt::AscendingOrder); // the students by name
    QCOMPARE(grid->item(0, 1)->text(), "Студент 1");
    QCOMPARE(grid->item(2, 1)->text(), "Студент 11");
}

// A folder of works: one row a work, a file that is no work among them with
// the reason; the table saved for the LMS and for the spreadsheet, and as PDF.
void TestInstructor::checkOfAFolder()
{
    makeGroup();
    if (QTest::currentTestFailed())
        return;
    const group::Group g = *kit->shownGroup();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Each student's coil test, done in the program with the card's readings.
    WindowFixture student;
    const std::string sep = controls::LocaleFormats::decimalSeparator().toStdString();
    for (const group::Variant &v : g.variants) {
        student.open(1);
        const core::CoilReadings &r = v.readings;
        QStringList readings;
        for (double reading : {r.acVoltage, r.acCurrent, r.frequency, r.dcVoltage, r.dcCurrent})
            readings << QString::fromStdString(group::readingText(reading, sep));
        for (int i = 0; i < 5; ++i)
            student.setText(qPrintable(QString("Edit%1").arg(i + 1)), readings[i]);
        student.form->BitBtn3->click();
        QVERIFY2(student.errors.isEmpty(), qPrintable(student.errors.join('\n')));
        work::Work w = student.form->workState();
        w.report.student = v.student;
        w.report.group = g.name;
        w.report.variant = std::to_string(v.number);
        QFile file(folder.filePath(QString("%1.tolvik").arg(v.number)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(work::write(w)));
    }
    student.form.reset();
    controls::setErrorHandler([this](const QString &m) { errors << m; });
    QFile broken(folder.filePath("4.tolvik"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("{\"format\": \"tolvik-work\"");
    broken.close();

    works = QStringList{folder.path()};
    // A tolerance that is no number is refused before any work is read.
    part<QCheckBox>("CheckBox1")->setChecked(true);
    type("Edit16", "пів");
    click("Button14");
    QCOMPARE(errors.size(), 1);
    QCOMPARE(part<QTableWidget>("StringGrid2")->rowCount(), 0);
    errors.clear();
    part<QCheckBox>("CheckBox1")->setChecked(false);
    click("Button14");
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    const auto *grid = part<QTableWidget>("StringGrid2");
    QCOMPARE(grid->rowCount(), 4);
    QCOMPARE(kit->checkTable().rows.size(), std::size_t(4));
    const QStringList texts = gridTexts(grid);
    for (const group::Variant &v : g.variants)
        QVERIFY(texts.contains(QString::fromStdString(v.student)));

    const QByteArray csv = saved("Button15", "check.csv");
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    QVERIFY(csv.contains("\"Шевченко, Тарас\""));
    const QByteArray sheet = saved("Button16", "check-calc.csv");
    const char field = sep == "," ? ';' : ',';
    QVERIFY(sheet.split('\n').value(0).contains(field));
    if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        QVERIFY(saved("Button17", "check.pdf").startsWith("%PDF"));
        QVERIFY(pdfText(saveAnswer).contains("Коваль Олена"));
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

// The report dialog's variant goes into the work and comes back with it.
void TestInstructor::variantTravelsInTheWorkFile()
{
    WindowFixture student;
    student.open(1);
    student.form->Button8->click();
    student.form->reportDialog()->findChild<QLineEdit *>("Edit4")->setText("12");
    const work::Work w = student.form->workState();
    QCOMPARE(w.report.variant, "12");
    WindowFixture again;
    again.open(1);
    again.form->applyWork(w);
    QCOMPARE(again.form->reportDialog()->findChild<QLineEdit *>("Edit4")->text(), "12");
    controls::setErrorHandler([this](const QString &m) { errors << m; });
}

// `Tolvik --instructor FILE.tolvik-group` and `Tolvik FILE.tolvik-group`
// open the kit's window with the group; a bad file is said and leaves the
// kit empty.
void TestInstructor::commandLineOpensTheKit()
{
    makeGroup();
    if (QTest::currentTestFailed())
        return;
    const group::Group made = *kit->shownGroup();
    saved("Button5", "group.tolvik-group");
    for (const QStringList &arguments : {QStringList{"--instructor", saveAnswer}, {saveAnswer}}) {
        const app::CommandLine line = app::parseCommandLine(QStringList{"Tolvik"} + arguments);
        const std::unique_ptr<TForm7> opened = app::startInstructor(line);
        QVERIFY(opened->isVisible());
        QCOMPARE(opened->objectName(), "Form7");
        QVERIFY(opened->testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(bytesOf(*opened->shownGroup()), bytesOf(made));
    }
    QFile bad(dir.filePath("bad.tolvik-group"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("[]");
    bad.close();
    errors.clear();
    const std::unique_ptr<TForm7> empty =
        app::startInstructor(app::parseCommandLine({"Tolvik", bad.fileName()}));
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors[0].contains("bad.tolvik-group"));
    QVERIFY(!empty->shownGroup());
}

QTEST_MAIN(TestInstructor)
#include "test_instructor.moc"
