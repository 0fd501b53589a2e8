// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "app/error_box.h"

#include "app/application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace app {

namespace {

bool boxOpen = false;

// The window that the box belongs to: the active one, or the main window
// when no window of the program is active (a sweep's tick can fail while the
// student works in another program). As the box's parent, the window keeps
// the box with it: the window manager minimises, restores and raises the
// two together, so the box cannot be hidden on its own.
QWidget *ownerWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == QLatin1String("Form1"))
            return w;
    }
    return nullptr;
}

} // namespace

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
    const QPointer<QWidget> wasActive = QApplication::activeWindow();
    // On the heap: should the owner be destroyed while the box is open, it
    // takes the box with it.
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Critical, Application::title(), withFullStop(message),
                        QMessageBox::Ok, ownerWindow());
    box->setObjectName("ErrorBox");
    box->setWindowModality(Qt::ApplicationModal);
    box->exec();
    delete box;
    // The window that was active before takes the input again.
    if (wasActive && wasActive->isVisible())
        wasActive->activateWindow();
    boxOpen = false;
}

} // namespace app
