// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// Writing a report file safely: the bytes go to a temporary file beside the
// target that replaces it only when everything is written (QSaveFile), so a
// failure leaves any earlier file whole. A failure is reported through the
// program's error box with the system's reason.

#include <QByteArray>
#include <QString>

namespace report {

// The message of a failed write.
QString writeFailure(const QString &path, const QString &reason);

// Writes the file; on failure reports it and returns false.
bool saveFile(const QString &path, const QByteArray &bytes);
// Writes the file the same way without a word; on failure returns false
// with the system's reason.
bool writeFile(const QString &path, const QByteArray &bytes, QString *reason);

} // namespace report
