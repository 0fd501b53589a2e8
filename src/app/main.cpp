// The program entry: the application object, the main window, then the about
// window (hidden), and the message loop until the main window is closed.

#include "about/tform2.h"
#include "app/application.h"
#include "app/high_contrast.h"
#include "main_window/tform1.h"

int main(int argc, char *argv[])
{
    app::Application application(argc, argv);
    TForm1 form1;
    TForm2 form2;
    form1.setAboutWindow(&form2);
    // The high-contrast look follows the desktop's setting. Stand-in for the
    // command-line switch until it is wired in: TOLVIK_HIGH_CONTRAST=1.
    if (app::desktopWantsHighContrast() ||
        qEnvironmentVariableIntValue("TOLVIK_HIGH_CONTRAST") == 1)
        app::applyHighContrast(application);
    form1.showCentred();
    application.exec();
    return 0;
}
