// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "app/program_style.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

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

    // The classic group box: an etched frame whose top line runs through the
    // middle of the caption, the caption on the box's own background.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control != CC_GroupBox || !box) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QFontMetrics metrics(widget ? widget->font() : painter->font());
        QRect frame = box->rect;
        frame.setTop(metrics.height() / 2);
        painter->save();
        painter->setPen(box->palette.color(QPalette::Mid));
        painter->drawRect(frame.adjusted(0, 0, -2, -2));
        painter->setPen(box->palette.color(QPalette::Light));
        painter->drawRect(frame.adjusted(1, 1, -1, -1));
        if (!box->text.isEmpty()) {
            const QRect caption(8, 0, metrics.horizontalAdvance(box->text) + 4, metrics.height());
            painter->fillRect(caption, box->palette.color(QPalette::Window));
            drawItemText(painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                         box->state & State_Enabled, box->text, QPalette::WindowText);
        }
        painter->restore();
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
