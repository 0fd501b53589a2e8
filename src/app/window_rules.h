// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// Keyboard and hint rules that hold in every window of the program, applied
// once to the application rather than per control:
// - active buttons: when the focus moves, a focused push button becomes the
//   active one, otherwise the default buttons are; active buttons are drawn
//   with the heavier frame;
// - Enter: offered to the window's buttons in tree order; the first active
//   button that can take the focus is pressed (no Shift, Ctrl or Alt held),
//   unless the focused control keeps Enter for itself;
// - mnemonics: the underlined letter alone presses its button while a
//   button has the focus;
// - Ctrl+Tab and Ctrl+Shift+Tab move between the shown pages of the page
//   control that holds the focus;
// - hints: shown by the nearest control whose hint switch is on, with the
//   nearest hint text, for 2500 ms.

#include <QObject>

class QApplication;
class QWidget;

namespace app {

class WindowRules : public QObject
{
    Q_OBJECT

  public:
    using QObject::QObject;

    static constexpr int hintShowTime = 2500; // ms

    bool eventFilter(QObject *watched, QEvent *event) override;
    static void focusChanged(QWidget *now);

  private:
    static bool enter(QWidget *focus, Qt::KeyboardModifiers modifiers);
    static bool mnemonicLetter(QWidget *focus, const QString &letter);
    static bool showHint(QWidget *underPointer, const QPoint &globalPos);
};

void installWindowRules(QApplication &application);

} // namespace app
