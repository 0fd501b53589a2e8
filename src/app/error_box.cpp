#include "app/error_box.h"

#include "app/application.h"

#include <QMessageBox>

namespace app {

namespace {
bool boxOpen = false;
}

QString withFullStop(const QString &message)
{
    if (!message.isEmpty() && message.back() > QChar('.'))
        return message + QChar('.');
    return message;
}

bool errorBoxOpen()
{
    return boxOpen;
}

void showErrorBox(const QString &message)
{
    if (boxOpen)
        return;
    boxOpen = true;
    QMessageBox box(QMessageBox::Critical, Application::title(), withFullStop(message),
                    QMessageBox::Ok);
    box.setObjectName("ErrorBox");
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    boxOpen = false;
}

} // namespace app
