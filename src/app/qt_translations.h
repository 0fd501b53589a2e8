// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// Qt's own texts (the file, print and preview dialogs, the buttons of
// message boxes, the context menus of text fields) in the program's
// language, Ukrainian, whatever the system's language: Qt's translations
// from the folder Qt was installed with (Debian's qt6-translations-l10n), or
// from "translations" beside the program, as a Windows installation has them.

class QCoreApplication;
class QString;

namespace app {

// Loads and installs Qt's translation for the language ("uk"); false when
// none is found, and Qt then speaks English.
bool installQtTranslations(QCoreApplication &application, const QString &language);

} // namespace app
