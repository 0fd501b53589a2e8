// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#pragma once

#include <QHash>
#include <QWidget>

class QFontMetrics;
class QLabel;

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
    // linesHeight() of a label's text, measured once for texts that differ
    // in their numbers only (in their digits and how many there are): a line
    // is as high as the fonts its letters need, and every digit comes from
    // the label's own font. A new state changes the statement's numbers,
    // seldom its words.
    int heightOf(const QLabel &label);

    int m_width = 0;  // the longest line
    int m_height = 0; // all labels
    QHash<QString, int> m_heights;
};
