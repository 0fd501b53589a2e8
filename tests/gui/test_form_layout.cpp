// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// What the pages show matches the form at any scale (run at the scale
// factors 1, 1.5 and 2): labels sized to their text keep the edge their
// alignment names, result fields show their longest texts whole, the legend
// patches lie clear of every axis text, and pictures are drawn at the
// screen's pixel ratio.

#include "window_fixture.h"

#include "about/tform2.h"
#include "chart/chart.h"
#include "controls/picture.h"
#include "core/lab.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

// The ink of a text: the columns of `image` (in device pixels) inside `rows`
// whose pixels differ clearly from the background colour.
struct Ink
{
    int left = -1;
    int right = -1;
};

Ink inkColumns(const QImage &image, const QRect &area, const QColor &background)
{
    Ink ink;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            const int d = std::abs(c.red() - background.red()) +
                          std::abs(c.green() - background.green()) +
                          std::abs(c.blue() - background.blue());
            if (d > 96) {
                if (ink.left < 0)
                    ink.left = x;
                ink.right = x;
                break;
            }
        }
    }
    return ink;
}

// The device pixels lying wholly inside a rectangle given in logical pixels.
QRect innerPixels(const QRect &r, qreal ratio)
{
    const int left = int(std::ceil(r.x() * ratio));
    const int top = int(std::ceil(r.y() * ratio));
    const int right = int(std::floor((r.x() + r.width()) * ratio)) - 1;
    const int bottom = int(std::floor((r.y() + r.height()) * ratio)) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

class TestFormLayout : public QObject
{
    Q_OBJECT

    WindowFixture w;

  private slots:
    void initTestCase() { w.open(); }

    void labelEdges_data();
    void labelEdges();
    void resultFieldsShowTheirLongestTexts_data();
    void resultFieldsShowTheirLongestTexts();
    void legendsClearOfAxisTexts_data();
    void legendsClearOfAxisTexts();
    void picturesAtThePixelRatio();
};

void TestFormLayout::labelEdges_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("alignment"); // horizontal
    QTest::addColumn<int>("edge");      // left, right edge or centre by alignment
    QTest::addColumn<int>("height");

    const int right = Qt::AlignRight;
    const int left = Qt::AlignLeft;
    const struct
    {
        const char *control;
        int alignment;
        int edge;
    } rows[] = {
        // The sweep inputs' column beside the spin edits.
        {"Label17", right, 115}, // "Uвх="
        {"Label18", right, 113}, // "С початкова="
        {"Label21", right, 113}, // "С кінцева="
        {"Label23", right, 113}, // "Крок зміни С="
        {"Label19", right, 212}, // "В."
        {"Label20", right, 228}, // "мкФ."
        {"Label22", right, 228},
        {"Label24", right, 228},
        // Coil test: each text ends where it ends when it starts at its
        // place on the page.
        {"Label1", right, 40},  // "Uк=" at 17
        {"Label2", right, 42},  // "Ік =" at 21
        {"Label3", right, 45},  // "f   =" at 22, clear of Edit3 at 48
        {"Label4", right, 106}, // "В." at 93
        {"Label5", right, 106},
        {"Label6", right, 114},
        {"Label7", right, 48},
        {"Label8", right, 50},
        {"Label10", right, 114},
        {"Label11", right, 114},
        // Circuit.
        {"Label13", right, 67},  // "Uвх=" at 36
        {"Label14", right, 211}, // "С =" at 190
        {"Label15", right, 149},
        {"Label16", right, 307},
        // Legend labels beside their squares.
        {"Label26", right, 43},
        {"Label27", right, 59},
        {"Label28", right, 115},
        {"Label29", right, 83},
        {"Label30", right, 83},
        // Left-aligned captions keep their left edge.
        {"Label9", left, 16},
        {"Label12", left, 16},
        {"Label25", left, 39},
    };
    for (const auto &r : rows)
        QTest::newRow(r.control) << r.control << r.alignment << r.edge << 16;
    QTest::newRow("abcClockLabel1") << "abcClockLabel1" << left << 584 << 24;
}

void TestFormLayout::labelEdges()
{
    QFETCH(QString, control);
    QFETCH(int, alignment);
    QFETCH(int, edge);
    QFETCH(int, height);
    const auto *label = w.form->findChild<QLabel *>(control);
    QVERIFY(label);
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    const QRect g = label->geometry();
    QCOMPARE(g.height(), height);
    QCOMPARE(g.width(), label->sizeHint().width());
    if (alignment == Qt::AlignRight)
        QCOMPARE(g.left() + g.width(), edge);
    else if (alignment == Qt::AlignHCenter)
        QCOMPARE(g.left() + g.width() / 2, edge);
    else
        QCOMPARE(g.left(), edge);
}

// The widest texts each field can be given. The circuit rows were found by
// running the circuit over U = 1 to 500 V and C = 1 to 30 µF in steps of 0,1
// with the coils of the coil test's first and third worked examples; then
// come the worked examples, values in exponent form, and the placeholders.
void TestFormLayout::resultFieldsShowTheirLongestTexts_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    const char *const rows[][2] = {
        // Circuit, widest over the input ranges.
        {"StaticText7", "I=0,0003268А"},
        {"StaticText8", "Uк=0,040853В"},
        {"StaticText9", "Uс=1,0403В"},
        {"StaticText10", "S=0,0003268ВА"},
        {"StaticText11", "P=0,0001008Вт"},
        {"StaticText12", "Qк=0,0001018вар"},
        {"StaticText13", "Qс=0,0004146вар"},
        {"StaticText14", "Q=-0,0003268вар"},
        {"StaticText15", "Xc=3183,1Ом"},
        {"StaticText16", "Z=3059,8Ом"},
        {"StaticText17", "cos(fi)=0,00654."},
        {"StaticText18", "кут(fi)=-0,0392\"."},
        // Circuit, worked examples and exponent form.
        {"StaticText8", "Uк=1248,6В"},
        {"StaticText12", "Qк=7,712E4вар"},
        {"StaticText14", "Q=-1,234E-5вар"},
        {"StaticText15", "Xc=1,2346E-5Ом"},
        {"StaticText16", "Z=1,2346E-5Ом"},
        {"StaticText17", "cos(fi)=-0,00123."},
        {"StaticText18", "кут(fi)=-89,9\"."},
        // Coil test, worked examples and exponent form.
        {"StaticText1", "Zк=146,67 Ом"},
        {"StaticText1", "Zк=-1,2346E-5 Ом"},
        {"StaticText2", "Rк=-0,00012346 Ом"},
        {"StaticText3", "Xк=1,2346E-5 Ом"},
        {"StaticText4", "Lк=0,0003183 Гн"},
        {"StaticText5", "cos(fi)к=-0,00123."},
        {"StaticText6", "Cр=3,183E4мкФ"},
        {"StaticText6", "Cр=1,234E-5мкФ"},
        {"StaticText24", "Cр=3,183E4мкФ"},
        // Placeholders.
        {"StaticText5", "cos (fi) к= ..... ."},
        {"StaticText6", "С рез.= .... мкФ."},
        {"StaticText18", "кут(fi)=...\"."},
        // Beyond what the pages give (a negative frequency): drawn condensed.
        {"StaticText13", "Qс=-1,234E-100вар"},
    };
    for (const auto &r : rows)
        QTest::newRow(r[1]) << r[0] << QString::fromUtf8(r[1]);
}

void TestFormLayout::resultFieldsShowTheirLongestTexts()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    auto *f = w.form->findChild<controls::ResultField *>(field);
    QVERIFY(f);
    f->showFresh(local(text));
    const QPixmap pixmap = f->grab();
    const qreal ratio = pixmap.devicePixelRatio();
    const QImage image = pixmap.toImage();
    const QRect inside = innerPixels(f->contentsRect(), ratio);
    const Ink ink = inkColumns(image, inside, controls::ResultField::freshColour);
    QVERIFY2(ink.left >= 0, "no text drawn");
    // Whole: the columns next to the frame stay clear on both sides.
    qInfo("%-13s %-20s drawn %5.1f of %d px", qPrintable(field), qPrintable(text),
          (ink.right - ink.left + 1) / ratio, f->contentsRect().width());
    QVERIFY2(ink.left > inside.left() && ink.right < inside.right(),
             qPrintable(QString("ink %1..%2 in %3..%4")
                            .arg(ink.left)
                            .arg(ink.right)
                            .arg(inside.left())
                            .arg(inside.right())));
    // Centred, within a pixel or two.
    const int leftGap = ink.left - inside.left();
    const int rightGap = inside.right() - ink.right;
    QVERIFY2(std::abs(leftGap - rightGap) <= 3 * ratio,
             qPrintable(QString("gaps %1 and %2").arg(leftGap).arg(rightGap)));
}

void TestFormLayout::legendsClearOfAxisTexts_data()
{
    QTest::addColumn<int>("graph");
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("view3D");
    for (int g = 0; g < 4; ++g) {
        for (const bool full : {false, true}) {
            for (const bool view3D : {false, true}) {
                QTest::addRow("graph %d, %s, %s", g + 1, full ? "full" : "empty",
                              view3D ? "3D" : "2D")
                    << g << full << view3D;
            }
        }
    }
}

// The legend squares and labels lie on the chart; no axis label or title may
// lie under them, by the chart's own account and by its pixels.
void TestFormLayout::legendsClearOfAxisTexts()
{
    QFETCH(int, graph);
    QFETCH(bool, full);
    QFETCH(bool, view3D);
    TForm1 &f = *w.form;
    chart::Chart *charts[] = {f.Chart1, f.Chart2, f.Chart3, f.Chart4};
    chart::Chart *c = charts[graph];
    const core::Curve curves[] = {core::Curve::Current, core::Curve::Voltages,
                                  core::Curve::PowerFactor, core::Curve::PhaseAngle};
    for (int s = 0; s < c->seriesCount(); ++s)
        c->series(s)->clear();
    if (full) {
        // A sweep of C from 1 to 30 µF with the first worked example's coil.
        for (int k = 10; k <= 300; ++k) {
            const core::CircuitInputs in{100, k / 10.0, 50, 125, 20, 123.389626792531};
            const core::SweepPoint p = core::sweepPoint(curves[graph], in);
            c->series(0)->addXY(in.capacitance, p.y, {}, Qt::red);
            if (c->seriesCount() > 1)
                c->series(1)->addXY(in.capacitance, p.y2, {}, Qt::green);
        }
    }
    c->setView3D(view3D);
    c->setGradientVisible(false);

    const QList<QRectF> texts = c->axisTextRects(c->rect());
    QVERIFY(!texts.isEmpty());
    // The chart's own drawing under the controls that lie on it.
    QImage image(c->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    c->render(painter, c->rect(), chart::Chart::ControlsOnChart::Left);
    painter.end();
    const QColor background = c->chartColor();
    const QList<QWidget *> legend = c->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QVERIFY(legend.size() >= 2);
    for (const QWidget *patch : legend) {
        const QRectF r(patch->geometry());
        for (const QRectF &t : texts) {
            QVERIFY2(!t.intersects(r), qPrintable(QString("%1 on an axis text at %2,%3")
                                                      .arg(patch->objectName())
                                                      .arg(t.x())
                                                      .arg(t.y())));
        }
        const Ink ink = inkColumns(image, patch->geometry(), background);
        QVERIFY2(ink.left < 0, qPrintable(patch->objectName() + " covers drawing"));
    }
    for (int s = 0; s < c->seriesCount(); ++s)
        c->series(s)->clear();
    c->setView3D(false);
}

void TestFormLayout::picturesAtThePixelRatio()
{
    TForm2 about;
    about.showAbout();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QList<controls::Picture *> pictures = w.form->findChildren<controls::Picture *>();
    pictures << about.findChildren<controls::Picture *>();
    QCOMPARE(pictures.size(), 4); // two schematics, the emblem twice
    for (const char *page : {"TabSheet1", "TabSheet2", "TabSheet3"}) {
        w.showPage(page);
        QCoreApplication::processEvents();
    }
    for (controls::Picture *p : pictures) {
        p->grab(); // painted at least once where it is
        const QPixmap pixmap = p->pixmap();
        QCOMPARE(pixmap.devicePixelRatio(), p->devicePixelRatioF());
        // One device pixel per device pixel, to within the rounding of a half.
        const QSizeF device = QSizeF(p->size()) * p->devicePixelRatioF();
        QVERIFY(std::abs(pixmap.width() - device.width()) < 1);
        QVERIFY(std::abs(pixmap.height() - device.height()) < 1);
    }
}

QTEST_MAIN(TestFormLayout)
#include "test_form_layout.moc"
