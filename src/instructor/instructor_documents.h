// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// What the instructor prints, as the report's sheets (report::Sheet, written
// by the report's own ODT, PDF and print writers): the variant cards, one
// per student, six to an A4 page with lines to cut along; the answer key,
// every result of every variant exactly as the program's fields show it;
// and the check of the works. Numbers are written with the separator given
// (the user's), the words in the language installed.

#include "group/group.h"
#include "group/tables.h"
#include "report/lab_report.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace instructor {

// The texts a card shows for a variant, in its order.
QStringList cardLines(const group::Group &group, const group::Variant &variant,
                      const QString &separator);

report::Sheet cardsSheet(const group::Group &group, const QString &separator);
report::Sheet keySheet(const group::Group &group, const QString &separator);
report::Sheet checkSheet(const QString &groupName, const group::Table &check,
                         const QString &separator);

// A table's cell as the window and the documents show it: numbers with the
// separator given.
QString cellText(const group::Cell &cell, const QString &separator);

} // namespace instructor
