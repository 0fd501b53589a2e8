// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The spin edit: an edit field with up and down buttons at its right.
//
// It keeps the class library's rules, which a QSpinBox cannot follow: the
// text is free (typing is filtered, pasting is not), the value is the text
// read as an integer or the minimum, and a whole number outside the range is
// brought into range only when the field loses the focus. Every change of the
// text, whatever its cause, emits changed().
//
// Colours and font come from the widget's palette and font, which the inner
// line edit inherits: the field's background is the Base role, its text the
// Text role. A cursor set on the widget also reaches the field.

#include <QWidget>

class QKeyEvent;
class QLineEdit;
class QToolButton;

namespace controls {

class SpinEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int increment READ increment WRITE setIncrement)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed STORED false)

  public:
    explicit SpinEdit(QWidget *parent = nullptr);

    // getters:
    // As in the class library, a minimum equal to the maximum (0 and 0 when
    // created) means no range: nothing is clamped.
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int increment() const { return m_increment; }
    // The text read as an integer (blanks around it and a sign allowed), or
    // the minimum when the text is not an integer.
    int value() const;
    QString text() const;

    // setters:
    // Changing the range leaves the text as it is.
    void setMinimum(int minimum) { m_minimum = minimum; }
    void setMaximum(int maximum) { m_maximum = maximum; }
    void setIncrement(int increment) { m_increment = increment; }
    // Writes the value brought into range.
    void setValue(int value);
    // Writes the text as given.
    void setText(const QString &text);

    // The value plus steps times the increment, brought into range.
    void stepBy(int steps);

    QLineEdit *lineEdit() const { return m_edit; }
    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

    QSize sizeHint() const override;

  signals:
    // Every change of the text: typing, pasting, cutting, stepping, the
    // clamping on focus loss, setText() and setValue().
    void changed();
    // A key was refused; the beep has sounded.
    void refused();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    int clamped(long long value) const;
    bool keyPressed(const QKeyEvent &key);
    void refuse();
    void leaveField(Qt::FocusReason reason);
    void placeButtons();

    int m_minimum = 0;
    int m_maximum = 0;
    int m_increment = 1;
    QLineEdit *m_edit = nullptr;
    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
};

} // namespace controls
