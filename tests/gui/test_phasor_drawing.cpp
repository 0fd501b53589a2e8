// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The phasor diagram on paper: every arrow drawn ends where the layout puts
// its vector, within 2 pixels and without running past it, at the three
// characteristic capacitances and at small, normal and large sizes; the
// layout keeps the figure inside the drawing and to scale, and its labels
// and arcs inside the drawing and off the vectors.

#include "controls/fonts.h"
#include "controls/locale_formats.h"
#include "phasor/phasor_drawing.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

using phasor::Vector;

Q_DECLARE_METATYPE(core::CircuitInputs)

namespace {

core::CircuitInputs coilOne(double capacitance)
{
    return {100, capacitance, 50, 125, 20, 123.389626792531};
}

// Whether a pixel shows a colour drawn over white, at least half covered
// (the edges of smoothed lines are mixtures of the two).
bool tintedBy(QColor pixel, QColor colour)
{
    const double w[] = {255.0 - colour.red(), 255.0 - colour.green(), 255.0 - colour.blue()};
    const double p[] = {255.0 - pixel.red(), 255.0 - pixel.green(), 255.0 - pixel.blue()};
    const double norm = w[0] * w[0] + w[1] * w[1] + w[2] * w[2];
    const double cover = (p[0] * w[0] + p[1] * w[1] + p[2] * w[2]) / norm;
    const double residual =
        std::hypot(p[0] - cover * w[0], p[1] - cover * w[1], p[2] - cover * w[2]);
    return cover >= 0.45 && residual < 40;
}

bool tintedAt(const QImage &image, QPointF at, QColor colour)
{
    const QPoint p(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    return image.rect().contains(p) && tintedBy(image.pixelColor(p), colour);
}

qreal length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

qreal distanceToSegment(QPointF p, const phasor::Arrow &a)
{
    const QPointF d = a.head - a.tail;
    const qreal squared = QPointF::dotProduct(d, d);
    const qreal t =
        squared > 0 ? std::clamp<qreal>(QPointF::dotProduct(p - a.tail, d) / squared, 0, 1) : 0;
    return length(p - (a.tail + d * t));
}

// Draws the diagram over the whole image; the layout it drew with.
std::optional<phasor::Layout> drawInto(QImage &image, const core::PhasorDiagram &d)
{
    QPainter painter(&image);
    return phasor::render(painter, QRectF(image.rect()), &d);
}

// Whether a line segment meets a rectangle.
bool meets(const phasor::Arrow &a, const QRectF &box)
{
    if (box.contains(a.tail) || box.contains(a.head))
        return true;
    const QLineF line(a.tail, a.head);
    const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    for (int i = 0; i < 4; ++i) {
        if (line.intersects(QLineF(corners[i], corners[(i + 1) % 4])) ==
            QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

} // namespace

class TestPhasorDrawing : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        controls::installFontSubstitutes();
        controls::LocaleFormats::setDecimalSeparator(",");
    }
    void arrowsEndAtTheirVectors_data();
    void arrowsEndAtTheirVectors();
    void labelsAndArcsKeepClear_data();
    void labelsAndArcsKeepClear();
    void noticeBeforeAnyState();
    void turningFromItsBackground();
};

void TestPhasorDrawing::arrowsEndAtTheirVectors_data()
{
    QTest::addColumn<core::CircuitInputs>("in");
    QTest::addColumn<QSize>("size");
    for (double c : {1.0, 25.8, 30.0, 25.0}) {
        for (QSize size : {QSize(360, 300), QSize(640, 560), QSize(1000, 700)}) {
            QTest::addRow("%g uF, %dx%d", c, size.width(), size.height()) << coilOne(c) << size;
        }
    }
}

void TestPhasorDrawing::arrowsEndAtTheirVectors()
{
    QFETCH(core::CircuitInputs, in);
    QFETCH(QSize, size);
    const core::PhasorDiagram d = core::phasorDiagram(in);
    QImage image(size, QImage::Format_RGB32);
    const std::optional<phasor::Layout> drawn = drawInto(image, d);
    QVERIFY(drawn);
    const phasor::Layout &layout = *drawn;
    const QRectF area(image.rect());

    // To scale: each voltage's length in pixels is its value times the scale.
    for (Vector v :
         {Vector::Resistive, Vector::Inductive, Vector::Coil, Vector::Capacitor, Vector::Applied}) {
        const phasor::Arrow a = layout.arrow(v);
        QVERIFY(std::abs(length(a.head - a.tail) -
                         phasorOf(d, v).magnitude * layout.pixelsPerVolt()) < 0.01);
    }
    // The figure and the current lie inside the drawing.
    for (int i = 0; i < phasor::vectorCount; ++i) {
        const phasor::Arrow a = layout.arrow(static_cast<Vector>(i));
        QVERIFY(area.contains(a.tail) && area.contains(a.head));
    }

    for (int i = 0; i < phasor::vectorCount; ++i) {
        const auto v = static_cast<Vector>(i);
        const phasor::Arrow a = layout.arrow(v);
        const QPointF dir = a.head - a.tail;
        if (length(dir) < 3)
            continue; // too short to carry an arrow
        const QPointF u = dir / length(dir);
        // Where another vector ends at the same point or passes over it, its
        // colour may be the one on top.
        QList<QColor> allowed{phasor::look(v).colour};
        for (int j = 0; j < phasor::vectorCount; ++j) {
            if (distanceToSegment(a.head, layout.arrow(static_cast<Vector>(j))) <= 2)
                allowed << phasor::look(static_cast<Vector>(j)).colour;
        }
        bool reached = false;
        for (int dy = -3; dy <= 3 && !reached; ++dy) {
            for (int dx = -3; dx <= 3 && !reached; ++dx) {
                const QPointF centre(std::floor(a.head.x()) + dx + 0.5,
                                     std::floor(a.head.y()) + dy + 0.5);
                if (length(centre - a.head) <= 2) {
                    reached = std::any_of(allowed.begin(), allowed.end(), [&](const QColor &c) {
                        return tintedAt(image, centre, c);
                    });
                }
            }
        }
        QVERIFY2(reached, qPrintable(QString("vector %1 does not reach its end").arg(i)));
        for (qreal beyond : {3.0, 4.0}) {
            QVERIFY2(!tintedAt(image, a.head + u * beyond, phasor::look(v).colour),
                     qPrintable(QString("vector %1 runs past its end").arg(i)));
        }
    }
}

void TestPhasorDrawing::labelsAndArcsKeepClear_data()
{
    QTest::addColumn<core::CircuitInputs>("in");
    QTest::addColumn<QSize>("size");
    struct State
    {
        const char *name;
        double voltage;
        double capacitance;
    };
    const State states[] = {
        {"1 uF", 100, 1},
        {"example 1: 25 uF", 100, 25},
        {"resonance: 25,8 uF", 100, 25.8},
        {"example 2: 26 uF", 100, 26},
        {"example 3: 200 V, 26 uF", 200, 26},
        {"30 uF", 100, 30},
    };
    for (const State &state : states) {
        core::CircuitInputs in = coilOne(state.capacitance);
        in.voltage = state.voltage;
        for (QSize size : {QSize(360, 300), QSize(560, 500), QSize(1000, 700)})
            QTest::addRow("%s, %dx%d", state.name, size.width(), size.height()) << in << size;
    }
}

// Labels never hide a vector (its line as drawn) nor each other, and every
// label and arc lies inside the drawing: far below resonance Uк and its
// parts are short and the origin lies near the top, so φк's arc and the
// labels of U_R, U_L and Uк have little room.
void TestPhasorDrawing::labelsAndArcsKeepClear()
{
    QFETCH(core::CircuitInputs, in);
    QFETCH(QSize, size);
    const core::PhasorDiagram d = core::phasorDiagram(in);
    QImage image(size, QImage::Format_RGB32);
    const std::optional<phasor::Layout> drawn = drawInto(image, d);
    QVERIFY(drawn);
    const phasor::Layout &layout = *drawn;
    const QRectF area(image.rect());

    QList<QPair<QString, QRectF>> labels;
    for (int i = 0; i < phasor::vectorCount; ++i) {
        const auto v = static_cast<Vector>(i);
        labels.append({QString::fromUtf8(phasor::look(v).name), layout.label(v)});
    }
    labels.append({"phi k", layout.label(phasor::Angle::Coil)});
    labels.append({"phi", layout.label(phasor::Angle::Circuit)});
    for (int i = 0; i < labels.size(); ++i) {
        const auto &[name, box] = labels[i];
        QVERIFY2(!box.isEmpty() && area.contains(box), qPrintable(name + " outside"));
        for (int j = i + 1; j < labels.size(); ++j) {
            QVERIFY2(!box.intersects(labels[j].second),
                     qPrintable(name + " on " + labels[j].first));
        }
        for (int k = 0; k < phasor::vectorCount; ++k) {
            const auto v = static_cast<Vector>(k);
            const qreal half = phasor::look(v).width / 2;
            QVERIFY2(
                !meets(layout.arrow(v), box.adjusted(-half, -half, half, half)),
                qPrintable(name + " on the vector " + QString::fromUtf8(phasor::look(v).name)));
        }
    }
    for (phasor::Angle a : {phasor::Angle::Coil, phasor::Angle::Circuit}) {
        const phasor::Arc arc = layout.arc(a);
        QVERIFY2(area.contains(arc.bounds().adjusted(-1, -1, 1, 1)),
                 qPrintable(QString("arc %1 outside").arg(static_cast<int>(a))));
        QCOMPARE(arc.centre, layout.origin());
    }
}

void TestPhasorDrawing::noticeBeforeAnyState()
{
    QImage image(QSize(400, 300), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        phasor::render(painter, QRectF(image.rect()), nullptr);
    }
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    }
    QVERIFY(dark > 200); // the notice's text
    QVERIFY(phasor::notice().contains(QString::fromUtf8("натисніть OK")));
}

// The turning diagram copies its unchanging background from what it kept:
// frame after frame, and after a new size, the very pixels drawn directly.
void TestPhasorDrawing::turningFromItsBackground()
{
    const core::Waveforms w = core::waveforms(coilOne(25));
    phasor::TurningBackground background;
    const auto draw = [&w](QSize size, double degrees, phasor::TurningBackground *kept) {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        phasor::renderTurning(painter, QRectF(image.rect()), w, degrees, kept);
        return image;
    };
    for (const QSize size : {QSize(520, 520), QSize(520, 520), QSize(640, 380)}) {
        for (const double degrees : {0.0, 37.5, 200.0}) {
            QCOMPARE(draw(size, degrees, &background), draw(size, degrees, nullptr));
            QCOMPARE(background.image.size(), size);
        }
    }
}

QTEST_MAIN(TestPhasorDrawing)
#include "test_phasor_drawing.moc"
