// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/memo.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QTextDocument>

namespace controls {

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    setTabChangesFocus(true);
}

Qt::Alignment Memo::alignment() const
{
    return document()->defaultTextOption().alignment();
}

void Memo::setAlignment(Qt::Alignment alignment)
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

QStringList Memo::lines() const
{
    return toPlainText().split(QChar('\n'));
}

// The pointer over the text is the viewport's: give it the memo's own.
bool Memo::event(QEvent *event)
{
    if (event->type() == QEvent::CursorChange)
        viewport()->setCursor(cursor());
    return QPlainTextEdit::event(event);
}

// A read-only memo takes no text from an input method or compose sequence.
void Memo::inputMethodEvent(QInputMethodEvent *event)
{
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

} // namespace controls
