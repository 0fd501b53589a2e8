// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

#include <QDateEdit>

// A date field that takes a date typed as it is written by hand, digits and
// separators straight through ("18.12.2026"), in the short date format of
// the user's regional settings with the year in four digits.
//
// QDateEdit moves on to the next part of the date by itself when one is
// complete ("18" as the day) and again at a separator typed after it, so
// that the next part typed lands one further on; here a separator typed
// right after such a move is taken as that move's. (A year typed in two
// digits, "18.12.26", QDateEdit reads as this century's.)
class DateField : public QDateEdit
{
    Q_OBJECT

  public:
    explicit DateField(const QDate &date, QWidget *parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent *event) override;

  private:
    bool m_movedOn = false; // the last key typed completed a part and moved on
};
