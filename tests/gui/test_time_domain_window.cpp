// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The instantaneous values window in the running program: the circuit
// page's button and the charts' menu entry, the curves of each calculation
// and each sweep point against the circuit page's texts, the refusals in
// words, the keys that move in time, the phasor diagram turning in step, and
// the window's state in the work file.

#include "kept_legend.h"
#include "window_fixture.h"

#include "chart/chart.h"
#include "controls/number_text.h"
#include "controls/tag_timer.h"
#include "phasor/tform3.h"
#include "report/lab_report.h"
#include "time_domain/tform6.h"
#include "work/work_file.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTimerEvent>

#include <cmath>

using time_domain::ChartSet;

Q_DECLARE_METATYPE(core::CircuitInputs)

namespace {

// The effective value and the mean of the first period of a curve sampled
// over two.
std::pair<double, double> rmsAndMean(const std::vector<double> &v)
{
    const std::size_t n = (v.size() - 1) / 2;
    long double squares = 0, sum = 0;
    for (std::size_t k = 0; k < n; ++k) {
        squares += static_cast<long double>(v[k]) * v[k];
        sum += v[k];
    }
    return {static_cast<double>(std::sqrt(squares / n)), static_cast<double>(sum / n)};
}

bool hasNoNumberWord(const QString &text)
{
    return !text.contains("nan", Qt::CaseInsensitive) && !text.contains("inf", Qt::CaseInsensitive);
}

// Every text under the charts is shown whole: each label as tall as the
// label itself asks for its text, and inside the window.
void verifyTextsShownWhole(const TForm6 &window)
{
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->objectName() != "Label2" && label->objectName() != "Label3")
            continue;
        QVERIFY2(label->height() >= label->sizeHint().height(),
                 qPrintable(label->objectName() + ": " + label->text()));
        const QRect shown(label->mapTo(&window, QPoint()), label->size());
        QVERIFY2(window.rect().contains(shown), qPrintable(label->objectName()));
    }
}

} // namespace

class TestTimeDomainWindow : public QObject
{
    Q_OBJECT

    WindowFixture w;

    TForm6 *window() const { return w.form->timeDomainWindow(); }

    void openWindow()
    {
        w.showPage("TabSheet3");
        QTest::mouseClick(w.form->Button11, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }

  private slots:
    void init() { w.open(1); }
    void cleanup() { w.form.reset(); }

    void buttonInFreeSpaceNeverDefault();
    void beforeAnyCalculation();
    void curvesMatchTheCircuitPageTexts_data();
    void curvesMatchTheCircuitPageTexts();
    void followsASweep();
    void badStatesRefusedInWords_data();
    void badStatesRefusedInWords();
    void keysMoveInTimeAndThePhasorsTurn();
    void chartsDescribedInWords();
    void workFileKeepsTheWindow();
    void keptLegendClearOfTheMarks();
    void labReportSection();
};

void TestTimeDomainWindow::buttonInFreeSpaceNeverDefault()
{
    QPushButton *button = w.form->Button11;
    QCOMPARE(button->text(), QString::fromUtf8("Миттєві значення"));
    QCOMPARE(button->parentWidget(), w.find("TabSheet3"));
    verifyInFreeSpace(button, "Bevel3");
    w.showPage("TabSheet3");
    w.form->CheckBox1->setFocus();
    QVERIFY(w.form->BitBtn4->isDefault());
    QVERIFY(!button->isDefault());
    QTest::keyClick(w.form->CheckBox1, Qt::Key_Return);
    QVERIFY(!window()->isVisible());
}

void TestTimeDomainWindow::beforeAnyCalculation()
{
    openWindow();
    QVERIFY(window()->statementText().contains(QString::fromUtf8("Спочатку випробуйте котушку")));
    QVERIFY(window()->readoutText().isEmpty());
    QVERIFY(!window()->findChild<QPushButton *>("Button1")->isEnabled());
    for (int s = 0; s < time_domain::chartSetCount; ++s)
        QVERIFY(!window()->chart(ChartSet(s))->hasPoints());
    QTest::keyClick(window(), Qt::Key_Space);
    QVERIFY(!window()->playing());
}

void TestTimeDomainWindow::curvesMatchTheCircuitPageTexts_data()
{
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("capacitance");
    QTest::newRow("example 1") << "100"
                               << "25";
    QTest::newRow("example 2") << "100"
                               << "26";
    QTest::newRow("example 3") << "200"
                               << "26";
    QTest::newRow("25,8 uF") << "100"
                             << "25,8";
    QTest::newRow("1 uF") << "5"
                          << "1";
}

void TestTimeDomainWindow::curvesMatchTheCircuitPageTexts()
{
    QFETCH(QString, voltage);
    QFETCH(QString, capacitance);
    w.coilTest();
    w.circuit(voltage, capacitance);
    QVERIFY(w.errors.isEmpty());
    const core::TimeCurves &c = window()->curves();
    QCOMPARE(int(c.t.size()), time_domain::pointsPerCurve + 1);
    // Each curve's effective value as its result field writes it.
    struct Row
    {
        const std::vector<double> &curve;
        const char *field;
        const char *label;
        int precision;
        const char *unit;
    };
    const Row rows[] = {{c.i, "StaticText7", "I=", 4, "А"},
                        {c.uk, "StaticText8", "Uк=", 5, "В"},
                        {c.uc, "StaticText9", "Uс=", 5, "В"}};
    for (const Row &r : rows) {
        const auto [rms, mean] = rmsAndMean(r.curve);
        QCOMPARE(QString::fromUtf8(r.label) + number_text::format(rms, r.precision) +
                     QString::fromUtf8(r.unit),
                 w.text(r.field));
        QVERIFY(std::fabs(mean) < 1e-6 * rms);
    }
    QCOMPARE(number_text::format(rmsAndMean(c.u).first, 5), local(voltage));
    QCOMPARE("P=" + number_text::format(rmsAndMean(c.p).second, 4) + QString::fromUtf8("Вт"),
             w.text("StaticText11"));
    // The window says P as the page does, and the phase shift in degrees.
    const QString phi = w.text("StaticText18").section("=", 1).chopped(2);
    QVERIFY2(window()->statementText().contains(QString::fromUtf8("φ = ") + phi + "°"),
             qPrintable(window()->statementText()));
    QVERIFY(window()->statementText().contains(w.text("StaticText11").chopped(2)));
    // At 25,8 uF (C рез 25,797) the energy is constant.
    QCOMPARE(window()->statementText().contains(QString::fromUtf8("Енергія кола стала")),
             capacitance == "25,8"); // And the statement (at resonance its longest) shows whole.
    openWindow();
    verifyTextsShownWhole(*window());
}

void TestTimeDomainWindow::followsASweep()
{
    w.coilTest();
    w.circuit("100", "1");
    w.form->CheckBox1->setChecked(true);
    w.form->CheckBox2->setChecked(true);
    w.form->SpinEdit3->setText("20");
    w.form->SpinEdit4->setText("30");
    w.form->ComboBox1->setEditText("5");
    QList<double> capacitances;
    connect(window(), &TForm6::redrawn, this,
            [&] { capacitances << window()->state()->capacitance; });
    w.form->Button1->click();
    while (w.form->Timer1->isActive()) {
        QTimerEvent tick(w.form->Timer1->timerId());
        QCoreApplication::sendEvent(w.form->Timer1, &tick);
    }
    QCOMPARE(capacitances, (QList<double>{20, 25, 30}));
    const core::CircuitQuantities q =
        core::circuitQuantities({100, 30, 50, w.form->CoilZ, w.form->CoilR, w.form->CoilX});
    QVERIFY(std::fabs(window()->waves()->im / std::sqrt(2.0) / q.i - 1) < 1e-15);
    QCOMPARE(window()->waves()->phi, q.phi);
}

void TestTimeDomainWindow::badStatesRefusedInWords_data()
{
    QTest::addColumn<core::CircuitInputs>("state");
    QTest::addColumn<QString>("reason");
    QTest::newRow("U = 0") << core::CircuitInputs{0, 25, 50, 125, 20, 123.4}
                           << QString::fromUtf8("Напруга U дорівнює нулю");
    QTest::newRow("Rк = 0") << core::CircuitInputs{100, 25, 50, 125, 0, 125}
                            << QString::fromUtf8("Активний опір котушки Rк дорівнює нулю");
    QTest::newRow("tiny C") << core::CircuitInputs{100, 1e-310, 50, 125, 20, 123.4}
                            << QString::fromUtf8("Ємність C така мала");
    QTest::newRow("no coil test") << core::CircuitInputs{100, 25, 0, 0, 0, 0}
                                  << QString::fromUtf8("Частота f дорівнює нулю");
}

void TestTimeDomainWindow::badStatesRefusedInWords()
{
    QFETCH(core::CircuitInputs, state);
    QFETCH(QString, reason);
    openWindow();
    window()->showState({100, 25, 50, 125, 20, 123.389626792531});
    window()->play();
    window()->showState(state);
    QVERIFY(!window()->playing());
    QVERIFY2(window()->statementText().contains(reason), qPrintable(window()->statementText()));
    QVERIFY(window()->readoutText().isEmpty());
    QApplication::processEvents();
    verifyTextsShownWhole(*window());
    for (int s = 0; s < time_domain::chartSetCount; ++s) {
        chart::Chart *c = window()->chart(ChartSet(s));
        QVERIFY(!c->hasPoints());
        QVERIFY(hasNoNumberWord(c->accessibleDescription()));
    }
    QVERIFY(hasNoNumberWord(window()->windowTitle()));
    // The reason is drawn on the charts too, so the image is not blank.
    const QImage image = window()->chart(ChartSet::Voltages)->toImage();
    QVERIFY(!image.isNull());
}

void TestTimeDomainWindow::keysMoveInTimeAndThePhasorsTurn()
{
    w.coilTest();
    w.circuit("100", "25");
    w.showPage("TabSheet3");
    QTest::mouseClick(w.form->Button6, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(w.form->phasorWindow()));
    openWindow();
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    const double period = window()->waves()->period;
    QCOMPARE(window()->slowdown(), 50);

    QSignalSpy announced(window(), &TForm6::turned);
    QTest::keyClick(window(), Qt::Key_Right);
    QCOMPARE(window()->cursor(), period / TForm6::stepsPerPeriod);
    QTest::keyClick(window(), Qt::Key_Right);
    QTest::keyClick(window(), Qt::Key_Left);
    QCOMPARE(window()->cursor(), period / TForm6::stepsPerPeriod);
    // A step turns the phasors by 360 / 40 degrees, and the diagram with them.
    QVERIFY(std::fabs(window()->turn() - 9) < 1e-9);
    QCOMPARE(*w.form->phasorWindow()->turnAngle(), window()->turn());
    QVERIFY(window()->readoutText().startsWith("t=" + local("0,5") + QString::fromUtf8(" мс")));

    QTest::keyClick(window(), Qt::Key_Space);
    QVERIFY(window()->playing());
    // 100 ms of the screen at 1:50 are 2 ms of the circuit.
    window()->advance(100);
    QVERIFY(std::fabs(window()->cursor() - (period / 40 + 0.002)) < 1e-12);
    QCOMPARE(*w.form->phasorWindow()->turnAngle(), window()->turn());
    // Pausing the diagram pauses both.
    emit w.form->phasorWindow()->playPauseRequested();
    QVERIFY(!window()->playing());
    QTest::keyClick(window(), Qt::Key_Space);
    QTest::keyClick(window(), Qt::Key_Home);
    QVERIFY(!window()->playing());
    QCOMPARE(window()->cursor(), 0.0);
    // Leaving goes round to the end, and the end round to the start.
    QTest::keyClick(window(), Qt::Key_Left);
    QCOMPARE(window()->cursor(), 2 * period);
    QTest::keyClick(window(), Qt::Key_Right);
    QCOMPARE(window()->cursor(), 0.0);
    // Closing the window gives the still diagram back.
    window()->close();
    QVERIFY(!w.form->phasorWindow()->turnAngle());
}

void TestTimeDomainWindow::chartsDescribedInWords()
{
    w.coilTest();
    w.circuit("100", "25,8");
    openWindow();
    // The amplitudes, phi, P and the energy statement, for a screen reader.
    const QString description = window()->chart(ChartSet::Energy)->accessibleDescription();
    for (const QString &part :
         {QString::fromUtf8("Um=141,42"), QString::fromUtf8("φ = "),
          w.text("StaticText11").chopped(2), QString::fromUtf8("Енергія кола стала"),
          QString::fromUtf8("Uсm/Um = Q = 6,169")})
        QVERIFY2(description.contains(local(part)), qPrintable(part));
}

// Kept curves' legend stands clear of the window's marks: of every box they
// told the chart, and in particular of the legend of the curves (top right)
// and the energy statement (top left).
void TestTimeDomainWindow::keptLegendClearOfTheMarks()
{
    w.coilTest();
    for (const char *capacitance : {"25,8", "20", "40"}) {
        w.circuit("100", capacitance);
        openWindow();
        verifyKeptLegendsClearOfMarks(
            *window(), time_domain::chartSetCount, QStringLiteral("C=%1").arg(capacitance),
            [](int s, const chart::Chart &c) {
                const QRect plot = c.plotGeometry().plot;
                const int line = c.fontMetrics().height();
                QList<QRect> marks{QRect(plot.right() - 30, plot.top() + 8, 24, 3 * line)};
                if (static_cast<ChartSet>(s) == ChartSet::Energy)
                    marks << QRect(plot.left() + 8, plot.top() + 6, 80, 2 * line);
                return marks;
            });
    }
}

void TestTimeDomainWindow::workFileKeepsTheWindow()
{
    w.coilTest();
    w.circuit("100", "25");
    openWindow();
    window()->setSlowdown(100);
    window()->setCursorTime(0.0125);
    window()->chart(ChartSet::Voltages)->keepCurves("kept");
    window()->chart(ChartSet::Energy)->setAnimatedZoom(false);
    window()->chart(ChartSet::Energy)->zoomTo({5, 15}, {0, 1});
    window()->findChild<QTabWidget *>("PageControl1")->setCurrentIndex(1);
    const TForm6::Saved before = window()->saved();

    const std::string bytes = work::write(w.form->workState());
    const work::ReadResult read = work::read(bytes);
    QVERIFY(read.work);
    w.open(1);
    w.form->applyWork(*read.work);
    const TForm6::Saved after = window()->saved();
    QCOMPARE(after.set, 1);
    QCOMPARE(after.cursor, 0.0125);
    QCOMPARE(after.slowdown, 100);
    QCOMPARE(int(after.charts[0].kept.size()), 1);
    QCOMPARE(after.charts[0].kept[0].label, QString("kept"));
    QCOMPARE(after.charts[2].zoom->x.minimum, before.charts[2].zoom->x.minimum);
    QCOMPARE(after.charts[2].zoom->x.maximum, 15.0);
    QCOMPARE(window()->state()->capacitance, 25.0);
    QVERIFY(window()->chart(ChartSet::Power)->hasPoints());

    // A file of version 2 has no key of the window and still opens.
    QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(bytes));
    QJsonObject root = doc.object();
    root.remove("timeDomain");
    root["version"] = 2;
    QVERIFY(work::read(QJsonDocument(root).toJson().toStdString()).work);
    // A slow motion the window has not is refused.
    root["version"] = 3;
    QJsonObject td =
        QJsonDocument::fromJson(QByteArray::fromStdString(bytes)).object()["timeDomain"].toObject();
    td["slowdown"] = 7;
    root["timeDomain"] = td;
    QVERIFY(!work::read(QJsonDocument(root).toJson().toStdString()).work);
}

void TestTimeDomainWindow::labReportSection()
{
    w.coilTest();
    w.circuit("100", "25");
    openWindow();
    const report::Section s = w.form->timeDomainSection();
    QVERIFY(s.notDone.isEmpty());
    QCOMPARE(int(s.figures.size()), time_domain::chartSetCount);
    QVERIFY(s.paragraphs.join(' ').contains(w.text("StaticText11").chopped(2)));
    // Each figure is its chart's drawing: the energy chart's curves are in it.
    const report::Figure &energy = s.figures[2];
    QImage image(energy.size.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    energy.draw(painter, QRectF(image.rect()));
    painter.end();
    bool green = false;
    for (int y = 0; y < image.height() && !green; y += 2)
        for (int x = 0; x < image.width() && !green; ++x)
            green = image.pixelColor(x, y) == QColor(0, 128, 0);
    QVERIFY(green);
}

QTEST_MAIN(TestTimeDomainWindow)
#include "test_time_domain_window.moc"
