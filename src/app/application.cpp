// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "app/application.h"

#include "accessibility/accessibility.h"
#include "app/error_box.h"
#include "app/paste_guard.h"
#include "app/program_style.h"
#include "app/window_rules.h"
#include "controls/error_report.h"
#include "controls/fonts.h"
#include "controls/locale_formats.h"

#include <QFileInfo>
#include <QIcon>

namespace app {

// Gives a QApplication its program-wide rules and title, and stops a LabError that escapes an
// event handler from ending the program. The constructor body runs installProgramRules once the
// QApplication base exists; that function takes a plain QApplication too, so it works without this
// class.
Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    installProgramRules(*this);
    setWindowIcon(QIcon(":/icons/lightning.svg"));
}

QString Application::titleFromProgramPath(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    // With no full stop indexOf gives -1, and left(-1) keeps the whole name. "TOLVIK.exe" becomes
    // "TOLVIK" here and "Tolvik" below.
    name = name.left(name.indexOf(QChar('.')));
    return name.left(1) + name.mid(1).toLower();
}

QString Application::title()
{
    return titleFromProgramPath(applicationFilePath());
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Handlers are run through controls::runHandler; this only catches what
    // would otherwise end the program.
    try {
        return QApplication::notify(receiver, event);
    } catch (const core::LabError &e) {
        controls::reportError(QString::fromStdString(e.message()));
        // The event counts as handled. Exceptions of other types still pass through.
        return true;
    }
}

void installProgramRules(QApplication &application)
{
    accessibility::installInterfaces();
    controls::installFontSubstitutes();
    installProgramStyle(application);
    controls::LocaleFormats::refresh();
    installWindowRules(application);
    installPasteGuard(application);
    controls::setErrorHandler(showErrorBox);
}

} // namespace app
