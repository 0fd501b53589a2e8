// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The chart pages in the real window: the 24 view and mode options, the
// chart's look in setup and print mode (checked on the drawing itself), the
// copy to the clipboard, C final setting the capacitance axis, and the
// charts' titles, axes and legend patches.

#include "window_fixture.h"

#include "chart/chart.h"
#include "controls/spin_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <array>
#include <cstdlib>

namespace {

using enum TForm1::Option;

const QColor lightCyan(128, 255, 255);
// Compared with the whole of w.errors, so a test passes only if the message was reported word for
// word and exactly as often as expected.
const QString axisMessage = "Axis Maximum Value must be >= Minimum";

// Read at each call and not kept in a constant: the palette belongs to the application, which
// QTEST_MAIN creates after the namespace constants are initialised.
QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

// Colours within a step of the gradient's rounding.
bool near(const QColor &a, const QColor &b)
{
    // Each channel may differ by 2 on its own. Against a red of 128, the values 126 to 130 pass
    // and 131 fails.
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

// near() yields only a bool, so QVERIFY2 takes this text to show the colour that was really drawn.
QString describe(const QColor &c)
{
    return QString("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// As a list, both ends of a range go into one QCOMPARE and into the data columns xRange, yRange
// and valueRange.
QList<double> ends(chart::Range r)
{
    return {r.min, r.max};
}

// A legend patch: the square's name and colour and its label's name and text.
struct Patch
{
    // Object names, looked up with w.find(); they must match the names of the widgets in the form.
    const char *square;
    QColor colour;
    // Top left corner in the chart's own coordinates. The square is 17 by 17, so adding (8, 8)
    // gives its middle pixel: (16, 472) leads to (24, 480).
    QPoint position;
    const char *label;
    const char *caption;
};

} // namespace

// The tests address a graph by g, from 0 to 3, and the helpers turn it into widgets: g = 0 is
// Chart1, CheckBox2, SpeedButton1 and TabSheet6. The helpers do not check g, so a loop or data row
// must stay within that range.
class TestChartPages : public QObject
{
    Q_OBJECT

    WindowFixture w;

    chart::Chart *chartOf(int g) const
    {
        return std::array{w.form->Chart1, w.form->Chart2, w.form->Chart3, w.form->Chart4}[g];
    }
    // The numbers are one ahead of the charts', because CheckBox1 belongs to no single graph:
    // unlock() ticks it first, whatever g is.
    QCheckBox *checkBoxOf(int g) const
    {
        return std::array{w.form->CheckBox2, w.form->CheckBox3, w.form->CheckBox4,
                          w.form->CheckBox5}[g];
    }
    QToolButton *saveOf(int g) const
    {
        return std::array{w.form->SpeedButton1, w.form->SpeedButton2, w.form->SpeedButton3,
                          w.form->SpeedButton4}[g];
    }
    QWidget *pageOf(int g) const
    {
        // The element type is spelled out so that each tab sheet pointer is converted to a plain
        // QWidget pointer.
        return std::array<QWidget *, 4>{w.form->TabSheet6, w.form->TabSheet7, w.form->TabSheet8,
                                        w.form->TabSheet9}[g];
    }
    QRadioButton *option(int g, int role) const
    {
        // Each graph owns six consecutive radio buttons, in the order of the Option values. Graph
        // 2's print mode has g = 1 and role 5, so 6 * 1 + 5 + 1 gives RadioButton12.
        return w.find<QRadioButton>(qPrintable(QString("RadioButton%1").arg(6 * g + role + 1)));
    }
    // One digit for each role, in three pairs: 2D or 3D, gradient or none, setup or print.
    // "100110" means 2D, no gradient, setup mode.
    QString checkedOptions(int g) const
    {
        QString out;
        for (int role = 0; role < 6; ++role)
            out += option(g, role)->isChecked() ? '1' : '0';
        return out;
    }
    // True only if all four view options are in the state asked for. Passing false therefore
    // demands that all four are disabled, which is more than the opposite of passing true. Setup
    // and print mode are left out because they stay enabled in both modes.
    bool viewOptionsEnabled(int g, bool enabled) const
    {
        for (int role : {View2D, View3D, Gradient, NoGradient}) {
            if (option(g, role)->isEnabled() != enabled)
                return false;
        }
        return true;
    }
    // These are the colours of the legend squares, not of the curves: graph 2's squares are (0, 0,
    // 255) and (0, 128, 0), while its series are (0, 128, 255) and (0, 128, 64). The two sets are
    // checked separately.
    static QList<Patch> patchesOf(int g)
    {
        switch (g) {
        case 0:
            return {{"Panel18", QColor(255, 0, 0), {16, 472}, "Label26", "I"}};
        case 1:
            return {{"Panel19", QColor(0, 0, 255), {16, 472}, "Label27", "Uк"},
                    {"Panel20", QColor(0, 128, 0), {72, 472}, "Label28", "Uс"}};
        case 2:
            return {{"Panel21", QColor(255, 0, 255), {16, 472}, "Label29", "cos(ф)"}};
        default:
            return {{"Panel22", QColor(0, 128, 128), {16, 472}, "Label30", "кут(ф)"}};
        }
    }
    // Settings page shown, graph g unlocked.
    void unlock(int g)
    {
        // Both boxes must be ticked before the graph's options can be used. TabSheet5 is left as
        // the current page, and choose() and typeCFinal() work there without changing pages.
        w.showPage("TabSheet3");
        if (!w.form->CheckBox1->isChecked())
            w.form->CheckBox1->click();
        w.showPage("TabSheet5");
        // click() toggles, so a box that is already ticked must be left alone or the graph would
        // be locked again.
        if (!checkBoxOf(g)->isChecked())
            checkBoxOf(g)->click();
        QVERIFY(option(g, View2D)->isEnabled());
    }
    // Clicks the option's button where the student would, on its circle.
    void choose(int g, int role)
    {
        // A real mouse click has no effect on a disabled button. A sequence that wants a view
        // option after print mode must therefore choose setup mode first.
        QRadioButton *button = option(g, role);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // Replaces the text key by key and does not leave the field, so the axes see the steps in
    // between: "10" passes through "1", and "-5" through "-".
    void typeCFinal(const QString &typed)
    {
        auto *spin = w.form->SpinEdit4;
        spin->setFocus();
        spin->lineEdit()->selectAll();
        QTest::keyClicks(spin->lineEdit(), typed);
        // The field must keep what was typed, even a value below its minimum; it is corrected only
        // when the focus leaves.
        QCOMPARE(spin->text(), typed);
    }
    // Puts points straight into a series, without running a sweep, so a test knows exactly which
    // data the axes follow.
    static void addPoints(chart::Chart *c, int series, const QList<QPointF> &points,
                          const QColor &colour)
    {
        for (const QPointF &p : points)
            c->series(series)->addXY(p.x(), p.y(), QString(), colour);
    }

  private slots:
    // Runs before each test function and each data row. Every row starts with the options at their
    // defaults, and an image found on the clipboard can only come from that row.
    void init()
    {
        w.open();
        QGuiApplication::clipboard()->clear();
    }

    void chartsAtStart();
    void optionHandlers_data();
    void optionHandlers();
    void printModeWhenAlreadyFlat_data();
    void printModeWhenAlreadyFlat();
    void drawingFollowsTheMode_data();
    void drawingFollowsTheMode();
    void copyToClipboard_data();
    void copyToClipboard();
    void cFinalNegativeIsRefusedOnce();
    void cFinalChangesNothingWhileAxesFollowTheData();
    void cFinalSetsTheRightEndAfterZoomAndUndo();
    void titlesAxesAndPatches_data();
    void titlesAxesAndPatches();
    void rangesFollowTheData_data();
    void rangesFollowTheData();
};

void TestChartPages::chartsAtStart()
{
    for (int g = 0; g < 4; ++g) {
        chart::Chart *c = chartOf(g);
        QCOMPARE(c->size(), QSize(784, 503));
        QCOMPARE(c->chartColor(), buttonFace());
        QCOMPARE(c->chartColor(), pageOf(g)->palette().color(QPalette::Window));
        QVERIFY(!c->view3D());
        QVERIFY(!c->gradientVisible());
        QCOMPARE(checkedOptions(g), QString("100110"));
        // The drawing has the page's colour around the plot.
        const QImage image = c->toImage();
        // Three pixels below the top edge lies in the margin, outside the plot.
        QCOMPARE(image.pixelColor(image.width() / 2, 3), buttonFace());
    }
}

void TestChartPages::optionHandlers_data()
{
    QTest::addColumn<int>("g");
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("view3D");
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<QString>("colour"); // "face", "white" or "silver"
    QTest::addColumn<bool>("viewOptionsOn");
    QTest::addColumn<QString>("checked");

    for (int g = 0; g < 4; ++g) {
        // Fills the first column, g, and returns the row itself, so that the values streamed after
        // the call land in the other seven columns. Eight rows for four graphs make 32 cases.
        const auto row = [g](const char *name) -> QTestData & {
            return QTest::addRow("graph %d: %s", g + 1, name) << g;
        };
        row("3D") << QList<int>{} << int(View3D) << true << false << "face" << true << "010110";
        row("2D after 3D") << QList<int>{View3D} << int(View2D) << false << false << "face" << true
                           << "100110";
        row("gradient") << QList<int>{} << int(Gradient) << false << true << "face" << true
                        << "101010";
        row("no gradient after gradient") << QList<int>{Gradient} << int(NoGradient) << false
                                          << false << "face" << true << "100110";
        // Print mode has to undo both earlier choices: the chart turns flat and plain, the buttons
        // for 2D and no gradient become checked, and the view options are disabled.
        row("print after 3D and gradient") << QList<int>{View3D, Gradient} << int(PrintMode)
                                           << false << false << "white" << false << "100101";
        // Going back to setup does not bring the 3D view or the gradient back, and the background
        // becomes silver, not the page's colour of the start.
        row("setup after print") << QList<int>{View3D, Gradient, PrintMode} << int(SetupMode)
                                 << false << false << "silver" << true << "100110";
        // A click on a button that is already checked changes nothing. Had the setup handler run,
        // the chart would be silver.
        row("setup already checked")
            << QList<int>{} << int(SetupMode) << false << false << "face" << true << "100110";
        // The setup click in between is needed, as print mode disables the 3D button. The silver
        // background then outlasts the change of view.
        row("3D after print and setup") << QList<int>{PrintMode, SetupMode} << int(View3D) << true
                                        << false << "silver" << true << "010110";
    }
}

void TestChartPages::optionHandlers()
{
    QFETCH(int, g);
    QFETCH(QList<int>, before);
    QFETCH(int, role);
    QFETCH(bool, view3D);
    QFETCH(bool, gradient);
    QFETCH(QString, colour);
    QFETCH(bool, viewOptionsOn);
    QFETCH(QString, checked);

    unlock(g);
    for (int r : before)
        choose(g, r);
    choose(g, role);

    chart::Chart *c = chartOf(g);
    QCOMPARE(c->view3D(), view3D);
    QCOMPARE(c->gradientVisible(), gradient);
    // Any word other than "white" and "silver" counts as the page's colour.
    const QColor expected = colour == "white" ? white : colour == "silver" ? silver : buttonFace();
    QCOMPARE(c->chartColor(), expected);
    QVERIFY(viewOptionsEnabled(g, viewOptionsOn));
    QVERIFY(option(g, SetupMode)->isEnabled());
    QVERIFY(option(g, PrintMode)->isEnabled());
    QCOMPARE(checkedOptions(g), checked);
    // Each handler acts on its own graph only.
    for (int other = 0; other < 4; ++other) {
        if (other == g)
            continue;
        QVERIFY(!chartOf(other)->view3D());
        QVERIFY(!chartOf(other)->gradientVisible());
        QCOMPARE(chartOf(other)->chartColor(), buttonFace());
        QCOMPARE(checkedOptions(other), QString("100110"));
    }
    // w.errors collects over the whole row, so this covers the clicks in before as well as the
    // tested one.
    QCOMPARE(w.errors, QStringList());
}

void TestChartPages::printModeWhenAlreadyFlat_data()
{
    QTest::addColumn<int>("g");
    for (int g = 0; g < 4; ++g)
        QTest::addRow("graph %d", g + 1) << g;
}

void TestChartPages::printModeWhenAlreadyFlat()
{
    QFETCH(int, g);
    unlock(g);
    // The spies are made after unlock(), so they count only what the print mode click causes.
    QSignalSpy flat(option(g, View2D), &QRadioButton::toggled);
    QSignalSpy plain(option(g, NoGradient), &QRadioButton::toggled);

    choose(g, PrintMode);

    // "2D" and "Не град." were checked already: their handlers do not run.
    QCOMPARE(flat.count(), 0);
    QCOMPARE(plain.count(), 0);
    QVERIFY(!chartOf(g)->view3D());
    QVERIFY(!chartOf(g)->gradientVisible());
    // The white background and the disabled view options must come from the print mode handler
    // itself, since no other option changed state here.
    QCOMPARE(chartOf(g)->chartColor(), white);
    QVERIFY(viewOptionsEnabled(g, false));
    QCOMPARE(checkedOptions(g), QString("100101"));
}

void TestChartPages::drawingFollowsTheMode_data()
{
    QTest::addColumn<int>("g");
    for (int g = 0; g < 4; ++g)
        QTest::addRow("graph %d", g + 1) << g;
}

void TestChartPages::drawingFollowsTheMode()
{
    QFETCH(int, g);
    unlock(g);
    chart::Chart *c = chartOf(g);
    // Draws the chart anew at each call and samples the middle column three pixels in from either
    // edge: rows 3 and 499 of a drawing 503 high.
    const auto pixels = [c] {
        const QImage image = c->toImage();
        const int x = image.width() / 2;
        return std::pair{image.pixelColor(x, 3), image.pixelColor(x, image.height() - 4)};
    };

    // 3D and gradient are switched on first, so that print mode has something to remove; a chart
    // that was flat and plain could not show it.
    choose(g, View3D);
    choose(g, Gradient);
    choose(g, PrintMode);
    auto [top, bottom] = pixels();
    QCOMPARE(top, white);
    QCOMPARE(bottom, white);
    // The right margin at half height, which the samples at the top and bottom do not reach.
    QCOMPARE(c->toImage().pixelColor(c->width() - 4, c->height() / 2), white);

    choose(g, SetupMode);
    std::tie(top, bottom) = pixels();
    QCOMPARE(top, silver);
    QCOMPARE(bottom, silver);

    // The gradient covers the silver: silver at the top, light cyan at the bottom.
    choose(g, Gradient);
    // A few pixels in from the edge the gradient has already left its end colour a little, hence
    // near() and not an exact comparison.
    std::tie(top, bottom) = pixels();
    QVERIFY2(near(top, silver), qPrintable(describe(top)));
    QVERIFY2(near(bottom, lightCyan), qPrintable(describe(bottom)));

    choose(g, NoGradient);
    std::tie(top, bottom) = pixels();
    // Switching the gradient off uncovers the silver again: the gradient was drawn over the
    // background colour and did not replace it.
    QCOMPARE(top, silver);
    QCOMPARE(bottom, silver);
}

void TestChartPages::copyToClipboard_data()
{
    QTest::addColumn<int>("g");
    for (int g = 0; g < 4; ++g)
        QTest::addRow("graph %d", g + 1) << g;
}

void TestChartPages::copyToClipboard()
{
    QFETCH(int, g);
    unlock(g);
    chart::Chart *c = chartOf(g);
    QToolButton *save = saveOf(g);
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QList<Patch> patches = patchesOf(g);

    // On screen the patches lie on the chart.
    w.form->PageControl1->showPage(pageOf(g));
    // grab() renders the chart with its child widgets, so the legend squares are in this image. It
    // serves below as the reference for the copy.
    const QImage screen = c->grab().toImage();
    for (const Patch &p : patches) {
        const QPoint centre = p.position + QPoint(8, 8);
        QCOMPARE(screen.pixelColor(centre), p.colour);
    }

    // An empty chart, copied from the settings page.
    w.showPage("TabSheet5");
    // The copy must not depend on the chart being on the screen.
    QVERIFY(!c->isVisible());
    QTest::mouseClick(save, Qt::LeftButton);
    QImage copy = clipboard->image();
    QCOMPARE(copy.size(), QSize(784, 503));
    // Images of different pixel formats never compare equal, and the clipboard may hand back
    // another format, so the copy is converted first.
    QCOMPARE(copy.convertToFormat(QImage::Format_RGB32), c->toImage());
    // The copy is the drawing on the screen, legend patches included, pixel
    // for pixel, so that a report tells the curves apart.
    for (const Patch &p : patches) {
        const QPoint centre = p.position + QPoint(8, 8);
        QCOMPARE(copy.pixelColor(centre), p.colour);
    }
    QCOMPARE(copy.convertToFormat(QImage::Format_RGB32),
             screen.convertToFormat(QImage::Format_RGB32));
    // Kept to prove later that the second copy really shows the added points.
    const QImage empty = copy;

    // With points, while the chart's tab is hidden (CheckBox1 unticked and
    // ticked again); the button is already down and copies again.
    addPoints(c, 0, {{1, 0.2}, {2, 0.5}, {3, 0.9}}, Qt::red);
    w.showPage("TabSheet3");
    w.form->CheckBox1->click();
    w.form->CheckBox1->click();
    // Ticking CheckBox1 again does not bring the graph's own tab back, so the copy below is made
    // from a chart without a visible tab.
    QVERIFY(!w.form->PageControl1->isTabShown(pageOf(g)));
    w.showPage("TabSheet5");
    // Without this, the image left by the first click could pass for the second copy.
    clipboard->clear();
    QVERIFY(save->isChecked());
    // The button is down from the first click and must copy again without popping up.
    QTest::mouseClick(save, Qt::LeftButton);
    QVERIFY(save->isChecked());
    copy = clipboard->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copy, c->toImage());
    QVERIFY(copy != empty.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(w.errors, QStringList());
}

void TestChartPages::cFinalNegativeIsRefusedOnce()
{
    unlock(0);
    typeCFinal("-"); // reads as the minimum, 1
    QCOMPARE(w.errors, QStringList());
    for (int g = 0; g < 4; ++g)
        QCOMPARE(chartOf(g)->bottomAxis()->maximum(), 1.0);

    typeCFinal("-5");
    // One message for four charts: the refusal of -5 is reported once, and every chart keeps the 1
    // that "-" had set a key earlier.
    QCOMPARE(w.errors, QStringList{axisMessage});
    for (int g = 0; g < 4; ++g)
        QCOMPARE(chartOf(g)->bottomAxis()->maximum(), 1.0);

    // 0 is no lower than the stored minimum: accepted.
    typeCFinal("0");
    // The list still holds only the earlier message, so 0 added none.
    QCOMPARE(w.errors, QStringList{axisMessage});
    for (int g = 0; g < 4; ++g)
        QCOMPARE(chartOf(g)->bottomAxis()->maximum(), 0.0);

    // Leaving the field brings it to 1, which every chart takes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(w.form->SpinEdit4->text(), QString("1"));
    for (int g = 0; g < 4; ++g)
        QCOMPARE(chartOf(g)->bottomAxis()->maximum(), 1.0);
    QCOMPARE(w.errors, QStringList{axisMessage});
}

void TestChartPages::cFinalChangesNothingWhileAxesFollowTheData()
{
    unlock(0);
    chart::Chart *c = w.form->Chart1;
    addPoints(c, 0, {{1, 2}, {4, 3}, {7, 1}}, Qt::red);
    const QImage before = c->toImage();
    // The left end is fixed at 0, so the range starts there and not at the first point's 1; the
    // right end is the largest x, 7.
    QCOMPARE(ends(c->axisRange(*c->bottomAxis())), (QList<double>{0, 7}));

    for (const QString value : {"10", "16"}) {
        typeCFinal(value);
        // The typed value is stored in the axis, but while its maximum is automatic the range
        // shown still comes from the data.
        QCOMPARE(c->bottomAxis()->maximum(), value.toDouble());
        QCOMPARE(ends(c->axisRange(*c->bottomAxis())), (QList<double>{0, 7}));
        QCOMPARE(c->toImage(), before);
    }
    QCOMPARE(w.errors, QStringList());
}

void TestChartPages::cFinalSetsTheRightEndAfterZoomAndUndo()
{
    unlock(0);
    chart::Chart *c = w.form->Chart1;
    addPoints(c, 0, {{1, 2}, {8, 4}, {16, 1}}, Qt::red);
    const auto xRange = [c] { return ends(c->axisRange(*c->bottomAxis())); };
    QCOMPARE(xRange(), (QList<double>{0, 16}));

    c->zoomTo({2, 5}, {1, 3});
    // The zoom is animated, so the range reaches its end values only after some steps;
    // QTRY_COMPARE keeps the event loop running until then.
    QTRY_COMPARE(xRange(), (QList<double>{2, 5}));
    c->undoZoom();
    QTRY_COMPARE(xRange(), (QList<double>{0, 16}));
    // Undoing the zoom restores the range 0 to 16 but leaves the right end fixed. This is what
    // lets C final take effect from here on.
    QVERIFY(!c->bottomAxis()->automaticMaximum());

    // New points no longer stretch the axis; C final sets its right end.
    addPoints(c, 0, {{18, 2}}, Qt::red);
    QCOMPARE(xRange(), (QList<double>{0, 16}));
    typeCFinal("10");
    QCOMPARE(xRange(), (QList<double>{0, 10}));
    typeCFinal("20");
    QCOMPARE(xRange(), (QList<double>{0, 20}));
    QCOMPARE(w.errors, QStringList());

    // On a zoomed chart, C final below the zoomed minimum is refused.
    c->zoomTo({5, 8}, {1, 3});
    QTRY_COMPARE(xRange(), (QList<double>{5, 8}));
    // A single digit, so there is one key press and one message: 3 lies below the zoomed left end
    // of 5.
    typeCFinal("3");
    QCOMPARE(w.errors, QStringList{axisMessage});
    QCOMPARE(xRange(), (QList<double>{5, 8}));
    // The refusal on the first chart also keeps the 3 from Chart2, which holds the 20 typed
    // before.
    QCOMPARE(w.form->Chart2->bottomAxis()->maximum(), 20.0);
}

void TestChartPages::titlesAxesAndPatches_data()
{
    QTest::addColumn<int>("g");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("valueTitle");
    // {0, 0} stands for a value axis that follows the data and has none yet; graphs 3 and 4 have
    // fixed ends and show their full range at once.
    QTest::addColumn<QList<double>>("valueRange"); // with no points
    QTest::addColumn<QList<QColor>>("seriesColours");

    QTest::newRow("Chart1")
        << 0 << "Графік залежності струму електричного кола від величини ємності конденсатора С"
        << "Струм - І (А)" << QList<double>{0, 0} << QList<QColor>{QColor(255, 0, 0)};
    QTest::newRow("Chart2") << 1
                            << "Графік залежності напруг на елементах електричного кола від "
                               "величини ємності конденсатора С"
                            << "Напруги - Uк, Uс (B)" << QList<double>{0, 0}
                            << QList<QColor>{QColor(0, 128, 255), QColor(0, 128, 64)};
    QTest::newRow("Chart3") << 2
                            << "Графік залежності коефіцієнта потужності електричного кола від "
                               "величини ємності конденсатора С"
                            << "Коефіцієнт потужності - cos ф" << QList<double>{0, 1}
                            << QList<QColor>{QColor(255, 128, 192)};
    QTest::newRow("Chart4")
        << 3 << "Графік залежності кута (ф) електричного кола від величини ємності конденсатора С"
        << "Кут ф (кут зсуву між вектором напруги і вектором струму)" << QList<double>{-90, 90}
        << QList<QColor>{QColor(64, 128, 128)};
}

void TestChartPages::titlesAxesAndPatches()
{
    QFETCH(int, g);
    QFETCH(QString, title);
    QFETCH(QString, valueTitle);
    QFETCH(QList<double>, valueRange);
    QFETCH(QList<QColor>, seriesColours);

    chart::Chart *c = chartOf(g);
    QCOMPARE(c->title(), title);
    QCOMPARE(c->titleColor(), QColor(0, 0, 255));
    QCOMPARE(c->titleFont().family(), QString("Arial"));
    QCOMPARE(c->leftAxis()->title(), valueTitle);
    QCOMPARE(c->bottomAxis()->title(), QString("Ємність конденсатора - С (мкФ)"));
    QCOMPARE(w.form->PageControl1->tabText(w.form->PageControl1->indexOf(pageOf(g))),
             QString("Графік %1").arg(g + 1));

    // The capacitance axis: fixed at 0, its right end follows the data.
    QCOMPARE(c->bottomAxis()->minimum(), 0.0);
    QVERIFY(!c->bottomAxis()->automaticMinimum());
    QVERIFY(c->bottomAxis()->automaticMaximum());
    // With no points the automatic right end falls back to the fixed left end, 0.
    QCOMPARE(ends(c->axisRange(*c->bottomAxis())), (QList<double>{0, 0}));
    QCOMPARE(ends(c->axisRange(*c->leftAxis())), valueRange);
    QVERIFY(!c->leftAxis()->automaticMinimum());
    // Only current and voltage, g = 0 and 1, have an automatic upper end; power factor and angle
    // are bounded by nature.
    QCOMPARE(c->leftAxis()->automaticMaximum(), g < 2);

    QCOMPARE(c->leftAxis()->tickLength(), g == 0 ? 5 : 4);
    QCOMPARE(c->leftAxis()->minorTickLength(), g == 0 ? 3 : 2);
    QCOMPARE(c->leftAxis()->minorTickCount(), g == 0 ? 9 : 3);
    QCOMPARE(c->leftAxis()->minimumIncrement(), g == 2 ? 0.01 : 0.0);

    QCOMPARE(c->chart3DPercent(), 10);
    // The start colour is the one drawn at the bottom and the end colour the one at the top, as
    // drawingFollowsTheMode() sees in the pixels.
    QCOMPARE(c->gradientStartColor(), lightCyan);
    QCOMPARE(c->gradientEndColor(), silver);
    QVERIFY(c->gradientDirection() == chart::GradientDirection::TopBottom);
    QVERIFY(c->animatedZoom());

    QCOMPARE(c->seriesCount(), seriesColours.size());
    for (int s = 0; s < c->seriesCount(); ++s)
        QCOMPARE(c->series(s)->seriesColor(), seriesColours[s]);

    for (const Patch &p : patchesOf(g)) {
        QWidget *square = w.find(p.square);
        // As a child of the chart the square is placed in the chart's coordinates and is rendered
        // by grab().
        QCOMPARE(square->parentWidget(), c);
        QCOMPARE(square->geometry(), QRect(p.position, QSize(17, 17)));
        QCOMPARE(square->palette().color(QPalette::Window), p.colour);
        auto *label = w.find<QLabel>(p.label);
        QCOMPARE(label->parentWidget(), c);
        QCOMPARE(label->text(), QString(p.caption));
        QCOMPARE(label->y(), p.position.y());
    }
}

void TestChartPages::rangesFollowTheData_data()
{
    QTest::addColumn<int>("g");
    QTest::addColumn<QList<QPointF>>("first");
    QTest::addColumn<QList<QPointF>>("second");
    QTest::addColumn<QList<double>>("xRange");
    QTest::addColumn<QList<double>>("yRange");

    // The points are not in order of x: the largest, 2.5, comes before 2, so the range must come
    // from the maximum and not from the last point.
    QTest::newRow("current") << 0 << QList<QPointF>{{1, 3}, {2.5, 5}, {2, 4}} << QList<QPointF>{}
                             << QList<double>{0, 2.5} << QList<double>{0, 5};
    // Each end comes from a different curve: x reaches 3 in the first and y reaches 200 in the
    // second.
    QTest::newRow("voltages, the higher of two curves")
        << 1 << QList<QPointF>{{1, 50}, {3, 120}} << QList<QPointF>{{1, 200}, {2, 30}}
        << QList<double>{0, 3} << QList<double>{0, 200};
    QTest::newRow("power factor stays 0 to 1")
        << 2 << QList<QPointF>{{1, 0.5}, {1.1, 0.25}} << QList<QPointF>{} << QList<double>{0, 1.1}
        << QList<double>{0, 1};
    QTest::newRow("angle stays -90 to 90")
        << 3 << QList<QPointF>{{1, -80}, {4, 10}} << QList<QPointF>{} << QList<double>{0, 4}
        << QList<double>{-90, 90};
}

void TestChartPages::rangesFollowTheData()
{
    QFETCH(int, g);
    QFETCH(QList<QPointF>, first);
    QFETCH(QList<QPointF>, second);
    QFETCH(QList<double>, xRange);
    QFETCH(QList<double>, yRange);

    chart::Chart *c = chartOf(g);
    addPoints(c, 0, first, Qt::red);
    // Series 1 exists only on graph 2, so the other rows leave second empty and must not touch it.
    if (!second.isEmpty())
        addPoints(c, 1, second, Qt::green);
    QCOMPARE(ends(c->axisRange(*c->bottomAxis())), xRange);
    QCOMPARE(ends(c->axisRange(*c->leftAxis())), yRange);
}

// Creates the application and runs the slots. The moc file is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestChartPages)
#include "test_chart_pages.moc"
