// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class Form2;
}
namespace language {
class LanguageMenu;
}
class TForm7;

// The about window: the program's title, its dates and its authors beside the
// department's emblem. The program creates it once, hidden and without a
// parent; the Help button of the information page shows it without making it
// modal, and its OK button, close box or Alt+F4 hide it again. It never keeps
// the program running and never ends it. Its language button, last in the
// tab order, chooses the language of the next start; the instructor's kit
// button after it opens the kit's window (one, made when first asked for).
class TForm2 : public QWidget
{
    Q_OBJECT

  public:
    // language: the one the program speaks, ticked in the language menu.
    explicit TForm2(const QString &language = QStringLiteral("uk"), QWidget *parent = nullptr);
    ~TForm2() override;

    // What the Help button does: shows the window (centred on the screen the
    // first time, afterwards where it was last), brings it to the front,
    // activates it and puts the focus on the OK button.
    void showAbout();

    // Click of the OK button: closes the window, which only hides it.
    void Button1Click();
    // Click of the language button: the menu of languages below it; a choice
    // is remembered and a note says it takes effect at the next start.
    void Button2Click();
    // Click of the instructor's kit button: shows the kit's window.
    void Button3Click();

  private:
    void fitLabels();

    language::LanguageMenu *m_languages = nullptr;
    std::unique_ptr<TForm7> m_kit;
    std::unique_ptr<Ui::Form2> ui;
    bool placed = false;
};
