// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The application object: the application title taken from the program
// file's name, the program's look (style, palette, fonts), the window rules,
// the user's regional settings and the default error handler.

#include <QApplication>

namespace app {

class Application : public QApplication
{
    Q_OBJECT

  public:
    Application(int &argc, char **argv);

    // The program file's name without its folder, cut at its first full
    // stop, every letter after the first in lower case.
    static QString titleFromProgramPath(const QString &path);
    static QString title();

    bool notify(QObject *receiver, QEvent *event) override;
};

// Everything the application object sets up, for the program and for tests
// that build the real windows: style, palette, font substitutes, window
// rules, the paste guard of every text field, regional settings and the
// error box as the default error handler.
void installProgramRules(QApplication &application);

} // namespace app
