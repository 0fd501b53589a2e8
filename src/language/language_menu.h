// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The menu that chooses the program's language: one item per available
// language, named in itself, the language spoken now ticked. Choosing
// another one remembers it for the user and says, in the language spoken
// now and in the chosen one, that it takes effect at the next start.

#include <QMenu>

namespace language {

class LanguageMenu : public QMenu
{
    Q_OBJECT

  public:
    // current: the language the program speaks now.
    LanguageMenu(const QString &current, QWidget *parent);

    // What choosing a language does; code must be one of available().
    void choose(const QString &code);

    // The note shown after a choice, in the language spoken now followed by
    // the chosen one (once when they are the same).
    static QString restartNote(const QString &chosen);

  signals:
    // A choice was remembered; the note asks for the restart.
    void chosen(const QString &code, const QString &note);

  private:
    QString current_;
};

} // namespace language
