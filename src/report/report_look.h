// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The report's look, shared by the lab report's document and the sheets'
// pages drawn directly: an A4 page at the screen's 96 dpi with 2 cm
// margins, a serif body font, bold headings and titles, and tables with a
// thin solid grid (the instructor's cards: dashed, to cut along). Lengths
// are pixels at 96 dpi, font sizes points.

#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <QtGlobal>

namespace report::look {

inline constexpr qreal screenDpi = 96;
inline constexpr qreal pageMargin = 2.0 / 2.54 * screenDpi; // 2 cm

inline constexpr qreal bodyPointSize = 12;
inline constexpr qreal titlePointSize = 16;
inline constexpr qreal headingPointSize = 14;

// Space below a paragraph; above and below a heading.
inline constexpr qreal paragraphBelow = 4;
inline constexpr qreal headingAbove = 14;
inline constexpr qreal headingBelow = 6;
// Space above a figure and between it and its caption.
inline constexpr qreal figureAbove = 8;
inline constexpr qreal figureBelow = 2;

// A table of fewer rows than this (its header included) stays on one page.
inline constexpr int shortTableRows = 10;

struct TableLook
{
    qreal padding; // inside each cell
    qreal border;  // the grid's line width
    bool dashed;
};
inline constexpr TableLook tableLook{3, 0.5, false};
inline constexpr TableLook cardLook{8, 0.75, true};

inline QFont bodyFont(qreal pointSize = bodyPointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setPointSizeF(pointSize);
    return font;
}

// The words the report numbers and marks its parts with.
inline QString sectionHeading(int number, const QString &title)
{
    return QStringLiteral("%1. %2").arg(number).arg(title);
}
inline QString tableCaption(int number, const QString &caption)
{
    return QCoreApplication::translate("report", "Таблиця %1 – %2").arg(number).arg(caption);
}
inline QString figureCaption(int number, const QString &caption)
{
    return QCoreApplication::translate("report", "Рис. %1 – %2").arg(number).arg(caption);
}
inline QString notDoneText(const QString &missing)
{
    return QCoreApplication::translate("report", "Не виконано: ") + missing;
}

} // namespace report::look
