// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The program's own start: the application object with its rules, the main
// window, the hidden about window, the main window shown centred; stops at
// the main window's first paint (see first_paint.h).

#include "first_paint.h"

#include "about/tform2.h"
#include "app/application.h"
#include "main_window/tform1.h"

int main(int argc, char *argv[])
{
    const long long mainStart = bench::realTimeNs();
    app::Application application(argc, argv);
    TForm1 form1;
    TForm2 form2;
    form1.setAboutWindow(&form2);
    bench::FirstPaint firstPaint(&form1, mainStart);
    form1.showCentred();
    return application.exec();
}
