// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#pragma once

// The phasor diagram on paper: where each vector lies in a drawing area (the
// layout, one scale for the voltages and one for the current), and the one
// drawing of it that serves the window and the clipboard image.

#include "core/phasor.h"
#include "core/time_domain.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <optional>

class QPainter;

namespace phasor {

// The vectors of the diagram.
enum class Vector
{
    Resistive, // U_R
    Inductive, // U_L
    Coil,      // Uк
    Capacitor, // Uс
    Applied,   // U
    Current    // I
};
inline constexpr int vectorCount = 6;

// What each vector is called, how its value is written, and its colour:
// the charts' colours where they show the same quantity (I red, Uк blue,
// Uс green).
struct VectorLook
{
    const char *name;      // as a screen reader says it, e.g. "Uк"
    const char *symbol;    // the letter drawn
    const char *subscript; // drawn lowered and smaller; may be empty
    const char *unit;      // "А" or "В"
    int precision;         // significant digits, as on the circuit page
    QColor colour;
    qreal width; // pen width at the normal size
};
const VectorLook &look(Vector v);

const core::Phasor &phasorOf(const core::PhasorDiagram &d, Vector v);

// "Uк=624,28 В": name, value in the general format with the locale's
// separator, a blank and the unit.
QString valueText(Vector v, const core::PhasorDiagram &d);
// "80,8°"
QString angleText(double degrees);

struct Arrow
{
    QPointF tail;
    QPointF head;
};

// The angles marked by arcs about the origin, from the current.
enum class Angle
{
    Coil,   // phi к, to Uк
    Circuit // phi, to U
};
inline constexpr int angleCount = 2;

struct Arc
{
    QPointF centre;
    qreal radius = 0;
    double degrees = 0; // from the current; positive: counter-clockwise

    // The smallest rectangle around the arc's line.
    QRectF bounds() const;
};

// Where the diagram lies in an area: the voltages to one scale, head to
// tail from the origin (U_R, U_L, then Uс from the end of Uк; Uк and U from
// the origin), the current along the same line to a scale of its own. The
// figure fills the area, leaving room for the labels and the scale marks.
// The arcs and the labels stay inside the area above the scale marks; no
// label lies on a vector or on another label.
class Layout
{
  public:
    // font: the labels' font.
    Layout(const core::PhasorDiagram &d, const QRectF &area, const QFont &font);

    // getters:
    QPointF origin() const { return m_origin; }
    double pixelsPerVolt() const { return m_pixelsPerVolt; }
    double pixelsPerAmpere() const { return m_pixelsPerAmpere; }
    Arrow arrow(Vector v) const { return m_arrows[static_cast<int>(v)]; }
    Arc arc(Angle a) const { return m_arcs[static_cast<int>(a)]; }
    // Where the label of a vector and of an angle stands.
    QRectF label(Vector v) const { return m_vectorLabels[static_cast<int>(v)]; }
    QRectF label(Angle a) const { return m_angleLabels[static_cast<int>(a)]; }
    // The scale marks: a round value of each unit and its length in pixels.
    double voltMark() const { return m_voltMark; }
    double ampereMark() const { return m_ampereMark; }
    // Whether the current, longer than U_R, is drawn beneath the voltages
    // (otherwise it is shorter and drawn on top of them).
    bool currentBeneath() const { return m_currentBeneath; }

  private:
    void placeArcs(const core::PhasorDiagram &d, const QRectF &room, qreal fontHeight);
    void placeLabels(const core::PhasorDiagram &d, const QRectF &room, const QFont &font);

    QPointF m_origin;
    double m_pixelsPerVolt = 1;
    double m_pixelsPerAmpere = 1;
    double m_voltMark = 1;
    double m_ampereMark = 1;
    bool m_currentBeneath = false;
    std::array<Arrow, vectorCount> m_arrows{};
    std::array<Arc, angleCount> m_arcs{};
    std::array<QRectF, vectorCount> m_vectorLabels{};
    std::array<QRectF, angleCount> m_angleLabels{};
};

// The font height of the labels for an area, so that the drawing stays
// readable from a small window to a full screen.
qreal labelPixelSize(const QRectF &area);

// Draws the diagram filling area, or, without a diagram, the notice of what
// to do first. Returns the layout it drew with.
std::optional<Layout> render(QPainter &painter, const QRectF &area,
                             const core::PhasorDiagram *diagram);

// The diagram turning in step with the instantaneous values: I, Uк, Uс and U
// drawn as their amplitudes from one origin, turned counter-clockwise by
// `degrees` (omega t), each head's projection on the vertical axis drawn as
// a dotted line, so that the projections are the instantaneous values i,
// uк, uс and u at that moment.
// A window that turns the diagram 60 times a second keeps what stays the
// same from frame to frame (the white ground, the axes and the circle) in
// `background`: on whole pixels it is copied from there, the same pixels.
struct TurningBackground
{
    QImage image; // null until drawn
    QRectF area;
    qreal fontHeight = 0;
};
void renderTurning(QPainter &painter, const QRectF &area, const core::Waveforms &waves,
                   double degrees, TurningBackground *background = nullptr);

// The notice shown before any calculation.
QString notice();

} // namespace phasor
