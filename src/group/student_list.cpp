// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The student list: a typed list is split into lines; a CSV file is split
// into records and fields by one pass that knows quotes, and the names are
// taken from the column its header names or from the first column.

#include "group/student_list.h"

#include "group/group.h"

#include <QCoreApplication>
#include <QString>
#include <QStringConverter>

#include <algorithm>
#include <array>

namespace group {

namespace {

QString groupText(const char *text)
{
    return QCoreApplication::translate("group", text);
}

// Blanks at the ends dropped, every run of white space inside one blank.
// Other control characters become blanks too.
QString cleaned(QString name)
{
    for (QChar &c : name) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return name.simplified();
}

// The separator of a CSV file: the one of ";", "," and tab that its first
// record holds most often outside quotes; none for a single column.
QChar separatorOf(const QString &text)
{
    std::array<qsizetype, 3> counts{};
    const std::array<QChar, 3> candidates{u';', u',', u'\t'};
    bool quoted = false;
    for (QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted) {
            for (std::size_t i = 0; i < candidates.size(); ++i)
                counts[i] += c == candidates[i];
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    return *most == 0 ? QChar() : candidates[std::size_t(most - counts.begin())];
}

// RFC 4180 records, lenient as spreadsheets are: a quote inside an unquoted
// field is kept as it is, and CR, LF and CRLF all end a record.
std::vector<QStringList> records(const QString &text, QChar separator)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;    // inside a quoted field
    bool wasQuoted = false; // the field began with a quote
    const auto endField = [&] {
        row << field;
        field.clear();
        wasQuoted = false;
    };
    const auto endRecord = [&] {
        endField();
        rows.push_back(row);
        row.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"' && field.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (!separator.isNull() && c == separator) {
            endField();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            endRecord();
        } else {
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty() || wasQuoted)
        endRecord();
    return rows;
}

bool isNameHeader(const QString &cell)
{
    static const QStringList headers{QStringLiteral("піб"),     QStringLiteral("name"),
                                     QStringLiteral("ім'я"),    QStringLiteral("ім’я"),
                                     QStringLiteral("student"), QStringLiteral("студент")};
    return headers.contains(cleaned(cell).toLower());
}

} // namespace

StudentList readStudentList(std::string_view bytes, ListSource source)
{
    StudentList list;
    if (bytes.size() > maxListBytes) {
        list.error = groupText(QT_TRANSLATE_NOOP("group", "Список більший за %1 МіБ."))
                         .arg(maxListBytes >> 20)
                         .toStdString();
        return list;
    }
    QStringDecoder decode(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (decode.hasError()) {
        list.error =
            groupText(QT_TRANSLATE_NOOP(
                          "group",
                          "Список не в кодуванні UTF-8. У LibreOffice Calc збережіть його як "
                          "«Текст CSV» з кодуванням «Юнікод (UTF-8)»."))
                .toStdString();
        return list;
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QStringList names; // with the line each came from
    std::vector<qsizetype> lines;
    if (source == ListSource::Typed) {
        const QStringList typed = text.split(QChar(u'\n'));
        for (qsizetype i = 0; i < typed.size(); ++i) {
            names << typed[i];
            lines.push_back(i + 1);
        }
    } else {
        const std::vector<QStringList> rows = records(text, separatorOf(text));
        qsizetype column = 0;
        std::size_t first = 0;
        if (!rows.empty()) {
            const auto header = std::find_if(rows[0].begin(), rows[0].end(), isNameHeader);
            if (header != rows[0].end()) {
                column = header - rows[0].begin();
                first = 1;
            }
        }
        for (std::size_t r = first; r < rows.size(); ++r) {
            names << rows[r].value(column);
            lines.push_back(qsizetype(r) + 1);
        }
    }

    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString name = cleaned(names[i]);
        if (name.isEmpty())
            continue;
        if (std::size_t(name.size()) > maxNameChars) {
            list.students.clear();
            list.error =
                groupText(QT_TRANSLATE_NOOP(
                              "group", "Рядок %1: ім'я довше за %2 знаків (%3). Чи це справді ім'я "
                                       "студента, а не весь текст в одній клітинці?"))
                    .arg(lines[std::size_t(i)])
                    .arg(maxNameChars)
                    .arg(name.size())
                    .toStdString();
            return list;
        }
        if (list.students.size() == maxStudents) {
            list.students.clear();
            list.error =
                groupText(
                    QT_TRANSLATE_NOOP(
                        "group", "У списку більше %1 студентів: група може мати не більше %1."))
                    .arg(maxStudents)
                    .toStdString();
            return list;
        }
        list.students.push_back(name.toStdString());
    }
    if (list.students.empty())
        list.error =
            groupText(QT_TRANSLATE_NOOP("group", "У списку немає жодного імені.")).toStdString();
    return list;
}

} // namespace group
