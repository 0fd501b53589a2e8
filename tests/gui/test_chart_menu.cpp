// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The charts' context menu in the real window: how it opens (a right click
// that is no scroll, the context-menu key and Shift+F10 on a chart page) and
// what a right drag still does; the copy and the saved PNG being one image;
// the CSV of a real short sweep, value by value; kept curves through a new
// start, the menu's removal and the clear button. Runs under a comma and a
// point locale. The file dialogs are answered by the test.

#include "window_fixture.h"

#include "app/error_box.h"

#include "chart/chart.h"
#include "chart/line_series.h"
#include "controls/locale_formats.h"
#include "controls/number_text.h"
#include "core/numtext.h"
#include "frequency/tform4.h"
#include "phasor/tform3.h"
#include "report/report_dialogs.h"
#include "time_domain/tform6.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#ifdef TOLVIK_SVG_EXPORT
#include <QSvgRenderer>
#endif

#include <cerrno>
#include <tuple>

namespace {

QAction *item(QMenu *menu, int number)
{
    return menu->findChild<QAction *>(QString("MenuItem%1").arg(number));
}

QString stored(double v)
{
    return QString::fromStdString(
        core::formatStored(v, controls::LocaleFormats::decimalSeparator().toStdString()));
}

// The rows of a CSV file with its fields; quoted fields are unquoted.
QList<QStringList> readCsv(QByteArray bytes, QChar separator)
{
    QList<QStringList> rows;
    const QString text = QString::fromUtf8(bytes);
    for (const QString &line : text.split("\r\n", Qt::SkipEmptyParts)) {
        QStringList fields;
        QString field;
        bool quoted = false;
        for (int i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == separator && !quoted) {
                fields << field;
                field.clear();
            } else {
                field += c;
            }
        }
        rows << (fields << field);
    }
    return rows;
}

} // namespace

class TestChartMenu : public QObject
{
    Q_OBJECT

    WindowFixture w;
    QTemporaryDir dir;
    QString answer; // the path the save dialog gives; empty: cancelled
    QList<report::SaveRequest> asked;

    QMenu *menu() const { return w.form->PopupMenu1; }
    // Closes the menu; the window is active again, as after Escape.
    void closeMenu()
    {
        menu()->hide();
        w.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    }

    // The student's steps up to a short sweep of graph g: C from 1 to 3 by 1.
    void sweep(int g, const QString &voltage = "100")
    {
        if (w.text("Edit7").isEmpty()) {
            const QStringList readings = local(QStringList{"100", "0,8", "50", "12", "0,6"});
            for (int i = 0; i < 5; ++i)
                w.setText(qPrintable(QString("Edit%1").arg(i + 1)), readings[i]);
            w.form->BitBtn3->click();
            w.form->CheckBox1->setChecked(true);
            for (QCheckBox *box :
                 {w.form->CheckBox2, w.form->CheckBox3, w.form->CheckBox4, w.form->CheckBox5})
                box->setChecked(true);
        }
        w.form->SpinEdit1->setText(local(voltage));
        w.form->SpinEdit2->setText("1");
        w.form->BitBtn4->click();
        w.form->SpinEdit3->setText("1");
        w.form->SpinEdit4->setText("3");
        w.form->ComboBox1->setEditText("1");
        QPushButton *start =
            std::array{w.form->Button1, w.form->Button2, w.form->Button3, w.form->Button4}[g];
        controls::TagTimer *timer =
            std::array{w.form->Timer1, w.form->Timer2, w.form->Timer3, w.form->Timer4}[g];
        start->click();
        QVERIFY(QTest::qWaitFor([timer] { return !timer->isActive(); }, 10000));
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    }
    chart::Chart *chartOf(int g) const
    {
        return std::array{w.form->Chart1, w.form->Chart2, w.form->Chart3, w.form->Chart4}[g];
    }
    // Opens the menu for the chart as the right button does, and runs an item.
    void run(int g, int number)
    {
        chart::Chart *c = chartOf(g);
        w.form->PageControl1->setCurrentWidget(c->parentWidget());
        QTest::mouseClick(c, Qt::RightButton, {}, QPoint(200, 200));
        QVERIFY(QTest::qWaitFor([this] { return menu()->isVisible(); }));
        QCOMPARE(w.form->popupGraph(), g);
        QAction *action = item(menu(), number);
        QVERIFY(action->isEnabled());
        closeMenu();
        action->trigger();
    }

  private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        report::setSaveDialog([this](const report::SaveRequest &request) {
            asked << request;
            return report::SaveChoice{answer, request.filters.value(0)};
        });
    }
    void init()
    {
        w.open();
        asked.clear();
        answer.clear();
    }
    void cleanup() { closeMenu(); }

    void menuItems();
    void rightClickOpensTheMenuRightDragScrolls();
    void keysOpenTheMenuOnChartPagesOnly();
    void savedPngIsTheCopy();
    void cancelledDialogWritesNothing();
    void failedSaveShowsTheErrorBox();
    void csvOfAShortSweep_data();
    void csvOfAShortSweep();
    void keptCurvesOutliveAStart();
    void exportsCarryTheLegend_data();
    void exportsCarryTheLegend();
};

void TestChartMenu::menuItems()
{
    QStringList texts;
    for (QAction *a : menu()->actions()) {
        if (!a->isSeparator())
            texts << a->text();
    }
    QCOMPARE(texts,
             QStringList({"Копіювати зображення", "Зберегти зображення…", "Зберегти дані…",
                          "Друкувати…", "Залишити криві для порівняння", "Прибрати залишені криві",
                          "Векторна діаграма", "Частотні характеристики", "Звіт…",
                          "Миттєві значення…", "Додати виміряні точки…"}));
    // An empty chart: nothing to keep, remove or tabulate; images and print.
    w.form->PopupMenu1Popup(0, w.form->Chart1->mapToGlobal(QPoint(10, 10)));
    for (int n : {1, 2, 4, 7, 8, 9, 10})
        QVERIFY(item(menu(), n)->isEnabled());
    for (int n : {3, 5, 6})
        QVERIFY(!item(menu(), n)->isEnabled());
    // The last entries open the phasor diagram and the frequency characteristics.
    item(menu(), 7)->trigger();
    QTRY_VERIFY(w.form->phasorWindow()->isVisible());
    w.form->phasorWindow()->hide();
    item(menu(), 8)->trigger();
    QTRY_VERIFY(w.form->frequencyWindow()->isVisible());
    w.form->frequencyWindow()->hide();
    item(menu(), 10)->trigger();
    QTRY_VERIFY(w.form->timeDomainWindow()->isVisible());
    w.form->timeDomainWindow()->hide();
}

void TestChartMenu::rightClickOpensTheMenuRightDragScrolls()
{
    for (int g = 0; g < 4; ++g) {
        chart::Chart *c = chartOf(g);
        w.form->PageControl1->setCurrentWidget(c->parentWidget());
        c->series(0)->addXY(1, 1);
        c->series(0)->addXY(10, 2);
        const chart::Range before = c->axisRange(*c->bottomAxis());

        // A drag past the drag distance scrolls the whole way and opens no menu.
        QTest::mousePress(c, Qt::RightButton, {}, QPoint(300, 200));
        QMouseEvent move(QEvent::MouseMove, QPointF(240, 200), c->mapToGlobal(QPointF(240, 200)),
                         Qt::NoButton, Qt::RightButton, {});
        QApplication::sendEvent(c, &move);
        QTest::mouseRelease(c, Qt::RightButton, {}, QPoint(240, 200));
        QTest::qWait(20);
        QVERIFY(!menu()->isVisible());
        const chart::Range after = c->axisRange(*c->bottomAxis());
        QVERIFY2(after.min > before.min && after.max > before.max, "the plot did not scroll");

        // A click (a wobble inside the drag distance) opens the menu for this
        // chart and leaves the axes alone.
        QTest::mousePress(c, Qt::RightButton, {}, QPoint(300, 200));
        QMouseEvent wobble(QEvent::MouseMove, QPointF(302, 201), c->mapToGlobal(QPointF(302, 201)),
                           Qt::NoButton, Qt::RightButton, {});
        QApplication::sendEvent(c, &wobble);
        QTest::mouseRelease(c, Qt::RightButton, {}, QPoint(302, 201));
        QVERIFY(QTest::qWaitFor([this] { return menu()->isVisible(); }));
        QCOMPARE(w.form->popupGraph(), g);
        QCOMPARE(c->axisRange(*c->bottomAxis()).min, after.min);
        closeMenu();
    }
}

void TestChartMenu::keysOpenTheMenuOnChartPagesOnly()
{
    w.form->CheckBox1->setChecked(true);
    w.form->CheckBox4->setChecked(true);
    const QKeyCombination keys[] = {QKeyCombination(Qt::Key_Menu),
                                    QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)};
    for (const QKeyCombination key : keys) {
        w.form->PageControl1->setCurrentWidget(w.form->TabSheet8);
        w.form->PageControl1->setFocus();
        QTest::keyClick(w.form->PageControl1->tabBar(), key.key(), key.keyboardModifiers());
        QVERIFY(QTest::qWaitFor([this] { return menu()->isVisible(); }));
        QCOMPARE(w.form->popupGraph(), 2);
        closeMenu();

        w.form->PageControl1->setCurrentWidget(w.form->TabSheet5);
        QTest::keyClick(w.form->PageControl1->tabBar(), key.key(), key.keyboardModifiers());
        QTest::qWait(20);
        QVERIFY(!menu()->isVisible());
    }
}

void TestChartMenu::savedPngIsTheCopy()
{
    sweep(0);
    w.form->RadioButton6->setChecked(true); // print mode
    const QString path = dir.filePath("copy.png");
    answer = path;
    run(0, 1);
    run(0, 2);
    QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    const QImage copy = QGuiApplication::clipboard()->image();
    QVERIFY(!copy.isNull());
    QImage saved(path, "PNG");
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             copy.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(saved.pixelColor(4, saved.height() / 2), QColor(Qt::white));

    // The dialog's start: the documents folder (or home), the chart's
    // caption and the date and time.
    QCOMPARE(asked.size(), 1);
    QVERIFY2(QFileInfo(asked[0].suggestedPath)
                 .fileName()
                 .contains(QRegularExpression(
                     "^Графік 1 \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.png$")),
             qPrintable(asked[0].suggestedPath));
}

void TestChartMenu::cancelledDialogWritesNothing()
{
    sweep(0);
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    for (int n : {2, 3}) {
        run(0, n);
        QCOMPARE(asked.size(), n == 2 ? 1 : 2);
    }
    QVERIFY(w.errors.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
}

void TestChartMenu::failedSaveShowsTheErrorBox()
{
    sweep(0);
    // A folder that is a plain file: no one, root included, writes in it.
    QFile plain(dir.filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    answer = dir.filePath("plain/chart.csv");

    // The program's own error box, read and closed as the student would.
    controls::setErrorHandler(app::showErrorBox);
    QString shown;
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->objectName() + ": " + box->text();
            box->accept();
            watch.stop();
        }
    });
    watch.start();
    run(0, 3);
    QVERIFY2(shown.startsWith("ErrorBox: Не вдалося записати файл «" +
                              QDir::toNativeSeparators(answer) + "»: "),
             qPrintable(shown));
#ifdef Q_OS_UNIX
    // The system's own reason, in the language it speaks.
    QVERIFY2(shown.contains("»: " + qt_error_string(ENOTDIR)), qPrintable(shown));
#else
    QVERIFY2(!shown.endsWith("»: "), qPrintable(shown)); // the system's reason, in its language
#endif
    QCOMPARE(plain.size(), 0);
}

void TestChartMenu::csvOfAShortSweep_data()
{
    QTest::addColumn<int>("g");
    QTest::addColumn<QStringList>("headers");
    // The capacitance with the Cyrillic С of the settings page.
    const QString c = QString::fromUtf8("\u0421, мкФ");
    QTest::newRow("graph 1") << 0 << QStringList{c, "I, А"};
    QTest::newRow("graph 2") << 1 << QStringList{c, "Uк, В", "Uс, В"};
    QTest::newRow("graph 3") << 2 << QStringList{c, "cos φ"};
    QTest::newRow("graph 4") << 3 << QStringList{c, "φ, °"};
}

void TestChartMenu::csvOfAShortSweep()
{
    QFETCH(int, g);
    QFETCH(QStringList, headers);
    sweep(g);
    chart::Chart *c = chartOf(g);
    run(g, 5); // kept
    sweep(g, "50");
    answer = dir.filePath(QString("graph%1.csv").arg(g + 1));
    run(g, 3);
    QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));

    QFile file(answer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    bytes.remove(0, 3);
    const bool comma = controls::LocaleFormats::decimalSeparator() == ",";
    const QList<QStringList> rows = readCsv(bytes, comma ? ';' : ',');
    QVERIFY2(bytes.contains(comma ? "\u0421, мкФ;" : "\"\u0421, мкФ\","), bytes.constData());

    // Inputs as comment rows: the live sweep, then the kept one.
    QCOMPARE(rows.size(), 3 + 1 + 3);
    QCOMPARE(rows[0], QStringList({"# Вхідні дані", "U, В", "f, Гц", "Rк, Ом", "Xк, Ом",
                                   "С початкова, мкФ", "С кінцева, мкФ", "Крок зміни С, мкФ"}));
    QCOMPARE(rows[1].mid(0, 3), QStringList({"# Поточні криві", "50", "50"}));
    QCOMPARE(rows[1].mid(3, 2), QStringList({w.text("Edit7"), w.text("Edit8")}));
    QCOMPARE(rows[1].mid(5), QStringList({"1", "3", "1"}));
    QCOMPARE(rows[2].mid(0, 2), QStringList({"# Залишені криві 1", "100"}));

    QStringList header = headers;
    for (const QString &h : headers)
        header << h + " (залишені 1)";
    QCOMPARE(rows[3], header);

    // Value by value: the live points, then the kept ones (the same C, the
    // sweep at 100 V).
    const chart::KeptCurves &kept = c->kept(0);
    for (int i = 0; i < 3; ++i) {
        const QStringList &row = rows[4 + i];
        QCOMPARE(row.size(), 2 * headers.size());
        QCOMPARE(row[0], stored(c->series(0)->x(i)));
        QCOMPARE(row[0], QString::number(i + 1));
        for (int s = 0; s < c->seriesCount(); ++s) {
            QCOMPARE(row[1 + s], stored(c->series(s)->y(i)));
            QCOMPARE(row[headers.size() + 1 + s],
                     stored(kept.curves[std::size_t(s)].points.at(std::size_t(i)).y));
        }
        QCOMPARE(row[headers.size()], QString::number(i + 1));
    }
}

void TestChartMenu::keptCurvesOutliveAStart()
{
    sweep(1);
    chart::Chart *c = w.form->Chart2;
    run(1, 5);
    QCOMPARE(c->keptCount(), 1);
    QCOMPARE(c->kept(0).curves.size(), std::size_t(2));
    const QString coilX = number_text::format(number_text::read(w.text("Edit8")), 5);
    QCOMPARE(coilX, local("123,39"));
    QCOMPARE(c->kept(0).label, QString("U=100 В, Rк=20 Ом, Xк=%1 Ом, крок 1").arg(coilX));

    sweep(1, "80");
    QCOMPARE(c->keptCount(), 1);
    QCOMPARE(c->series(0)->count(), 3);
    run(1, 5);
    QCOMPARE(c->keptCount(), 2);
    QVERIFY(c->kept(1).label.startsWith("U=80 В"));

    // The menu removes them; so does the clear button, on every chart.
    run(1, 6);
    QCOMPARE(c->keptCount(), 0);
    run(1, 5);
    sweep(0);
    run(0, 5);
    QCOMPARE(c->keptCount() + w.form->Chart1->keptCount(), 2);
    w.form->Button5->click();
    QCOMPARE(c->keptCount() + w.form->Chart1->keptCount(), 0);
}

void TestChartMenu::exportsCarryTheLegend_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("PNG") << "png";
#ifdef TOLVIK_SVG_EXPORT
    QTest::newRow("SVG") << "svg";
#endif
    QTest::newRow("PDF") << "pdf";
    QTest::newRow("print") << "print";
}

// Graph 2's legend, "■ Uк ■ Uс" under the plot, is in every picture that
// leaves the program as it is on the screen, read back as a viewer would.
void TestChartMenu::exportsCarryTheLegend()
{
    QFETCH(QString, suffix);
    sweep(1);
    w.form->RadioButton12->setChecked(true); // print mode: a white chart
    chart::Chart *c = chartOf(1);
    QVERIFY(c->keepCurves("залишені"));
    answer = dir.filePath("legend." + suffix);
    const bool print = suffix == "print";
    if (print) {
        report::setPrintDialog([this](QPrinter &printer, QWidget *) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(answer);
            return true;
        });
    }
    run(1, print ? 4 : 2);
    report::setPrintDialog({});
    QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    const QByteArray bytes = [&] {
        QFile file(answer);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!bytes.isEmpty());

    const QImage screen = c->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage seen;
    QString text;
    if (suffix == "png") {
        seen = QImage::fromData(bytes, "PNG");
        // The screen's drawing, pixel for pixel.
        QCOMPARE(seen.convertToFormat(QImage::Format_RGB32), screen);
#ifdef TOLVIK_SVG_EXPORT
    } else if (suffix == "svg") {
        QSvgRenderer svg(bytes);
        seen = QImage(c->size(), QImage::Format_RGB32);
        seen.fill(Qt::white);
        QPainter painter(&seen);
        svg.render(&painter);
        // A text may come in runs, one for each font that draws a part of it.
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
                text += xml.readElementText();
        }
#endif
    } else {
        // Through poppler, as a PDF viewer shows it; a print fills a page of
        // its own size, so only its text is read, and it holds no bitmap.
        QVERIFY(!print || !bytes.contains("/Subtype /Image"));
        const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftoppm.isEmpty() || pdftotext.isEmpty())
            QSKIP("poppler-utils (pdftoppm, pdftotext) is not installed");
        QProcess tool;
        tool.start(pdftoppm, {"-r", QString::number(c->logicalDpiX()), "-png", "-singlefile",
                              answer, dir.filePath("legend-pdf")});
        QVERIFY(tool.waitForFinished() && tool.exitCode() == 0);
        seen = print ? QImage() : QImage(dir.filePath("legend-pdf.png"));
        tool.start(pdftotext, {answer, "-"});
        QVERIFY(tool.waitForFinished() && tool.exitCode() == 0);
        text = QString::fromUtf8(tool.readAllStandardOutput());
    }
    if (!text.isEmpty()) {
        for (const char *words : {"Uк", "Uс", "залишені"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), words);
    }
    if (print)
        return;
    QCOMPARE(seen.size(), c->size());
    // The patches' colours at their middles, a navy label beside each.
    const auto navyIn = [&](const QRect &r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor p = seen.pixelColor(x, y);
                if (p.blue() > 80 && p.red() < 90 && p.green() < 90)
                    return true;
            }
        return false;
    };
    for (const auto &[panel, color, label] :
         {std::tuple{"Panel19", QColor(0, 0, 255), "Label27"},
          std::tuple{"Panel20", QColor(0, 128, 0), "Label28"}}) {
        const QRect square = c->findChild<QWidget *>(panel)->geometry();
        QCOMPARE(seen.pixelColor(square.center()), color);
        QVERIFY2(navyIn(c->findChild<QWidget *>(label)->geometry()), label);
    }
}

QTEST_MAIN(TestChartMenu)
#include "test_chart_menu.moc"
