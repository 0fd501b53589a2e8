// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// A multi-line memo: plain text, wrapped at blanks, with a horizontal
// alignment of its lines. Read-only memos still show the caret and let the
// student select and copy. Pasting into it, as into every multi-line text
// field, goes through the application's paste guard (app/paste_guard.h).

#include <QPlainTextEdit>

namespace controls {

class Memo : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)

  public:
    explicit Memo(QWidget *parent = nullptr);

    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    QStringList lines() const;

  protected:
    bool event(QEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
};

} // namespace controls
