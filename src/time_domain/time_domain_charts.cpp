// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "time_domain/time_domain_charts.h"

#include "chart/chart.h"
#include "chart/curve_painter.h"
#include "chart/hand_clip.h"
#include "controls/number_text.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace time_domain {

namespace {

using core::Instant;
using core::TimeCurves;

// Gives the time charts their titles, curves, axes and marks, and puts the same state into words.
// One table describes each chart, with pointers to the members that hold a curve's samples and its
// value at an instant; setting up, filling, the legend, the cursor and the readout all walk it, so
// its order is also that of the chart's series. setUpChart() must come before fill(), which finds
// the series by index and uses the right axis made there. The marks and the cursor are drawn over
// the plot through the axes' pixel maps, so their values must be scaled as fill() scaled the
// curves.
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor green(0, 128, 0);
const QColor black(0, 0, 0);
const QColor purple(128, 0, 128);
const QColor markColour(64, 64, 64);
const QColor meanColour(160, 0, 160);
// Mostly transparent, so that what lies under the shaded part stays visible.
const QColor returnedFill(255, 0, 0, 60);
const QColor cursorColour(255, 128, 0);
const QColor boxFill(255, 255, 255, 225);

// Indexed by the value of ChartSet. The texts are only marked for translation here and translated
// by tr() at each use, since a static table is built before a translator can be installed. The
// last field, where given, puts a curve on the right axis. readout() counts on five curves before
// the energies.
const std::array<ChartLook, chartSetCount> looks{{
    {QT_TRANSLATE_NOOP("time_domain", "Миттєві значення напруг і струму кола"),
     QT_TRANSLATE_NOOP("time_domain", "Напруги - u, uк, uс (В)"),
     {{QT_TRANSLATE_NOOP("time_domain", "u"), QT_TRANSLATE_NOOP("time_domain", "u, В"), black,
       &TimeCurves::u, &Instant::u},
      {QT_TRANSLATE_NOOP("time_domain", "uк"), QT_TRANSLATE_NOOP("time_domain", "uк, В"), blue,
       &TimeCurves::uk, &Instant::uk},
      {QT_TRANSLATE_NOOP("time_domain", "uс"), QT_TRANSLATE_NOOP("time_domain", "uс, В"), green,
       &TimeCurves::uc, &Instant::uc},
      {QT_TRANSLATE_NOOP("time_domain", "i"), QT_TRANSLATE_NOOP("time_domain", "i, А"), red,
       &TimeCurves::i, &Instant::i, true}}},
    {QT_TRANSLATE_NOOP("time_domain", "Миттєва потужність кола p = u·i"),
     QT_TRANSLATE_NOOP("time_domain", "Потужність - p (Вт)"),
     {{QT_TRANSLATE_NOOP("time_domain", "p"), QT_TRANSLATE_NOOP("time_domain", "p, Вт"), purple,
       &TimeCurves::p, &Instant::p}}},
    {QT_TRANSLATE_NOOP("time_domain", "Енергія магнітного поля котушки і електричного поля "
                                      "конденсатора"),
     QT_TRANSLATE_NOOP("time_domain", "Енергія - W (Дж)"),
     {{QT_TRANSLATE_NOOP("time_domain", "W_L"), QT_TRANSLATE_NOOP("time_domain", "W_L, Дж"), blue,
       &TimeCurves::wl, &Instant::wl},
      {QT_TRANSLATE_NOOP("time_domain", "W_C"), QT_TRANSLATE_NOOP("time_domain", "W_C, Дж"), green,
       &TimeCurves::wc, &Instant::wc},
      {QT_TRANSLATE_NOOP("time_domain", "W"), QT_TRANSLATE_NOOP("time_domain", "W, Дж"), black,
       &TimeCurves::w, &Instant::w}}},
}};

constexpr const char *volt = QT_TRANSLATE_NOOP("time_domain", "В");
constexpr const char *ampere = QT_TRANSLATE_NOOP("time_domain", "А");
constexpr const char *watt = QT_TRANSLATE_NOOP("time_domain", "Вт");

// The context must be the one named in the QT_TRANSLATE_NOOP marks, or the lookup fails and the
// source text comes back.
QString tr(const char *text)
{
    return QCoreApplication::translate("time_domain", text);
}

QString withUnit(double value, int precision, const char *unit)
{
    return number_text::format(value, precision) + ' ' + tr(unit);
}

// The caller decides on the unit once for a state, so that all its energies share it: 0.0123 J is
// written as 12.3 in millijoules.
QString energyValue(double joules, bool milli)
{
    return milli ? withUnit(joules * 1000, 4, QT_TRANSLATE_NOOP("time_domain", "мДж"))
                 : withUnit(joules, 4, QT_TRANSLATE_NOOP("time_domain", "Дж"));
}

// The first moment in 0..T at which A sin(omega t + degrees) peaks.
double peakTime(const core::Waveforms &w, double degrees)
{
    // The sine peaks where its angle is 90 degrees, so the share of a period is (90 - degrees) /
    // 360. At -90 degrees that is 0.5. At 120 degrees it is -0.083, and taking off its floor of -1
    // moves it to 0.917, within the first period.
    double share = (90 - degrees) / 360;
    share -= std::floor(share);
    return share * w.period;
}

// Each text's width in the marks' font measured once: most texts repeat from
// drawing to drawing (the legend, the statements), and Qt measures a text by
// shaping it anew at every call. Kept as plain values, not as Qt's font
// objects, so that nothing of the font outlives the application.
class TextMetrics
{
  public:
    // All objects share one store, which belongs to one font at a time: another font's key empties
    // it. Objects alive together must therefore be made with the same font, as those of one
    // drawing are.
    explicit TextMetrics(const QFont &font) : font_(font)
    {
        Known &k = known();
        const QString key = font.key();
        if (key != k.font) {
            k.font = key;
            k.height = QFontMetricsF(font).height();
            k.widths.clear();
        }
    }
    double height() const { return known().height; }
    double width(const QString &text) const
    {
        std::map<QString, double> &widths = known().widths;
        // Texts with changing numbers would make the store grow without end; it starts afresh at
        // 256 texts, and those still in use are measured once more.
        if (widths.size() >= 256)
            widths.clear();
        const auto found = widths.find(text);
        if (found != widths.end())
            return found->second;
        const double w = QFontMetricsF(font_).horizontalAdvance(text);
        widths.emplace(text, w);
        return w;
    }

  private:
    struct Known
    {
        QString font;
        double height = 0;
        std::map<QString, double> widths;
    };
    static Known &known()
    {
        static Known k;
        return k;
    }
    // A reference, so the font must outlive this object; the callers pass the painter's own font.
    const QFont &font_;
};

// A text in a box, the box added to those the marks take.
void boxedText(QPainter &p, const chart::HandClip &clip, const QRectF &box, const QColor &colour,
               const QString &text, chart::TextCache *texts, std::vector<QRectF> &taken)
{
    taken.push_back(box);
    clip.fillRect(p, box, boxFill);
    p.setPen(colour);
    clip.drawText(p, box, Qt::AlignCenter, text, texts);
}

// A label in a box beside a point, kept inside the plot.
QRectF labelBox(const QPainter &p, const QRect &plot, QPointF at, const QString &text, bool above)
{
    const TextMetrics m(p.font());
    // The 6 pixels leave 3 on either side of the centred text.
    const QSizeF size(m.width(text) + 6, m.height());
    double left = std::clamp(at.x() + 4, plot.left() + 2.0, plot.right() - 2.0 - size.width());
    // Pixels grow downwards. For a point at 50 and a text 14 high, a label above begins at 33 and
    // ends 3 pixels short of the point; one below begins at 53. The next step then pushes it back
    // inside the plot.
    double top = above ? at.y() - 3 - size.height() : at.y() + 3;
    top = std::clamp(top, plot.top() + 2.0, plot.bottom() - 2.0 - size.height());
    return {QPointF(left, top), size};
}

// Returns the legend's box.
QRectF paintLegend(QPainter &p, const chart::HandClip &clip, const QRect &plot, ChartSet set,
                   chart::TextCache *texts)
{
    struct Row
    {
        QString text;
        QPen pen;
        QBrush swatch;
    };
    std::vector<Row> rows;
    for (const CurveLook &curve : look(set).curves) {
        // A curve of the right axis says so in the legend, since its values cannot be read off the
        // left scale.
        rows.push_back({curve.right ? tr("i (права вісь)") : tr(curve.name), QPen(curve.colour, 2),
                        Qt::NoBrush});
    }
    if (set == ChartSet::Power) {
        rows.push_back(
            {tr("P, середня потужність"), QPen(meanColour, 1, Qt::DashLine), Qt::NoBrush});
        rows.push_back(
            {tr("p < 0: енергія повертається до джерела"), QPen(Qt::NoPen), returnedFill});
    }
    const TextMetrics m(p.font());
    const double h = m.height();
    const double sample = 24;
    double textWidth = 0;
    for (const Row &r : rows)
        textWidth = std::max(textWidth, m.width(r.text));
    // The 14 pixels are 5 before the sample, 5 between sample and text, 2 to spare in the text's
    // rectangle and 2 at the right edge; the 6 are 3 above and 3 below the rows.
    const QSizeF size(sample + textWidth + 14, h * static_cast<double>(rows.size()) + 6);
    const QRectF box(QPointF(plot.right() - 4.0 - size.width(), plot.top() + 4.0), size);
    p.setPen(QPen(Qt::gray, 1));
    p.setBrush(boxFill);
    clip.drawRect(p, box);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double y = box.top() + 3 + h * static_cast<double>(i);
        const QRectF swatch(box.left() + 5, y + 2, sample, h - 4);
        if (rows[i].swatch != Qt::NoBrush)
            clip.fillRect(p, swatch, rows[i].swatch);
        // A row has a line or a filled swatch: the pen without a style marks the row of the shaded
        // area.
        if (rows[i].pen.style() != Qt::NoPen) {
            p.setPen(rows[i].pen);
            clip.drawLine(p, QPointF(swatch.left(), swatch.center().y()),
                          QPointF(swatch.right(), swatch.center().y()));
        }
        p.setPen(Qt::black);
        clip.drawText(p, QRectF(swatch.right() + 5, y, textWidth + 2, h),
                      Qt::AlignLeft | Qt::AlignVCenter, rows[i].text, texts);
    }
    return box;
}

// Qt's raster engine hands a fill of 96 rows or more to its thread pool in
// pieces and waits for them, which costs a part of the power chart many times
// its filling. On whole pixels a tall part is filled in bands of fewer rows
// under the painter's clip: the same pixels, on the painting thread.
void fillInBands(QPainter &p, const chart::HandClip &clip, const QPolygonF &part)
{
    constexpr int rowsPerBand = 64;
    const QRect bounds = part.boundingRect().toAlignedRect();
    // The bands are drawn by the painter itself and rely on its clip, so a polygon that has to be
    // cut by hand goes through HandClip in one piece. Off whole pixels the edges of the bands
    // could show as seams.
    if (clip.cutting() || !chart::onWholePixels(p) || bounds.height() <= rowsPerBand) {
        clip.drawPolygon(p, part.constData(), static_cast<int>(part.size()));
        return;
    }
    // A part of 150 rows takes three bands, of 64, 64 and 22 rows; the last clip reaches beyond
    // the polygon, which does no harm.
    for (int top = bounds.top(); top <= bounds.bottom(); top += rowsPerBand) {
        p.save();
        // Intersecting keeps the clip already set. Without the restore after each band the next
        // one would be intersected with this one and come out empty.
        p.setClipRect(QRect(bounds.left(), top, bounds.width(), rowsPerBand), Qt::IntersectClip);
        p.drawPolygon(part);
        p.restore();
    }
}

double ms(double seconds)
{
    return seconds * 1000;
}

// The least end at or above a value on a grid of 4 to 10 % of it (1, 2 or 5
// times a power of ten, a tenth of the value's leading digit's place or more):
// at most 10 % more. 0 and negative values stay as they are.
double roundedUp(double value)
{
    // Written as a negated comparison so that NaN is returned here too, before the logarithm.
    if (!(value > 0) || !std::isfinite(value))
        return value;
    // For 230 the place is 100 and the leading part 2.3, so the grid is 100 / 10 * 2 = 20 and the
    // end 240. For 7.1 the grid is 0.5 and the end 7.5.
    const double place = std::pow(10.0, std::floor(std::log10(value)));
    const double leading = value / place; // 1 to 10
    const double grid = place / 10 * (leading >= 5 ? 5 : (leading >= 2 ? 2 : 1));
    const double end = std::ceil(value / grid) * grid;
    // Rounding in the division may put the end a hair below the value, which would then lie
    // outside its axis.
    return end >= value ? end : value;
}

} // namespace

const ChartLook &look(ChartSet set)
{
    return looks[static_cast<std::size_t>(set)];
}

// Decided by the greatest energy of coil or capacitor, L I² / 2 or C U² / 2 at the amplitudes, not
// by the value at an instant, so the unit stays put while the cursor moves. An inductance of 0.1 H
// at 2 A gives 0.2 J, hence millijoules.
bool inMillijoules(const core::Waveforms &w)
{
    const double peak = std::max(w.inductance * w.im * w.im, w.capacitance * w.ucm * w.ucm) / 2;
    return peak < 1;
}

// What a value in the state's units is multiplied by to lie on the chart's left axis. fill() and
// paintCursor() both take it from here, so the cursor's points stay on the curves.
double valueFactor(ChartSet set, const core::Waveforms &w)
{
    return set == ChartSet::Energy && inMillijoules(w) ? 1000 : 1;
}

// To be called once for each chart, since every call adds the series and the right axis again. The
// series are added in the table's order, on which fill() relies.
void setUpChart(chart::Chart &c, ChartSet set)
{
    const ChartLook &l = look(set);
    c.setTitle(tr(l.title));
    QFont titleFont("Arial");
    titleFont.setPointSize(10);
    c.setTitleFont(titleFont);
    c.setTitleColor(Qt::blue);
    c.setChartColor(c.palette().color(QPalette::Window));
    c.set3DPercent(10);
    c.setGradientStartColor(QColor(128, 255, 255));
    c.setGradientEndColor(QColor(192, 192, 192));
    // The legend of kept curves may also take the bottom corners: the marks
    // (told to the chart as they are drawn) mostly stand at the top.
    c.setLegendCorners(
        {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomRightCorner, Qt::BottomLeftCorner});
    c.bottomAxis()->setTitle(tr("Час - t (мс)"));
    c.bottomAxis()->setAutomaticMinimum(false);
    c.bottomAxis()->setAutomaticMaximum(false);
    // A span to show before there is a state; fill() replaces it with the state's own periods.
    c.bottomAxis()->setFixedRange(0, 40);
    chart::Axis *y = c.leftAxis();
    y->setTitle(tr(l.valueTitle));
    // Energies are never negative, so their axis starts at the 0 set below, while voltages and
    // power may go under it.
    y->setAutomaticMinimum(set != ChartSet::Energy);
    y->setAutomaticMaximum(true);
    y->setMinimum(0);
    for (const CurveLook &curve : l.curves) {
        chart::LineSeries *series = c.addSeries(curve.colour);
        if (curve.right) {
            chart::Axis *r = c.addRightAxis();
            r->setTitle(tr("Струм - i (А)"));
            r->setAutomaticMinimum(true);
            r->setAutomaticMaximum(true);
            c.setOnRightAxis(series, true);
        }
    }
}

void fill(chart::Chart &c, ChartSet set, const core::Waveforms &w, const core::TimeCurves &curves)
{
    const ChartLook &l = look(set);
    const double factor = valueFactor(set, w);
    for (std::size_t s = 0; s < l.curves.size(); ++s) {
        // The index in the table is the index of the series, as setUpChart() added them.
        chart::LineSeries *series = c.series(static_cast<int>(s));
        const std::vector<double> &values = curves.*(l.curves[s].values);
        const QRgb colour = l.curves[s].colour.rgba();
        // Every sample needs its time, so curves.t must be at least as long as the values.
        std::vector<chart::Point> points(values.size());
        for (std::size_t k = 0; k < values.size(); ++k)
            points[k] = {ms(curves.t[k]), values[k] * factor, colour};
        series->setPoints(points);
    }
    // Room above the highest value for the marks, and on the voltages' chart
    // both axes symmetric about 0, so that their zeros meet. The ends lie on
    // a coarse grid, so that the states of a sweep or of a nearby capacitance
    // share their axes and the chart draws only their curves anew.
    constexpr double headroom = 1.15;
    // The title is set at each fill, since the unit may change from one state to the next. A peak
    // of 0.2 J becomes 200 mJ, 230 with the headroom, and the axis ends at 240.
    if (set == ChartSet::Energy) {
        c.leftAxis()->setTitle(factor == 1 ? tr(l.valueTitle) : tr("Енергія - W (мДж)"));
        const double peak = std::max(w.inductance * w.im * w.im, w.capacitance * w.ucm * w.ucm) / 2;
        c.leftAxis()->setFixedRange(0, roundedUp(peak * factor * headroom));
    } else if (set == ChartSet::Voltages) {
        // One end for all three voltages, whichever is the largest: 325 V becomes 373.75 with the
        // headroom and 380 on the grid, so the axis runs from -380 to 380. The current gets its
        // own end in the same way.
        const double volts = roundedUp(std::max({w.um, w.ukm, w.ucm}) * headroom);
        c.leftAxis()->setFixedRange(-volts, volts);
        const double amperes = roundedUp(w.im * headroom);
        c.rightAxis()->setFixedRange(-amperes, amperes);
    } else {
        // p = u i swings between Um Im (cos phi - 1) / 2 and Um Im (cos phi + 1) / 2.
        const auto [lowest, highest] = std::minmax_element(curves.p.begin(), curves.p.end());
        // Without samples there is no least or greatest value to read, and the axis stays as it
        // was.
        if (lowest != curves.p.end()) {
            // Clamping at 0 keeps the zero line on the chart, to which paintMarks() shades: a
            // power that never goes negative gets an axis that starts at 0.
            c.leftAxis()->setFixedRange(-roundedUp(std::max(0.0, -*lowest)),
                                        roundedUp(std::max(0.0, *highest)));
        }
    }
    // A period of 0.02 s gives an axis from 0 to 40 ms.
    c.bottomAxis()->setFixedRange(0, ms(w.period * periodsShown));
    c.update();
}

void clear(chart::Chart &c)
{
    for (int s = 0; s < c.seriesCount(); ++s) {
        // The series' signals are held back while they are emptied, and the chart is updated once
        // after the last one. The axes keep their ranges.
        const QSignalBlocker quiet(c.series(s));
        c.series(s)->clear();
    }
    c.update();
}

QString degreesText(double degrees)
{
    return number_text::format(degrees, 3) + QString::fromUtf8("°");
}

QString millisecondsText(double seconds)
{
    return withUnit(ms(seconds), 3, QT_TRANSLATE_NOOP("time_domain", "мс"));
}

QString phaseText(const core::Waveforms &w)
{
    const core::ZeroCrossings z = core::zeroCrossings(w);
    // The difference of the crossings has the sign of the angle: it is positive when i crosses
    // zero after u. At 45 degrees and a period of 20 ms it is 2.5 ms.
    const QString shift = tr("φ = %1 = %2").arg(degreesText(w.phi), millisecondsText(z.i - z.u));
    if (w.phi > 0)
        return shift + ' ' + tr("(u випереджає i)");
    if (w.phi < 0)
        return shift + ' ' + tr("(u відстає від i)");
    // Reached only when the angle is exactly 0; any other shift, however small, is named as
    // leading or lagging.
    return shift + ' ' + tr("(u і i у фазі)");
}

QString energyText(const core::Waveforms &w)
{
    const QString ratio = number_text::format(w.ucm / w.um, 4);
    if (core::energyConstant(w)) {
        // The full stop and line break stay outside tr(), so this is the same source text that
        // paintMarks() shows and one translation serves both. The single arg() fills both places
        // of %1.
        return tr("Енергія кола стала: котушка й конденсатор обмінюються нею") + ".\n" +
               tr("Uсm/Um = Q = %1: напруга на конденсаторі у %1 раза більша за напругу "
                  "джерела,\nу цьому небезпека резонансу напруг.")
                   .arg(ratio);
    }
    return tr("Енергія кола W змінюється на ±%1 % від середньої: котушка й конденсатор\n"
              "обмінюються енергією не повністю, різницю віддає й забирає джерело. "
              "Uсm/Um = %2.")
        .arg(number_text::format(core::energySwing(w) * 100, 3), ratio);
}

// One statement to a line, except that the energy's text brings line breaks of its own.
QString summary(const core::Waveforms &w)
{
    QStringList lines;
    lines << tr("Амплітуди: Um=%1, Uкm=%2, Uсm=%3, Im=%4.")
                 .arg(withUnit(w.um, 5, volt), withUnit(w.ukm, 5, volt), withUnit(w.ucm, 5, volt),
                      withUnit(w.im, 4, ampere));
    lines << phaseText(w) + '.';
    lines << tr("Середня потужність P=%1.").arg(withUnit(w.p, 4, watt));
    lines << energyText(w);
    return lines.join('\n');
}

// Everything about a chart as one running text. The summary is handed in ready made, and its line
// breaks become spaces.
QString description(ChartSet set, const core::Waveforms &w, const QString &summary)
{
    const ChartLook &l = look(set);
    QStringList names;
    for (const CurveLook &curve : l.curves)
        names << tr(curve.name);
    // A copy of the summary is changed, since replace() works in place and the parameter is const.
    return tr("%1. Криві: %2. Вісь часу від 0 до %3, два періоди. ")
               .arg(tr(l.title), names.join(", "), millisecondsText(w.period * periodsShown)) +
           QString(summary).replace('\n', ' ');
}

QString readout(const core::Waveforms &w, const core::Instant &v)
{
    // Taken from the state's peaks, so the unit does not jump as the energies pass through 0.
    const bool milli = inMillijoules(w);
    QStringList values;
    // The order matters: the voltages' chart gives four values and the power's one, so the first
    // five make the readout's first line and the energies, from index 5 on, the second. A curve
    // added to either of the first two charts would shift this split.
    for (const ChartSet set : {ChartSet::Voltages, ChartSet::Power, ChartSet::Energy}) {
        for (const CurveLook &curve : look(set).curves) {
            const double value = v.*(curve.value);
            const QString text =
                set == ChartSet::Energy
                    ? energyValue(value, milli)
                    : withUnit(value, 4,
                               set == ChartSet::Power ? watt : (curve.right ? ampere : volt));
            values << tr(curve.name) + '=' + text;
        }
    }
    // The energies on a line of their own.
    const QStringList energies = values.mid(5);
    return "t=" + millisecondsText(v.t) + ": " + values.mid(0, 5).join(", ") + '\n' +
           energies.join(", ");
}

// Draws what belongs to the state and not to the cursor, and returns the boxes its texts and
// legend cover, in plot pixels. Each box is filled before its text is drawn, so lines drawn
// earlier do not run through the letters.
std::vector<QRectF> paintMarks(QPainter &p, const QRect &plot, const chart::ScaleMap &x,
                               const chart::ScaleMap &y, const chart::ScaleMap &right, ChartSet set,
                               const Marks &marks)
{
    std::vector<QRectF> taken;
    const core::Waveforms &w = marks.waves;
    p.setRenderHint(QPainter::Antialiasing, false);
    // Inside the plot also in a file that keeps no clip (SVG).
    const chart::HandClip clip(p);
    // Times are in seconds here while the axis is in milliseconds; the map passed in chooses the
    // left or the right axis.
    const auto at = [&](double seconds, double value, const chart::ScaleMap &map) {
        return QPointF(x.toPixel(ms(seconds)), map.toPixel(value));
    };

    if (set == ChartSet::Voltages) {
        // The phase shift between the zero crossings of u and i in the
        // second period, as a dimension above the zero line.
        const core::ZeroCrossings z = core::zeroCrossings(w);
        // Rounded to whole pixels, since lines without antialiasing would otherwise fall unevenly.
        const double zero = std::round(y.toPixel(0));
        // The dimension line stands at about a third of u's amplitude: for 325 V at the height of
        // 113.75 V.
        const double level = std::round(y.toPixel(0.35 * w.um));
        p.setPen(QPen(markColour, 1, Qt::DashLine));
        for (const double t : {z.u, z.i}) {
            const double px = std::round(x.toPixel(ms(t)));
            // The dashed lines rise from the zero line to 6 pixels above the dimension line, as
            // smaller y is higher.
            clip.drawLine(p, QPointF(px, zero), QPointF(px, level - 6));
        }
        // When i leads, its crossing comes first, so the two are put in order before the arrows
        // are drawn.
        const double x1 = std::round(x.toPixel(ms(std::min(z.u, z.i))));
        const double x2 = std::round(x.toPixel(ms(std::max(z.u, z.i))));
        p.setPen(QPen(markColour, 1));
        clip.drawLine(p, QPointF(x1, level), QPointF(x2, level));
        for (const double end : {x1, x2}) {
            // The strokes of each arrowhead run back along the line, so the tips point outwards:
            // for ends at 200 and 240 they reach to 204 and 236.
            const double inward = end == x1 ? 4 : -4;
            clip.drawLine(p, QPointF(end, level), QPointF(end + inward, level - 3));
            clip.drawLine(p, QPointF(end, level), QPointF(end + inward, level + 3));
        }
        const QString phase =
            tr("φ = %1 = %2").arg(degreesText(w.phi), millisecondsText(z.i - z.u));
        const TextMetrics m(p.font());
        const double width = m.width(phase) + 6;
        // Centred over the dimension line but kept within the plot, also when the shift lies near
        // an edge or is shorter than its text.
        const double left =
            std::clamp((x1 + x2) / 2 - width / 2, plot.left() + 2.0, plot.right() - 2.0 - width);
        boxedText(p, clip, QRectF(left, level - 4 - m.height(), width, m.height()), markColour,
                  phase, marks.texts, taken);

        // The amplitudes at their first peaks.
        struct Peak
        {
            const char *name;
            double amplitude;
            double degrees;
            int precision;
            const char *unit;
            QColor colour;
            bool right;
        };
        // The angles count from the current, whose own is 0. With a period of 20 ms, i peaks at 5
        // ms and the capacitor's voltage, 90 degrees behind, at 10 ms. The last field chooses the
        // axis and, with it, the side of the label.
        const Peak peaks[] = {
            {QT_TRANSLATE_NOOP("time_domain", "Um"), w.um, w.phi, 5, volt, black, false},
            {QT_TRANSLATE_NOOP("time_domain", "Uкm"), w.ukm, w.phiK, 5, volt, blue, false},
            {QT_TRANSLATE_NOOP("time_domain", "Uсm"), w.ucm, -90, 5, volt, green, false},
            {QT_TRANSLATE_NOOP("time_domain", "Im"), w.im, 0, 4, ampere, red, true},
        };
        // A label that would cover one placed before moves down a row.
        std::vector<QRectF> placed;
        for (const Peak &peak : peaks) {
            const QPointF top =
                at(peakTime(w, peak.degrees), peak.amplitude, peak.right ? right : y);
            p.setPen(QPen(peak.colour, 1, Qt::DotLine));
            clip.drawLine(p, QPointF(top.x() - 12, top.y()), QPointF(top.x() + 12, top.y()));
            const QString text =
                tr(peak.name) + '=' + withUnit(peak.amplitude, peak.precision, peak.unit);
            // The current's label goes below its peak and the voltages' labels above theirs, which
            // keeps them apart when the peaks nearly meet.
            QRectF box = labelBox(p, plot, top, text, !peak.right);
            // Each try moves the label down by its height and one pixel. The tries are bounded, so
            // a crowded plot cannot hold up the drawing; after eight moves the label stays where
            // it is.
            for (int tries = 0; tries < 8; ++tries) {
                if (std::none_of(placed.begin(), placed.end(),
                                 [&](const QRectF &r) { return r.intersects(box); }))
                    break;
                box.translate(0, box.height() + 1);
            }
            placed.push_back(box);
            boxedText(p, clip, box, peak.colour, text, marks.texts, taken);
        }
    } else if (set == ChartSet::Power && marks.curves) {
        // Where p < 0 the source takes energy back: shaded down to 0.
        const std::vector<double> &t = marks.curves->t;
        const std::vector<double> &v = marks.curves->p;
        const double zero = y.toPixel(0);
        p.setPen(Qt::NoPen);
        p.setBrush(returnedFill);
        std::size_t k = 0;
        // Each run of negative samples becomes a polygon of its own. For the samples 2, -1, -3, 1
        // it goes from zero at the second time through -1 and -3 and back to zero at the third.
        while (k < v.size()) {
            if (v[k] >= 0) {
                ++k;
                continue;
            }
            QPolygonF part;
            part << QPointF(x.toPixel(ms(t[k])), zero);
            // Moves on the same index as the outer loop, which then continues after the run. The
            // run may also end with the samples.
            for (; k < v.size() && v[k] < 0; ++k)
                part << QPointF(x.toPixel(ms(t[k])), y.toPixel(v[k]));
            part << QPointF(part.back().x(), zero);
            fillInBands(p, clip, part);
        }
        p.setBrush(Qt::NoBrush);
        // The mean comes from the state and not from the samples, so it does not depend on how
        // densely they lie.
        const double mean = std::round(y.toPixel(w.p));
        p.setPen(QPen(meanColour, 1, Qt::DashLine));
        clip.drawLine(p, QPointF(plot.left(), mean), QPointF(plot.right(), mean));
        const QString text = tr("P=%1").arg(withUnit(w.p, 4, watt));
        boxedText(p, clip, labelBox(p, plot, QPointF(plot.left() + 4, mean), text, true),
                  meanColour, text, marks.texts, taken);
    } else if (set == ChartSet::Energy) {
        // The percentage is the swing about the mean energy, given only when the energy is not
        // constant.
        const QString text = core::energyConstant(w)
                                 ? tr("Енергія кола стала: котушка й конденсатор обмінюються нею")
                                 : tr("W змінюється на ±%1 %")
                                       .arg(number_text::format(core::energySwing(w) * 100, 3));
        const TextMetrics m(p.font());
        const QRectF box(plot.left() + 6, plot.top() + 4, m.width(text) + 8, m.height());
        boxedText(p, clip, box, black, text, marks.texts, taken);
        const QString ratio = core::energyConstant(w)
                                  ? tr("Uсm/Um = Q = %1").arg(number_text::format(w.ucm / w.um, 4))
                                  : tr("Uсm/Um = %1").arg(number_text::format(w.ucm / w.um, 4));
        boxedText(p, clip, QRectF(box.left(), box.bottom() + 2, m.width(ratio) + 8, m.height()),
                  green.darker(120), ratio, marks.texts, taken);
    }
    // Drawn last, so that it covers marks that reach into its corner, and counted among the boxes
    // taken.
    taken.push_back(paintLegend(p, clip, plot, set, marks.texts));
    return taken;
}

// Draws only what moves with the cursor, over the curves and marks; without a cursor it draws
// nothing.
void paintCursor(QPainter &p, const QRect &plot, const chart::ScaleMap &x, const chart::ScaleMap &y,
                 const chart::ScaleMap &right, ChartSet set, const Marks &marks)
{
    const core::Waveforms &w = marks.waves;
    p.setRenderHint(QPainter::Antialiasing, false);
    const chart::HandClip clip(p);
    if (marks.cursor) {
        // The cursor, and each value at it drawn as a dotted line to its axis.
        const double px = std::round(x.toPixel(ms(*marks.cursor)));
        // Worked out from the waveforms at the very moment of the cursor, so the points need not
        // fall on a sample of the curves.
        const core::Instant v = core::instantAt(w, *marks.cursor);
        const double factor = valueFactor(set, w);
        for (const CurveLook &curve : look(set).curves) {
            // Without the factor energies shown in millijoules would stand a thousand times too
            // low, away from their curves.
            const double value = v.*(curve.value) * factor;
            const double py = std::round((curve.right ? right : y).toPixel(value));
            p.setPen(QPen(curve.colour, 1, Qt::DotLine));
            // The dotted line runs to the axis on which the value is read: the right edge for the
            // current, the left edge for the others.
            clip.drawLine(p, QPointF(curve.right ? plot.right() : plot.left(), py),
                          QPointF(px, py));
            // From 2 pixels before the rounded point, 5 wide and high, so that the point is the
            // middle pixel of the square.
            clip.fillRect(p, QRectF(px - 2, py - 2, 5, 5), curve.colour);
        }
        // The cursor's own line comes after the points and passes over them.
        p.setPen(QPen(cursorColour, 1));
        clip.drawLine(p, QPointF(px, plot.top()), QPointF(px, plot.bottom()));
    }
}

} // namespace time_domain
