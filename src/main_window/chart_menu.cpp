// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The charts' context menu PopupMenu1, the way from a chart into the
// student's report: copy, save as an image, save the points as a table,
// print, and keep curves to compare sweeps; its last entries open the phasor
// diagram, which follows the sweep, the frequency characteristics, the
// report and the instantaneous values. It
// opens for one chart at a time: on a right click on the chart that is no
// scroll, and with the context-menu key or Shift+F10 while a chart page is
// shown. Files and printing are src/report's; the kept curves are the
// chart's own.

#include "main_window/tform1.h"

#include "chart/chart.h"
#include "controls/error_report.h"
#include "report/chart_menu.h"
#include "report/report_dialogs.h"

#include <QCoreApplication>
#include <QMenu>
#include <QShortcut>

namespace {

// The table's headers of each graph after the capacitance's: one quantity
// per series of the chart.
const char *const tableHeaders[4][2] = {
    {QT_TRANSLATE_NOOP("chart_menu", "I, А"), nullptr},
    {QT_TRANSLATE_NOOP("chart_menu", "Uк, В"), QT_TRANSLATE_NOOP("chart_menu", "Uс, В")},
    {QT_TRANSLATE_NOOP("chart_menu", "cos φ"), nullptr},
    {QT_TRANSLATE_NOOP("chart_menu", "φ, °"), nullptr},
};

} // namespace

void TForm1::setUpChartMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    report::addChartMenuItems(*PopupMenu1, this);
    // The windows that follow the charts' circuit.
    PopupMenu1->addSeparator();
    struct Item
    {
        const char *text;
        void (TForm1::*handler)();
    };
    const Item windows[] = {
        {QT_TRANSLATE_NOOP("chart_menu", "Векторна діаграма"), &TForm1::Button6Click},
        {QT_TRANSLATE_NOOP("chart_menu", "Частотні характеристики"), &TForm1::Button7Click},
        {QT_TRANSLATE_NOOP("chart_menu", "Звіт…"), &TForm1::Button8Click},
        {QT_TRANSLATE_NOOP("chart_menu", "Миттєві значення…"), &TForm1::Button11Click},
    };
    int number = report::chartMenuItems;
    for (const Item &item : windows) {
        QAction *action =
            PopupMenu1->addAction(QCoreApplication::translate("chart_menu", item.text));
        action->setObjectName(QString("MenuItem%1").arg(++number));
        const auto handler = item.handler;
        connect(action, &QAction::triggered, this,
                [this, handler] { controls::runHandler([this, handler] { (this->*handler)(); }); });
    }

    for (int g = 0; g < 4; ++g) {
        connect(m_graphs[g].chart, &chart::Chart::menuRequested, this,
                [this, g](const QPoint &pos) { PopupMenu1Popup(g, pos); });
    }

    // From the keyboard, on a shown chart page, wherever the focus is on it.
    const QKeySequence keys[] = {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)};
    for (std::size_t k = 0; k < m_menuKeys.size(); ++k) {
        m_menuKeys[k] = new QShortcut(keys[k], this);
        m_menuKeys[k]->setEnabled(false);
        connect(m_menuKeys[k], &QShortcut::activated, this, [this] {
            for (int g = 0; g < 4; ++g) {
                const chart::Chart *c = m_graphs[g].chart;
                if (PageControl1->currentWidget() == m_graphs[g].chartPage)
                    PopupMenu1Popup(g, c->mapToGlobal(QPoint(c->width() / 4, c->height() / 4)));
            }
        });
    }
    // The keys are the charts' only while a chart page is shown, so that
    // elsewhere they reach the fields' own menus.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        bool chartShown = false;
        for (const Graph &g : m_graphs)
            chartShown = chartShown || PageControl1->currentWidget() == g.chartPage;
        for (QShortcut *key : m_menuKeys)
            key->setEnabled(chartShown);
    });
}

void TForm1::PopupMenu1Popup(int graph, const QPoint &globalPos)
{
    m_popupGraph = graph;
    report::enableChartMenuItems(*PopupMenu1, *m_graphs[graph].chart);
    PopupMenu1->popup(globalPos);
}

namespace {

QString captionOf(const controls::PageControl *pages, QWidget *page)
{
    return pages->tabText(pages->indexOf(page));
}

} // namespace

QStringList TForm1::quantityHeaders(int graph)
{
    QStringList headers;
    for (const char *header : tableHeaders[graph]) {
        if (header)
            headers << QCoreApplication::translate("chart_menu", header);
    }
    return headers;
}

void TForm1::MenuItem1Click()
{
    SpeedButtonClick(m_popupGraph);
}

void TForm1::MenuItem2Click()
{
    const Graph &g = m_graphs[m_popupGraph];
    report::saveImage(*g.chart, captionOf(PageControl1, g.chartPage), this);
}

void TForm1::MenuItem3Click()
{
    const Graph &g = m_graphs[m_popupGraph];
    report::TableLayout layout;
    layout.headers = quantityHeaders(m_popupGraph);
    if (g.inputs)
        layout.liveInputs = report::inputTexts(*g.inputs);
    report::saveData(*g.chart, captionOf(PageControl1, g.chartPage), layout, this);
}

void TForm1::MenuItem4Click()
{
    const Graph &g = m_graphs[m_popupGraph];
    report::printChart(*g.chart, captionOf(PageControl1, g.chartPage), this);
}

void TForm1::MenuItem5Click()
{
    const Graph &g = m_graphs[m_popupGraph];
    // Curves plotted without a sweep's record (none in the running program)
    // are named by their chart.
    const QString label =
        g.inputs ? report::legendLabel(*g.inputs) : captionOf(PageControl1, g.chartPage);
    g.chart->keepCurves(label, g.inputs ? report::inputTexts(*g.inputs) : QStringList());
}

void TForm1::MenuItem6Click()
{
    m_graphs[m_popupGraph].chart->clearKept();
}
