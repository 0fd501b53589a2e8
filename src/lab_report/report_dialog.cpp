// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The lab report dialog: its fields in one scrolling column (the student,
// the answers under their questions, the conclusion, the sections), its
// buttons at the foot, and the report's files and printout through
// src/report. Every field is named for screen readers by its label.

#include "lab_report/tform5.h"

#include "controls/error_report.h"
#include "controls/window_placement.h"
#include "controls/window_teardown.h"
#include "lab_report/date_field.h"
#include "report/report_dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <iterator>

namespace {

// Turns what a student enters into a lab report and sends it to a file or printer. The constructor
// builds every widget once and relays their change signals into edited(). Each save or print then
// runs the same path: fields() snapshots the widgets, m_source builds a LabReport from them,
// goOnWith() may stop it, and only then does the report code write. typed() and setTyped() are a
// separate pair that carry the raw entries out of the dialog and back. The tick table, the enum
// TForm5::Section and m_sections share one index order.
struct SectionTick
{
    // Untranslated source text; it is looked up when the tick box is created, under the same
    // "lab_report" context that marks it here.
    const char *text;
    bool ticked;
};

// The ticks in the lab's order; the points table is long, so it is off.
constexpr SectionTick sectionTicks[] = {
    {QT_TRANSLATE_NOOP("lab_report", "Випробування котушки"), true},
    {QT_TRANSLATE_NOOP("lab_report", "Дослідження електричного кола"), true},
    {QT_TRANSLATE_NOOP("lab_report", "Графіки"), true},
    {QT_TRANSLATE_NOOP("lab_report", "Таблиці точок графіків"), false},
    {QT_TRANSLATE_NOOP("lab_report", "Векторна діаграма"), true},
    {QT_TRANSLATE_NOOP("lab_report", "Частотні характеристики"), true},
    {QT_TRANSLATE_NOOP("lab_report", "Розрахункові формули"), true},
};
// Catches a missing or extra row, but not swapped ones: the rows must be kept in the order of
// TForm5::Section by hand.
static_assert(std::size(sectionTicks) == TForm5::SectionCount, "one tick per section");

// One function shared by all dialogs and created on first use. While it is empty, goOnWith() falls
// back to askMixed().
TForm5::MixedQuestion &mixedQuestion()
{
    static TForm5::MixedQuestion question;
    return question;
}

// Blocks until answered. Only the Yes button gives true, and No is the default, so pressing Enter
// at once does not write the report.
bool askMixed(const QString &text, QWidget *parent)
{
    QMessageBox box(QMessageBox::Warning, parent->windowTitle(), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("MixedBox"));
    box.button(QMessageBox::Yes)->setText(TForm5::tr("Продовжити"));
    box.button(QMessageBox::No)->setText(TForm5::tr("Скасувати"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Tab leaves the field instead of typing a tab character, so the whole form can be walked by
// keyboard. The height stays between 56 and 80 pixels; the constructor raises the upper limit for
// the conclusion.
QPlainTextEdit *answerField(const QString &name, QWidget *parent)
{
    auto *field = new QPlainTextEdit(parent);
    field->setTabChangesFocus(true);
    field->setAccessibleName(name);
    field->setMinimumHeight(56);
    field->setMaximumHeight(80);
    return field;
}

} // namespace

// The source must hold a callable, because labReport() calls it without a check. The number of
// questions fixes the number of answer fields for the dialog's whole life.
TForm5::TForm5(const QStringList &questions, Source source, QWidget *parent)
    : QDialog(parent), m_source(std::move(source))
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(tr("Звіт про лабораторну роботу"));
    setModal(false);
    // This window does not count when Qt decides whether the last window has closed and the
    // application should quit.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(620, 640);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);

    auto *student = new QGroupBox(tr("Студент"), content);
    auto *form = new QFormLayout(student);
    // Adds one labelled row; the colon is only for the visible label, and the accessible name goes
    // without it.
    const auto line = [&](const char *name, const QString &label) {
        auto *edit = new QLineEdit(student);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setAccessibleName(label);
        form->addRow(label + QLatin1Char(':'), edit);
        return edit;
    };
    m_student = line("Edit1", tr("Прізвище та ім'я"));
    m_group = line("Edit2", tr("Група"));
    m_date = new DateField(QDate::currentDate(), student);
    m_date->setObjectName(QStringLiteral("DateEdit1"));
    m_date->setCalendarPopup(true);
    m_date->setAccessibleName(tr("Дата"));
    form->addRow(tr("Дата:"), m_date);
    m_instructor = line("Edit3", tr("Викладач (не обов'язково)"));
    // The number of the student's variant card, added after the other
    // fields: last in the tab order too.
    m_variant = line("Edit4", tr("Варіант"));
    // Typing is limited to digits, four at most, and the empty text is valid too: after "1234" a
    // fifth digit is refused.
    m_variant->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,4}")), m_variant));
    m_variant->setAccessibleDescription(tr("Номер варіанта з картки, яку дав викладач"));
    m_variant->setToolTip(m_variant->accessibleDescription());
    column->addWidget(student);

    auto *answers = new QGroupBox(tr("Відповіді на контрольні запитання"), content);
    auto *answerColumn = new QVBoxLayout(answers);
    for (int i = 0; i < questions.size(); ++i) {
        auto *label = new QLabel(questions[i], answers);
        label->setWordWrap(true);
        QPlainTextEdit *field = answerField(questions[i], answers);
        field->setObjectName(QStringLiteral("Memo%1").arg(i + 1));
        label->setBuddy(field);
        answerColumn->addWidget(label);
        answerColumn->addWidget(field);
        m_answers.push_back(field);
    }
    column->addWidget(answers);

    auto *conclusion = new QGroupBox(tr("Висновок"), content);
    auto *conclusionColumn = new QVBoxLayout(conclusion);
    m_conclusion = answerField(tr("Висновок"), conclusion);
    // Continues the numbering of the answers: with three questions they are Memo1 to Memo3 and the
    // conclusion is Memo4.
    m_conclusion->setObjectName(QStringLiteral("Memo%1").arg(questions.size() + 1));
    m_conclusion->setMaximumHeight(120);
    conclusionColumn->addWidget(m_conclusion);
    column->addWidget(conclusion);

    auto *sections = new QGroupBox(tr("Розділи звіту"), content);
    auto *sectionColumn = new QVBoxLayout(sections);
    for (int s = 0; s < SectionCount; ++s) {
        auto *tick = new QCheckBox(QCoreApplication::translate("lab_report", sectionTicks[s].text),
                                   sections);
        tick->setObjectName(QStringLiteral("CheckBox%1").arg(s + 1));
        tick->setChecked(sectionTicks[s].ticked);
        sectionColumn->addWidget(tick);
        // The position is the Section value; fields() copies the ticks out by this same index.
        m_sections[std::size_t(s)] = tick;
    }
    column->addWidget(sections);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of content, which was created without a parent. This also
    // brings the fields into the dialog's window, which setTabOrder() below needs.
    scroll->setWidget(content);

    auto *buttons = new QHBoxLayout;
    // Every click goes through controls::runHandler() rather than straight to the member function.
    // The button is returned so that the last one can anchor the tab order.
    const auto button = [&](const char *name, const QString &text, auto work) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a QDialog are auto-default otherwise, and Enter in a line edit would
        // then press one of them.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this,
                [this, work] { controls::runHandler([this, work] { (this->*work)(); }); });
        buttons->addWidget(b);
        return b;
    };
    button("Button1", tr("Зберегти ODT…"), &TForm5::saveOdt);
    button("Button2", tr("Зберегти PDF…"), &TForm5::savePdf);
    button("Button3", tr("Друкувати…"), &TForm5::printReport);
    buttons->addStretch();
    QPushButton *close = button("Button4", tr("Закрити"), &TForm5::hide);
    // Moves the variant field behind the last button, although it stands among the student's
    // fields on screen.
    setTabOrder(close, m_variant);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addLayout(buttons);

    // textEdited fires for the user's typing only, while the date, memo and tick signals below
    // also fire when code sets a value; setTyped() has to silence those.
    for (QLineEdit *edit : {m_student, m_group, m_instructor, m_variant})
        connect(edit, &QLineEdit::textEdited, this, &TForm5::edited);
    connect(m_date, &QDateEdit::dateChanged, this, &TForm5::edited);
    for (QPlainTextEdit *memo : m_answers)
        connect(memo, &QPlainTextEdit::textChanged, this, &TForm5::edited);
    connect(m_conclusion, &QPlainTextEdit::textChanged, this, &TForm5::edited);
    for (QCheckBox *tick : m_sections)
        connect(tick, &QCheckBox::toggled, this, &TForm5::edited);
}

TForm5::~TForm5()
{
    // The child widgets are deleted later, by the base class, when m_source and the other members
    // are already gone, so this has to happen here.
    controls::disconnectChildren(*this);
}

void TForm5::showDialog()
{
    controls::showInFront(this, m_placed);
    m_student->setFocus(Qt::ActiveWindowFocusReason);
}

// The form meant for the report: single-line texts are trimmed and the date is the text shown in
// the field. Answers and conclusion keep their spaces and line breaks.
TForm5::Fields TForm5::fields() const
{
    Fields f;
    f.student = m_student->text().trimmed();
    f.group = m_group->text().trimmed();
    f.date = m_date->text();
    f.instructor = m_instructor->text().trimmed();
    f.variant = m_variant->text().trimmed();
    for (const QPlainTextEdit *answer : m_answers)
        f.answers << answer->toPlainText();
    f.conclusion = m_conclusion->toPlainText();
    for (std::size_t s = 0; s < m_sections.size(); ++s)
        f.sections[s] = m_sections[s]->isChecked();
    return f;
}

// Starts from fields() and overwrites just what that changes, the trimmed texts and the locale's
// date. A new field that fields() alters needs its raw value set here, and its line in setTyped().
TForm5::Fields TForm5::typed() const
{
    Fields f = fields();
    f.student = m_student->text();
    f.group = m_group->text();
    f.date = m_date->date().toString(Qt::ISODate);
    f.instructor = m_instructor->text();
    f.variant = m_variant->text();
    return f;
}

void TForm5::setTyped(const Fields &typed)
{
    // Blocks the dialog's own signals, so edited() stays silent, while the child widgets still
    // emit theirs.
    const QSignalBlocker quiet(this); // restoring is no edit of the student's
    m_student->setText(typed.student);
    m_group->setText(typed.group);
    const QDate date = QDate::fromString(typed.date, Qt::ISODate);
    // An empty or unreadable date becomes today's.
    m_date->setDate(date.isValid() ? date : QDate::currentDate());
    m_instructor->setText(typed.instructor);
    m_variant->setText(typed.variant);
    // Runs over the fields, not the stored answers: with three fields and two answers, value()
    // gives an empty string and the third field is cleared.
    for (std::size_t i = 0; i < m_answers.size(); ++i)
        m_answers[i]->setPlainText(typed.answers.value(qsizetype(i)));
    m_conclusion->setPlainText(typed.conclusion);
    for (std::size_t s = 0; s < m_sections.size(); ++s)
        m_sections[s]->setChecked(typed.sections[s]);
}

// Builds a new report from the current fields on every call; nothing is cached.
report::LabReport TForm5::labReport() const
{
    return m_source(fields());
}

QString TForm5::suggestedName(const QString &suffix) const
{
    // Runs of spaces shrink to one, then characters Windows forbids in file names are dropped.
    // "A/B  C" on 18 December 2026 with "odt" gives "AB C 2026-12-18.odt".
    QString name = m_student->text().simplified();
    name.remove(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|])")));
    if (name.isEmpty())
        name = tr("Звіт");
    return report::inDocuments(name + QLatin1Char(' ') +
                               m_date->date().toString(QStringLiteral("yyyy-MM-dd.")) + suffix);
}

// A section counts as mixed when its warning is not empty. The number shown is its place in this
// report's list, from 1, not its Section value: warnings at indexes 1 and 3 are listed as 2 and 4.
bool TForm5::goOnWith(const report::LabReport &report)
{
    QStringList mixed;
    for (std::size_t i = 0; i < report.sections.size(); ++i) {
        if (!report.sections[i].warning.isEmpty())
            mixed << QStringLiteral("%1. %2").arg(i + 1).arg(report.sections[i].title);
    }
    if (mixed.isEmpty())
        return true;
    const QString text =
        tr("Ці розділи звіту розраховано для інших параметрів котушки, ніж у розділі 1:\n%1\n\n"
           "Щоб звіт відповідав котушці, натисніть OK на сторінці «Дослідження резонансу "
           "напруг» (резонансні криві побудуйте знову).\n\nПродовжити з цими результатами?")
            .arg(mixed.join(QLatin1Char('\n')));
    return mixedQuestion() ? mixedQuestion()(text, this) : askMixed(text, this);
}

void TForm5::setMixedQuestion(MixedQuestion question)
{
    mixedQuestion() = std::move(question);
}

void TForm5::saveOdt()
{
    // Built once and kept, so the report the question is about is the very one written.
    const report::LabReport r = labReport();
    if (!goOnWith(r))
        return;
    // The lambda holds r by reference, so it must not be called after this function returns.
    report::saveDocument(this, tr("Зберегти звіт"), suggestedName(QStringLiteral("odt")),
                         {tr("Документ ODT (*.odt)"), QStringLiteral("odt")},
                         [&r] { return report::odt(r); });
}

void TForm5::savePdf()
{
    const report::LabReport r = labReport();
    if (!goOnWith(r))
        return;
    report::saveDocument(this, tr("Зберегти звіт"), suggestedName(QStringLiteral("pdf")),
                         {tr("Документ PDF (*.pdf)"), QStringLiteral("pdf")},
                         [&r] { return report::pdf(r); });
}

// Same order as saving: the question about mixed sections comes before the preview opens, and the
// preview and the printout draw the same r.
void TForm5::printReport()
{
    const report::LabReport r = labReport();
    if (!goOnWith(r))
        return;
    report::printWithPreview(this, windowTitle(),
                             [&r](QPrinter &printer) { return report::print(r, printer); });
}
