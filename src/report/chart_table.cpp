// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "report/chart_table.h"

#include "chart/chart.h"
#include "core/numtext.h"
#include "report/sweep_inputs.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace report {

namespace {

// One column group: the points of its curves, by series.
struct Group
{
    QString suffix; // added to every header of the group
    // Not owned: they point into the chart or into csv()'s own measured stores, which must stay in
    // place until the last row is written.
    std::vector<const chart::PointStore *> curves;
    // Curve h of the group takes layout.headers[firstHeader + h]; a measured set starts at its own
    // series, so that one for series 1 gets the second header.
    int firstHeader = 0; // the header of the group's first curve
};

QString quoted(QString field, QChar separator)
{
    // Only the separator in use forces quotes: "С, мкФ" stays bare between semicolons but is
    // quoted between commas.
    if (!field.contains(separator) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    // Inner quotes are doubled before the outer pair is added: a"b;c becomes "a""b;c".
    field.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

} // namespace

QString capacitanceHeader()
{
    // The С is the Cyrillic Es, as the settings page writes it.
    return QCoreApplication::translate("report", "С, мкФ");
}

// Comment rows go out while the column groups are being collected; the header and point rows
// follow once all groups are known. The groups stand side by side in the order collected: live,
// kept, then measured, each with its fitted curve after it.
QByteArray csv(const chart::Chart &chart, const TableLayout &layout,
               const QString &decimalSeparator)
{
    const QChar separator =
        decimalSeparator == QLatin1String(",") ? QLatin1Char(';') : QLatin1Char(',');
    const std::string decimal = decimalSeparator.toStdString();
    QString text;
    const auto row = [&](const QStringList &fields) {
        QStringList out;
        for (const QString &f : fields)
            out << quoted(f, separator);
        text += out.join(separator) + QLatin1String("\r\n");
    };

    // The sweeps' inputs, as comment rows.
    row(QStringList{QCoreApplication::translate("report", "# Вхідні дані")} +
        (layout.inputHeaders.isEmpty() ? inputHeaders() : layout.inputHeaders));
    std::vector<Group> groups;
    if (chart.hasPoints()) {
        Group live;
        for (int s = 0; s < chart.seriesCount(); ++s)
            live.curves.push_back(&chart.series(s)->points());
        groups.push_back(live);
        if (!layout.liveInputs.isEmpty())
            row(QStringList{QCoreApplication::translate("report", "# Поточні криві")} +
                layout.liveInputs);
    }
    for (int k = 0; k < chart.keptCount(); ++k) {
        const chart::KeptCurves &set = chart.kept(k);
        Group group{QCoreApplication::translate("report", " (залишені %1)").arg(k + 1), {}};
        for (const chart::KeptCurve &curve : set.curves)
            group.curves.push_back(&curve.points);
        groups.push_back(group);
        row(QStringList{QCoreApplication::translate("report", "# Залишені криві %1").arg(k + 1)} +
            set.details);
    }

    // Points measured on a bench, sorted by x, and the curve fitted to them.
    std::vector<chart::PointStore> measured;
    // The groups keep pointers to these elements, so the vector must not reallocate while it
    // grows; one store is added per measured set, so this room is enough.
    measured.reserve(std::size_t(chart.measuredCount()));
    for (int m = 0; m < chart.measuredCount(); ++m) {
        const chart::MeasuredSet &set = chart.measured(m);
        chart::PointStore store;
        for (const QPointF &p : set.points)
            store.insert({p.x(), p.y(), 0});
        measured.push_back(std::move(store));
        groups.push_back(
            {QCoreApplication::translate("report", " (виміряно)"), {&measured.back()}, set.series});
        // The fitted curve has its own x column but shares the measured set's series header, the
        // suffix telling them apart.
        if (!set.fitted.empty())
            groups.push_back({QCoreApplication::translate("report", " (підібрана котушка)"),
                              {&set.fitted},
                              set.series});
        if (!set.note.isEmpty())
            row(QStringList{QCoreApplication::translate("report", "# %1").arg(set.label)} +
                set.note);
    }

    QStringList headers;
    std::size_t rows = 0;
    for (const Group &g : groups) {
        headers << (layout.xHeader.isEmpty() ? capacitanceHeader() : layout.xHeader) + g.suffix;
        // value() gives an empty string past the end of the list, so a curve without a header
        // still gets its column, titled by the suffix alone.
        for (int h = 0; h < int(g.curves.size()); ++h)
            headers << layout.headers.value(g.firstHeader + h) + g.suffix;
        for (const chart::PointStore *points : g.curves)
            rows = std::max(rows, points->size());
    }
    row(headers);

    const auto number = [&decimal](double v) {
        return QString::fromStdString(core::formatStored(v, decimal));
    };
    // Rows match points by index, not by x, so one row may hold different x values in different
    // groups. With curves of 3 and 2 points, the third row has blanks for the shorter one.
    for (std::size_t i = 0; i < rows; ++i) {
        QStringList fields;
        for (const Group &g : groups) {
            // The capacitance of the group's first curve that has this point.
            QString c;
            QStringList values;
            for (const chart::PointStore *points : g.curves) {
                if (i < points->size()) {
                    const chart::Point p = points->at(i);
                    // Later curves' x values are not compared with this one, so the curves of a
                    // group are taken to share their x at each index.
                    if (c.isEmpty())
                        c = number(p.x);
                    values << number(p.y);
                } else {
                    // A blank field holds the place, or the columns to the right would shift.
                    values << QString();
                }
            }
            fields << c << values;
        }
        row(fields);
    }
    // The byte-order mark lets a spreadsheet recognise UTF-8 and show the Cyrillic headers
    // properly.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace report
