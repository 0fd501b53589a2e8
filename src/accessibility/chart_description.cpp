// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "accessibility/chart_description.h"

#include "accessibility/control_names.h"
#include "chart/chart.h"
#include "controls/number_text.h"

#include <QAccessible>
#include <QCoreApplication>

namespace accessibility {

namespace {

// Puts a chart into sentences for a screen reader and limits how often a change of them is
// announced. describeChart reads ranges, counts and last points afresh on each call, and takes
// units and curve names from the properties nameControls stored on the chart, so that has to run
// first. ChartAnnouncer builds no text: it listens to the series and axes and sends a bare event,
// after which a tool can ask for the description again.
QString number(double value)
{
    return number_text::format(value, 4);
}

QString withUnit(double value, const QString &unit)
{
    // Without a unit no trailing space is left. The degree sign joins the number, other units
    // stand apart: 45 gives "45°", 16 gives "16 мкФ".
    if (unit.isEmpty())
        return number(value);
    return number(value) + (unit == QString::fromUtf8("°") ? QString() : QString(' ')) + unit;
}

QString axisWords(const chart::Chart &chart, const chart::Axis &axis, const QString &unit)
{
    const chart::Range r = chart.axisRange(axis);
    // The three texts are filled in by one arg call, so a "%2" inside an axis title would not be
    // taken for a placeholder.
    return QCoreApplication::translate("accessibility", "%1: від %2 до %3.")
        .arg(axis.title(), number(r.min), withUnit(r.max, unit));
}

} // namespace

QString pointCount(int n)
{
    // A translation counts by its own language's plural forms; the source
    // text has one form only, so Ukrainian counts by its rule below.
    //: A count of a curve's points, in the plural forms of the count.
    const QString translated = QCoreApplication::translate("accessibility", "%n точок", nullptr, n);
    // With no translation, %n is still replaced by the number, so 3 comes back as "3 точок" and
    // equals the source form. Any other result is a translator's and is returned as it is.
    if (translated != QString::fromUtf8("%1 точок").arg(n))
        return translated;
    // 151 has last digit 1 and last two 51, so "точка"; 22 gives "точки"; 11 and 12 fall in the
    // exceptions and keep "точок".
    const int lastTwo = n % 100;
    const int last = n % 10;
    const char *word = "точок";
    if (last == 1 && lastTwo != 11)
        word = "точка";
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        word = "точки";
    return QString::number(n) + ' ' + QString::fromUtf8(word);
}

QString describeChart(const chart::Chart &chart)
{
    const ChartWords words = chartWordsOf(&chart);
    QStringList parts{axisWords(chart, *chart.bottomAxis(), words.xUnit),
                      axisWords(chart, *chart.leftAxis(), words.yUnit)};
    for (int i = 0; i < chart.seriesCount(); ++i) {
        const chart::LineSeries *series = chart.series(i);
        // Names match curves by position; a curve beyond the stored list gets a number counted
        // from 1.
        const QString curve = words.curves.value(
            i, QCoreApplication::translate("accessibility", "Крива %1").arg(i + 1));
        QString text = QString::fromUtf8("%1: %2").arg(curve, pointCount(series->count()));
        if (const auto last = series->lastAdded()) {
            text += QCoreApplication::translate("accessibility", ", остання: C = %1, %2 = %3")
                        .arg(withUnit(last->x, words.xUnit), curve, withUnit(last->y, words.yUnit));
        }
        parts << text + '.';
    }
    // Points measured on a bench, and what their fit says.
    for (int i = 0; i < chart.measuredCount(); ++i) {
        const chart::MeasuredSet &set = chart.measured(i);
        parts << QString::fromUtf8("%1: %2.").arg(set.label, pointCount(int(set.points.size())));
        for (const QString &line : set.note)
            parts << line + '.';
    }
    return parts.join(' ');
}

ChartAnnouncer::ChartAnnouncer(chart::Chart *chart, int intervalMs) : QObject(chart), m_chart(chart)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(intervalMs);
    // However many changes came during the quiet time, they make one announcement, and the timer
    // restarts to keep the gap after it. With 1000 ms, changes at 0, 5 and 10 ms are announced at
    // 0 and 1000. If nothing was pending the timer stays stopped, so the next change is announced
    // at once.
    connect(&m_quiet, &QTimer::timeout, this, [this] {
        if (m_pending) {
            m_pending = false;
            announce();
            m_quiet.start();
        }
    });
    const auto follow = [this](chart::LineSeries *series) {
        connect(series, &chart::LineSeries::changed, this, &ChartAnnouncer::changed);
    };
    for (int i = 0; i < chart->seriesCount(); ++i)
        follow(chart->series(i));
    // Series added later are followed too; the adding itself announces nothing here.
    connect(chart, &chart::Chart::seriesAdded, this, follow);
    for (chart::Axis *axis : {chart->bottomAxis(), chart->leftAxis()})
        connect(axis, &chart::Axis::changed, this, &ChartAnnouncer::changed);
}

void ChartAnnouncer::changed()
{
    if (m_quiet.isActive()) {
        m_pending = true;
        return;
    }
    announce();
    m_quiet.start();
}

void ChartAnnouncer::announce()
{
    QAccessibleEvent event(m_chart, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    emit announced();
}

} // namespace accessibility
