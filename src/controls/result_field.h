// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// A result field: a fixed-size, sunken static text showing label, value and
// unit. It is stale (silver) after a reset and fresh (white) when it shows a
// value just computed; until the program first sets its colour it shows the
// colour of its container.
//
// The form's font is a narrow bitmap font; its free substitutes are wider, so
// the field draws its text in the narrow face of its font (fonts.h), which
// holds the longest texts the pages give. Any longer text is drawn condensed
// to the field's width: a field never clips its text.

#include <QLabel>

namespace controls {

class ResultField : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString resetPlaceholder READ resetPlaceholder WRITE setResetPlaceholder)

  public:
    static const QColor staleColour; // clSilver
    static const QColor freshColour; // clWhite

    explicit ResultField(QWidget *parent = nullptr);

    QString resetPlaceholder() const { return m_resetPlaceholder; }
    void setResetPlaceholder(const QString &text) { m_resetPlaceholder = text; }

    void setColour(const QColor &colour);
    QColor colour() const;
    void showFresh(const QString &text);
    void reset();

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QString m_resetPlaceholder;
};

} // namespace controls
