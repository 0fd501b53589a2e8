// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "controls/deferred_picture.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

#include <utility>

namespace controls {

namespace {

// Runs its work on the widget's first show event, then goes away.
class FirstShow : public QObject
{
  public:
    // The widget is the parent, so a widget that is destroyed without ever being shown takes the
    // filter and its work with it.
    FirstShow(QWidget *widget, std::function<void()> work)
        : QObject(widget), m_work(std::move(work))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_work) {
            watched->removeEventFilter(this);
            // m_work is emptied before the call, so a show event sent while the work runs can't
            // start it again.
            std::exchange(m_work, nullptr)();
            // The object is still inside its own eventFilter(), so it may only be deleted later.
            deleteLater();
        }
        // The show event goes on to the widget, which handles it after the work is done.
        return false;
    }

  private:
    std::function<void()> m_work;
};

} // namespace

void whenFirstShown(QWidget *widget, std::function<void()> work)
{
    if (widget->isVisible())
        work();
    else
        new FirstShow(widget, std::move(work));
}

void setPictureWhenShown(QLabel *label, const QString &path)
{
    whenFirstShown(label, [label, path] { label->setPixmap(QPixmap(path)); });
}

void setPicturesWhenShown(QObject *root)
{
    // Searches all levels below `root`, but not `root` itself; a label without the property yields
    // an empty path and is skipped.
    for (QLabel *label : root->findChildren<QLabel *>()) {
        const QString path = label->property("picture").toString();
        if (!path.isEmpty())
            setPictureWhenShown(label, path);
    }
}

} // namespace controls
