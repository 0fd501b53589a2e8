// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "app/command_line.h"

#include "app/build_info.h"

#include "language/language.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace app {

namespace {

// The options and their help lines, in the order the help lists them. The
// program prints its own help so that all of it is Ukrainian, like its
// windows (Qt's help and error texts would be English).
struct OptionText
{
    // Without dashes: dashed() adds them for the help. The parser is asked about an option by the
    // first name, so the list must not be empty.
    QStringList names;
    // The source text, only marked for translation. helpText() translates it when the help is
    // built, because these constants are initialised before main() can install a language. The
    // context in the marks has to stay the one that Texts uses, or the translation is not found.
    const char *description;
    const char *valueName = nullptr; // for an option that takes a value
};

const OptionText helpOption{{QStringLiteral("h"), QStringLiteral("help")},
                            QT_TRANSLATE_NOOP("CommandLine", "Показати цю довідку й вийти.")};
const OptionText versionOption{
    {QStringLiteral("v"), QStringLiteral("version")},
    QT_TRANSLATE_NOOP("CommandLine", "Показати версію програми й вийти.")};
const OptionText highContrastOption{{QStringLiteral("high-contrast")},
                                    QT_TRANSLATE_NOOP("CommandLine", "Висококонтрастний вигляд.")};
const OptionText languageOption{
    {QStringLiteral("language")},
    QT_TRANSLATE_NOOP("CommandLine",
                      "Мова на цей запуск: uk (українська, без вибору) або en\n"
                      "                      (англійська); постійний вибір — кнопка «Мова /\n"
                      "                      Language» у вікні кнопки Help."),
    "uk|en"};
const OptionText instructorOption{
    {QStringLiteral("instructor")},
    QT_TRANSLATE_NOOP("CommandLine",
                      "Набір викладача замість вікна студента: варіанти групи,\n"
                      "                      картки, ключ відповідей, перевірка робіт.")};
const OptionText checkOption{
    {QStringLiteral("check")},
    QT_TRANSLATE_NOOP("CommandLine",
                      "Перевірити роботи студентів (*.tolvik, файли або теки)\n"
                      "                      за файлом групи й вивести таблицю без вікна:\n"
                      "                      --check ГРУПА.tolvik-group ФАЙЛ_АБО_ТЕКА...")};
const OptionText toleranceOption{
    {QStringLiteral("tolerance")},
    QT_TRANSLATE_NOOP("CommandLine",
                      "З --check: результат правильний, коли відрізняється від\n"
                      "                      ключа не більше ніж на N відсотків (наприклад, 0,5);\n"
                      "                      без нього — коли збігається з ключем до цифри."),
    "N"};
// Both the help and the parser go through this array: an option missing from it would be absent
// from the help and refused as unknown.
const OptionText *const options[] = {&helpOption,     &versionOption,    &highContrastOption,
                                     &languageOption, &instructorOption, &checkOption,
                                     &toleranceOption};

// The texts' context for the translation tools.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

QString dashed(const QString &name)
{
    // "h" becomes "-h" and "help" becomes "--help".
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString helpText()
{
    QString text =
        Texts::tr("Використання: %1 [параметри]\n"
                  "Модель лабораторної роботи «Дослідження явища резонансу напруг».\n"
                  "       %1 [параметри] ФАЙЛ.tolvik\n"
                  "       %1 [параметри] [--instructor] ФАЙЛ.tolvik-group\n"
                  "Без параметрів програма просто відкриває своє вікно; з файлом роботи\n"
                  "відкриває в ньому збережену роботу; з файлом групи — набір викладача\n"
                  "з цією групою.\n\nПараметри:\n")
            .arg(QLatin1String(build::name));
    for (const OptionText *option : options) {
        QStringList names;
        for (const QString &name : option->names)
            names << dashed(name);
        QString shown = names.join(QStringLiteral(", "));
        if (option->valueName)
            shown += QChar(' ') + QString::fromUtf8(option->valueName);
        // The width of -20 pads the names on the right, so "-h, --help" (10 characters) gets 10
        // spaces. With the two leading spaces the descriptions start after 22 columns, which is
        // the indent written into their continuation lines. Longer names are not cut; they push
        // the description to the right.
        text += QStringLiteral("  %1%2\n").arg(shown, -20).arg(Texts::tr(option->description));
    }
    text += Texts::tr("\nПеревірка робіт: %1 --check ГРУПА.tolvik-group ФАЙЛ_АБО_ТЕКА... виводить\n"
                      "таблицю з табуляціями, рядок на роботу, і завершується з кодом 0, або з\n"
                      "кодом 2, коли файл групи не прочитати. Вікно не відкривається.\n")
                .arg(QLatin1String(build::name));
    text += Texts::tr(
        "\nФайл роботи (*.tolvik) — текст JSON у UTF-8 з усім, що видно у вікні й набрано\n"
        "у звіті. Ctrl+S — «Зберегти роботу…», Ctrl+O — «Відкрити роботу…» (на будь-якій\n"
        "сторінці; кнопки — на сторінці «Дослідження резонансу напруг»).\n"
        "Після кожного обчислення, кінця побудови графіка, залишення чи прибирання кривих\n"
        "і 2 с після набору у звіті програма сама зберігає копію роботи в теці даних\n"
        "користувача (Linux: ~/.local/share/Tolvik/autosave, Windows:\n"
        "%APPDATA%\\Tolvik\\autosave), по файлу на сеанс, останні 10. Якщо сеанс\n"
        "обірвався, наступний запуск пропонує відновити роботу.\n");
    text += Texts::tr("\nПро вади повідомляйте на адресу %1.\n")
                .arg(QLatin1String(build::contactAddress));
    return text;
}

QString versionText()
{
    return Texts::tr("%1 %2\n"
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
        // What follows a bare "--" is a positional argument even if it starts with a dash.
        if (argument == QStringLiteral("--"))
            break;
        // The value is cut off first: "--colour=red" is compared, and returned, as "--colour".
        const QString option = argument.section(QChar('='), 0, 0);
        // One or two dashes are stripped, since the parser takes "-colour" and "--colour" for the
        // same long option. The message then shows the dashes that were typed.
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
    // Only the first unknown option is named, even when there are several.
    if (!unknown.isEmpty())
        return Texts::tr("невідомий параметр «%1»").arg(asTyped(unknown.first(), arguments));
    for (const QString &argument : arguments.mid(1)) {
        if (argument.startsWith(QChar('-')) && argument.contains(QChar('=')))
            return Texts::tr("параметр «%1» не бере значення")
                .arg(argument.section(QChar('='), 0, 0));
    }
    // Other errors, such as an option at the end of the line without its value, are told in Qt's
    // own words.
    return parser.errorText();
}

CommandLine refused(const QString &reason)
{
    CommandLine result;
    result.outcome = CommandLine::Outcome::Refused;
    // The full stop is added here, so a reason comes without one. Both values go into a single
    // arg() call: with two chained calls, a "%1" typed by the user and quoted in the reason could
    // be taken for a place marker.
    result.text =
        Texts::tr("%1: %2.\nДовідка: %1 --help\n").arg(QLatin1String(build::name), reason);
    return result;
}

// --check GROUP.tolvik-group FILE_OR_FOLDER... [--tolerance PERCENT]
CommandLine checkCommandLine(const QCommandLineParser &parser)
{
    const QStringList positional = parser.positionalArguments();
    // The group file has to come first and at least one path after it. The paths themselves are
    // not looked at here, so a missing or misnamed one does not refuse the command line.
    if (positional.size() < 2 ||
        !positional.first().endsWith(QStringLiteral(".tolvik-group"), Qt::CaseInsensitive))
        return refused(Texts::tr("«--check» бере файл групи *.tolvik-group і за ним файли робіт "
                                 "*.tolvik або теки з ними"));
    CommandLine result;
    result.outcome = CommandLine::Outcome::Check;
    result.groupFile = positional.first();
    result.checkPaths = positional.mid(1);
    if (parser.isSet(toleranceOption.names.first())) {
        QString value = parser.value(toleranceOption.names.first()).trimmed();
        value.replace(QChar(','), QChar('.'));
        bool ok = false;
        const double percent = value.toDouble(&ok);
        // Written as !(percent >= 0) because every comparison with NaN is false: "nan" parses as a
        // number and would slip past percent < 0.
        if (!ok || !(percent >= 0) || percent > 100)
            return refused(Texts::tr("«--tolerance» бере число відсотків від 0 до 100, а не «%1»")
                               .arg(parser.value(toleranceOption.names.first())));
        // Kept as a fraction: 0.5 per cent is stored as 0.005.
        result.tolerance = percent / 100;
    }
    return result;
}

} // namespace

// Builds the result in stages, and a refusal at any stage replaces all that was gathered before.
// The parser's errors, the positional arguments and the options' values are all tested even when
// the help is asked for, so "--help" beside an unknown option is still refused.
CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // "-help" then means "--help"; by default Qt would read it as the short options h, e, l and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionText *option : options) {
        QCommandLineOption parsed(option->names, QString::fromUtf8(option->description));
        if (option->valueName)
            parsed.setValueName(QLatin1String(option->valueName));
        parser.addOption(parsed);
    }

    // parse() only reports failure. process() would print Qt's own text and end the program
    // itself, leaving the caller no outcome to act on.
    if (!parser.parse(arguments))
        return refused(parseError(parser, arguments));
    // Help and version win over the check, so "--check --help" prints the help instead of asking
    // for the files.
    const bool check = parser.isSet(checkOption.names.first()) &&
                       !parser.isSet(helpOption.names.first()) &&
                       !parser.isSet(versionOption.names.first());
    // One work file or one group file, known by its suffix; nothing else
    // (--check takes its own).
    const QStringList positional = check ? QStringList() : parser.positionalArguments();
    const bool instructor = parser.isSet(instructorOption.names.first());
    const auto isGroupFile = [](const QString &path) {
        return path.endsWith(QStringLiteral(".tolvik-group"), Qt::CaseInsensitive);
    };
    for (qsizetype i = 0; i < positional.size(); ++i) {
        const bool workFile =
            positional[i].endsWith(QStringLiteral(".tolvik"), Qt::CaseInsensitive);
        // A second argument is refused whatever it is. A group file is accepted with or without
        // --instructor, a work file only without it: "--instructor a.tolvik" is refused. The two
        // suffix tests cannot both match, because "x.tolvik-group" does not end in ".tolvik".
        if (i > 0 || !(isGroupFile(positional[i]) || (workFile && !instructor)))
            return refused(
                Texts::tr("зайвий аргумент «%1»: програма бере лише один файл роботи *.tolvik "
                          "або один файл групи *.tolvik-group")
                    .arg(positional[i]));
    }

    // Refused rather than ignored, so that nobody believes a tolerance was applied when no check
    // ran.
    if (!check && parser.isSet(toleranceOption.names.first()))
        return refused(Texts::tr("параметр «--tolerance» діє лише з «--check»"));
    CommandLine result = check ? checkCommandLine(parser) : CommandLine{};
    if (result.outcome == CommandLine::Outcome::Refused)
        return result;
    if (!check) {
        // value(0) is an empty string when there is no positional argument. That is no group file,
        // so workFile is then set to an empty string, which means no file to open.
        if (isGroupFile(positional.value(0)))
            result.groupFile = positional.value(0);
        else
            result.workFile = positional.value(0);
        // A group file alone is enough to choose the instructor's kit.
        result.instructor = instructor || !result.groupFile.isEmpty();
    }
    // With both options given, the help is printed and not the version.
    if (parser.isSet(helpOption.names.first())) {
        result.outcome = CommandLine::Outcome::Help;
        result.text = helpText();
    } else if (parser.isSet(versionOption.names.first())) {
        result.outcome = CommandLine::Outcome::Version;
        result.text = versionText();
    }
    result.highContrast = parser.isSet(highContrastOption.names.first());
    if (parser.isSet(languageOption.names.first())) {
        result.language = parser.value(languageOption.names.first());
        // The match is exact, letter case included. It is made for each outcome that gets this
        // far, so a wrong language also replaces a help text already built.
        if (!language::available().contains(result.language))
            return refused(
                Texts::tr("невідома мова «%1»: можна %2")
                    .arg(result.language, language::available().join(QStringLiteral(", "))));
    }
    return result;
}

QStringList commandLineArguments(int argc, char **argv)
{
    QStringList arguments;
    // argv[0] is kept, because the parser and the mid(1) calls above take the first element for
    // the program file.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int finishCommandLine(const CommandLine &commandLine)
{
    const bool isRefusal = commandLine.outcome == CommandLine::Outcome::Refused;
    // Written in the locale's 8-bit encoding, the counterpart of fromLocal8Bit() above. The text
    // brings its own line ends, and fputs adds none.
    std::fputs(commandLine.text.toLocal8Bit().constData(), isRefusal ? stderr : stdout);
    return isRefusal ? refusedExitCode : 0;
}

} // namespace app
