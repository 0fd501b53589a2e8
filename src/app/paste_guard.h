// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// Pasting into every multi-line text field of every window (QPlainTextEdit,
// QTextEdit and what derives from them), applied once to the application:
// Ctrl+V, Shift+Insert and the other paste keys, a middle click (X11's
// selection) and the context menu's "Paste" insert the clipboard's plain
// text, and nothing when it holds no text. Qt's own paste reads the
// clipboard's formats without checking that there are any, and X11's empty
// clipboard has none: the program would end.

#include <QClipboard>
#include <QObject>

class QApplication;
class QWidget;

namespace app {

class PasteGuard : public QObject
{
    Q_OBJECT

  public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The multi-line text field that `widget` is, or whose viewport it is;
    // null for anything else.
    static QWidget *textFieldOf(QObject *widget);
    // Whether typing may change the field's text.
    static bool isEditable(const QWidget *field);
    // Inserts the plain text the clipboard holds in `mode` at the field's
    // cursor, replacing its selection; nothing when it holds no text.
    static void pastePlainText(QWidget *field, QClipboard::Mode mode);
};

void installPasteGuard(QApplication &application);

} // namespace app
