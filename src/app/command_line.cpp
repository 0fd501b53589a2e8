// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "app/command_line.h"

#include "app/build_info.h"

#include <QCommandLineParser>

#include <cstdio>

namespace app {

namespace {

// The options and their help lines, in the order the help lists them. The
// program prints its own help so that all of it is Ukrainian, like its
// windows (Qt's help and error texts would be English).
struct OptionText
{
    QStringList names;
    const char *description;
};

const OptionText helpOption{{QStringLiteral("h"), QStringLiteral("help")},
                            "Показати цю довідку й вийти."};
const OptionText versionOption{{QStringLiteral("v"), QStringLiteral("version")},
                               "Показати версію програми й вийти."};
const OptionText highContrastOption{{QStringLiteral("high-contrast")}, "Висококонтрастний вигляд."};
const OptionText *const options[] = {&helpOption, &versionOption, &highContrastOption};

QString dashed(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString helpText()
{
    QString text =
        QStringLiteral("Використання: %1 [параметри]\n"
                       "Модель лабораторної роботи «Дослідження явища резонансу напруг».\n"
                       "       %1 [параметри] ФАЙЛ.tolvik\n"
                       "Без параметрів програма просто відкриває своє вікно; з файлом роботи\n"
                       "відкриває в ньому збережену роботу.\n\nПараметри:\n")
            .arg(QLatin1String(build::name));
    for (const OptionText *option : options) {
        QStringList names;
        for (const QString &name : option->names)
            names << dashed(name);
        text += QStringLiteral("  %1%2\n")
                    .arg(names.join(QStringLiteral(", ")), -20)
                    .arg(QString::fromUtf8(option->description));
    }
    text += QStringLiteral(
        "\nФайл роботи (*.tolvik) — текст JSON у UTF-8 з усім, що видно у вікні й набрано\n"
        "у звіті. Ctrl+S — «Зберегти роботу…», Ctrl+O — «Відкрити роботу…» (на будь-якій\n"
        "сторінці; кнопки — на сторінці «Дослідження резонансу напруг»).\n"
        "Після кожного обчислення, кінця побудови графіка, залишення чи прибирання кривих\n"
        "і 2 с після набору у звіті програма сама зберігає копію роботи в теці даних\n"
        "користувача (Linux: ~/.local/share/Tolvik/autosave, Windows:\n"
        "%APPDATA%\\Tolvik\\autosave), по файлу на сеанс, останні 10. Якщо сеанс\n"
        "обірвався, наступний запуск пропонує відновити роботу.\n");
    text += QStringLiteral("\nПро вади повідомляйте на адресу %1.\n")
                .arg(QLatin1String(build::contactAddress));
    return text;
}

QString versionText()
{
    return QStringLiteral("%1 %2\n"
                          "Copyright © The Tolvik authors\n"
                          "Ліцензія GPL-3.0-or-later: GNU GPL версії 3 або пізнішої "
                          "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                          "Це вільна програма: її можна змінювати й поширювати.\n"
                          "Гарантій немає в межах, дозволених законом.\n")
        .arg(QLatin1String(build::name), QLatin1String(build::version));
}

// The option named as the student or administrator typed it, without a value.
QString asTyped(const QString &name, const QStringList &arguments)
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--"))
            break;
        const QString option = argument.section(QChar('='), 0, 0);
        if (option.startsWith(QChar('-')) &&
            QStringView(option).mid(option.startsWith(QStringLiteral("--")) ? 2 : 1) == name)
            return option;
    }
    return dashed(name);
}

// Why QCommandLineParser refused the arguments, in the program's words: an
// unknown option or a value given to an option that takes none.
QString parseError(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("невідомий параметр «%1»").arg(asTyped(unknown.first(), arguments));
    for (const QString &argument : arguments.mid(1)) {
        if (argument.startsWith(QChar('-')) && argument.contains(QChar('=')))
            return QStringLiteral("параметр «%1» не бере значення")
                .arg(argument.section(QChar('='), 0, 0));
    }
    return parser.errorText();
}

CommandLine refused(const QString &reason)
{
    CommandLine result;
    result.outcome = CommandLine::Outcome::Refused;
    result.text =
        QStringLiteral("%1: %2.\nДовідка: %1 --help\n").arg(QLatin1String(build::name), reason);
    return result;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionText *option : options)
        parser.addOption(QCommandLineOption(option->names, QString::fromUtf8(option->description)));

    if (!parser.parse(arguments))
        return refused(parseError(parser, arguments));
    // One work file, known by its suffix; nothing else.
    const QStringList positional = parser.positionalArguments();
    for (qsizetype i = 0; i < positional.size(); ++i) {
        if (i > 0 || !positional[i].endsWith(QStringLiteral(".tolvik"), Qt::CaseInsensitive))
            return refused(QStringLiteral("зайвий аргумент «%1»: програма бере лише один файл "
                                          "роботи *.tolvik")
                               .arg(positional[i]));
    }

    CommandLine result;
    result.workFile = positional.value(0);
    if (parser.isSet(helpOption.names.first())) {
        result.outcome = CommandLine::Outcome::Help;
        result.text = helpText();
    } else if (parser.isSet(versionOption.names.first())) {
        result.outcome = CommandLine::Outcome::Version;
        result.text = versionText();
    }
    result.highContrast = parser.isSet(highContrastOption.names.first());
    return result;
}

QStringList commandLineArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int finishCommandLine(const CommandLine &commandLine)
{
    const bool isRefusal = commandLine.outcome == CommandLine::Outcome::Refused;
    std::fputs(commandLine.text.toLocal8Bit().constData(), isRefusal ? stderr : stdout);
    return isRefusal ? refusedExitCode : 0;
}

} // namespace app
