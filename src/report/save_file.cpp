// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "report/save_file.h"

#include "controls/error_report.h"

#include <QDir>
#include <QSaveFile>

namespace report {

QString writeFailure(const QString &path, const QString &reason)
{
    return QStringLiteral("Не вдалося записати файл «%1»: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

bool saveFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        controls::reportError(writeFailure(path, reason));
        return false;
    }
    return true;
}

} // namespace report
