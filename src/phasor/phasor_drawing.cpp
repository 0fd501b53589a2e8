// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "phasor/phasor_drawing.h"

#include "controls/number_text.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace phasor {

namespace {

// The names, subscripts and units are marked for translation (context
// "phasor"); the symbols are the quantities' letters in every language.
//: The subscript of the coil's quantities (Uк, φк).
constexpr const char *coilSubscript = QT_TRANSLATE_NOOP("phasor", "к");
//: The subscript of the capacitor's quantities (Uс).
constexpr const char *capacitorSubscript = QT_TRANSLATE_NOOP("phasor", "с");
const std::array<VectorLook, vectorCount> looks = {{
    {QT_TRANSLATE_NOOP("phasor", "UR"), "U", QT_TRANSLATE_NOOP("phasor", "R"),
     QT_TRANSLATE_NOOP("phasor", "В"), 5, QColor(0, 128, 255), 1.5},
    {QT_TRANSLATE_NOOP("phasor", "UL"), "U", QT_TRANSLATE_NOOP("phasor", "L"),
     QT_TRANSLATE_NOOP("phasor", "В"), 5, QColor(0, 128, 255), 1.5},
    {QT_TRANSLATE_NOOP("phasor", "Uк"), "U", coilSubscript, QT_TRANSLATE_NOOP("phasor", "В"), 5,
     QColor(0, 0, 255), 3},
    {QT_TRANSLATE_NOOP("phasor", "Uс"), "U", capacitorSubscript, QT_TRANSLATE_NOOP("phasor", "В"),
     5, QColor(0, 128, 0), 3},
    {QT_TRANSLATE_NOOP("phasor", "U"), "U", "", QT_TRANSLATE_NOOP("phasor", "В"), 5,
     QColor(0, 0, 0), 3},
    {QT_TRANSLATE_NOOP("phasor", "I"), "I", "", QT_TRANSLATE_NOOP("phasor", "А"), 4,
     QColor(255, 0, 0), 3},
}};

// A text marked in the context "phasor", translated.
QString translated(const char *text)
{
    return *text ? QCoreApplication::translate("phasor", text) : QString();
}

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

QPointF onCircle(double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), -std::sin(radians)}; // screen y runs down
}

// An arrowhead's length for a pen width, where the vector is long enough to
// carry it whole, and half its width as a share of its length.
qreal arrowHeadLength(qreal width)
{
    return std::max<qreal>(8, 4 * width);
}
constexpr qreal arrowHeadSpread = 0.38;

// A label: a symbol, its subscript drawn smaller and lowered, and the rest.
struct Label
{
    QString symbol;
    QString subscript;
    QString rest;
    QColor colour;
};

Label vectorLabel(Vector v, const core::PhasorDiagram &d)
{
    const VectorLook &l = look(v);
    const QString value = valueText(v, d).mid(translated(l.name).size() + 1);
    return {QString::fromUtf8(l.symbol), translated(l.subscript), u'=' + value, l.colour};
}

double degreesOf(Angle a, const core::PhasorDiagram &d)
{
    return a == Angle::Coil ? d.coil.angle : d.applied.angle;
}

Label angleLabel(Angle a, const core::PhasorDiagram &d)
{
    const bool coil = a == Angle::Coil;
    return {QString(QChar(0x03C6)), coil ? translated(coilSubscript) : QString(),
            u'=' + angleText(degreesOf(a, d)),
            coil ? look(Vector::Coil).colour : QColor(Qt::black)};
}

// The label's font and the smaller one of its subscript.
class LabelFonts
{
  public:
    explicit LabelFonts(const QFont &font) : m_font(font), m_small(font)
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

    void draw(QPainter &p, const Label &l, const QRectF &box) const
    {
        const QFontMetricsF fm(m_font), sm(m_small);
        // A light backing keeps the text readable where it crosses a line.
        p.fillRect(box, QColor(255, 255, 255, 210));
        p.setPen(l.colour);
        qreal x = box.left() + 2;
        const qreal base = box.top() + fm.ascent();
        p.setFont(m_font);
        p.drawText(QPointF(x, base), l.symbol);
        x += fm.horizontalAdvance(l.symbol);
        p.setFont(m_small);
        p.drawText(QPointF(x, base + sm.ascent() * 0.35), l.subscript);
        x += sm.horizontalAdvance(l.subscript);
        p.setFont(m_font);
        p.drawText(QPointF(x, base), l.rest);
    }

  private:
    QFont m_font;
    QFont m_small;
};

// Places labels one by one near their spots, inside its bounds: as near as
// it can, and never on a vector, an arrowhead or a label placed before. Where
// no place near the spots is free, the nearest free place in the bounds.
class LabelPlacer
{
  public:
    explicit LabelPlacer(const QRectF &bounds) : m_bounds(bounds) {}

    // Keeps labels off a region (an arrowhead and a little beyond it).
    void block(const QRectF &region) { m_blocked.push_back(region); }
    // Keeps labels at least `clearance` off a line (a vector as drawn).
    void avoid(const QLineF &line, qreal clearance) { m_lines.push_back({line, clearance}); }
    // Keeps labels off a curve (an angle's arc, as a polyline) where they can.
    void avoidWherePossible(std::vector<QLineF> curve) { m_curves.push_back(std::move(curve)); }

    // A place to try: beside a point, on a side.
    struct Spot
    {
        QPointF at;
        QPointF side;
    };

    // Tries places around the spots, moving out from each and along it;
    // the free place nearest to the first spot wins, earlier spots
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
                    const QRectF box =
                        inside(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size));
                    const QPointF off = box.center() - preferred;
                    candidates.push_back({box, std::hypot(off.x(), off.y()) +
                                                   static_cast<qreal>(index) * size.height() * 0.3 +
                                                   curvesCrossed(box) * 2 * size.height()});
                }
            }
        }
        const auto distance = [&preferred](const QRectF &box) {
            const QPointF off = box.center() - preferred;
            return std::hypot(off.x(), off.y());
        };

        std::optional<Candidate> best;
        for (const Candidate &c : candidates) {
            if ((!best || c.score < best->score) && isFree(c.box))
                best = c;
        }
        if (!best) {
            // Anywhere in the bounds, on a grid of a third of the label's height.
            const qreal step = std::max<qreal>(2, size.height() / 3);
            for (qreal y = m_bounds.top(); y + size.height() <= m_bounds.bottom(); y += step) {
                for (qreal x = m_bounds.left(); x + size.width() <= m_bounds.right(); x += step) {
                    const QRectF box(QPointF(x, y), size);
                    const qreal score = distance(box) + curvesCrossed(box) * 2 * size.height();
                    if ((!best || score < best->score) && isFree(box))
                        best = Candidate{box, score};
                }
            }
        }
        if (!best) {
            // A drawing too small for the label: the place that hides least.
            qreal leastCost = std::numeric_limits<qreal>::max();
            for (const Candidate &c : candidates) {
                const qreal total = c.score + 1e4 * conflicts(c.box);
                if (total < leastCost) {
                    leastCost = total;
                    best = c;
                }
            }
        }
        m_placed.push_back(best->box);
        return best->box;
    }

  private:
    struct Line
    {
        QLineF line;
        qreal clearance;
    };

    QRectF inside(QRectF box) const
    {
        box.moveLeft(std::clamp(box.left(), m_bounds.left(),
                                std::max(m_bounds.left(), m_bounds.right() - box.width())));
        box.moveTop(std::clamp(box.top(), m_bounds.top(),
                               std::max(m_bounds.top(), m_bounds.bottom() - box.height())));
        return box;
    }

    int conflicts(const QRectF &box) const
    {
        int n = 0;
        for (const QRectF &r : m_blocked)
            n += r.intersects(box) ? 1 : 0;
        for (const QRectF &r : m_placed)
            n += r.intersects(box) ? 1 : 0;
        for (const Line &l : m_lines) {
            const qreal c = l.clearance;
            n += crosses(l.line, box.adjusted(-c, -c, c, c)) ? 1 : 0;
        }
        return n;
    }

    bool isFree(const QRectF &box) const { return conflicts(box) == 0; }

    int curvesCrossed(const QRectF &box) const
    {
        return static_cast<int>(
            std::count_if(m_curves.begin(), m_curves.end(), [&box](const auto &curve) {
                return std::any_of(curve.begin(), curve.end(),
                                   [&box](const QLineF &l) { return crosses(l, box); });
            }));
    }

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
    std::vector<Line> m_lines;
    std::vector<std::vector<QLineF>> m_curves;
};

void drawArrow(QPainter &p, const Arrow &a, const QColor &colour, qreal width)
{
    const QPointF d = a.head - a.tail;
    const qreal length = std::hypot(d.x(), d.y());
    if (length < 1)
        return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const qreal headLength = std::min(length, arrowHeadLength(width));
    const qreal halfWidth = headLength * arrowHeadSpread;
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
    return translated(l.name) + '=' + number_text::format(phasorOf(d, v).magnitude, l.precision) +
           ' ' + translated(l.unit);
}

QString angleText(double degrees)
{
    return number_text::format(degrees, 3) + QChar(0x00B0);
}

qreal labelPixelSize(const QRectF &area)
{
    return std::clamp<qreal>(std::min(area.width(), area.height()) / 32, 11, 20);
}

QRectF Arc::bounds() const
{
    // The arc's ends and the points straight right, up, left or down of the
    // centre that it passes.
    const double from = std::min(0.0, degrees);
    const double to = std::max(0.0, degrees);
    QRectF box(centre + onCircle(from) * radius, QSizeF());
    const auto take = [&](double angle) {
        const QPointF p = centre + onCircle(angle) * radius;
        box.setLeft(std::min(box.left(), p.x()));
        box.setRight(std::max(box.right(), p.x()));
        box.setTop(std::min(box.top(), p.y()));
        box.setBottom(std::max(box.bottom(), p.y()));
    };
    take(to);
    for (double quarter = std::ceil(from / 90) * 90; quarter < to; quarter += 90)
        take(quarter);
    return box;
}

Layout::Layout(const core::PhasorDiagram &d, const QRectF &area, const QFont &font)
{
    const qreal fontHeight = QFontMetricsF(font).height();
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

    // Arcs and labels keep off the edges and off the row of the scale marks.
    const QRectF room = area.adjusted(2, 2, -2, -2.2 * fontHeight);
    placeArcs(d, room, fontHeight);
    placeLabels(d, room, font);
}

// phi inside phi к, each as wide as the room allows: an arc that would
// reach past an edge (a short Uк near the top, a small window) is drawn
// smaller.
void Layout::placeArcs(const core::PhasorDiagram &d, const QRectF &room, qreal fontHeight)
{
    const qreal uPixels = d.applied.magnitude * m_pixelsPerVolt;
    const qreal phiRadius = std::clamp<qreal>(uPixels * 0.3, 2 * fontHeight, 4 * fontHeight);
    const qreal wanted[angleCount] = {phiRadius + 1.5 * fontHeight, phiRadius};
    constexpr qreal pen = 1; // half the arc's pen and a little more
    for (int i = 0; i < angleCount; ++i) {
        Arc &arc = m_arcs[i];
        arc.centre = m_origin;
        arc.degrees = degreesOf(static_cast<Angle>(i), d);
        arc.radius = 1;
        const QRectF unitBox = arc.bounds().translated(-m_origin);
        qreal radius = wanted[i];
        if (unitBox.left() < 0)
            radius = std::min(radius, (m_origin.x() - room.left() - pen) / -unitBox.left());
        if (unitBox.right() > 0)
            radius = std::min(radius, (room.right() - pen - m_origin.x()) / unitBox.right());
        if (unitBox.top() < 0)
            radius = std::min(radius, (m_origin.y() - room.top() - pen) / -unitBox.top());
        if (unitBox.bottom() > 0)
            radius = std::min(radius, (room.bottom() - pen - m_origin.y()) / unitBox.bottom());
        arc.radius = std::max<qreal>(0, radius);
    }
    // Two arcs cut to the same edge stay apart.
    Arc &coil = m_arcs[static_cast<int>(Angle::Coil)];
    Arc &circuit = m_arcs[static_cast<int>(Angle::Circuit)];
    if (circuit.radius > coil.radius - fontHeight / 2)
        circuit.radius = std::max(coil.radius - fontHeight, coil.radius / 2);
}

// The angles' labels first: they have the least room, near the origin.
// Then each vector's, beside the vector at its own spot, then further along
// it, then on its other side.
void Layout::placeLabels(const core::PhasorDiagram &d, const QRectF &room, const QFont &font)
{
    const qreal fontHeight = QFontMetricsF(font).height();
    const LabelFonts fonts(font);
    LabelPlacer placer(room);
    for (int i = 0; i < vectorCount; ++i) {
        const Arrow a = m_arrows[i];
        const VectorLook &l = looks[i];
        placer.avoid(QLineF(a.tail, a.head), arrowHeadLength(l.width) * arrowHeadSpread + 1);
        placer.block(QRectF(a.head - QPointF(8, 8), QSizeF(16, 16)));
    }
    for (const Arc &arc : m_arcs) {
        constexpr int pieces = 12;
        std::vector<QLineF> curve;
        for (int k = 0; k < pieces; ++k) {
            curve.emplace_back(arc.centre + onCircle(arc.degrees * k / pieces) * arc.radius,
                               arc.centre + onCircle(arc.degrees * (k + 1) / pieces) * arc.radius);
        }
        placer.avoidWherePossible(std::move(curve));
    }
    const qreal gap = fontHeight * 0.3;
    for (int i = 0; i < angleCount; ++i) {
        const Arc &arc = m_arcs[i];
        const QPointF away(0, arc.degrees < 0 ? 1 : -1);
        std::vector<LabelPlacer::Spot> spots;
        for (double part : {0.5, 0.8, 0.2, 1.0}) {
            const QPointF radial = onCircle(arc.degrees * part);
            spots.push_back({arc.centre + radial * arc.radius, radial});
            spots.push_back({arc.centre + radial * arc.radius, away});
        }
        m_angleLabels[i] =
            placer.place(spots, fonts.size(angleLabel(static_cast<Angle>(i), d)), gap);
    }
    for (Vector v : {Vector::Applied, Vector::Coil, Vector::Capacitor, Vector::Inductive,
                     Vector::Resistive, Vector::Current}) {
        const int i = static_cast<int>(v);
        const Arrow a = m_arrows[i];
        const QPointF dir = a.head - a.tail;
        // Screen y runs down: the counter-clockwise normal of (x, y) is (y, -x).
        const QPointF ccw =
            std::hypot(dir.x(), dir.y()) > 0 ? QPointF(dir.y(), -dir.x()) : QPointF(0, -1);
        const QPointF sideOf = labelSpots[i].counterClockwise ? ccw : -ccw;
        std::vector<LabelPlacer::Spot> spots;
        for (const QPointF side : {sideOf, -sideOf}) {
            for (qreal shift : {0.0, -0.2, 0.15, -0.35, 0.3}) {
                const qreal f = std::clamp<qreal>(labelSpots[i].fraction + shift, 0.1, 0.92);
                spots.push_back({a.tail + dir * f, side});
            }
        }
        m_vectorLabels[i] = placer.place(spots, fonts.size(vectorLabel(v, d)), gap);
    }
}

QString notice()
{
    return QCoreApplication::translate(
        "phasor", "Векторна діаграма буде побудована після розрахунку електричного кола.\n\n"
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
    const Layout layout(d, area, font);
    const QPointF origin = layout.origin();

    // The reference line of the current.
    p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DashLine));
    p.drawLine(QPointF(area.left() + fontHeight, origin.y()),
               QPointF(area.right() - fontHeight, origin.y()));

    // The angles: phi к of the coil and phi of the circuit, from the current.
    for (int i = 0; i < angleCount; ++i) {
        const Arc arc = layout.arc(static_cast<Angle>(i));
        p.setPen(QPen(angleLabel(static_cast<Angle>(i), d).colour, 1.2));
        const QRectF box(arc.centre - QPointF(arc.radius, arc.radius),
                         QSizeF(2 * arc.radius, 2 * arc.radius));
        p.drawArc(box, 0, static_cast<int>(std::lround(arc.degrees * 16)));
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
    const LabelFonts labels(font);
    for (int i = 0; i < angleCount; ++i) {
        const auto a = static_cast<Angle>(i);
        labels.draw(p, angleLabel(a, d), layout.label(a));
    }
    for (int i = 0; i < vectorCount; ++i) {
        const auto v = static_cast<Vector>(i);
        labels.draw(p, vectorLabel(v, d), layout.label(v));
    }

    // The scale marks: a round value of each unit, to the drawing's scales.
    const qreal markTop = area.bottom() - 1.8 * fontHeight;
    qreal x = area.left() + fontHeight;
    const QFontMetricsF fm(font);
    p.setPen(Qt::black);
    //: Before the scale marks of the diagram: a length per ampere and per volt.
    const QString scale = QCoreApplication::translate("phasor", "Масштаб:");
    p.drawText(QPointF(x, markTop + fm.ascent()), scale);
    x += fm.horizontalAdvance(scale + ' ') + fontHeight / 2;
    struct Mark
    {
        double value;
        double pixelsPerUnit;
        const char *unit;
        QColor colour;
    };
    const Mark marks[] = {
        {layout.ampereMark(), layout.pixelsPerAmpere(), look(Vector::Current).unit,
         look(Vector::Current).colour},
        {layout.voltMark(), layout.pixelsPerVolt(), look(Vector::Applied).unit, Qt::black},
    };
    for (const Mark &m : marks) {
        const qreal length = m.value * m.pixelsPerUnit;
        const qreal y = markTop + fm.ascent() / 2 + 1;
        p.setPen(QPen(m.colour, 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x, y), QPointF(x + length, y));
        for (qreal end : {x, x + length})
            p.drawLine(QPointF(end, y - fontHeight / 3), QPointF(end, y + fontHeight / 3));
        x += length + fontHeight / 3;
        const QString text = number_text::format(m.value, 15) + ' ' + translated(m.unit);
        p.drawText(QPointF(x, markTop + fm.ascent()), text);
        x += fm.horizontalAdvance(text) + 1.5 * fontHeight;
    }
    p.restore();
    return layout;
}

namespace {

// Whether the painter draws one to one on the pixels of a raster image: an
// image drawn before is then copied as the same pixels.
bool onWholePixels(const QPainter &p, const QRectF &area)
{
    const QTransform &t = p.deviceTransform();
    return p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster &&
           p.device()->devicePixelRatio() == 1 && t.type() <= QTransform::TxTranslate &&
           t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy()) &&
           p.compositionMode() == QPainter::CompositionMode_SourceOver && p.opacity() == 1 &&
           area == QRectF(area.toRect());
}

void paintTurningBackground(QPainter &p, const QRectF &area, const QRectF &room, QPointF origin,
                            qreal radius, qreal fontHeight)
{
    p.fillRect(area, Qt::white);
    // The axis the projections fall on, and the circle of the largest voltage.
    p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DashLine));
    p.drawLine(QPointF(origin.x(), room.top() - fontHeight), QPointF(origin.x(), room.bottom()));
    p.drawLine(QPointF(room.left(), origin.y()), QPointF(room.right(), origin.y()));
    p.setPen(QPen(QColor(220, 220, 220), 1));
    p.drawEllipse(origin, radius, radius);
}

} // namespace

void renderTurning(QPainter &p, const QRectF &area, const core::Waveforms &w, double degrees,
                   TurningBackground *background)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(static_cast<int>(labelPixelSize(area)));
    p.setFont(font);
    const QFontMetricsF fm(font);
    const qreal fontHeight = fm.height();

    const QRectF room =
        area.adjusted(2 * fontHeight, 3 * fontHeight, -2 * fontHeight, -2 * fontHeight);
    const QPointF origin = room.center();
    const qreal radius = std::max<qreal>(10, std::min(room.width(), room.height()) / 2);
    const double largest = std::max({w.um, w.ukm, w.ucm});
    const double perVolt = largest > 0 ? radius / largest : 0;
    const double perAmpere = w.im > 0 ? radius * 0.6 / w.im : 0;

    if (background && onWholePixels(p, area)) {
        // It depends on the area and the font's height alone: drawn again
        // when either changes.
        if (background->image.isNull() || background->area != area ||
            background->fontHeight != fontHeight) {
            QImage image(area.size().toSize(), QImage::Format_RGB32);
            QPainter ground(&image);
            ground.setRenderHints(p.renderHints());
            ground.translate(-area.topLeft());
            paintTurningBackground(ground, area, room, origin, radius, fontHeight);
            ground.end();
            background->image = std::move(image);
            background->area = area;
            background->fontHeight = fontHeight;
        }
        // In bands: Qt's raster engine hands a copy of 96 rows or more to its
        // thread pool and waits for it, which costs more than the copy.
        constexpr int rowsPerBand = 64;
        const QImage &image = background->image;
        for (int top = 0; top < image.height(); top += rowsPerBand) {
            p.drawImage(area.topLeft() + QPointF(0, top), image,
                        QRectF(0, top, image.width(), std::min(rowsPerBand, image.height() - top)));
        }
    } else {
        paintTurningBackground(p, area, room, origin, radius, fontHeight);
    }

    struct Turning
    {
        Vector vector;
        const char *name;
        double length; // pixels
        double angle;  // the program's degrees to the current
    };
    const Turning vectors[] = {
        {Vector::Coil, QT_TRANSLATE_NOOP("phasor", "Uкm"), w.ukm * perVolt, w.phiK},
        {Vector::Capacitor, QT_TRANSLATE_NOOP("phasor", "Uсm"), w.ucm * perVolt, -90},
        {Vector::Applied, QT_TRANSLATE_NOOP("phasor", "Um"), w.um * perVolt, w.phi},
        {Vector::Current, QT_TRANSLATE_NOOP("phasor", "Im"), w.im * perAmpere, 0},
    };
    for (const Turning &v : vectors) {
        // In the program's degrees, as the window's angles.
        const long double radians = (v.angle + degrees) / core::degreesPerRadian;
        const QPointF head =
            origin + QPointF(v.length * std::cos(radians), -v.length * std::sin(radians));
        const QColor colour = look(v.vector).colour;
        p.setPen(QPen(colour, 1, Qt::DotLine));
        p.drawLine(head, QPointF(origin.x(), head.y()));
        p.setPen(QPen(colour, 2));
        p.drawLine(QPointF(origin.x() - 4, head.y()), QPointF(origin.x() + 4, head.y()));
        drawArrow(p, Arrow{origin, head}, colour, look(v.vector).width);
        const QString name = translated(v.name);
        const QPointF away = v.length > 0 ? (head - origin) / v.length : QPointF(1, 0);
        const QSizeF size(fm.horizontalAdvance(name) + 2, fontHeight);
        const QPointF centre = head + away * (fontHeight * 0.8);
        p.setPen(colour);
        p.drawText(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size),
                   Qt::AlignCenter, name);
    }

    p.setPen(Qt::black);
    double turn = std::fmod(degrees, 360.0);
    if (turn < 0)
        turn += 360;
    //: Above the turning diagram: the angle the phasors have turned by.
    p.drawText(QRectF(area.left() + fontHeight / 2, area.top() + fontHeight / 4,
                      area.width() - fontHeight, 2.5 * fontHeight),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QCoreApplication::translate("phasor", "ωt = %1° — проєкції на вертикаль: "
                                                     "миттєві значення; пробіл — пуск/пауза")
                   .arg(number_text::format(turn, 4)));
    p.restore();
}

} // namespace phasor
