// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#pragma once

#include "report/lab_report.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The dialog "Звіт про лабораторну роботу": the student, the group, the
// date, the instructor, an answer under each control question, the
// conclusion, and ticks for the report's sections; then the report saved
// as ODT or PDF, or printed after a preview. There is one of it, owned by
// the main window and only hidden when closed, so that what the student
// typed stays for the rest of the session. The window's content comes from
// its owner: the dialog gives its fields, the owner builds the report.
// After the other fields comes the number of the instructor's variant card.
class TForm5 : public QDialog
{
    Q_OBJECT

  public:
    // The sections the ticks choose, in the lab's order.
    enum Section
    {
        CoilTest,
        Circuit,
        Charts,
        Points,
        Phasor,
        Frequency,
        Formulas,
        SectionCount
    };

    using Sections = std::array<bool, SectionCount>;

    // What the dialog holds, for the owner that builds the report.
    struct Fields
    {
        QString student;
        QString group;
        QString date;
        QString instructor;
        QString variant; // the number on the student's variant card, or empty
        QStringList answers;
        QString conclusion;
        Sections sections{};
    };
    using Source = std::function<report::LabReport(const Fields &)>;

    TForm5(const QStringList &questions, Source source, QWidget *parent = nullptr);
    ~TForm5() override;

    // Shows the dialog (centred the first time, afterwards where it was
    // left) with the name field focused.
    void showDialog();

    Fields fields() const;
    report::LabReport labReport() const;

    // The fields exactly as typed (nothing trimmed; the date as yyyy-MM-dd),
    // for the work file, and back. Answers beyond the questions are dropped.
    Fields typed() const;
    void setTyped(const Fields &typed);

    // The buttons' work. A report some of whose sections were computed for
    // other coil values than its coil test's section is saved or printed
    // only when the student, told which sections and what to do, goes on.
    void saveOdt();
    void savePdf();
    void printReport();

    // Asks whether to go on with such a report; `text` names the sections.
    // Tests answer it without a modal box; an empty function gives back
    // the box.
    using MixedQuestion = std::function<bool(const QString &text, QWidget *parent)>;
    static void setMixedQuestion(MixedQuestion question);

  signals:
    // The student changed a field or a tick.
    void edited();

  private:
    QString suggestedName(const QString &suffix) const;
    // Whether to write the report: true unless it mixes coil values and the
    // student stops.
    bool goOnWith(const report::LabReport &report);

    Source m_source;
    QLineEdit *m_student = nullptr;
    QLineEdit *m_group = nullptr;
    QDateEdit *m_date = nullptr;
    QLineEdit *m_instructor = nullptr;
    QLineEdit *m_variant = nullptr;
    std::vector<QPlainTextEdit *> m_answers;
    QPlainTextEdit *m_conclusion = nullptr;
    std::array<QCheckBox *, SectionCount> m_sections{};
    bool m_placed = false;
};
