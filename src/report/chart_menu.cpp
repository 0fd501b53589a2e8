// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "report/chart_menu.h"

#include "chart/chart.h"
#include "controls/error_report.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

namespace report {

// Builds a chart's context menu, enables its entries to suit the chart, and copies the drawing to
// the clipboard. The first two steps meet only through object names: adding the entries names them
// MenuItem1 to MenuItem6, and enabling looks them up by those names and uses the result unchecked.
// So a menu must be filled before its entries are enabled.
void addChartMenuItems(QMenu &menu,
                       const std::array<std::function<void()>, chartMenuItems> &handlers)
{
    const char *const texts[chartMenuItems] = {
        QT_TRANSLATE_NOOP("chart_menu", "Копіювати зображення"),
        QT_TRANSLATE_NOOP("chart_menu", "Зберегти зображення…"),
        QT_TRANSLATE_NOOP("chart_menu", "Зберегти дані…"),
        QT_TRANSLATE_NOOP("chart_menu", "Друкувати…"),
        QT_TRANSLATE_NOOP("chart_menu", "Залишити криві для порівняння"),
        QT_TRANSLATE_NOOP("chart_menu", "Прибрати залишені криві"),
    };
    for (int i = 0; i < chartMenuItems; ++i) {
        if (i == 4)
            menu.addSeparator();
        QAction *action = menu.addAction(QCoreApplication::translate("chart_menu", texts[i]));
        action->setObjectName(QString("MenuItem%1").arg(i + 1));
        // Copied because the slot outlives this call, while the array may be a temporary, as it is
        // in the window overload.
        const std::function<void()> handler = handlers[std::size_t(i)];
        QObject::connect(action, &QAction::triggered, &menu,
                         [handler] { controls::runHandler(handler); });
    }
}

void enableChartMenuItems(QMenu &menu, const chart::Chart &chart)
{
    const bool points = chart.hasPoints();
    const bool kept = chart.keptCount() > 0;
    // Measured sets alone are enough here, since csv() writes them as column groups of their own.
    menu.findChild<QAction *>("MenuItem3")->setEnabled(points || kept || chart.measuredCount() > 0);
    menu.findChild<QAction *>("MenuItem5")->setEnabled(points && chart.keptCount() < chart.maxKept);
    menu.findChild<QAction *>("MenuItem6")->setEnabled(kept);
}

void copyToClipboard(const chart::Chart &chart)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setImage(chart.toImage());
    const QMimeData *held = clipboard->mimeData();
    // setImage() returns nothing, so reading the clipboard back is how a refusal is noticed.
    if (!held || !held->hasImage())
        throw core::LabError(core::messages::clipboard);
}

} // namespace report
