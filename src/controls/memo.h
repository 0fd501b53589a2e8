// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// A multi-line memo: plain text, wrapped at blanks, with a horizontal
// alignment of its lines. Read-only memos still show the caret and let the
// student select and copy.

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
    // A memo takes plain text from the clipboard or a drop; nothing, an
    // image or anything else that is not text changes nothing.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace controls
