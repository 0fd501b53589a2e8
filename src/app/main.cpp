// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The program entry: the command line, then the application object, the main
// window, then the about window (hidden), and the message loop until the main
// window is closed. Asked for the instructor's kit, the program shows the
// kit's window alone, until it is closed.

#include "about/tform2.h"
#include "app/application.h"
#include "app/build_info.h"
#include "app/check_command.h"
#include "app/command_line.h"
#include "app/high_contrast.h"
#include "app/instructor_start.h"
#include "instructor/tform7.h"
#include "language/language.h"
#include "main_window/tform1.h"

#include <QDir>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    const QStringList arguments = app::commandLineArguments(argc, argv);
    const app::CommandLine commandLine = app::parseCommandLine(arguments);
    if (commandLine.outcome != app::CommandLine::Outcome::Run) {
        // The help, the version and the refusal in the chosen language: read
        // again once its translation is installed.
        QCoreApplication core(argc, argv);
        language::install(core, language::chosen(commandLine.language));
        if (commandLine.outcome == app::CommandLine::Outcome::Check)
            return app::runCheck(commandLine);
        return app::finishCommandLine(app::parseCommandLine(arguments));
    }

    app::Application application(argc, argv);
    app::Application::setApplicationVersion(QString::fromLatin1(app::build::version));
    language::install(application, language::chosen(commandLine.language));
    if (commandLine.instructor) {
        if (commandLine.highContrast || app::desktopWantsHighContrast())
            app::applyHighContrast(application);
        const std::unique_ptr<TForm7> kit = app::startInstructor(commandLine);
        application.exec();
        return 0;
    }
    TForm1 form1;
    TForm2 form2(language::chosen(commandLine.language));
    form1.setAboutWindow(&form2);
    // The high-contrast look: asked for by --high-contrast or by the desktop.
    if (commandLine.highContrast || app::desktopWantsHighContrast())
        app::applyHighContrast(application);
    form1.showCentred();
    form1.startAutosave(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                            .filePath(QStringLiteral("autosave")));
    // A work file to open: a bad one gets the error box over the window.
    if (!commandLine.workFile.isEmpty())
        form1.openWork(commandLine.workFile);
    application.exec();
    return 0;
}
