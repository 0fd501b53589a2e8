// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "app/window_rules.h"

#include "controls/locale_formats.h"
#include "controls/page_control.h"
#include "controls/window_rules_marks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolTip>

namespace app {

namespace {

bool canTakeFocus(const QWidget *w)
{
    // isVisible and isEnabled take the ancestors into account, so a button on a hidden page or in
    // a disabled group does not qualify.
    return w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// Controls that keep Enter: memos, spin edits, and a combo box whose list is
// open (its list is a popup of its own, so the key never reaches us then).
bool keepsEnter(const QWidget *w)
{
    // The focus may be on an inner part of such a control, so the parents are searched too, up to
    // and including the window.
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<const QPlainTextEdit *>(w) || w->inherits("controls::SpinEdit"))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

bool hintSwitchOn(const QWidget *w)
{
    // The nearest control that sets the property decides: a child's false overrides its parent's
    // true. Where none up to the window sets it, hints are off.
    for (; w; w = w->parentWidget()) {
        const QVariant own = w->property(controls::hintSwitch);
        if (own.isValid())
            return own.toBool();
        if (w->isWindow())
            break;
    }
    return false;
}

} // namespace

void WindowRules::focusChanged(QWidget *now)
{
    // Null means that no widget of the program has the focus any more; the buttons then keep their
    // state.
    if (!now)
        return;
    auto *focusedButton = qobject_cast<QPushButton *>(now);
    for (QPushButton *b : now->window()->findChildren<QPushButton *>()) {
        // A focused button becomes the sole default of its window. Once the focus moves to another
        // kind of control, the default returns to the buttons marked for it.
        const bool active = focusedButton ? b == focusedButton : controls::isDefaultButton(b);
        if (b->isDefault() != active)
            b->setDefault(active);
    }
}

bool WindowRules::enter(QWidget *focus, Qt::KeyboardModifiers modifiers)
{
    if (keepsEnter(focus))
        return false;
    // Only these three modifiers are refused, so Enter on the numeric keypad, which carries a
    // modifier of its own, still works.
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    // focusChanged keeps isDefault current, so with a button focused, Enter presses that button.
    for (QPushButton *b : focus->window()->findChildren<QPushButton *>()) {
        if (b->isDefault() && canTakeFocus(b)) {
            b->click();
            return true;
        }
    }
    return false;
}

bool WindowRules::mnemonicLetter(QWidget *focus, const QString &letter)
{
    // Space and digits are not letters and pass on, which leaves Space to press the focused button
    // as usual.
    if (!qobject_cast<QPushButton *>(focus) || letter.isEmpty() || !letter.at(0).isLetter())
        return false;
    // Both sides are lowered, so "&Save" answers to s and to S.
    const QString mnemonic = QChar('&') + letter.toLower();
    for (QPushButton *b : focus->window()->findChildren<QPushButton *>()) {
        if (b->text().toLower().contains(mnemonic) && canTakeFocus(b)) {
            b->click();
            return true;
        }
    }
    return false;
}

bool WindowRules::showHint(QWidget *underPointer, const QPoint &globalPos)
{
    // The first walk finds the control whose switch is on; the second starts there and looks
    // upward for a text. With no such control the text stays empty and a hint still showing is
    // hidden.
    QWidget *hintControl = underPointer;
    while (hintControl && !hintSwitchOn(hintControl))
        hintControl = hintControl->isWindow() ? nullptr : hintControl->parentWidget();
    QString text;
    for (QWidget *w = hintControl; w && text.isEmpty(); w = w->parentWidget()) {
        text = w->toolTip();
        if (w->isWindow())
            break;
    }
    if (text.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    // The tip is bound to the hint control's rectangle, even when the text comes from a parent,
    // and closes when the pointer leaves it.
    QToolTip::showText(globalPos, text, hintControl, hintControl->rect(), hintShowTime);
    return true;
}

bool WindowRules::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *focus = QApplication::focusWidget();
        // An ignored key goes on to the parents, and the application's filter sees each delivery.
        // Only the one to the focused widget counts, so the rules run once per key. Popups keep
        // their own keys.
        if (watched != focus || !focus || focus->window()->windowType() == Qt::Popup)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const auto mods = key->modifiers();
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            (mods & Qt::ControlModifier)) {
            for (QWidget *w = focus; w; w = w->parentWidget()) {
                if (auto *pages = qobject_cast<controls::PageControl *>(w)) {
                    // Ctrl+Shift+Tab can arrive as Backtab or as Tab with Shift; both pass false
                    // here, and only plain Ctrl+Tab passes true.
                    pages->selectNextShownPage(key->key() == Qt::Key_Tab &&
                                               !(mods & Qt::ShiftModifier));
                    return true;
                }
            }
            return false;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return enter(focus, mods);
        // Shift is allowed, so a capital letter works as a mnemonic too.
        if (!(mods & (Qt::ControlModifier | Qt::AltModifier)))
            return mnemonicLetter(focus, key->text());
        return false;
    }
    case QEvent::ToolTip:
        if (auto *w = qobject_cast<QWidget *>(watched))
            return showHint(w, static_cast<QHelpEvent *>(event)->globalPos());
        return false;
    case QEvent::LocaleChange:
        controls::LocaleFormats::refresh();
        return false;
    default:
        return false;
    }
}

void installWindowRules(QApplication &application)
{
    // The application owns the rules, and they are the connection's context, so the lambda is not
    // called once they are gone.
    auto *rules = new WindowRules(&application);
    application.installEventFilter(rules);
    QObject::connect(&application, &QApplication::focusChanged, rules,
                     [](QWidget *, QWidget *now) { WindowRules::focusChanged(now); });
}

} // namespace app
