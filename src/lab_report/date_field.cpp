// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "lab_report/date_field.h"

#include "controls/locale_formats.h"

#include <QKeyEvent>
#include <QRegularExpression>

#include <utility>

namespace {

// The short date format with the year in four digits ("dd.MM.yy" gives
// "dd.MM.yyyy", "M/d/yy" "M/d/yyyy").
QString fullYear(QString format)
{
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)y{1,2}(?!y)"));
    return format.replace(shortYear, QStringLiteral("yyyy"));
}

// A typed separator: one printable character that is no digit.
bool isSeparator(const QString &typed)
{
    return typed.size() == 1 && typed[0].isPrint() && !typed[0].isDigit();
}

} // namespace

DateField::DateField(const QDate &date, QWidget *parent) : QDateEdit(date, parent)
{
    setDisplayFormat(fullYear(controls::LocaleFormats::shortDateFormat()));
}

void DateField::keyPressEvent(QKeyEvent *event)
{
    const bool movedOn = std::exchange(m_movedOn, false);
    if (movedOn && isSeparator(event->text())) {
        event->accept();
        return;
    }
    const Section before = currentSection();
    QDateEdit::keyPressEvent(event);
    m_movedOn =
        event->text().size() == 1 && event->text()[0].isDigit() && currentSection() != before;
}
