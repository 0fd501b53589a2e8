// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The window frame: building the window, showing it centred, closing it
// (which ends the program), and the information page's Help button.

#include "main_window/tform1.h"

#include "about/tform2.h"
#include "accessibility/accessibility.h"
#include "controls/error_report.h"
#include "controls/label_fit.h"
#include "controls/window_placement.h"
#include "controls/window_teardown.h"

#include <QCloseEvent>
#include <QCoreApplication>

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    setUpWindow();
    connectCalc();
    setUpCurves();
    connectCurves();
    setUpChartMenu();
    setUpPhasor();
    setUpFrequency();
    setUpTimeDomain();
    setUpLabReport();
    setUpWork();
    setUpBenchData();
    accessibility::makeAccessible(this);
}

TForm1::~TForm1()
{
    controls::disconnectChildren(*this);
    finishAutosave();
}

void TForm1::setUpWindow()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(792, 531);

    // Labels size themselves to their text, keeping the edge their alignment names.
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label->property("autoSize").toBool())
            controls::fitLabelToText(label);
    }

    controls::TagTimer **timers[] = {&Timer1, &Timer2, &Timer3, &Timer4};
    for (int i = 0; i < 4; ++i) {
        *timers[i] = new controls::TagTimer(this);
        (*timers[i])->setObjectName(QString("Timer%1").arg(i + 1));
        (*timers[i])->setInterval(10);
    }

    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
}

void TForm1::showCentred()
{
    if (!m_shown)
        controls::centreOnScreen(this);
    show();
    if (!m_shown) {
        // Once the frame is known, centre by the outer window.
        controls::centreOnScreen(this);
        m_shown = true;
    }
    PageControl1->setFocus();
}

// Closing the main window ends the program: the quit is posted, and the
// window stays up and working until the message loop meets it, so a staged
// reveal under way finishes first.
void TForm1::closeEvent(QCloseEvent *event)
{
    event->ignore();
    // exit() rather than quit(): quit() would ask the windows to close first.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

// Minimising the main window minimises the whole program: an open about
// window disappears with it and comes back when the program is restored.
void TForm1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !m_about)
        return;
    if (isMinimized() && m_about->isVisible()) {
        m_about->hide();
        m_aboutHiddenByMinimise = true;
    } else if (!isMinimized() && m_aboutHiddenByMinimise) {
        m_about->show();
        m_aboutHiddenByMinimise = false;
    }
}

void TForm1::BitBtn1Click()
{
    close();
}

void TForm1::BitBtn2Click()
{
    if (m_about)
        m_about->showAbout();
}
