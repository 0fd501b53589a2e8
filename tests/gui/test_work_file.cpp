// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The work file on the real window: what one window saves, a fresh window
// opens to show the same (every control's text and state, every chart's
// pixels); bad files get the error box and change nothing; the automatic
// copy after each kind of completed action, and the offer to restore the
// copy of a session that did not end.

#include "window_fixture.h"

#include "chart/chart.h"
#include "controls/clock_label.h"
#include "frequency/tform4.h"
#include "lab_report/tform5.h"
#include "language/language.h"
#include "report/lab_report.h"
#include "report/report_dialogs.h"
#include "work/work_file.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTranslator>

#include "../file_size_limit.h"

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray saved(const TForm1 &form)
{
    return QByteArray::fromStdString(work::write(form.workState()));
}

// Every control of the window and of the windows it owns, by its path of
// names: texts, ticks, enabled states, visibility of the tabs. The clock is
// left out: it moves on.
QStringList controlStates(const TForm1 &form)
{
    QStringList states;
    for (const QWidget *w : form.findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || qobject_cast<const controls::ClockLabel *>(w))
            continue;
        if (w->parentWidget() && w->parentWidget()->objectName() == "qt_tabwidget_tabbar")
            continue; // the tab bar's scroll buttons follow its width on screen
        QString path;
        for (const QObject *o = w; o && o != &form; o = o->parent())
            path = o->objectName() + '/' + path;
        QString state = path + (w->isEnabled() ? " enabled" : " disabled");
        if (const auto *edit = qobject_cast<const QLineEdit *>(w))
            state += " text=" + edit->text();
        else if (const auto *label = qobject_cast<const QLabel *>(w))
            state +=
                " text=" + label->text() + " bg=" + label->palette().color(QPalette::Window).name();
        else if (const auto *memo = qobject_cast<const QPlainTextEdit *>(w))
            state += " text=" + memo->toPlainText();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            state += QString(" checked=%1").arg(button->isChecked());
        else if (const auto *combo = qobject_cast<const QComboBox *>(w))
            state += " text=" + combo->currentText();
        states << state;
    }
    const auto *pages = form.PageControl1;
    for (int i = 0; i < pages->count(); ++i)
        states << QString("tab %1 shown=%2").arg(i).arg(pages->isTabVisible(i));
    states << "page " + pages->currentWidget()->objectName();
    // The pages' own order is the tabs'; the order of their widgets is not.
    states.sort();
    return states;
}

// At one size: the frequency window's size is its own, not the work's.
QImage pixels(const chart::Chart *c)
{
    QImage image(600, 450, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    c->render(painter, image.rect());
    return image;
}

// The main window's charts and the frequency window's, each filled.
std::vector<chart::Chart *> allCharts(const TForm1 &form)
{
    std::vector<chart::Chart *> charts{form.Chart1, form.Chart2, form.Chart3, form.Chart4};
    for (int s = 0; s < frequency::chartSetCount; ++s)
        charts.push_back(form.frequencyWindow()->chart(static_cast<frequency::ChartSet>(s)));
    return charts;
}

// Sets a value inside a JSON document by its path ("charts/0/series/0");
// an undefined value removes it.
QJsonValue changed(QJsonValue at, QStringList path, const QJsonValue &value)
{
    if (path.isEmpty())
        return value;
    const QString key = path.takeFirst();
    if (at.isArray()) {
        QJsonArray a = at.toArray();
        const int i = key.toInt();
        if (path.isEmpty() && value.isUndefined())
            a.removeAt(i);
        else
            a[i] = changed(a[i], path, value);
        return a;
    }
    QJsonObject o = at.toObject();
    if (path.isEmpty() && value.isUndefined())
        o.remove(key);
    else
        o[key] = changed(o[key], path, value);
    return o;
}

// The lab report's text, as the report dialog would save it now.
QString reportText(const TForm1 &form)
{
    const report::LabReport r = form.reportDialog()->labReport();
    return report::document(r, report::FigureForm::Drawings, QSizeF(794, 1123))->toPlainText();
}

} // namespace

class TestWorkFile : public QObject
{
    Q_OBJECT

  private:
    WindowFixture w;
    QTemporaryDir dir;
    QString openAnswer;
    std::unique_ptr<QTemporaryDir> copiesDir; // for the automatic copies

    enum Scenario
    {
        NothingDone,
        CoilOnly,
        AllGraphs,
        ReportTyped,
        ReadingsChanged // after all graphs, a reading of each calculation changed
    };
    std::unique_ptr<QTranslator> translation; // of the language spoken, none for Ukrainian

    // The program speaks the language from the next window on.
    void speak(const QString &code)
    {
        if (translation)
            QCoreApplication::removeTranslator(translation.get());
        translation.reset();
        if (code == QLatin1String(language::source))
            return;
        translation = std::make_unique<QTranslator>();
        QVERIFY(language::loadTranslation(*translation, code));
        QCoreApplication::installTranslator(translation.get());
    }

    void sweep(int g)
    {
        QPushButton *start = std::array{w.form->Button1, w.form->Button2, w.form->Button3,
                                        w.form->Button4}[std::size_t(g)];
        controls::TagTimer *timer = std::array{w.form->Timer1, w.form->Timer2, w.form->Timer3,
                                               w.form->Timer4}[std::size_t(g)];
        start->click();
        QVERIFY(QTest::qWaitFor([timer] { return !timer->isActive(); }, 10000));
    }
    void keepCurves(int g)
    {
        w.form->PopupMenu1Popup(g, QPoint(0, 0));
        w.form->PopupMenu1->hide();
        w.form->PopupMenu1->findChild<QAction *>("MenuItem5")->trigger();
        // The window is active again, as after the menu closes.
        w.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    }
    void play(Scenario scenario)
    {
        if (scenario == NothingDone)
            return;
        w.coilTest();
        if (scenario == CoilOnly)
            return;
        w.circuit("100", "5");
        w.form->CheckBox1->setChecked(true);
        for (QCheckBox *box :
             {w.form->CheckBox2, w.form->CheckBox3, w.form->CheckBox4, w.form->CheckBox5})
            box->setChecked(true);
        w.form->SpinEdit3->setText("1");
        w.form->SpinEdit4->setText("4");
        w.form->ComboBox1->setEditText(local("0,5"));
        for (int g = 0; g < 4; ++g) {
            sweep(g);
            keepCurves(g);
        }
        w.form->ComboBox1->setEditText("1");
        w.form->RadioButton2->setChecked(true);  // graph 1 in 3D
        w.form->RadioButton9->setChecked(true);  // graph 2 with a gradient
        w.form->RadioButton18->setChecked(true); // graph 3 in print mode
        sweep(1);
        // Zoomed and scrolled views; a scroll ends a zoom's animation.
        w.form->Chart2->zoomTo({1, 3}, {0, 80});
        w.form->Chart2->scrollBy(0.5, 0);
        w.form->Chart4->scrollBy(0, 15);
        w.form->Button7Click();                        // the frequency window follows the circuit
        QVERIFY(w.form->workState().frequency.opened); // for the check of works
        TForm4 *frequency = w.form->frequencyWindow();
        frequency->MenuItem5Click(); // curves kept on the current chart
        frequency->findChild<QTabWidget *>("PageControl1")->setCurrentIndex(1);
        chart::Chart *voltages = frequency->chart(frequency::ChartSet::Voltages);
        voltages->zoomTo({20, 80}, {0, 500});
        voltages->scrollBy(5, 0);
        QTest::keyClick(voltages, Qt::Key_Right); // the cursor, at resonance
        QVERIFY(frequency->cursor());
        frequency->hide();
        w.showPage("TabSheet7");
        w.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        if (scenario == AllGraphs)
            return;
        if (scenario == ReadingsChanged) {
            w.setText("Edit2", local("0,9"));
            w.form->SpinEdit2->setText("6");
            return;
        }
        TForm5 *report = w.form->reportDialog();
        report->findChild<QLineEdit *>("Edit1")->setText("Іваненко Іван");
        report->findChild<QLineEdit *>("Edit2")->setText(" ЕЛ-21 ");
        report->findChild<QDateEdit *>("DateEdit1")->setDate(QDate(2026, 3, 14));
        report->findChild<QPlainTextEdit *>("Memo1")->setPlainText("Резонанс напруг —\nце…");
        report->findChild<QCheckBox *>("CheckBox7")->setChecked(true);
        w.showPage("TabSheet2");
    }

  private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        report::setOpenDialog([this](const report::OpenRequest &) { return openAnswer; });
    }
    void cleanupTestCase()
    {
        w.form.reset();
        speak(QLatin1String(language::source));
    }
    void init()
    {
        // The copies' folder outlives the window whose session holds it.
        w.form.reset();
        copiesDir = std::make_unique<QTemporaryDir>();
        w.open();
    }

    void buttonsInFreeSpace();
    void roundTrip_data();
    void roundTrip();
    void badFiles_data();
    void badFiles();
    void spinEditBeingTyped();
    void circuitInputsAfterOpening_data();
    void circuitInputsAfterOpening();
    void otherSeparator();
    void otherLanguage_data();
    void otherLanguage();
    void failedWriteLeavesTheEarlierFile();
    void automaticCopy_data();
    void automaticCopy();
    void restoreAfterCrash_data();
    void restoreAfterCrash();
};

void TestWorkFile::buttonsInFreeSpace()
{
    for (QPushButton *button : {w.form->Button9, w.form->Button10})
        verifyInFreeSpace(button, "Bevel3");
    QCOMPARE(w.form->Button9->text(), "Зберегти роботу…");
    QCOMPARE(w.form->Button10->text(), "Відкрити роботу…");
}

void TestWorkFile::roundTrip_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::newRow("nothing done") << NothingDone;
    QTest::newRow("coil only") << CoilOnly;
    QTest::newRow("all four graphs with kept curves") << AllGraphs;
    QTest::newRow("report typed") << ReportTyped;
}

void TestWorkFile::roundTrip()
{
    QFETCH(Scenario, scenario);
    play(scenario);
    QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));

    const QString path = dir.filePath(QString("round %1.tolvik").arg(int(scenario)));
    report::setSaveDialog([&](const report::SaveRequest &) {
        return report::SaveChoice{path, {}};
    });
    QTest::keySequence(w.form.get(), QKeySequence::Save); // Ctrl+S on any page
    report::setSaveDialog({});
    QVERIFY(QFile::exists(path));

    const QStringList before = controlStates(*w.form);
    std::vector<QImage> charts;
    for (const chart::Chart *c : allCharts(*w.form))
        charts.push_back(pixels(c));
    const QByteArray file = readAll(path);

    w.open(); // a fresh window
    openAnswer = path;
    QTest::keySequence(w.form.get(), QKeySequence::Open);
    QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));

    const QStringList after = controlStates(*w.form);
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(after.value(i), before[i]);
    QCOMPARE(after.size(), before.size());
    int g = 0;
    for (const chart::Chart *c : allCharts(*w.form))
        QVERIFY2(pixels(c) == charts[std::size_t(g++)], qPrintable(c->objectName()));
    // The views' undo, which no pixel shows, comes back too.
    QCOMPARE(saved(*w.form), file);
    if (scenario >= AllGraphs) {
        QVERIFY(w.form->Chart2->zoomed());
        w.form->Chart2->undoZoom();
        w.form->Chart2->scrollBy(0, 0); // ends the animation
        QCOMPARE(w.form->Chart2->axisRange(*w.form->Chart2->bottomAxis()).max, 4.0);
    }
}

void TestWorkFile::badFiles_data()
{
    QTest::addColumn<QString>("where"); // a path into a good file; empty: `raw` is the file
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("message");

    const QJsonValue none = QJsonValue::Undefined;
    QTest::newRow("empty") << QString() << none << QByteArray() << "файл порожній";
    QTest::newRow("truncated") << "truncated" << none << QByteArray() << "обрізаний";
    QTest::newRow("not JSON") << QString() << none << QByteArray("Robota\n") << "не файл роботи";
    QTest::newRow("NaN") << QString() << none
                         << QByteArray("{\"format\":\"tolvik-work\",\"version\":1,\"coil\":[NaN]}")
                         << "пошкоджений";
    QTest::newRow("other program's JSON")
        << QString() << none << QByteArray("{\"name\": \"tolvik\", \"version\": 1}")
        << "іншої програми";
    QTest::newRow("newer version")
        << "version" << QJsonValue(work::formatVersion + 1) << QByteArray() << "новішою версією";
    QTest::newRow("field missing") << "report" << none << QByteArray() << "«report» немає";
    QTest::newRow("unknown control")
        << "texts/Edit99" << QJsonValue("1") << QByteArray() << "«texts.Edit99» зайве";
    QTest::newRow("text as a number")
        << "texts/Edit1" << QJsonValue(100) << QByteArray() << "«texts.Edit1» очікується текст";
    QTest::newRow("tick as a text") << "checked/CheckBox1" << QJsonValue("так") << QByteArray()
                                    << "«checked.CheckBox1» очікується true";
    QTest::newRow("point as a text")
        << "charts/0/series/0" << QJsonValue(QJsonArray{QJsonArray{1, "2", 0}}) << QByteArray()
        << "«charts[0].series[0][0][1]» очікується число";
    QTest::newRow("infinite number")
        << "coil/0" << QJsonValue(1e300 * 1e300) << QByteArray() << "«coil[0]»";
    QTest::newRow("spin edit beyond its range")
        << "texts/SpinEdit1" << QJsonValue("201") << QByteArray() << "«texts.SpinEdit1» виходить";
    QTest::newRow("spin edit below its range")
        << "texts/SpinEdit3" << QJsonValue("0") << QByteArray() << "«texts.SpinEdit3» виходить";
    QTest::newRow("spin edit with a letter")
        << "texts/SpinEdit2" << QJsonValue("1a") << QByteArray() << "«texts.SpinEdit2» містить";
    QTest::newRow("page with a hidden tab")
        << "page" << QJsonValue("TabSheet6") << QByteArray() << "«page»";
    QTest::newRow("unknown shade") << "results/StaticText1/shade" << QJsonValue("pink")
                                   << QByteArray() << "«results.StaticText1.shade»";
    QTest::newRow("colour beyond 32 bits")
        << "charts/1/colour" << QJsonValue(4294967296.0) << QByteArray() << "«charts[1].colour»";
    QTest::newRow("two series on a one-series chart")
        << "charts/0/series" << QJsonValue(QJsonArray{QJsonArray{}, QJsonArray{}}) << QByteArray()
        << "«charts[0].series»";
    QJsonArray sixKept;
    for (int i = 0; i < 6; ++i)
        sixKept.append(QJsonObject{});
    QTest::newRow("six kept sets")
        << "charts/2/kept" << QJsonValue(sixKept) << QByteArray() << "«charts[2].kept»";
    QJsonArray tooMany;
    const QJsonArray point{1, 1, 0};
    for (std::size_t i = 0; i <= work::maxPoints / 2; ++i)
        tooMany.append(point);
    QTest::newRow("too many points")
        << "charts/1/series" << QJsonValue(QJsonArray{tooMany, tooMany}) << QByteArray()
        << "межу кількості точок";
    QTest::newRow("axis end as a text")
        << "charts/1/view/x/maximum" << QJsonValue("16") << QByteArray()
        << "«charts[1].view.x.maximum» очікується число";
    QTest::newRow("undo of three numbers")
        << "charts/0/view/undo" << QJsonValue(QJsonArray{0, 1, 2}) << QByteArray()
        << "«charts[0].view.undo»";
    QTest::newRow("frequency page that does not exist")
        << "frequency/page" << QJsonValue(5) << QByteArray() << "«frequency.page»";
    QTest::newRow("frequency chart missing")
        << "frequency/charts/4" << none << QByteArray() << "«frequency.charts»";
    QTest::newRow("huge file") << "huge" << none << QByteArray() << "більший за 64 МіБ";
    QTest::newRow("cannot be read") << "missing" << none << QByteArray() << "missing.tolvik";
}

void TestWorkFile::badFiles()
{
    QFETCH(QString, where);
    QFETCH(QJsonValue, value);
    QFETCH(QByteArray, raw);
    QFETCH(QString, message);

    // A window with work in it, which a bad file must leave as it is.
    play(CoilOnly);
    const QByteArray good = saved(*w.form);
    const QStringList before = controlStates(*w.form);

    QString path = dir.filePath("bad.tolvik");
    if (where == "truncated") {
        writeAll(path, good.left(good.size() / 2));
    } else if (where == "huge") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(work::maxFileBytes) + 1)); // sparse: nothing is written
    } else if (where == "missing") {
        path = dir.filePath("missing.tolvik");
    } else if (where.isEmpty()) {
        writeAll(path, raw);
    } else {
        const QJsonValue root =
            changed(QJsonDocument::fromJson(good).object(), where.split('/'), value);
        writeAll(path, QJsonDocument(root.toObject()).toJson(QJsonDocument::Compact));
    }

    QVERIFY(!w.form->openWork(path));
    QCOMPARE(w.errors.size(), 1);
    const QString expected =
        QString("Не вдалося відкрити роботу «%1»: ").arg(QDir::toNativeSeparators(path));
    QVERIFY2(w.errors[0].startsWith(expected), qPrintable(w.errors[0]));
    QVERIFY2(w.errors[0].contains(message), qPrintable(w.errors[0]));
    QCOMPARE(controlStates(*w.form), before);
    QCOMPARE(saved(*w.form), good);
}

// A whole number beyond the range, typed and not yet left, is saved as
// leaving the field shows it: the file opens again.
// The report names the inputs of the circuit's results and compares their
// coil with the coil test's after a reopening as before it.
void TestWorkFile::circuitInputsAfterOpening_data()
{
    QTest::addColumn<bool>("coilChanged");
    QTest::newRow("one coil") << false;
    QTest::newRow("coil changed after the circuit") << true;
}

void TestWorkFile::circuitInputsAfterOpening()
{
    QFETCH(bool, coilChanged);
    w.coilTest();
    w.circuit("100", "26");
    if (coilChanged)
        w.coilTest({"100", "0,8", "50", "12", "0,1"});
    const auto circuitSection = [&] {
        const report::LabReport r = w.form->reportDialog()->labReport();
        for (const report::Section &s : r.sections) {
            if (s.title == "Дослідження електричного кола")
                return s;
        }
        return report::Section{};
    };
    const report::Section before = circuitSection();
    QVERIFY(!before.tables.empty());
    QVERIFY2(before.tables.back().caption.contains("(U = 100 В, C = 26 мкФ, Rк = 20 Ом"),
             qPrintable(before.tables.back().caption));
    QCOMPARE(before.warning.isEmpty(), !coilChanged);

    const QString path = dir.filePath(QString("circuit %1.tolvik").arg(int(coilChanged)));
    report::setSaveDialog([&](const report::SaveRequest &) {
        return report::SaveChoice{path, {}};
    });
    QTest::keySequence(w.form.get(), QKeySequence::Save);
    report::setSaveDialog({});
    w.open(); // a fresh window
    openAnswer = path;
    QTest::keySequence(w.form.get(), QKeySequence::Open);
    QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));

    const report::Section after = circuitSection();
    QCOMPARE(after.warning, before.warning);
    QCOMPARE(after.tables.size(), before.tables.size());
    for (std::size_t t = 0; t < after.tables.size(); ++t)
        QCOMPARE(after.tables[t].caption, before.tables[t].caption);
}

void TestWorkFile::spinEditBeingTyped()
{
    typeInto(w.form->SpinEdit1, "999");
    const work::Work state = w.form->workState();
    QCOMPARE(state.texts.at("SpinEdit1"), std::string("200"));
    QVERIFY(work::read(work::write(state)).work);
}

// Number texts follow the opening machine's separator; everything else is
// read as written.
void TestWorkFile::otherSeparator()
{
    play(AllGraphs);
    const QString mine = controls::LocaleFormats::decimalSeparator();
    const QString other = mine == "," ? "." : ",";
    work::Work state = w.form->workState();
    work::relocalise(state, other.toStdString());
    const QString path = dir.filePath("other separator.tolvik");
    writeAll(path, QByteArray::fromStdString(work::write(state)));
    const QStringList before = controlStates(*w.form);
    const QByteArray good = saved(*w.form);

    w.open();
    QVERIFY(w.form->openWork(path));
    QCOMPARE(controlStates(*w.form), before);
    QCOMPARE(saved(*w.form), good);
    QCOMPARE(w.text("Edit2"), local("0,8"));
}

// A work written in one language reads, opened in the other, as if its
// calculations had been made there: every result field (the coil test's,
// their mirrors on the settings page, the circuit's) in each state it can
// be saved in, and the report built from them.
void TestWorkFile::otherLanguage_data()
{
    QTest::addColumn<QString>("writtenIn");
    QTest::addColumn<QString>("openedIn");
    QTest::addColumn<Scenario>("scenario");
    const std::pair<const char *, const char *> directions[] = {{"uk", "en"}, {"en", "uk"}};
    for (const auto &[from, to] : directions) {
        const QString row = QString("%1 to %2, ").arg(from, to);
        QTest::newRow(qPrintable(row + "nothing done")) << from << to << NothingDone;
        QTest::newRow(qPrintable(row + "all calculated")) << from << to << ReportTyped;
        QTest::newRow(qPrintable(row + "results reset")) << from << to << ReadingsChanged;
    }
}

void TestWorkFile::otherLanguage()
{
    QFETCH(QString, writtenIn);
    QFETCH(QString, openedIn);
    QFETCH(Scenario, scenario);

    // What the work shows when made in the language it is opened in.
    speak(openedIn);
    w.open();
    play(scenario);
    const QStringList made = controlStates(*w.form);
    const QString madeReport = reportText(*w.form);
    // The legends of kept curves too, with their numbers.
    QStringList madeLegends;
    for (const chart::Chart *c : allCharts(*w.form)) {
        for (int k = 0; k < c->keptCount(); ++k)
            madeLegends << c->kept(k).label;
    }

    speak(writtenIn);
    w.open();
    play(scenario);
    QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    const QString path = dir.filePath(QString("%1 %2.tolvik").arg(writtenIn).arg(int(scenario)));
    writeAll(path, saved(*w.form));
    const QString written = w.text("StaticText19");

    speak(openedIn);
    w.open();
    QVERIFY(w.form->openWork(path));
    const QStringList opened = controlStates(*w.form);
    for (int i = 0; i < made.size(); ++i)
        QCOMPARE(opened.value(i), made[i]);
    QCOMPARE(opened.size(), made.size());
    QStringList openedLegends;
    for (const chart::Chart *c : allCharts(*w.form)) {
        for (int k = 0; k < c->keptCount(); ++k)
            openedLegends << c->kept(k).label;
    }
    QCOMPARE(openedLegends, madeLegends);
    const QStringList report = reportText(*w.form).split('\n');
    const QStringList madeLines = madeReport.split('\n');
    for (int i = 0; i < madeLines.size(); ++i)
        QCOMPARE(report.value(i), madeLines[i]);
    QCOMPARE(report.size(), madeLines.size());
    QVERIFY(w.text("StaticText19") != written); // the words did change
}

void TestWorkFile::failedWriteLeavesTheEarlierFile()
{
#ifdef Q_OS_UNIX
    play(AllGraphs);
    const QString path = dir.filePath("earlier.tolvik");
    writeAll(path, "earlier work");
    report::setReplaceQuestion([](const QString &, QWidget *) { return true; });
    report::setSaveDialog([&](const report::SaveRequest &) {
        return report::SaveChoice{path, {}};
    });
    // No file may grow past 1 KB, for root too: the disk runs out of room.
    withFileSizeLimit(1024, [this] { w.form->Button9->click(); });
    report::setSaveDialog({});
    report::setReplaceQuestion({});
    QCOMPARE(w.errors.size(), 1);
    QVERIFY2(w.errors[0].startsWith("Не вдалося записати файл «" + QDir::toNativeSeparators(path)),
             qPrintable(w.errors[0]));
    QCOMPARE(readAll(path), QByteArray("earlier work"));
    QCOMPARE(QDir(dir.path()).entryList({"earlier*"}, QDir::Files), QStringList{"earlier.tolvik"});
#else
    QSKIP("the file size limit is POSIX's");
#endif
}

void TestWorkFile::automaticCopy_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("coil test") << 0;
    QTest::newRow("circuit") << 1;
    QTest::newRow("sweep's end") << 2;
    QTest::newRow("curves kept") << 3;
    QTest::newRow("kept curves removed") << 4;
    QTest::newRow("charts cleared") << 5;
    QTest::newRow("typing in the report stopped") << 6;
}

void TestWorkFile::automaticCopy()
{
    QFETCH(int, action);
    const QTemporaryDir &copies = *copiesDir;
    w.form->startAutosave(copies.path());
    const QString copy = w.form->autosavePath();
    QCOMPARE(QFileInfo(copy).path(), copies.path());
    QVERIFY(!QFile::exists(copy)); // nothing done yet

    // The steps before the action, whose copies are not the point here.
    if (action >= 1)
        w.coilTest();
    if (action >= 2) {
        w.circuit("100", "5");
        w.form->CheckBox1->setChecked(true);
        w.form->CheckBox2->setChecked(true);
        w.form->SpinEdit4->setText("3");
        w.form->ComboBox1->setEditText("1");
    }
    if (action >= 3 && action <= 5)
        sweep(0);
    if (action == 4)
        keepCurves(0);
    QFile::remove(copy);

    switch (action) {
    case 0:
        w.coilTest();
        break;
    case 1:
        w.circuit("100", "5");
        break;
    case 2:
        sweep(0);
        break;
    case 3:
        keepCurves(0);
        break;
    case 4:
        w.form->PopupMenu1Popup(0, QPoint(0, 0));
        w.form->PopupMenu1->hide();
        w.form->PopupMenu1->findChild<QAction *>("MenuItem6")->trigger();
        break;
    case 5:
        w.form->Button5->click();
        break;
    case 6: {
        w.form->Button8Click();
        auto *name = w.form->reportDialog()->findChild<QLineEdit *>("Edit1");
        name->setFocus();
        QTest::keyClicks(name, "Petrenko");
        QVERIFY(!QFile::exists(copy)); // not while typing
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(copy); }, 3 * TForm1::typingPause));
        break;
    }
    }
    QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    QVERIFY(QFile::exists(copy));
    QCOMPARE(readAll(copy), saved(*w.form));
}

void TestWorkFile::restoreAfterCrash_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("restored") << true;
    QTest::newRow("declined") << false;
}

// A session that did not end left its copy and its mark; the next start
// asks once, and the copy stays in the folder either way.
void TestWorkFile::restoreAfterCrash()
{
    QFETCH(bool, yes);
    const QTemporaryDir &copies = *copiesDir;
    play(CoilOnly);
    const QByteArray work = saved(*w.form);
    const QStringList shown = controlStates(*w.form);
    const QString copy = copies.filePath("2026-03-14 10-00-00.tolvik");
    writeAll(copy, work);
    writeAll(copies.filePath("2026-03-14 10-00-00.open"), QByteArray());

    w.open();
    const QStringList fresh = controlStates(*w.form);
    QStringList asked;
    TForm1::setRestoreQuestion([&](const QString &path, QWidget *) {
        asked << path;
        return yes;
    });
    w.form->startAutosave(copies.path());
    TForm1::setRestoreQuestion({});
    QCOMPARE(asked, QStringList{copy});
    QCOMPARE(controlStates(*w.form), yes ? shown : fresh);
    QCOMPARE(readAll(copy), work);
    QVERIFY(!QFile::exists(copies.filePath("2026-03-14 10-00-00.open")));
    // A restored work is the new session's copy at once.
    QCOMPARE(QFile::exists(w.form->autosavePath()), yes);

    // Asked once only; a running session is not asked about.
    TForm1 other;
    asked.clear();
    TForm1::setRestoreQuestion([&](const QString &path, QWidget *) {
        asked << path;
        return false;
    });
    other.startAutosave(copies.path());
    TForm1::setRestoreQuestion({});
    QVERIFY(asked.isEmpty());
}

QTEST_MAIN(TestWorkFile)
#include "test_work_file.moc"
