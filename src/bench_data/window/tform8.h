// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The window that brings in a bench's readings, Form8: an editable table
// StringGrid1 with one column per quantity in the program's units (typed,
// pasted from a spreadsheet as tab-separated text, with or without its
// header row, rows deleted), Button1 "Відкрити CSV…" which fills the table
// from a file, Button2 adds a row, Button3 deletes the selected rows,
// CheckBox1 asks for the fitted curve, Label1 says what the last file or
// check found. The table is checked whole when the student confirms
// (BitBtn1); a refused table or file changes nothing.

#include "bench_data/readings.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace bench {

class TForm8 : public QDialog
{
    Q_OBJECT

  public:
    explicit TForm8(QWidget *parent = nullptr);
    ~TForm8() override;

    // Fills the table with readings (the program's units) and the option.
    void setReadings(const Readings &readings, bool showFitted);
    // What the student confirmed.
    const Readings &readings() const { return m_readings; }
    bool showFitted() const;

    // Fills the table from a CSV file; false, with the error box, when the
    // file is refused (the table stays).
    bool openFile(const QString &path);
    // Puts tab-separated text into the table at the current cell; a first
    // row of headers places the columns by their names.
    void pasteText(const QString &text);

    // Asks whether to keep the good rows when some are bad; a question box
    // unless a test answers.
    std::function<bool(const QString &problems)> askKeep;
    // Tells what is kept but worth knowing (duplicates); a message box
    // unless a test listens.
    std::function<void(const QString &notes)> tell;

    QTableWidget *StringGrid1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;

    void accept() override;

    // A problem in words, its line and column filled in.
    static QString describe(const Problem &problem);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void Button1Click();
    void Button3Click();
    void fill(const Readings &readings);
    Readings readGrid() const;
    // Bad rows: asks, and gives whether to go on with the others.
    bool keepOthers(const Readings &readings);

    Readings m_readings;
};

} // namespace bench
