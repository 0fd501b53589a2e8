// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#pragma once

#include <QWidget>

class QFontMetrics;

// The height of a text's lines as a label draws them.
int linesHeight(const QFontMetrics &metrics, const QString &text);

// The texts under the charts, which change at every frame (the readout) and
// at every state (the statement): labels placed by hand one under the other.
// A label in a layout has the whole window laid out anew at each new text,
// its text measured again; here a new text repaints its label alone. The
// labels' heights and the panel's least width (that of the longest line, so
// that no text is cut off) follow their texts when fitTexts() is called; a
// label whose width is ignored (the readout) keeps the height it was given.
class TextPanel : public QWidget
{
    Q_OBJECT

  public:
    explicit TextPanel(QWidget *parent = nullptr);

    // After the labels' texts changed in their lines (not at every frame).
    void fitTexts();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void place();

    int m_width = 0;  // the longest line
    int m_height = 0; // all labels
};
