// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The instructor's kit "Набір викладача": a group's students, the ranges of
// the readings and a seed, from which every student gets a variant of their
// own (src/group); the group file that keeps them; the variant cards, the
// list for the course's LMS and the answer key; and the check of the
// students' work files, shown as a table that is saved or printed.
//
// Every input is read and checked whole before anything in the window
// changes: a bad one gets the program's error box with what is wrong, and
// the window stays as it was. Documents and the check always follow the
// fields as they stand: typed changes make the variants again first.
//
//   instructor_window.cpp    - the window, its fields and their reading
//   instructor_documents.cpp - the cards, the key and the check as sheets

#include "group/check.h"
#include "group/group.h"
#include "group/tables.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

class TForm7 : public QWidget
{
    Q_OBJECT

  public:
    explicit TForm7(QWidget *parent = nullptr);
    ~TForm7() override;

    // Shows the window (centred the first time, afterwards where it was
    // left), brings it to the front and puts the focus on the group's name.
    void showKit();

    // Opens a group file; a bad one is refused with a message and changes
    // nothing. Returns whether it was opened.
    bool openGroup(const QString &path);

    // The group the window shows, when its variants have been made.
    const std::optional<group::Group> &shownGroup() const { return m_group; }
    // The table of the last check, numbers with a point.
    const group::Table &checkTable() const { return m_check; }

    // The buttons' work.
    void Button1Click();  // "Відкрити список…"
    void Button2Click();  // "Нове зерно"
    void Button3Click();  // "Згенерувати варіанти"
    void Button4Click();  // "Відкрити групу…"
    void Button5Click();  // "Зберегти групу…"
    void Button6Click();  // cards as PDF
    void Button7Click();  // cards as ODT
    void Button8Click();  // print the cards
    void Button9Click();  // the LMS list as CSV
    void Button10Click(); // the key as PDF
    void Button11Click(); // the key as ODT
    void Button12Click(); // the key as CSV
    void Button13Click(); // check works chosen as files
    void Button14Click(); // check the works of a folder
    void Button15Click(); // the check as CSV
    void Button16Click(); // the check as CSV for this computer's spreadsheet
    void Button17Click(); // the check as PDF
    void Button18Click(); // print the check

    // Chooses the works to check: files, or one folder. Tests answer it
    // without a modal dialog; an empty function gives back the system's.
    using WorksDialog = std::function<QStringList(QWidget *parent, bool folder)>;
    static void setWorksDialog(WorksDialog dialog);

  private:
    void buildGroupPage(QWidget *page);
    void buildCheckPage(QWidget *page);
    // The group the fields give, made anew; reports what is wrong and
    // gives none.
    std::optional<group::Group> groupFromFields() const;
    // The group as the fields stand: made again when they were edited.
    const group::Group *currentGroup();
    void showGroup(const group::Group &group);
    void setFields(const group::Group &group);
    void fieldsEdited();
    void checkWorks(bool folder);
    void showCheck(std::vector<group::WorkCheck> checks, const group::CheckOptions &options);
    // The last check's table as this computer writes numbers.
    group::Table localCheckTable() const;
    QString suggestedName(const QString &what, const QString &suffix) const;
    QString separator() const;

    QTabWidget *m_pages = nullptr;
    QLineEdit *m_name = nullptr;
    QPlainTextEdit *m_students = nullptr;
    std::vector<std::pair<QLineEdit *, QLineEdit *>> m_ranges; // group::rangeFields()' order
    QLineEdit *m_digits = nullptr;
    QLineEdit *m_seed = nullptr;
    QTableWidget *m_variants = nullptr;
    QCheckBox *m_useTolerance = nullptr;
    QLineEdit *m_tolerance = nullptr;
    QTableWidget *m_checkGrid = nullptr;
    std::vector<QPushButton *> m_checkButtons; // enabled once there is a check

    std::optional<group::Group> m_group;
    bool m_edited = false; // the fields changed since the group was made
    bool m_filling = false;
    std::vector<group::WorkCheck> m_checks;
    group::CheckOptions m_checkOptions;
    group::Table m_check;
    QString m_checkGroupName;
    bool m_placed = false;
};
