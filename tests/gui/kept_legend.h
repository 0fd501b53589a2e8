// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The legend of kept curves keeps clear of the marks of a chart's owner: a
// kept set whose points lie far beyond the time or frequency axis draws the
// legend alone, and every box the owner's marks took in the drawing, and
// each of `regions`, must keep its pixels.

#include "chart/chart.h"

#include <QImage>
#include <QTabWidget>
#include <QTest>

#include <functional>

inline void verifyKeptLegendClearOfMarks(chart::Chart &c, const QList<QRect> &regions,
                                         const QString &what)
{
    c.clearKept();
    const QImage before = c.toImage();
    const std::vector<QRectF> marks = c.markBoxes();
    QVERIFY2(!marks.empty(), qPrintable(what + ": no marks told"));
    chart::KeptCurves far;
    far.label = QString::fromUtf8("C=25 мкФ");
    for (int k = 0; k < c.seriesCount(); ++k) {
        chart::KeptCurve curve;
        curve.points.insert({1e9, 0, 0});
        curve.seriesColor = c.series(k)->seriesColor().rgba();
        far.curves.push_back(std::move(curve));
    }
    c.setKept({far, far});
    const QImage after = c.toImage();
    c.clearKept();
    QVERIFY2(after != before, qPrintable(what + ": no legend drawn"));
    QList<QRect> checked = regions;
    for (const QRectF &mark : marks)
        checked << mark.toAlignedRect().intersected(before.rect());
    for (const QRect &r : checked) {
        QVERIFY2(before.copy(r) == after.copy(r),
                 qPrintable(QStringLiteral("%1: the kept curves' legend over the marks at %2,%3")
                                .arg(what)
                                .arg(r.x())
                                .arg(r.y())));
    }
}

// The same for every chart of a window that has a tab for each (its
// PageControl1), each shown on its tab at the size it has there; `regions`
// gives a chart's own regions to check besides the boxes.
template <typename Window>
void verifyKeptLegendsClearOfMarks(
    Window &window, int charts, const QString &state,
    const std::function<QList<QRect>(int, const chart::Chart &)> &regions = {})
{
    for (int s = 0; s < charts; ++s) {
        window.template findChild<QTabWidget *>("PageControl1")->setCurrentIndex(s);
        chart::Chart *c = window.chart(static_cast<decltype(window.currentSet())>(s));
        verifyKeptLegendClearOfMarks(*c, regions ? regions(s, *c) : QList<QRect>{},
                                     QStringLiteral("chart %1, %2").arg(s).arg(state));
        if (QTest::currentTestFailed())
            return;
    }
}
