#include "app/program_style.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>

namespace app {

namespace {

// Hints appear after the pointer rests 500 ms on a control.
class ProgramStyle : public QProxyStyle
{
  public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 500;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    // Narrow tab padding, so that all nine tabs fit in one row.
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 12;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // A page of the page control lies 4 pixels inside the control's frame
    // at the left, right and bottom, as in the classic page control.
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override
    {
        const QRect r = QProxyStyle::subElementRect(element, option, widget);
        if (element == SE_TabWidgetTabContents)
            return r.adjusted(2, 0, -2, -2);
        return r;
    }
};

} // namespace

void installProgramStyle(QApplication &application)
{
    application.setStyle(new ProgramStyle);

    const QColor buttonFace(240, 240, 240);
    QPalette p = application.style()->standardPalette();
    p.setColor(QPalette::Window, buttonFace);
    p.setColor(QPalette::Button, buttonFace);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, Qt::black);
    // Texts are black where enabled; disabled controls keep the grey text.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, Qt::black);
        p.setColor(group, QPalette::ButtonText, Qt::black);
        p.setColor(group, QPalette::Text, Qt::black);
        p.setColor(group, QPalette::Base, Qt::white);
    }
    application.setPalette(p);

    QFont font("MS Sans Serif");
    font.setPointSize(8);
    application.setFont(font);
}

} // namespace app
