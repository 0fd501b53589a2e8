// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// Bench readings in the real window: the entry is the last of both menus;
// a CSV read through the readings window lands on graph 1 with its fit and
// on the frequency window's chart by f; a refused file or a declined bad row
// changes nothing; the chart's table holds the readings' own columns; the
// work file brings them back.

#include "accessibility/chart_description.h"
#include "bench_data/coil_fit.h"
#include "bench_data/window/tform8.h"
#include "chart/chart.h"
#include "core/frequency.h"
#include "core/numtext.h"
#include "frequency/tform4.h"
#include "report/chart_table.h"
#include "window_fixture.h"

#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// While a modal readings window is open, `act` on it, then confirm it.
void withDialog(const std::function<void(bench::TForm8 &)> &act)
{
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<bench::TForm8 *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(*dialog);
        dialog->accept();
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace

class TestBenchReadingsWindow : public QObject
{
    Q_OBJECT

    WindowFixture w;
    QTemporaryDir dir;

    QString write(const char *name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    QAction *entry(QMenu *menu) const { return menu->actions().constLast(); }

  private slots:
    void init()
    {
        w.open();
        w.coilTest();
        w.circuit("100", "25");
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    }

    void entriesComeLast()
    {
        QCOMPARE(entry(w.form->PopupMenu1)->objectName(), QString("MenuItem11"));
        QCOMPARE(entry(w.form->frequencyWindow()->PopupMenu1)->objectName(), QString("MenuItem7"));
        QCOMPARE(entry(w.form->PopupMenu1)->text(), QString::fromUtf8("Додати виміряні точки…"));
    }

    void readingsReachTheirCharts()
    {
        // The circuit's own currents at five capacitances, and three by f.
        const core::CircuitInputs c{100, 25, 50, 125, 20, 123.389626792531};
        QByteArray csv("С, мкФ;f, Гц;I, мА;Uк, В\r\n");
        for (const double cap : {15.0, 20.0, 25.0, 30.0, 35.0}) {
            const double i =
                bench::modelCurrent(bench::Sweep::Capacitance, c, c.coilR, c.coilX, cap);
            csv += QByteArray::fromStdString(core::formatStored(cap, ",") + ";;" +
                                             core::formatStored(i * 1000, ",") + ";300\r\n");
        }
        for (const double f : {40.0, 50.0, 60.0}) {
            const double i = core::frequencyPoint(c, f).current;
            // Appended piece by piece: MinGW's GCC 12 at -O3 takes a literal
            // before a string for an overlapping copy.
            csv += ';';
            csv += QByteArray::fromStdString(core::formatStored(f, ","));
            csv += ';';
            csv += QByteArray::fromStdString(core::formatStored(i * 1000, ","));
            csv += ";\r\n";
        }
        const QString path = write("bench.csv", csv);
        withDialog([&](bench::TForm8 &d) { QVERIFY(d.openFile(path)); });
        entry(w.form->PopupMenu1)->trigger();
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));

        const chart::Chart &graph1 = *w.form->Chart1;
        QCOMPARE(graph1.measuredCount(), 1);
        QCOMPARE(int(graph1.measured(0).points.size()), 5);
        QVERIFY(!graph1.measured(0).fitted.empty());
        const QString words = graph1.measured(0).note.join(' ');
        QVERIFY2(words.contains(local("Rк = 20 ± ")), qPrintable(words));
        QVERIFY2(words.contains(local("Lк = 0,3927")), qPrintable(words));
        // A screen reader hears the readings and the fit with the chart.
        const QString described = accessibility::describeChart(graph1);
        QVERIFY2(described.contains(QString::fromUtf8("Виміряно: I: 5 точок")),
                 qPrintable(described));
        QVERIFY(described.contains(local("Rк = 20 ± ")));
        QCOMPARE(w.form->Chart2->measuredCount(), 1); // Uк
        QCOMPARE(w.form->Chart3->measuredCount(), 0);
        const chart::Chart &byF = *w.form->frequencyWindow()->chart(frequency::ChartSet::Current);
        QCOMPARE(byF.measuredCount(), 1);
        QCOMPARE(int(byF.measured(0).points.size()), 3);
        QVERIFY(byF.measured(0).note.join(' ').contains(QString::fromUtf8("Резонансна частота")));

        // The chart's table: the readings and the fitted curve in columns of their own.
        report::TableLayout layout;
        layout.headers = TForm1::quantityHeaders(0);
        const QString table = QString::fromUtf8(report::csv(graph1, layout, ","));
        QVERIFY(table.contains(QString::fromUtf8("I, А (виміряно)")));
        QVERIFY(table.contains(QString::fromUtf8("I, А (підібрана котушка)")));

        // The work file gives them back.
        const work::Work saved = w.form->workState();
        QVERIFY(saved.measured);
        QCOMPARE(int(saved.measured->rows.size()), 8);
        w.open();
        w.form->applyWork(saved);
        QCOMPARE(w.form->Chart1->measuredCount(), 1);
        QCOMPARE(int(w.form->benchReadings().rows.size()), 8);
    }

    // Cells copied from a spreadsheet: with their header row the columns go
    // by name and unit, without one from the current cell.
    void pasteFromASpreadsheet()
    {
        bench::TForm8 d;
        d.pasteText(QString::fromUtf8("I, мА\tзамітка\tС, нФ\r\n1500\tx\t10000\r\n"));
        d.StringGrid1->setCurrentCell(1, 0);
        d.pasteText(local("12,5\t\t2\n"));
        d.accept();
        const bench::Readings &r = d.readings();
        QCOMPARE(int(r.rows.size()), 2);
        QCOMPARE(*r.rows[0][bench::Quantity::Capacitance], 10.0);
        QCOMPARE(*r.rows[0][bench::Quantity::Current], 1.5);
        QCOMPARE(*r.rows[1][bench::Quantity::Capacitance], 12.5);
        QCOMPARE(*r.rows[1][bench::Quantity::Current], 2.0);
    }

    void badInputChangesNothing()
    {
        const QString empty = write("empty.csv", "");
        const QString bad = write("bad.csv", "C;I\n10;1\n20;x\n");
        withDialog([&](bench::TForm8 &d) {
            QVERIFY(!d.openFile(empty));
            QVERIFY(!d.openFile(dir.filePath("gone.csv")));
            d.askKeep = [](const QString &problems) {
                return !problems.contains(QString::fromUtf8("Рядок 3, стовпець 2 (I): «x»"));
            };
            QVERIFY(!d.openFile(bad)); // declined: the table stays empty
        });
        entry(w.form->PopupMenu1)->trigger();
        QCOMPARE(w.errors.size(), 2);
        QVERIFY(w.errors[0].contains(QString::fromUtf8("Файл порожній")));
        QCOMPARE(w.form->Chart1->measuredCount(), 0);
    }
};

QTEST_MAIN(TestBenchReadingsWindow)
#include "test_bench_readings_window.moc"
