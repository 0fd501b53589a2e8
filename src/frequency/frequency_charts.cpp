// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "frequency/frequency_charts.h"

#include "chart/chart.h"
#include "chart/hand_clip.h"
#include "controls/number_text.h"
#include "core/result_texts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <cmath>

namespace frequency {

namespace {

using core::FrequencyCurves;
using core::FrequencyPoint;

// The marks in paintMarks() and the legend rows in paintLegend() reuse the curve colours: red for
// the current and its band, blue for Uк, green for Uс. A curve recoloured in the table below needs
// its marks and legend rows changed with it.
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor green(0, 128, 0);
const QColor fuchsia(255, 0, 255);
const QColor teal(0, 128, 128);
const QColor navy(0, 0, 128);
const QColor olive(128, 128, 0);
const QColor maroon(128, 0, 0);
const QColor markColour(0, 0, 0);
const QColor testColour(96, 96, 96);
const QColor cursorColour(255, 128, 0);
// An alpha of 36 out of 255 is about 14 % cover, so whatever is already painted shows through the
// tint.
const QColor bandFill(255, 0, 0, 36);
// At 225 out of 255, about 88 % cover, label text stays readable over lines that cross its box.
const QColor boxFill(255, 255, 255, 225);

// look() indexes this table with the numeric value of ChartSet, so the entries must follow the
// order of that enumeration. Within an entry the order of the curves is binding too: it is the
// order in which setUpChart() adds the series, and fill() finds them again by that index. The
// texts are only marked here and are translated at each use, and the two member pointers of a
// curve pick its column in the sweep and its value at a single point.
const std::array<ChartLook, chartSetCount> looks{{
    {QT_TRANSLATE_NOOP("frequency", "Залежність струму електричного кола від частоти f"),
     QT_TRANSLATE_NOOP("frequency", "Струм - І (А)"),
     {{QT_TRANSLATE_NOOP("frequency", "I"), QT_TRANSLATE_NOOP("frequency", "I, А"),
       QT_TRANSLATE_NOOP("frequency", "А"), red, &FrequencyCurves::current,
       &FrequencyPoint::current}}},
    {QT_TRANSLATE_NOOP("frequency",
                       "Залежність напруг на елементах електричного кола від частоти f"),
     QT_TRANSLATE_NOOP("frequency", "Напруги - Uк, Uс (B)"),
     {{QT_TRANSLATE_NOOP("frequency", "Uк"), QT_TRANSLATE_NOOP("frequency", "Uк, В"),
       QT_TRANSLATE_NOOP("frequency", "В"), blue, &FrequencyCurves::uk, &FrequencyPoint::uk},
      {QT_TRANSLATE_NOOP("frequency", "Uс"), QT_TRANSLATE_NOOP("frequency", "Uс, В"),
       QT_TRANSLATE_NOOP("frequency", "В"), green, &FrequencyCurves::uc, &FrequencyPoint::uc}}},
    {QT_TRANSLATE_NOOP("frequency",
                       "Залежність коефіцієнта потужності електричного кола від частоти f"),
     QT_TRANSLATE_NOOP("frequency", "Коефіцієнт потужності - cos ф"),
     {{QT_TRANSLATE_NOOP("frequency", "cos φ"), QT_TRANSLATE_NOOP("frequency", "cos φ"), "",
       fuchsia, &FrequencyCurves::cosPhi, &FrequencyPoint::cosPhi}}},
    {QT_TRANSLATE_NOOP("frequency", "Залежність кута (ф) електричного кола від частоти f"),
     QT_TRANSLATE_NOOP("frequency", "Кут ф (градуси)"),
     {{QT_TRANSLATE_NOOP("frequency", "φ"), QT_TRANSLATE_NOOP("frequency", "φ, °"), "°", teal,
       &FrequencyCurves::phi, &FrequencyPoint::phi}}},
    {QT_TRANSLATE_NOOP("frequency", "Залежність опорів котушки, конденсатора і кола від частоти f"),
     QT_TRANSLATE_NOOP("frequency", "Опори - Xк, Xс, Z (Ом)"),
     {{QT_TRANSLATE_NOOP("frequency", "Xк"), QT_TRANSLATE_NOOP("frequency", "Xк, Ом"),
       QT_TRANSLATE_NOOP("frequency", "Ом"), navy, &FrequencyCurves::xk, &FrequencyPoint::xk},
      {QT_TRANSLATE_NOOP("frequency", "Xс"), QT_TRANSLATE_NOOP("frequency", "Xс, Ом"),
       QT_TRANSLATE_NOOP("frequency", "Ом"), olive, &FrequencyCurves::xc, &FrequencyPoint::xc},
      {QT_TRANSLATE_NOOP("frequency", "Z"), QT_TRANSLATE_NOOP("frequency", "Z, Ом"),
       QT_TRANSLATE_NOOP("frequency", "Ом"), maroon, &FrequencyCurves::z, &FrequencyPoint::z}}},
}};

// For literals with letters outside ASCII that are not looked up for translation, such as ", Δf=".
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// A text marked in the context "frequency", translated.
QString translated(const char *text)
{
    // The text must match its marked source in this context; where no translation is installed, Qt
    // hands the source text back.
    return QCoreApplication::translate("frequency", text);
}

// An empty unit, as cos φ has, gives the number alone without a trailing blank. The test reads the
// first character, so the unit may be empty but not null.
QString valueText(double value, const char *unit)
{
    const QString number = number_text::format(value, core::frequencyFigurePrecision);
    return *unit ? number + ' ' + translated(unit) : number;
}

// Where a set's legend stands, clear of its curves: the current, the
// voltages and cos phi are high only near f0 (at `resonance`, 0 left .. 1
// right of the plot), so the legend takes the top corner away from it; the
// angle runs to the top right, the reactances high at both ends.
struct LegendPlace
{
    // paintLegend() clamps the box into the plot afterwards, so 0 and 1 end up as the left and
    // right corners rather than half outside.
    double along; // 0 left .. 1 right: where the box's centre would be
    bool top;
};
LegendPlace legendPlace(ChartSet set, double resonance)
{
    // With f0 at 0.3 of the width the current's legend goes to the top right (1.0), with f0 at 0.7
    // to the top left (0.0). The reactances use 0.75 and 0.25 instead, which keeps the box off
    // both ends, where their curves climb.
    switch (set) {
    case ChartSet::PhaseAngle:
        return {1, false};
    case ChartSet::Reactances:
        return {resonance < 0.5 ? 0.75 : 0.25, true};
    default:
        return {resonance < 0.5 ? 1.0 : 0.0, true};
    }
}

// The labels of the vertical marks stand at the bottom of the plot, where
// the curves leave room near resonance, except among the reactances, which
// are lowest there.
bool marksAtTop(ChartSet set)
{
    return set == ChartSet::Reactances;
}

} // namespace

const ChartLook &look(ChartSet set)
{
    return looks[static_cast<std::size_t>(set)];
}

// Meant for a fresh chart, before the first fill(): it adds one series per curve, and fill()
// addresses them by position from 0.
void setUpChart(chart::Chart &c, ChartSet set)
{
    // The legend of kept curves may take any corner: the marks, told to the
    // chart as they are drawn, keep it from those they stand in.
    c.setLegendCorners(
        {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomRightCorner, Qt::BottomLeftCorner});
    const ChartLook &l = look(set);
    c.setTitle(translated(l.title));
    QFont titleFont("Arial");
    titleFont.setPointSize(10);
    c.setTitleFont(titleFont);
    c.setTitleColor(Qt::blue);
    c.setChartColor(c.palette().color(QPalette::Window));
    c.set3DPercent(10);
    c.setGradientStartColor(QColor(128, 255, 255));
    c.setGradientEndColor(QColor(192, 192, 192));
    c.bottomAxis()->setTitle(QCoreApplication::translate("frequency", "Частота - f (Гц)"));
    // The frequency range is not derived from the points; fill() sets it from the limits of the
    // sweep.
    c.bottomAxis()->setAutomaticMinimum(false);
    c.bottomAxis()->setAutomaticMaximum(false);
    c.leftAxis()->setTitle(translated(l.valueTitle));
    chart::Axis *y = c.leftAxis();
    // The power factor and the angle have natural limits, so their scales stay the same for every
    // circuit and can be compared by eye. The other sets hold magnitudes that start at 0 and have
    // no upper limit known beforehand, so only their maximum follows the data.
    switch (set) {
    case ChartSet::PowerFactor:
        y->setAutomaticMinimum(false);
        y->setAutomaticMaximum(false);
        y->setFixedRange(0, 1);
        y->setMinimumIncrement(0.01);
        break;
    case ChartSet::PhaseAngle:
        y->setAutomaticMinimum(false);
        y->setAutomaticMaximum(false);
        y->setFixedRange(-90, 90);
        break;
    default:
        y->setAutomaticMinimum(false);
        y->setMinimum(0);
        y->setAutomaticMaximum(true);
        break;
    }
    if (set == ChartSet::Current) {
        y->setTickLength(5);
        y->setMinorTickLength(3);
        y->setMinorTickCount(9);
    }
    for (const CurveLook &curve : l.curves)
        c.addSeries(curve.colour);
}

// Needs the series that setUpChart() added for the same set. Every value column must be no longer
// than the frequency column, because both are read with the same index.
void fill(chart::Chart &c, ChartSet set, const core::FrequencyCurves &curves,
          const core::FrequencySweep &sweep)
{
    const ChartLook &l = look(set);
    for (std::size_t s = 0; s < l.curves.size(); ++s) {
        chart::LineSeries *series = c.series(static_cast<int>(s));
        const std::vector<double> &values = curves.*(l.curves[s].values);
        // One repaint for the whole curve, not one request per point.
        const QSignalBlocker quiet(series);
        // Old points go first, so filling again replaces a curve instead of extending it.
        series->clear();
        for (std::size_t k = 0; k < values.size(); ++k)
            series->addXY(curves.frequency[k], values[k], {}, l.curves[s].colour);
    }
    // A logarithmic axis has no place for 0, so a logarithmic sweep has to start above 0 Hz.
    c.bottomAxis()->setLogarithmic(sweep.logarithmic);
    c.bottomAxis()->setFixedRange(sweep.from, sweep.to);
    // The series were silenced while they were filled, so the chart is asked for its repaint here,
    // once for all curves and the new axis.
    c.update();
}

QString frequencyText(double hertz)
{
    return valueText(hertz, core::frequencyUnit);
}

namespace {

// A vertical mark across the plot with its label beside it, on row `row`
// counted from the top or the bottom of the plot, right of the line or
// (leftOfLine) left of it; its box added to those the marks take.
void markAt(QPainter &p, const chart::HandClip &clip, std::vector<QRectF> &taken, const QRect &plot,
            const chart::ScaleMap &x, double f, const QPen &pen, const QString &label, int row,
            bool top, bool leftOfLine = false)
{
    // Written as a negated "inside" test so that a NaN frequency is rejected along with one
    // outside the axis. A rejected mark leaves neither a line nor a box.
    const chart::Range r = x.values();
    if (!(f >= r.min && f <= r.max))
        return;
    // A whole pixel keeps the line sharp, and the label is placed from the same rounded position.
    const double px = std::round(x.toPixel(f));
    p.setPen(pen);
    clip.drawLine(p, QPointF(px, plot.top()), QPointF(px, plot.bottom()));
    const QFontMetricsF m(p.font());
    const double w = m.horizontalAdvance(label) + 4;
    const double h = m.height();
    // Rows grow away from the edge they are counted from. With a text height of 15 and the plot's
    // bottom at 400, row 0 starts at 383 and row 1 at 368, just above it.
    const double y = top ? plot.top() + 2 + row * h : plot.bottom() - 2 - (row + 1) * h;
    // Beside the line on its side, or on the other where the plot ends.
    const bool left = leftOfLine ? px - 3 - w >= plot.left() : px + 3 + w > plot.right();
    // In a plot from 50 to 500, a label 60 wide on a line at 450 would end at 513, so it moves
    // left and starts at 387. One wanted left of a line at 100 would start at 37, so it goes right
    // and starts at 103.
    const double boxLeft = left ? px - 3 - w : px + 3;
    const QRectF box(boxLeft, y, w, h);
    taken.push_back(box);
    clip.fillRect(p, box, boxFill);
    // Only the colour is taken over, so the text is not drawn with the dash pattern of the line.
    p.setPen(pen.color());
    clip.drawText(p, box, Qt::AlignCenter, label);
}

// Returns the legend's box.
QRectF paintLegend(QPainter &p, const chart::HandClip &clip, const QRect &plot,
                   const chart::ScaleMap &x, ChartSet set, const Marks &marks)
{
    // One legend line: a sample drawn with the pen and, where the brush is not empty, a filled
    // patch behind it.
    struct Row
    {
        QString text;
        QPen pen;
        QBrush swatch;
    };
    std::vector<Row> rows;
    for (const CurveLook &curve : look(set).curves)
        rows.push_back({translated(curve.name), QPen(curve.colour, 2), Qt::NoBrush});
    // The pens of these rows repeat those that paintMarks() hands to markAt(); the two places must
    // agree for the legend to explain the marks.
    rows.push_back({QCoreApplication::translate("frequency", "f0, резонанс"), QPen(markColour, 1),
                    Qt::NoBrush});
    rows.push_back({QCoreApplication::translate("frequency", "f, частота випробування"),
                    QPen(testColour, 1, Qt::DashLine), Qt::NoBrush});
    // The same condition as in paintMarks(), so the band is listed just when it is painted.
    if (set == ChartSet::Current && marks.band)
        rows.push_back({QCoreApplication::translate("frequency", "смуга пропускання f1…f2"),
                        QPen(red, 1, Qt::DashLine), bandFill});
    // The Uс row is present in both cases. Without a peak above 0 Hz no line is marked, and the
    // row says where the voltage is largest instead.
    if (set == ChartSet::Voltages) {
        rows.push_back(
            {marks.resonance.capacitorPeak
                 ? QCoreApplication::translate("frequency", "Uс max: нижче f0 (Q > 1/√2)")
                 : QCoreApplication::translate("frequency", "Uс найбільша при f → 0 (Q ≤ 1/√2)"),
             QPen(green, 1, Qt::DashDotLine), Qt::NoBrush});
        rows.push_back({QCoreApplication::translate("frequency", "Uк max: вище f0"),
                        QPen(blue, 1, Qt::DashDotLine), Qt::NoBrush});
    }

    const QFontMetricsF m(p.font());
    const double h = m.height();
    const double sample = 24;
    double textWidth = 0;
    for (const Row &r : rows)
        textWidth = std::max(textWidth, m.horizontalAdvance(r.text));
    // Across: 5 before the sample, 24 for it, 5 to the text, then the text and 4 to spare. Down: 3
    // above and below the rows. Three rows of height 15 with a widest text of 100 give a box of
    // 138 by 51.
    const QSizeF size(sample + textWidth + 14, h * static_cast<double>(rows.size()) + 6);
    // Taken through the axis map, so it is the visible position on a logarithmic axis too. It may
    // fall outside 0..1 when f0 lies off the axis; legendPlace() only compares it with 0.5.
    const double resonance = (x.toPixel(marks.resonance.f0) - plot.left()) / plot.width();
    const LegendPlace place = legendPlace(set, resonance);
    // For a plot at 50 that is 400 wide and a box of 138, a place of 1 gives 381, which the clamp
    // pulls back to 307, 4 short of the plot's last pixel at 449.
    double left = plot.left() + place.along * plot.width() - size.width() / 2;
    left = std::clamp(left, plot.left() + 4.0, plot.right() - 4.0 - size.width());
    const double top = place.top ? plot.top() + 4.0 : plot.bottom() - 4.0 - size.height();
    const QRectF box(QPointF(left, top), size);
    p.setPen(QPen(Qt::gray, 1));
    p.setBrush(boxFill);
    clip.drawRect(p, box);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double y = box.top() + 3 + h * static_cast<double>(i);
        const QRectF swatch(box.left() + 5, y + 2, sample, h - 4);
        // The patch comes before the line, so that the band's dashed sample lies on its tint as it
        // does in the plot.
        if (rows[i].swatch != Qt::NoBrush)
            clip.fillRect(p, swatch, rows[i].swatch);
        p.setPen(rows[i].pen);
        clip.drawLine(p, QPointF(swatch.left(), swatch.center().y()),
                      QPointF(swatch.right(), swatch.center().y()));
        p.setPen(Qt::black);
        clip.drawText(p, QRectF(swatch.right() + 5, y, textWidth + 2, h),
                      Qt::AlignLeft | Qt::AlignVCenter, rows[i].text);
    }
    return box;
}

} // namespace

// Later items cover earlier ones: the band's tint, the marks with their labels, the legend, then
// the cursor. The result holds the boxes of all labels painted and of the legend, for whoever must
// keep other things clear of them.
std::vector<QRectF> paintMarks(QPainter &p, const QRect &plot, const chart::ScaleMap &x,
                               const chart::ScaleMap &y, ChartSet set, const Marks &marks,
                               bool onScreen)
{
    std::vector<QRectF> taken;
    const core::Resonance &r = marks.resonance;
    p.setRenderHint(QPainter::Antialiasing, false);
    // Inside the plot also in a file that keeps no clip (SVG).
    const chart::HandClip clip(p);
    const bool top = marksAtTop(set);
    // Rows 0 and 1 belong to f0 and the test frequency in every set. The band's ends take 2 and 3
    // as fixed numbers, and the voltage peaks count on from 2; no set has both, so labels never
    // share a row.
    int row = 0;

    if (set == ChartSet::Current && marks.band) {
        const double x1 = x.toPixel(r.f1);
        const double x2 = x.toPixel(r.f2);
        clip.fillRect(p, QRectF(QPointF(x1, plot.top()), QPointF(x2, plot.bottom())), bandFill);
        // The half-power level: the current at f0 over sqrt(2).
        const double level = std::round(y.toPixel(marks.peakCurrent / std::sqrt(2.0)));
        // For a peak of 2 A the level stands at 1.414 A, where I² and with it the power in the
        // resistance is half.
        p.setPen(QPen(red, 1, Qt::DotLine));
        clip.drawLine(p, QPointF(x1, level), QPointF(x2, level));
        // The f1 label goes left of its line and the f2 label right, which keeps both outside the
        // band while the plot has room.
        markAt(p, clip, taken, plot, x, r.f1, QPen(red, 1, Qt::DashLine),
               "f1=" + frequencyText(r.f1), 2, top, true);
        markAt(p, clip, taken, plot, x, r.f2, QPen(red, 1, Qt::DashLine),
               "f2=" + frequencyText(r.f2), 3, top);
        // Q and the band's width beside the band, near the top.
        const QString text = "Q=" + number_text::format(r.q, core::frequencyFigurePrecision) +
                             u(", Δf=") + frequencyText(r.bandwidth);
        const QFontMetricsF m(p.font());
        const double w = m.horizontalAdvance(text) + 6;
        // With the band from 300 to 420, a plot ending at 500 and a text 120 wide, the right side
        // would need 544, so the text starts at 176, left of the band.
        const double left = x2 + 4 + w <= plot.right() ? x2 + 4 : x1 - 4 - w;
        const QRectF box(left, plot.top() + plot.height() * 0.08, w, m.height());
        taken.push_back(box);
        clip.fillRect(p, box, boxFill);
        p.setPen(red.darker(130));
        clip.drawText(p, box, Qt::AlignCenter, text);
    }
    // The row is counted even if the mark lies off the axis and is skipped, so the remaining
    // labels keep their heights.
    markAt(p, clip, taken, plot, x, r.f0, QPen(markColour, 1), "f0=" + frequencyText(r.f0), row++,
           top);
    markAt(p, clip, taken, plot, x, marks.testFrequency, QPen(testColour, 1, Qt::DashLine),
           "f=" + frequencyText(marks.testFrequency), row++, top);
    if (set == ChartSet::Voltages) {
        // Uс peaks below f0 and Uк above it, so their labels are sent to opposite sides, away from
        // the f0 line. Without a Uс peak the Uк label moves to row 2.
        if (r.capacitorPeak) {
            markAt(p, clip, taken, plot, x, *r.capacitorPeak, QPen(green, 1, Qt::DashDotLine),
                   QCoreApplication::translate("frequency", "Uс max: %1")
                       .arg(frequencyText(*r.capacitorPeak)),
                   row++, top, true);
        }
        markAt(
            p, clip, taken, plot, x, r.coilPeak, QPen(blue, 1, Qt::DashDotLine),
            QCoreApplication::translate("frequency", "Uк max: %1").arg(frequencyText(r.coilPeak)),
            row++, top);
    }
    taken.push_back(paintLegend(p, clip, plot, x, set, marks));
    // The cursor belongs to the live window, so a picture painted with onScreen false leaves it
    // out. It has no label and adds no box to the result.
    if (onScreen && marks.cursor) {
        const double px = std::round(x.toPixel(*marks.cursor));
        p.setPen(QPen(cursorColour, 1));
        clip.drawLine(p, QPointF(px, plot.top()), QPointF(px, plot.bottom()));
    }
    return taken;
}

// Always six sentences, one per line: where the band or the Uс peak does not exist, a sentence
// saying why takes its place.
QString summary(const Marks &marks)
{
    const core::Resonance &r = marks.resonance;
    QStringList lines;
    lines << QCoreApplication::translate("frequency", "Резонансна частота f0=%1.")
                 .arg(frequencyText(r.f0));
    lines << QCoreApplication::translate("frequency", "Частота випробування котушки f=%1.")
                 .arg(frequencyText(marks.testFrequency));
    lines << QCoreApplication::translate("frequency", "Добротність Q=%1.")
                 .arg(number_text::format(r.q, core::frequencyFigurePrecision));
    if (marks.band) {
        // All values go into one arg() call, which replaces the places in a single pass, so a
        // percent sign inside an inserted text could not be taken for another place.
        lines << QCoreApplication::translate("frequency",
                                             "Смуга пропускання Δf=%1: від f1=%2 до f2=%3.")
                     .arg(frequencyText(r.bandwidth), frequencyText(r.f1), frequencyText(r.f2));
    } else {
        lines << QCoreApplication::translate("frequency",
                                             "Смуги пропускання немає: струму в колі немає (U=0).");
    }
    if (r.capacitorPeak) {
        lines << QCoreApplication::translate("frequency",
                                             "Напруга Uс найбільша при f=%1, нижче f0.")
                     .arg(frequencyText(*r.capacitorPeak));
    } else {
        lines << QCoreApplication::translate("frequency",
                                             "Напруга Uс найбільша при f → 0: Q ≤ 1/√2.");
    }
    lines << QCoreApplication::translate("frequency", "Напруга Uк найбільша при f=%1, вище f0.")
                 .arg(frequencyText(r.coilPeak));
    return lines.join('\n');
}

QString description(ChartSet set, const Marks &marks, const core::FrequencySweep &sweep)
{
    const ChartLook &l = look(set);
    QStringList names;
    for (const CurveLook &curve : l.curves)
        names << translated(curve.name);
    QString text =
        (sweep.logarithmic
             ? QCoreApplication::translate(
                   "frequency", "%1. Криві: %2. Вісь частот логарифмічна, від %3 до %4, %5 точок. ")
             : QCoreApplication::translate(
                   "frequency", "%1. Криві: %2. Вісь частот лінійна, від %3 до %4, %5 точок. "))
            .arg(translated(l.title), names.join(", "), frequencyText(sweep.from),
                 frequencyText(sweep.to), QString::number(sweep.count));
    // The template ends with a blank and the line breaks become blanks, so the whole description
    // reads as one paragraph.
    text += summary(marks).replace('\n', ' ');
    return text;
}

// The single-point counterpart of fill(): each curve's second member pointer reads its value from
// the point. For the voltages the text has the form "f=50 Гц: Uк=120 В, Uс=80 В".
QString readout(ChartSet set, const core::FrequencyPoint &point)
{
    QStringList values;
    for (const CurveLook &curve : look(set).curves)
        values << translated(curve.name) + '=' + valueText(point.*(curve.value), curve.unit);
    return "f=" + frequencyText(point.frequency) + ": " + values.join(", ");
}

} // namespace frequency
