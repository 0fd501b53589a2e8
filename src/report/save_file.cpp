// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "report/save_file.h"

#include "controls/error_report.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace report {

QString writeFailure(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("report", "Не вдалося записати файл «%1»: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

namespace {

// Writes until everything is written or the system refuses: a disk that
// fills up takes part of a write, and only the next write says why.
bool writeAll(QSaveFile &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

bool saveFile(const QString &path, const QByteArray &bytes)
{
    QString reason;
    if (!writeFile(path, bytes, &reason)) {
        controls::reportError(writeFailure(path, reason));
        return false;
    }
    return true;
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    QSaveFile file(path);
    // Unbuffered, so that every failure shows at the write that meets it:
    // Qt 6.4's commit() overlooks a failure of a last buffer flush and would
    // put the cut-off file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(file, bytes) ||
        !file.commit()) {
        if (reason)
            *reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace report
