// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The bare window with text: one label in each of the main window's six font
// sizes, in the program's fonts. Against the bare window it shows what any
// window with text costs at start (the font configuration and database, a
// font engine per size), which the program cannot do without.

#include "first_paint.h"

#include "controls/fonts.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    const long long mainStart = bench::realTimeNs();
    QApplication application(argc, argv);
    controls::installFontSubstitutes();
    QWidget window;
    window.resize(792, 531);
    const int sizes[] = {8, 10, 11, 12, 14, 16};
    int y = 8;
    for (const int size : sizes) {
        auto *label = new QLabel(QStringLiteral("Резонанс напруг %1").arg(size), &window);
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPointSize(size);
        label->setFont(font);
        label->move(8, y);
        y += 2 * size + 8;
    }
    bench::FirstPaint firstPaint(&window, mainStart);
    window.show();
    return application.exec();
}
