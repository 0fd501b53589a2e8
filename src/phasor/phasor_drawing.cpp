// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "phasor/phasor_drawing.h"

#include "controls/number_text.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace phasor {

namespace {

const std::array<VectorLook, vectorCount> looks = {{
    {"UR", "U", "R", "В", 5, QColor(0, 128, 255), 1.5},
    {"UL", "U", "L", "В", 5, QColor(0, 128, 255), 1.5},
    {"Uк", "U", "к", "В", 5, QColor(0, 0, 255), 3},
    {"Uс", "U", "с", "В", 5, QColor(0, 128, 0), 3},
    {"U", "U", "", "В", 5, QColor(0, 0, 0), 3},
    {"I", "I", "", "А", 4, QColor(255, 0, 0), 3},
}};

// The largest of 1, 2 and 5 times a power of ten that is at most value.
double roundMarkBelow(double value)
{
    if (!(value > 0) || !std::isfinite(value))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double m : {5.0, 2.0, 1.0}) {
        if (m * power <= value * (1 + 1e-12))
            return m * power;
    }
    return power;
}

QPointF unit(QPointF v)
{
    const qreal length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(1, 0);
}

// A label: a symbol, its subscript drawn smaller and lowered, and the rest.
struct Label
{
    QString symbol;
    QString subscript;
    QString rest;
    QColor colour;
};

class LabelPainter
{
  public:
    LabelPainter(QPainter &p, const QFont &font) : m_p(p), m_font(font), m_small(font)
    {
        m_small.setPixelSize(std::max(8, font.pixelSize() * 3 / 4));
    }

    QSizeF size(const Label &l) const
    {
        const QFontMetricsF fm(m_font), sm(m_small);
        const qreal w = fm.horizontalAdvance(l.symbol) + sm.horizontalAdvance(l.subscript) +
                        fm.horizontalAdvance(l.rest);
        return {w + 4, fm.height() + (l.subscript.isEmpty() ? 0 : sm.descent())};
    }

    void draw(const Label &l, const QRectF &box) const
    {
        const QFontMetricsF fm(m_font), sm(m_small);
        // A light backing keeps the text readable where it crosses a line.
        m_p.fillRect(box, QColor(255, 255, 255, 210));
        m_p.setPen(l.colour);
        qreal x = box.left() + 2;
        const qreal base = box.top() + fm.ascent();
        m_p.setFont(m_font);
        m_p.drawText(QPointF(x, base), l.symbol);
        x += fm.horizontalAdvance(l.symbol);
        m_p.setFont(m_small);
        m_p.drawText(QPointF(x, base + sm.ascent() * 0.35), l.subscript);
        x += sm.horizontalAdvance(l.subscript);
        m_p.setFont(m_font);
        m_p.drawText(QPointF(x, base), l.rest);
    }

  private:
    QPainter &m_p;
    QFont m_font;
    QFont m_small;
};

// Places labels one by one near their spots: as near as it can, covering
// no arrowhead and no label placed before, and crossing as few lines as
// it can.
class LabelPlacer
{
  public:
    explicit LabelPlacer(const QRectF &bounds) : m_bounds(bounds) {}

    // Keeps labels off a region (an arrowhead and a little beyond it).
    void block(const QRectF &region) { m_blocked.push_back(region); }
    // Keeps labels off a line where they can.
    void avoid(const QLineF &line) { m_lines.push_back(line); }

    // A place to try: beside a point, on a side.
    struct Spot
    {
        QPointF at;
        QPointF side;
    };

    // Tries places around the spots, moving out from each and along it;
    // the nearest acceptable place to the first spot wins, earlier spots
    // preferred.
    QRectF place(const std::vector<Spot> &spots, QSizeF size, qreal gap)
    {
        struct Candidate
        {
            QRectF box;
            qreal score;
        };
        std::vector<Candidate> candidates;
        QPointF preferred;
        for (std::size_t index = 0; index < spots.size(); ++index) {
            const QPointF side = unit(spots[index].side);
            const QPointF along(-side.y(), side.x());
            // The distance from the box's centre to its edge in the side's direction.
            const qreal reach =
                std::abs(side.x()) * size.width() / 2 + std::abs(side.y()) * size.height() / 2;
            if (index == 0)
                preferred = spots[0].at + side * (gap + reach);
            for (int step = 0; step < 7; ++step) {
                for (int shift : {0, 1, -1, 2, -2}) {
                    const QPointF centre = spots[index].at +
                                           side * (gap + reach + step * size.height() * 0.6) +
                                           along * (shift * size.height() * 0.9);
                    QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
                    box.moveLeft(
                        std::clamp(box.left(), m_bounds.left(),
                                   std::max(m_bounds.left(), m_bounds.right() - box.width())));
                    box.moveTop(
                        std::clamp(box.top(), m_bounds.top(),
                                   std::max(m_bounds.top(), m_bounds.bottom() - box.height())));
                    const QPointF off = box.center() - preferred;
                    candidates.push_back(
                        {box, std::hypot(off.x(), off.y()) +
                                  static_cast<qreal>(index) * size.height() * 0.3});
                }
            }
        }
        // Covering an arrowhead or a label weighs far more than any distance;
        // crossing a line weighs a few label heights.
        const auto cost = [this, &size](const Candidate &c) {
            qreal total = c.score;
            for (const QRectF &r : m_blocked)
                total += r.intersects(c.box) ? 1e6 : 0;
            for (const QRectF &r : m_placed)
                total += r.intersects(c.box) ? 1e4 : 0;
            for (const QLineF &l : m_lines)
                total += crosses(l, c.box) ? 3 * size.height() : 0;
            return total;
        };
        QRectF best = candidates.front().box;
        qreal bestCost = std::numeric_limits<qreal>::max();
        for (const Candidate &c : candidates) {
            const qreal total = cost(c);
            if (total < bestCost) {
                bestCost = total;
                best = c.box;
            }
        }
        m_placed.push_back(best);
        return best;
    }

  private:
    static bool crosses(const QLineF &line, const QRectF &box)
    {
        if (box.contains(line.p1()) || box.contains(line.p2()))
            return true;
        const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(),
                                   box.bottomLeft()};
        for (int i = 0; i < 4; ++i) {
            if (line.intersects(QLineF(corners[i], corners[(i + 1) % 4])) ==
                QLineF::BoundedIntersection)
                return true;
        }
        return false;
    }

    QRectF m_bounds;
    std::vector<QRectF> m_blocked;
    std::vector<QRectF> m_placed;
    std::vector<QLineF> m_lines;
};

void drawArrow(QPainter &p, const Arrow &a, const QColor &colour, qreal width)
{
    const QPointF d = a.head - a.tail;
    const qreal length = std::hypot(d.x(), d.y());
    if (length < 1)
        return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const qreal headLength = std::min(length, std::max<qreal>(8, 4 * width));
    const qreal halfWidth = headLength * 0.38;
    const QPointF base = a.head - u * headLength;
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a.tail, a.head - u * (headLength * 0.7));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({a.head, base + n * halfWidth, base - n * halfWidth}));
    p.setBrush(Qt::NoBrush);
}

// The side of each vector on which its label stands (a normal of the
// vector), and how far along the vector.
struct LabelSpot
{
    bool counterClockwise;
    qreal fraction;
};
constexpr std::array<LabelSpot, vectorCount> labelSpots = {{
    {false, 0.5},  // U_R below the reference line
    {false, 0.75}, // U_L to its right, near its head
    {true, 0.55},  // Uк on the side away from U
    {true, 0.75},  // Uс opposite U_L's side when they overlap
    {false, 0.5},  // U on the side away from Uк
    {true, 0.85},  // I above the reference line
}};

} // namespace

const VectorLook &look(Vector v)
{
    return looks[static_cast<int>(v)];
}

const core::Phasor &phasorOf(const core::PhasorDiagram &d, Vector v)
{
    switch (v) {
    case Vector::Resistive:
        return d.resistive;
    case Vector::Inductive:
        return d.inductive;
    case Vector::Coil:
        return d.coil;
    case Vector::Capacitor:
        return d.capacitor;
    case Vector::Applied:
        return d.applied;
    case Vector::Current:
        break;
    }
    return d.current;
}

QString valueText(Vector v, const core::PhasorDiagram &d)
{
    const VectorLook &l = look(v);
    return QString::fromUtf8(l.name) + '=' +
           number_text::format(phasorOf(d, v).magnitude, l.precision) + ' ' +
           QString::fromUtf8(l.unit);
}

QString angleText(double degrees)
{
    return number_text::format(degrees, 3) + QChar(0x00B0);
}

qreal labelPixelSize(const QRectF &area)
{
    return std::clamp<qreal>(std::min(area.width(), area.height()) / 32, 11, 20);
}

Layout::Layout(const core::PhasorDiagram &d, const QRectF &area, qreal fontHeight)
{
    // Room for the labels beside the figure and for the scale marks below it.
    const qreal side = std::min(7 * fontHeight, area.width() / 4);
    QRectF inner = area.adjusted(side, 3.2 * fontHeight, -side, -6.4 * fontHeight);
    if (inner.width() < 10 || inner.height() < 10)
        inner = area;

    // The voltages head to tail, in volts (x along the current, y leading it).
    const QPointF ur(d.resistive.along, d.resistive.across);
    const QPointF ul(d.inductive.along, d.inductive.across);
    const QPointF uk(d.coil.along, d.coil.across);
    const QPointF uc(d.capacitor.along, d.capacitor.across);
    const QPointF u(d.applied.along, d.applied.across);
    const std::array<std::pair<QPointF, QPointF>, 5> volts = {{
        {{0, 0}, ur},
        {ur, ur + ul},
        {{0, 0}, uk},
        {uk, uk + uc},
        {{0, 0}, u},
    }};
    qreal left = 0, right = 0, bottom = 0, top = 0;
    for (const auto &[tail, head] : volts) {
        for (const QPointF &pt : {tail, head}) {
            left = std::min(left, pt.x());
            right = std::max(right, pt.x());
            bottom = std::min(bottom, pt.y());
            top = std::max(top, pt.y());
        }
    }
    const qreal width = right - left, height = top - bottom;
    double k = 1;
    if (width > 0 && height > 0)
        k = std::min(inner.width() / width, inner.height() / height);
    else if (width > 0)
        k = inner.width() / width;
    else if (height > 0)
        k = inner.height() / height;
    m_pixelsPerVolt = k;

    // The current lies along U_R. Where U_R leaves room, the current is
    // drawn longer, beneath it, and shows beyond its end; otherwise half as
    // long, on top of it.
    const qreal urPixels = std::abs(d.resistive.along) * k;
    qreal currentPixels = 0;
    if (d.current.magnitude > 0) {
        m_currentBeneath = urPixels < 0.55 * inner.width();
        currentPixels = m_currentBeneath
                            ? std::max(urPixels + 2.5 * fontHeight, 0.35 * inner.width())
                            : urPixels / 2;
    }
    m_pixelsPerAmpere = d.current.magnitude > 0 ? currentPixels / d.current.magnitude : 1;

    // Centre the figure, the current included, in the inner area.
    const qreal figureLeft = std::min<qreal>(left * k, 0);
    const qreal figureRight = std::max<qreal>(right * k, currentPixels);
    m_origin = QPointF(inner.left() + (inner.width() - (figureRight - figureLeft)) / 2 - figureLeft,
                       inner.top() + (inner.height() - height * k) / 2 + top * k);

    const auto at = [this, k](QPointF v) { return m_origin + QPointF(v.x() * k, -v.y() * k); };
    for (int i = 0; i < 5; ++i)
        m_arrows[i] = {at(volts[i].first), at(volts[i].second)};
    m_arrows[static_cast<int>(Vector::Current)] = {m_origin, m_origin + QPointF(currentPixels, 0)};

    // Round values whose marks are some five font heights long.
    m_voltMark = roundMarkBelow(5 * fontHeight / m_pixelsPerVolt);
    m_ampereMark = roundMarkBelow(5 * fontHeight / m_pixelsPerAmpere);
}

QString notice()
{
    return QString::fromUtf8(
        "Векторна діаграма буде побудована після розрахунку електричного кола.\n\n"
        "Спочатку випробуйте котушку на сторінці «Випробування котушки», потім на "
        "сторінці «Дослідження резонансу напруг» задайте Uвх і С та натисніть OK.");
}

std::optional<Layout> render(QPainter &p, const QRectF &area, const core::PhasorDiagram *diagram)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, Qt::white);

    QFont font = p.font();
    font.setPixelSize(static_cast<int>(labelPixelSize(area)));
    p.setFont(font);
    const qreal fontHeight = QFontMetricsF(font).height();

    if (!diagram) {
        p.setPen(Qt::black);
        const qreal margin = 2 * fontHeight;
        p.drawText(area.adjusted(margin, margin, -margin, -margin),
                   Qt::AlignCenter | Qt::TextWordWrap, notice());
        p.restore();
        return std::nullopt;
    }
    const core::PhasorDiagram &d = *diagram;
    const Layout layout(d, area, fontHeight);
    const QPointF origin = layout.origin();

    // The reference line of the current.
    p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DashLine));
    p.drawLine(QPointF(area.left() + fontHeight, origin.y()),
               QPointF(area.right() - fontHeight, origin.y()));

    // The angles: phi к of the coil and phi of the circuit, from the current.
    const qreal uPixels = d.applied.magnitude * layout.pixelsPerVolt();
    const qreal phiRadius = std::clamp<qreal>(uPixels * 0.3, 2 * fontHeight, 4 * fontHeight);
    const qreal coilRadius = phiRadius + 1.5 * fontHeight;
    struct AngleMark
    {
        double degrees;
        qreal radius;
        const char *subscript;
        QColor colour;
    };
    const AngleMark angles[] = {
        {d.coil.angle, coilRadius, "к", look(Vector::Coil).colour},
        {d.applied.angle, phiRadius, "", Qt::black},
    };
    for (const AngleMark &a : angles) {
        p.setPen(QPen(a.colour, 1.2));
        // An arc opening upwards stays below the drawing's top edge: with a
        // short Uк its radius would otherwise reach past the window.
        qreal radius = a.radius;
        const qreal rise = std::sin(std::min(std::abs(a.degrees), 90.0) * std::numbers::pi / 180);
        if (a.degrees > 0 && rise > 0)
            radius =
                std::max<qreal>(fontHeight, std::min(radius, (origin.y() - area.top()) / rise));
        const QRectF box(origin - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        p.drawArc(box, 0, static_cast<int>(std::lround(a.degrees * 16)));
    }

    // U_R and U_L, the coil's components, are drawn thinner and on top: U_L
    // lies on the line of Uс, and U_R on that of the current.
    const auto draw = [&p, &layout](Vector v) {
        drawArrow(p, layout.arrow(v), look(v).colour, look(v).width);
    };
    if (layout.currentBeneath())
        draw(Vector::Current);
    for (Vector v :
         {Vector::Coil, Vector::Capacitor, Vector::Applied, Vector::Resistive, Vector::Inductive})
        draw(v);
    if (!layout.currentBeneath())
        draw(Vector::Current);

    // Labels last, so that no line covers them.
    LabelPainter labels(p, font);
    // Below the figure the scale marks keep their row.
    LabelPlacer placer(area.adjusted(2, 2, -2, -2.2 * fontHeight));
    for (int i = 0; i < vectorCount; ++i) {
        const Arrow a = layout.arrow(static_cast<Vector>(i));
        placer.avoid(QLineF(a.tail, a.head));
    }
    const qreal gap = fontHeight * 0.3;
    for (int i = 0; i < vectorCount; ++i) {
        const QPointF head = layout.arrow(static_cast<Vector>(i)).head;
        placer.block(QRectF(head - QPointF(8, 8), QSizeF(16, 16)));
    }
    const QString separator = QStringLiteral("=");
    // The angles first: their labels have the least room, near the origin.
    for (const AngleMark &a : angles) {
        const QPointF away(0, a.degrees < 0 ? 1 : -1);
        std::vector<LabelPlacer::Spot> spots;
        for (double part : {0.5, 0.8, 0.2, 1.0}) {
            const double angle = a.degrees * part / core::degreesPerRadian;
            const QPointF radial(std::cos(angle), -std::sin(angle));
            spots.push_back({origin + radial * a.radius, radial});
            spots.push_back({origin + radial * a.radius, away});
        }
        const Label label{QString(QChar(0x03C6)), QString::fromUtf8(a.subscript),
                          separator + angleText(a.degrees), a.colour};
        labels.draw(label, placer.place(spots, labels.size(label), gap));
    }
    for (Vector v : {Vector::Applied, Vector::Coil, Vector::Capacitor, Vector::Inductive,
                     Vector::Resistive, Vector::Current}) {
        const int i = static_cast<int>(v);
        const Arrow a = layout.arrow(v);
        const QPointF dir = a.head - a.tail;
        // Screen y runs down: the counter-clockwise normal of (x, y) is (y, -x).
        const QPointF ccw =
            std::hypot(dir.x(), dir.y()) > 0 ? QPointF(dir.y(), -dir.x()) : QPointF(0, -1);
        const QPointF sideOf = labelSpots[i].counterClockwise ? ccw : -ccw;
        const QString value = valueText(v, d).mid(QString::fromUtf8(looks[i].name).size() + 1);
        const Label label{QString::fromUtf8(looks[i].symbol), QString::fromUtf8(looks[i].subscript),
                          separator + value, looks[i].colour};
        // Beside the vector at its own spot first, then further along it,
        // then on its other side.
        std::vector<LabelPlacer::Spot> spots;
        for (const QPointF side : {sideOf, -sideOf}) {
            for (qreal shift : {0.0, -0.2, 0.15, -0.35, 0.3}) {
                const qreal f = std::clamp<qreal>(labelSpots[i].fraction + shift, 0.1, 0.92);
                spots.push_back({a.tail + dir * f, side});
            }
        }
        labels.draw(label, placer.place(spots, labels.size(label), gap));
    }

    // The scale marks: a round value of each unit, to the drawing's scales.
    const qreal markTop = area.bottom() - 1.8 * fontHeight;
    qreal x = area.left() + fontHeight;
    const QFontMetricsF fm(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(x, markTop + fm.ascent()), QString::fromUtf8("Масштаб:"));
    x += fm.horizontalAdvance(QString::fromUtf8("Масштаб: ")) + fontHeight / 2;
    struct Mark
    {
        double value;
        double pixelsPerUnit;
        const char *unit;
        QColor colour;
    };
    const Mark marks[] = {
        {layout.ampereMark(), layout.pixelsPerAmpere(), "А", look(Vector::Current).colour},
        {layout.voltMark(), layout.pixelsPerVolt(), "В", Qt::black},
    };
    for (const Mark &m : marks) {
        const qreal length = m.value * m.pixelsPerUnit;
        const qreal y = markTop + fm.ascent() / 2 + 1;
        p.setPen(QPen(m.colour, 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x, y), QPointF(x + length, y));
        for (qreal end : {x, x + length})
            p.drawLine(QPointF(end, y - fontHeight / 3), QPointF(end, y + fontHeight / 3));
        x += length + fontHeight / 3;
        const QString text = number_text::format(m.value, 15) + ' ' + QString::fromUtf8(m.unit);
        p.drawText(QPointF(x, markTop + fm.ascent()), text);
        x += fm.horizontalAdvance(text) + 1.5 * fontHeight;
    }
    p.restore();
    return layout;
}

} // namespace phasor
