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
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setMemoReadOnly)

  public:
    explicit Memo(QWidget *parent = nullptr);

    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    void setMemoReadOnly(bool readOnly);
    QStringList lines() const;
};

} // namespace controls
