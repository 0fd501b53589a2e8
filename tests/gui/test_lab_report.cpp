// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The lab report in the running program: the circuit page's button and the
// charts' menu open one dialog, which keeps what the student typed; the
// report holds the student, every result field's text, the charts, the
// diagram and every answer, names the sections not done, and is written
// as a valid ODT package and a PDF whose text can be searched.

#include "window_fixture.h"

#include "chart/chart.h"
#include "lab_report/tform5.h"
#include "phasor/tform3.h"
#include "report/lab_report.h"
#include "report/report_dialogs.h"

#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <zlib.h>

#include "../file_size_limit.h"

namespace {

// The entries of a zip package in their order, with their data unpacked,
// and whether each was stored uncompressed.
struct ZipEntry
{
    QString name;
    bool stored = false;
    QByteArray data;
};

quint32 le(const QByteArray &b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

// Reads the central directory at the end; each entry's local header then
// gives where its data starts.
QList<ZipEntry> unzip(const QByteArray &zip)
{
    QList<ZipEntry> entries;
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0)
        return entries;
    const int count = int(le(zip, end + 10, 2));
    qsizetype at = le(zip, end + 16, 4);
    for (int n = 0; n < count && le(zip, at, 4) == 0x02014b50; ++n) {
        const int method = int(le(zip, at + 10, 2));
        const quint32 packed = le(zip, at + 20, 4);
        const quint32 size = le(zip, at + 24, 4);
        const int nameLength = int(le(zip, at + 28, 2));
        const int extra = int(le(zip, at + 30, 2));
        const int comment = int(le(zip, at + 32, 2));
        const qsizetype local = le(zip, at + 42, 4);
        ZipEntry e;
        e.name = QString::fromUtf8(zip.mid(at + 46, nameLength));
        e.stored = method == 0;
        const qsizetype data = local + 30 + le(zip, local + 26, 2) + le(zip, local + 28, 2);
        const QByteArray raw = zip.mid(data, packed);
        if (e.stored) {
            e.data = raw;
        } else {
            e.data.resize(size);
            z_stream s{};
            inflateInit2(&s, -MAX_WBITS);
            s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(raw.constData()));
            s.avail_in = uInt(raw.size());
            s.next_out = reinterpret_cast<Bytef *>(e.data.data());
            s.avail_out = uInt(size);
            inflate(&s, Z_FINISH);
            inflateEnd(&s);
        }
        entries << e;
        at += 46 + nameLength + extra + comment;
    }
    return entries;
}

// The text of an ODF content.xml, paragraphs joined by line breaks.
QString odfText(const QByteArray &xml)
{
    QString text;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isCharacters())
            text += r.text();
        else if (r.isEndElement() && (r.name() == u"p" || r.name() == u"h"))
            text += '\n';
    }
    return text;
}

} // namespace

class TestLabReport : public QObject
{
    Q_OBJECT

    WindowFixture w;
    QTemporaryDir dir;
    QString answer; // the path the save dialog gives

    TForm5 *dialog() const { return w.form->reportDialog(); }

    // The coil test, the circuit at C = 26 and a short sweep of graph 1.
    void doTheLab() { doSteps({"coil", "circuit", "sweep"}); }
    // Steps of the lab by name: the coil test (its DC current 0,1 A gives
    // Rк = 120 Ом instead of 20), the circuit at C = 26 or 20, graph 1 swept
    // over C 1 to 3, the report's coil test section left out.
    void doSteps(const QStringList &steps)
    {
        for (const QString &step : steps) {
            if (step == "coil")
                w.coilTest();
            else if (step == "coil120")
                w.coilTest({"100", "0,8", "50", "12", "0,1"});
            else if (step == "circuit")
                w.circuit("100", "26");
            else if (step == "circuit20")
                w.circuit("100", "20");
            else if (step == "sweep")
                sweepGraph1();
            else if (step == "noCoilSection")
                dialog()->findChild<QCheckBox *>("CheckBox1")->setChecked(false);
            else
                QFAIL(qPrintable("no step " + step));
        }
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    }
    void sweepGraph1()
    {
        w.form->CheckBox1->setChecked(true);
        w.form->CheckBox2->setChecked(true);
        w.form->SpinEdit3->setText("1");
        w.form->SpinEdit4->setText("3");
        w.form->ComboBox1->setEditText(local("0,5"));
        w.form->Button1->click();
        QVERIFY(QTest::qWaitFor([this] { return !w.form->Timer1->isActive(); }, 10000));
    }
    void typeFields()
    {
        dialog()->findChild<QLineEdit *>("Edit1")->setText("Іваненко Петро");
        dialog()->findChild<QLineEdit *>("Edit2")->setText("ЕЕ-21");
        dialog()->findChild<QLineEdit *>("Edit4")->setText("7");
        for (int i = 1; i <= 8; ++i)
            dialog()
                ->findChild<QPlainTextEdit *>(QString("Memo%1").arg(i))
                ->setPlainText(QString("Відповідь номер %1").arg(i));
        dialog()->findChild<QPlainTextEdit *>("Memo9")->setPlainText("Резонанс спостерігався.");
    }
    QStringList resultTexts() const
    {
        QStringList texts;
        for (int i = 1; i <= 18; ++i)
            texts << w.text(qPrintable(QString("StaticText%1").arg(i)));
        return texts;
    }
    QByteArray saveWith(const char *button, const QString &name)
    {
        answer = dir.filePath(name);
        QTest::mouseClick(dialog()->findChild<QPushButton *>(button), Qt::LeftButton);
        // A name without its suffix takes the file type's.
        QFile file(QFileInfo(answer).suffix().isEmpty() ? answer + ".odt" : answer);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        report::setSaveDialog([this](const report::SaveRequest &r) {
            return report::SaveChoice{answer, r.filters.value(0)};
        });
    }
    void init() { w.open(1); }
    void cleanup() { w.form.reset(); }

    void dialogFromTheButtonAndTheMenu();
    void odtIsAValidPackageWithEveryText();
    void pdfTextHoldsTheSame();
    void sectionsNotDoneAreNamed();
    void failedWriteKeepsTheEarlierFile();
    void printsThroughThePrintPath();
    void captionsAndWarningsFollowTheInputs_data();
    void captionsAndWarningsFollowTheInputs();
    void mixedReportAsksBeforeWriting_data();
    void mixedReportAsksBeforeWriting();
    void dateTypedStraightThrough_data();
    void dateTypedStraightThrough();
};

void TestLabReport::dialogFromTheButtonAndTheMenu()
{
    // The button lies in free space on the circuit page.
    QPushButton *button = w.form->Button8;
    QCOMPARE(button->text(), "Звіт…");
    QCOMPARE(button->parentWidget(), w.find("TabSheet3"));
    for (const QWidget *other :
         button->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != button && other->objectName() != "Bevel3" && !other->isHidden())
            QVERIFY2(!other->geometry().intersects(button->geometry()),
                     qPrintable(other->objectName()));
    }
    QVERIFY(!button->isDefault() && !button->autoDefault());

    w.showPage("TabSheet3");
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(dialog()));
    QCOMPARE(dialog()->windowTitle(), "Звіт про лабораторну роботу");
    QVERIFY(!dialog()->isModal());
    QTRY_COMPARE(QApplication::focusWidget(), dialog()->findChild<QWidget *>("Edit1"));
    QStringList buttons;
    for (int i = 1; i <= 4; ++i)
        buttons << dialog()->findChild<QPushButton *>(QString("Button%1").arg(i))->text();
    QCOMPARE(buttons, QStringList({"Зберегти ODT…", "Зберегти PDF…", "Друкувати…", "Закрити"}));
    // Each answer lies under its question from the questions page, and is
    // named by it for a screen reader.
    const auto *first = dialog()->findChild<QPlainTextEdit *>("Memo1");
    QVERIFY(first->accessibleName().startsWith("1.) Записати закон Ома"));
    QVERIFY(dialog()->findChild<QPlainTextEdit *>("Memo8")->accessibleName().contains("висновок"));
    // The variant of the instructor's card, added after the other fields,
    // comes last in the tab order: after the close button.
    auto *variant = dialog()->findChild<QLineEdit *>("Edit4");
    QVERIFY(variant && variant->accessibleName() == "Варіант");
    QWidget *next = dialog()->findChild<QPushButton *>("Button4")->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus)
        next = next->nextInFocusChain();
    QCOMPARE(next, variant);
    // The points table is off at first, the other sections on.
    QVERIFY(!dialog()->findChild<QCheckBox *>("CheckBox4")->isChecked());
    QVERIFY(dialog()->findChild<QCheckBox *>("CheckBox1")->isChecked());

    // Closed and opened again from a chart's menu: what was typed stays.
    typeFields();
    QTest::mouseClick(dialog()->findChild<QPushButton *>("Button4"), Qt::LeftButton);
    QVERIFY(!dialog()->isVisible());
    w.form->PopupMenu1Popup(0, w.form->Chart1->mapToGlobal(QPoint(10, 10)));
    QAction *entry = w.form->PopupMenu1->findChild<QAction *>("MenuItem9");
    QCOMPARE(entry->text(), "Звіт…");
    w.form->PopupMenu1->hide();
    entry->trigger();
    QTRY_VERIFY(dialog()->isVisible());
    QCOMPARE(dialog()->findChild<QLineEdit *>("Edit1")->text(), "Іваненко Петро");
    QCOMPARE(dialog()->fields().answers.value(7), "Відповідь номер 8");
}

void TestLabReport::odtIsAValidPackageWithEveryText()
{
    doTheLab();
    w.form->Button8->click();
    typeFields();
    dialog()->findChild<QCheckBox *>("CheckBox4")->setChecked(true); // the points too
    const QByteArray odt = saveWith("Button1", "report");
    QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    QVERIFY(QFileInfo::exists(dir.filePath("report.odt")));
    const QList<ZipEntry> entries = unzip(odt);
    QVERIFY(entries.size() >= 4);
    // The package: the mimetype entry first and stored.
    QCOMPARE(entries[0].name, "mimetype");
    QVERIFY(entries[0].stored);
    QCOMPARE(entries[0].data, "application/vnd.oasis.opendocument.text");
    // content.xml well-formed (Qt's ODF writer keeps the styles in it too),
    // and the pictures in the order of their frames.
    QByteArray content;
    QList<QImage> pictures;
    for (const ZipEntry &e : entries) {
        if (e.name.endsWith(".xml")) {
            QXmlStreamReader xml(e.data);
            while (!xml.atEnd())
                xml.readNext();
            QVERIFY2(!xml.hasError(), qPrintable(e.name + ": " + xml.errorString()));
        }
        if (e.name == "content.xml")
            content = e.data;
        if (e.name.startsWith("Pictures/"))
            pictures << QImage::fromData(e.data);
    }
    QVERIFY(!content.isEmpty());
    // Graph 1, the phasor diagram and the five frequency characteristics,
    // each sharp at 300 dpi and more.
    QList<double> frameInches;
    QXmlStreamReader xml(content);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"frame") {
            const QString width = xml.attributes().value("svg:width").toString();
            QVERIFY(width.endsWith("pt"));
            frameInches << width.chopped(2).toDouble() / 72;
        }
    }
    QCOMPARE(pictures.size(), 7);
    QCOMPARE(frameInches.size(), 7);
    for (int i = 0; i < 7; ++i)
        QVERIFY2(pictures[i].width() / frameInches[i] >= 300, qPrintable(QString::number(i)));
    const QString text = odfText(content);
    for (const QString &expected :
         QStringList{"Іваненко Петро", "ЕЕ-21", "Варіант: 7", "Резонанс спостерігався."} +
             resultTexts()) {
        QVERIFY2(text.contains(expected), qPrintable(expected));
    }
    for (int i = 1; i <= 8; ++i)
        QVERIFY(text.contains(QString("Відповідь номер %1").arg(i)));
    QVERIFY(text.contains("ДОСЛІДЖЕННЯ ЯВИЩА РЕЗОНАНСУ НАПРУГ"));
    QVERIFY(text.contains("Таблиця 1 – ") && text.contains("Рис. 1 – "));
    QVERIFY(!text.contains("Не виконано"));
    // The points of C 1 to 3 by 0,5, the capacitance in the screen's form.
    QVERIFY(text.contains(local("2,5")));
}

void TestLabReport::pdfTextHoldsTheSame()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("poppler-utils (pdftotext) is not installed");
    doTheLab();
    w.form->Button8->click();
    typeFields();
    const QByteArray pdf = saveWith("Button2", "report.pdf");
    QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    QVERIFY(pdf.startsWith("%PDF"));
    // The charts and the diagram are drawings, not pictures.
    QVERIFY(!pdf.contains("/Subtype /Image"));
    QProcess tool;
    tool.start(pdftotext, {"-layout", answer, "-"});
    QVERIFY(tool.waitForFinished() && tool.exitCode() == 0);
    const QString text = QString::fromUtf8(tool.readAllStandardOutput()).simplified();
    for (const QString &expected :
         QStringList{"Іваненко Петро", "Варіант: 7", "Відповідь номер 8"} + resultTexts())
        QVERIFY2(text.contains(QString(expected).simplified()), qPrintable(expected));
}

void TestLabReport::sectionsNotDoneAreNamed()
{
    // Nothing done yet: each section says what is missing.
    const report::LabReport r = dialog()->labReport();
    QStringList notDone;
    for (const report::Section &s : r.sections) {
        if (!s.notDone.isEmpty())
            notDone << s.title;
    }
    QCOMPARE(notDone,
             QStringList({"Випробування котушки", "Дослідження електричного кола",
                          "Резонансні криві", "Векторна діаграма", "Частотні характеристики"}));
    QCOMPARE(r.questions.size(), std::size_t(8));
    // And the document says so.
    w.form->Button8->click();
    QByteArray content;
    for (const ZipEntry &e : unzip(saveWith("Button1", "empty.odt"))) {
        if (e.name == "content.xml")
            content = e.data;
    }
    const QString text = odfText(content);
    QVERIFY2(text.contains("Не виконано: параметри котушки не обчислено"), qPrintable(text));
    QVERIFY(text.contains("Не виконано: жодного графіка не побудовано"));
}

// A disk that fills up during the write: the error box, and the earlier
// report as it was. A file size limit stands in for the full disk.
void TestLabReport::failedWriteKeepsTheEarlierFile()
{
#ifdef Q_OS_UNIX
    answer = dir.filePath("earlier.pdf");
    QFile earlier(answer);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("the earlier report");
    earlier.close();
    report::setReplaceQuestion([](const QString &, QWidget *) { return true; });
    w.form->Button8->click();
    withFileSizeLimit(1000, [this] {
        QTest::mouseClick(dialog()->findChild<QPushButton *>("Button2"), Qt::LeftButton);
    });
    report::setReplaceQuestion({});
    QCOMPARE(w.errors.size(), 1);
    QVERIFY2(w.errors[0].startsWith("Не вдалося записати файл «"), qPrintable(w.errors[0]));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), "the earlier report");
#else
    QSKIP("the full disk is made with a POSIX file size limit");
#endif
}

// "Друкувати…" goes through the print path (the preview, replaced here by
// the print dialog's stand-in) and prints the pages, here into a PDF file.
void TestLabReport::printsThroughThePrintPath()
{
    doTheLab();
    w.form->Button8->click();
    typeFields();
    const QString printed = dir.filePath("printed.pdf");
    int asked = 0;
    report::setPrintDialog([&](QPrinter &printer, QWidget *) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    QTest::mouseClick(dialog()->findChild<QPushButton *>("Button3"), Qt::LeftButton);
    report::setPrintDialog({});
    QCOMPARE(asked, 1);
    QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    QFile file(printed);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    QVERIFY(pdf.count("/Type /Page\n") + pdf.count("/Type /Page>") + pdf.count("/Type /Page ") >=
            2);
    QVERIFY(!pdf.contains("/Subtype /Image"));
}

// Each figure and table of a calculation names the inputs it was made
// with, and a section computed for other coil values than the coil test's
// section shows says so under its title. The phasor diagram follows the
// circuit and each sweep point, so its caption tells which it shows.
void TestLabReport::captionsAndWarningsFollowTheInputs_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("warned");
    QTest::addColumn<QString>("phasorInputs");

    const QString circuit = "Дослідження електричного кола";
    const QString curves = "Резонансні криві";
    const QString phasor = "Векторна діаграма";
    const QString frequency = "Частотні характеристики";
    const QString coil20 = local("Rк = 20 Ом, Xк = 123,39 Ом");
    const QString coil120 = "Rк = 120 Ом, Xк = 35 Ом";
    QTest::newRow("one coil throughout") << QStringList{"coil", "circuit", "sweep"} << QStringList{}
                                         << "U = 100 В, C = 3 мкФ, " + coil20;
    QTest::newRow("coil changed after the circuit")
        << QStringList{"coil", "circuit", "coil120"} << QStringList{circuit, phasor, frequency}
        << "U = 100 В, C = 26 мкФ, " + coil20;
    QTest::newRow("coil changed after the sweep")
        << QStringList{"coil", "circuit", "sweep", "coil120", "circuit"} << QStringList{curves}
        << "U = 100 В, C = 26 мкФ, " + coil120;
    QTest::newRow("coil changed after the frequency window")
        << QStringList{"coil", "circuit", "coil120", "sweep"} << QStringList{circuit, frequency}
        << "U = 100 В, C = 3 мкФ, " + coil120;
    QTest::newRow("circuit changed after the sweep")
        << QStringList{"coil", "circuit", "sweep", "circuit20"} << QStringList{}
        << "U = 100 В, C = 20 мкФ, " + coil20;
    QTest::newRow("coil test section left out")
        << QStringList{"coil", "circuit", "coil120", "noCoilSection"} << QStringList{}
        << "U = 100 В, C = 26 мкФ, " + coil20;
}

void TestLabReport::captionsAndWarningsFollowTheInputs()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, warned);
    QFETCH(QString, phasorInputs);
    doSteps(steps);
    const report::LabReport r = dialog()->labReport();
    QStringList warnedTitles;
    for (const report::Section &s : r.sections) {
        if (!s.warning.isEmpty()) {
            warnedTitles << s.title;
            QCOMPARE(s.warning, "Увага: ці результати розраховано для інших параметрів "
                                "котушки, ніж у розділі 1.");
        }
        if (!s.notDone.isEmpty() || s.title == "Випробування котушки" ||
            s.title == "Розрахункові формули")
            continue;
        QStringList captions;
        for (const report::Table &t : s.tables)
            captions << t.caption;
        for (const report::Figure &f : s.figures)
            captions << f.caption;
        QVERIFY(!captions.isEmpty());
        for (const QString &caption : captions) {
            QVERIFY2(caption.contains("(U = 100 В, ") && caption.contains(", Rк = "),
                     qPrintable(caption));
            if (s.title == "Векторна діаграма")
                QCOMPARE(caption, "Векторна діаграма кола (" + phasorInputs + ")");
            if (s.title == "Резонансні криві")
                QVERIFY2(caption.endsWith(", C від 1 до 3 мкФ)"), qPrintable(caption));
            if (s.title == "Частотні характеристики" || s.title == "Дослідження електричного кола")
                QVERIFY2(
                    caption.contains(steps.contains("circuit20") ? "C = 20 мкФ" : "C = 26 мкФ"),
                    qPrintable(caption));
        }
    }
    QCOMPARE(warnedTitles, warned);
}

// Before a report with such sections is written, the dialog names them and
// says what to do; the student may stop there or go on.
void TestLabReport::mixedReportAsksBeforeWriting_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("ODT") << "Button1";
    QTest::newRow("PDF") << "Button2";
    QTest::newRow("print") << "Button3";
}

void TestLabReport::mixedReportAsksBeforeWriting()
{
    QFETCH(QString, button);
    doSteps({"coil", "circuit", "coil120"});
    w.form->Button8->click();
    QStringList asked;
    bool goOn = false;
    TForm5::setMixedQuestion([&](const QString &text, QWidget *parent) {
        asked << text;
        if (parent != dialog())
            asked << "not over the dialog";
        return goOn;
    });
    int printed = 0;
    report::setPrintDialog([&](QPrinter &printer, QWidget *) {
        ++printed;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("mixed-printed.pdf"));
        return true;
    });
    const QString name = "mixed-" + button + ".odt";
    saveWith(qPrintable(button), name);
    QCOMPARE(asked.size(), 1);
    QVERIFY(!QFileInfo::exists(dir.filePath(name)));
    QCOMPARE(printed, 0);
    const QString expected = "Ці розділи звіту розраховано для інших параметрів котушки, ніж у "
                             "розділі 1:\n2. Дослідження електричного кола\n4. Векторна "
                             "діаграма\n5. Частотні характеристики\n\nЩоб звіт відповідав "
                             "котушці, натисніть OK на сторінці «Дослідження резонансу напруг» "
                             "(резонансні криві побудуйте знову).\n\nПродовжити з цими "
                             "результатами?";
    QCOMPARE(asked[0], expected);

    goOn = true;
    const QByteArray written = saveWith(qPrintable(button), name);
    TForm5::setMixedQuestion({});
    report::setPrintDialog({});
    QCOMPARE(asked.size(), 2);
    QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    if (button == "Button3") {
        QCOMPARE(printed, 1);
        return;
    }
    QVERIFY(!written.isEmpty());
    if (button == "Button1") {
        QByteArray content;
        for (const ZipEntry &e : unzip(written)) {
            if (e.name == "content.xml")
                content = e.data;
        }
        // The warning right under the section's title.
        const QString text = odfText(content).simplified();
        QVERIFY2(text.contains("2. Дослідження електричного кола Увага: ці результати "
                               "розраховано для інших параметрів котушки, ніж у розділі 1. "),
                 qPrintable(text));
        QVERIFY(!text.contains("1. Випробування котушки Увага"));
    }
}

// The date is typed as it is written, straight through after Tab, in the
// short date form of the locale with the year in full; it keeps today
// until then.
void TestLabReport::dateTypedStraightThrough_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QDate>("date");
    const QDate date(2026, 12, 18);
    QTest::newRow("uk") << "uk_UA"
                        << "18.12.2026"
                        << "18.12.2026" << date;
    QTest::newRow("uk, one-digit parts") << "uk_UA"
                                         << "8.1.2026"
                                         << "08.01.2026" << QDate(2026, 1, 8);
    QTest::newRow("uk, year in two digits") << "uk_UA"
                                            << "18.12.26"
                                            << "18.12.2026" << date;
    QTest::newRow("en") << "en_US"
                        << "12/18/2026"
                        << "12/18/2026" << date;
    QTest::newRow("en, one-digit parts") << "en_US"
                                         << "1/8/2026"
                                         << "1/8/2026" << QDate(2026, 1, 8);
    QTest::newRow("en, year in two digits") << "en_US"
                                            << "12/18/26"
                                            << "12/18/2026" << date;
}

void TestLabReport::dateTypedStraightThrough()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QDate, date);
    controls::LocaleFormats::setShortDateFormat(QLocale(locale).dateFormat(QLocale::ShortFormat));
    const auto restore = qScopeGuard([] { controls::LocaleFormats::refresh(); });
    w.open(1);
    w.form->Button8->click();
    QVERIFY(QTest::qWaitForWindowActive(dialog()));
    auto *field = dialog()->findChild<QDateEdit *>("DateEdit1");
    QCOMPARE(field->date(), QDate::currentDate());
    auto *group = dialog()->findChild<QLineEdit *>("Edit2");
    group->setFocus();
    QTest::keyClick(group, Qt::Key_Tab);
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(dialog()->findChild<QLineEdit *>("Edit3")->hasFocus());
    QCOMPARE(field->date(), date);
    QCOMPARE(dialog()->fields().date, shown);
    QCOMPARE(dialog()->typed().date, date.toString(Qt::ISODate));
}

QTEST_MAIN(TestLabReport)
#include "test_lab_report.moc"
