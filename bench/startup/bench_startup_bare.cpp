// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The yardstick for the program's start: a bare Qt window of the main
// window's size, shown; stops at its first paint (see first_paint.h).

#include "first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    const long long mainStart = bench::realTimeNs();
    QApplication application(argc, argv);
    QWidget window;
    window.resize(792, 531);
    bench::FirstPaint firstPaint(&window, mainStart);
    window.show();
    return application.exec();
}
