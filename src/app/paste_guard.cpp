// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "app/paste_guard.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace app {

namespace {

// The context menu's "Paste", as Qt names it in a text field's standard menu.
const QString pasteActionName = QStringLiteral("edit-paste");
// Set on a menu whose "Paste" goes through the guard.
const char guardedMark[] = "tolvikPasteGuarded";

// Calls `use` with the field as the text edit class it is.
template <typename Use> auto withTextEdit(QWidget *field, Use use)
{
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        return use(plain);
    return use(qobject_cast<QTextEdit *>(field));
}

// The middle click's paste: the cursor goes where the click was (in the
// viewport's coordinates), then the selection's text goes in.
void pasteSelectionAt(QWidget *field, const QPoint &position)
{
    withTextEdit(field,
                 [&](auto *edit) { edit->setTextCursor(edit->cursorForPosition(position)); });
    PasteGuard::pastePlainText(field, QClipboard::Selection);
}

// The standard context menu's "Paste" of a field pastes through the guard.
void guardContextMenu(QMenu *menu, QWidget *field)
{
    if (menu->property(guardedMark).toBool())
        return;
    menu->setProperty(guardedMark, true);
    for (QAction *action : menu->actions()) {
        if (action->objectName() != pasteActionName)
            continue;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QObject::connect(action, &QAction::triggered, menu, [guarded = QPointer<QWidget>(field)] {
            if (guarded)
                PasteGuard::pastePlainText(guarded, QClipboard::Clipboard);
        });
    }
}

} // namespace

QWidget *PasteGuard::textFieldOf(QObject *widget)
{
    if (qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QTextEdit *>(widget))
        return static_cast<QWidget *>(widget);
    auto *w = qobject_cast<QWidget *>(widget);
    if (!w)
        return nullptr;
    QWidget *parent = w->parentWidget();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(parent); plain && plain->viewport() == w)
        return plain;
    if (auto *rich = qobject_cast<QTextEdit *>(parent); rich && rich->viewport() == w)
        return rich;
    return nullptr;
}

bool PasteGuard::isEditable(const QWidget *field)
{
    return withTextEdit(const_cast<QWidget *>(field), [](auto *edit) {
        return edit && edit->textInteractionFlags().testFlag(Qt::TextEditable);
    });
}

void PasteGuard::pastePlainText(QWidget *field, QClipboard::Mode mode)
{
    if (!isEditable(field))
        return;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(mode);
    if (!data || !data->hasText())
        return;
    const QString text = data->text();
    if (text.isEmpty())
        return;
    withTextEdit(field, [&](auto *edit) {
        edit->insertPlainText(text);
        edit->ensureCursorVisible();
    });
}

bool PasteGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        QWidget *field = textFieldOf(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        if (field != watched || !key->matches(QKeySequence::Paste) || !isEditable(field))
            return false;
        // Ctrl+Shift+Insert pastes X11's selection, as Qt's own paste does.
        const bool selection = QGuiApplication::clipboard()->supportsSelection() &&
                               key->key() == Qt::Key_Insert &&
                               key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        pastePlainText(field, selection ? QClipboard::Selection : QClipboard::Clipboard);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        QWidget *field = textFieldOf(watched);
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!field || field == watched || mouse->button() != Qt::MiddleButton ||
            !isEditable(field) || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        pasteSelectionAt(field, mouse->position().toPoint());
        return true;
    }
    case QEvent::Show:
        if (auto *menu = qobject_cast<QMenu *>(watched)) {
            if (QWidget *field = textFieldOf(menu->parentWidget()))
                guardContextMenu(menu, field);
        }
        return false;
    default:
        return false;
    }
}

void installPasteGuard(QApplication &application)
{
    application.installEventFilter(new PasteGuard(&application));
}

} // namespace app
