// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "app/check_command.h"

#include "app/build_info.h"
#include "app/command_line.h"
#include "group/check.h"
#include "group/group.h"
#include "group/tables.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <cstdio>

namespace app {

namespace {

// Turns a group file and a list of work paths into a printed table. runCheck opens, measures,
// reads and parses the group file in that order, and a failure to open, an oversized file or a
// parse error ends in groupRefused, which prints the reason and gives the refusal's exit code. The
// works are checked only after that, so a refusal prints no table.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

int groupRefused(const QString &file, const QString &reason)
{
    const QString text = Texts::tr("%1: файл групи «%2» не прочитано: %3.\n")
                             .arg(QLatin1String(build::name), file, reason);
    std::fputs(text.toLocal8Bit().constData(), stderr);
    return refusedExitCode;
}

} // namespace

int runCheck(const CommandLine &commandLine)
{
    QFile file(commandLine.groupFile);
    if (!file.open(QIODevice::ReadOnly))
        return groupRefused(commandLine.groupFile, file.errorString());
    // Measured before readAll, so that an oversized file is not loaded into memory. The shift by
    // 20 turns bytes into MiB.
    if (file.size() > qint64(group::maxFileBytes))
        return groupRefused(commandLine.groupFile,
                            QCoreApplication::translate("group", "файл більший за %1 МіБ")
                                .arg(group::maxFileBytes >> 20));
    const QByteArray bytes = file.readAll();
    const group::ReadResult read =
        group::read(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!read.group)
        return groupRefused(commandLine.groupFile, QString::fromStdString(read.error));

    std::vector<std::string> paths;
    for (const QString &path : commandLine.checkPaths)
        paths.push_back(path.toStdString());
    const group::CheckOptions options{commandLine.tolerance};
    const std::vector<group::WorkCheck> checks = group::checkWorkFiles(*read.group, paths, options);
    // The same decimal sign goes to the table's cells and to its tab-separated form.
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    const std::string table =
        group::tabSeparated(group::checkTable(checks, options, separator), separator);
    std::fputs(QString::fromStdString(table).toLocal8Bit().constData(), stdout);
    // 0 whatever the checks found: the result is in the table.
    return 0;
}

} // namespace app
