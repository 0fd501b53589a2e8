// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The language the program speaks. Its texts are written in Ukrainian, the
// language of the lab's instruction, and Ukrainian is what it speaks unless
// the student or the teacher chooses otherwise, whatever the system's
// language. Another language is a translation built into the program
// (translations/tolvik_<code>.ts, compiled to :/i18n/tolvik_<code>.qm).
//
// The choice is made once, at start: the command line (--language) wins,
// then the choice remembered for the user (the about window's language
// menu), then Ukrainian. A choice made while the program runs is remembered
// and takes effect at the next start. The decimal sign and the date stay the
// system's in every language.
//
// Qt's own texts (the file, print and preview dialogs, the buttons of
// message boxes, the context menus of text fields) follow: Qt's translation
// for the language comes from the folder Qt was installed with (Debian's
// qt6-translations-l10n) or from "translations" beside the program, as a
// Windows installation has them.

#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace language {

// The language the texts are written in.
inline constexpr char source[] = "uk";

// The languages the program can speak, as ISO 639-1 codes: Ukrainian first,
// then those with a built-in translation, in alphabetical order.
QStringList available();

// The language's name in itself ("Українська", "English"); the code when
// the program knows no name for it.
QString nativeName(const QString &code);

// The choice remembered for the user, or an empty text when there is none
// or it names no available language.
QString remembered();
void remember(const QString &code);

// The language to speak: the command line's choice when it is not empty,
// else the remembered one, else Ukrainian.
QString chosen(const QString &fromCommandLine);

// Loads the program's built-in translation for the language into the
// translator; false for Ukrainian (the texts need none) and for a language
// without one.
bool loadTranslation(QTranslator &translator, const QString &code);

// Installs the program's translation for the language (none for Ukrainian)
// and Qt's; false when the language is not available, and the program then
// speaks Ukrainian.
bool install(QCoreApplication &application, const QString &code);

// Loads and installs Qt's own translation for the language; false when none
// is found, and Qt then speaks English.
bool installQtTranslations(QCoreApplication &application, const QString &code);

} // namespace language
