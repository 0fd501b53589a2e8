// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The command line: what the parser makes of each kind of argument, and the
// real program run with --version, --help and refused arguments, checked by
// its output and exit code. The program is run without a display, as a lab's
// administrator may run it over ssh. The manual page names the same options
// as the help.

#include "app/build_info.h"
#include "app/command_line.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using Outcome = app::CommandLine::Outcome;
// QTest keeps the columns of a data table as meta-type values, so the enum is declared one here,
// at global scope and ahead of the first addColumn<Outcome>().
Q_DECLARE_METATYPE(Outcome)

class TestCommandLine : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test calls a slot ending in _data first, then runs the slot of the same name once for
    // each row it added; the two names must stay in step.
    void parse_data();
    void parse();
    void instructor_data();
    void instructor();
    void program_data();
    void program();
    void manualPageNamesTheHelpsOptions();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<bool>("highContrast");
    QTest::addColumn<QString>("mentioned"); // a text the printed answer must hold

    QTest::newRow("none") << QStringList{} << Outcome::Run << false << QString();
    QTest::newRow("high contrast")
        << QStringList{"--high-contrast"} << Outcome::Run << true << QString();
    QTest::newRow("help") << QStringList{"--help"} << Outcome::Help << false << "--high-contrast";
    QTest::newRow("short help") << QStringList{"-h"} << Outcome::Help << false << "--version";
    // Help wins over the version whatever their order: --version comes first here and the outcome
    // is still Help.
    QTest::newRow("help before version")
        << QStringList{"--version", "--help"} << Outcome::Help << false << "Використання";
    QTest::newRow("version") << QStringList{"--version"} << Outcome::Version << false
                             << "GPL-3.0-or-later";
    QTest::newRow("short version") << QStringList{"-v"} << Outcome::Version << false << "Tolvik";
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << Outcome::Refused << false << "«--bogus»";
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << Outcome::Refused << false << "«-x»";
    // A refusal drops what was accepted before it: --high-contrast is given, yet highContrast is
    // expected to be false.
    QTest::newRow("unknown after a known one")
        << QStringList{"--high-contrast", "--colour"} << Outcome::Refused << false << "«--colour»";
    // The message quotes the option's name without the value, so «--version» is looked for and not
    // «--version=2».
    QTest::newRow("value to an option")
        << QStringList{"--version=2"} << Outcome::Refused << false << "«--version»";
    QTest::newRow("file name") << QStringList{"lab.txt"} << Outcome::Refused << false
                               << "«lab.txt»";
    QTest::newRow("work file") << QStringList{"lab.tolvik"} << Outcome::Run << false << QString();
    QTest::newRow("second work file")
        << QStringList{"a.tolvik", "b.tolvik"} << Outcome::Refused << false << "«b.tolvik»";
    // After the double dash --help is a plain argument; it lacks the work file's suffix and is
    // refused as lab.txt is, with no help shown.
    QTest::newRow("after double dash")
        << QStringList{"--", "--help"} << Outcome::Refused << false << "«--help»";
    // The group file comes first and the two arguments after it are the paths to check; "works",
    // with no suffix, is accepted here.
    QTest::newRow("check") << QStringList{"--check", "g.tolvik-group", "works", "a.tolvik"}
                           << Outcome::Check << false << QString();
    QTest::newRow("check in English")
        << QStringList{"--language", "en", "--check", "g.tolvik-group", "a.tolvik"}
        << Outcome::Check << false << QString();
    // The tolerance is typed in percent and may use a decimal comma: "0,5" must come out as 0.005
    // in parse().
    QTest::newRow("check with a tolerance")
        << QStringList{"--check", "--tolerance", "0,5", "g.tolvik-group", "works"} << Outcome::Check
        << false << QString();
    QTest::newRow("check without a group file") << QStringList{"--check", "a.tolvik", "b.tolvik"}
                                                << Outcome::Refused << false << "tolvik-group";
    QTest::newRow("tolerance not a number")
        << QStringList{"--check", "--tolerance", "half", "g.tolvik-group", "w"} << Outcome::Refused
        << false << "«half»";
    // The refusal names the option that is lacking, --check, and not the one that was typed.
    QTest::newRow("tolerance without check")
        << QStringList{"--tolerance", "1"} << Outcome::Refused << false << "«--check»";
    // Qt's own options (-platform, -style...) are no exception.
    QTest::newRow("Qt option") << QStringList{"-platform", "offscreen"} << Outcome::Refused << false
                               << "«-platform»";
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Outcome, outcome);
    QFETCH(bool, highContrast);
    QFETCH(QString, mentioned);

    // The parser takes the whole argument list, whose first entry is the program's own path, so
    // one is put in front of the row's arguments.
    const app::CommandLine commandLine =
        app::parseCommandLine(QStringList{"/usr/bin/Tolvik"} + arguments);
    QCOMPARE(commandLine.outcome, outcome);
    QCOMPARE(commandLine.highContrast, highContrast);
    if (outcome == Outcome::Check) {
        // The expected values of a check are worked out from the row's arguments, so a new Check
        // row needs no further columns; the group file is the first argument that contains the
        // suffix.
        QCOMPARE(commandLine.groupFile, arguments.filter(".tolvik-group").value(0));
        // Whatever follows the group file counts as a path. For "--check g.tolvik-group works
        // a.tolvik" that is 4 arguments, the group file at index 1, so 4 - 1 - 1 = 2 paths. The
        // index rests on the group file having just compared equal.
        QCOMPARE(commandLine.checkPaths.size(),
                 arguments.size() - arguments.indexOf(commandLine.groupFile) - 1);
        QCOMPARE(commandLine.tolerance, arguments.contains("--tolerance") ? 0.005 : 0.0);
        QCOMPARE(commandLine.language, arguments.contains("en") ? QString("en") : QString());
    } else if (outcome == Outcome::Run) {
        // A run prints nothing, so the text is empty and the row's "mentioned" is not looked at.
        // With no work file among the arguments, value(0) gives an empty string, which is what
        // workFile must then hold.
        QVERIFY(commandLine.text.isEmpty());
        QCOMPARE(commandLine.workFile,
                 arguments.filter(QRegularExpression(QStringLiteral("\\.tolvik$"))).value(0));
    } else
        QVERIFY2(commandLine.text.contains(mentioned), qPrintable(commandLine.text));
}

// The instructor's kit: asked for by --instructor or by a group file, which
// it then opens; a work file is the student's and is refused with it.
void TestCommandLine::instructor_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<bool>("instructor");
    QTest::addColumn<QString>("groupFile");

    QTest::newRow("option") << QStringList{"--instructor"} << Outcome::Run << true << QString();
    // A group file turns the kit on without --instructor, and its name may hold letters outside
    // ASCII.
    QTest::newRow("group file") << QStringList{"ІП-31.tolvik-group"} << Outcome::Run << true
                                << "ІП-31.tolvik-group";
    // The suffix is recognised in capitals too, while the name is handed on exactly as typed.
    QTest::newRow("option and group file") << QStringList{"--instructor", "a.TOLVIK-GROUP"}
                                           << Outcome::Run << true << "a.TOLVIK-GROUP";
    QTest::newRow("work file alone")
        << QStringList{"a.tolvik"} << Outcome::Run << false << QString();
    // A refused line leaves the instructor flag false even though --instructor was given.
    QTest::newRow("option and work file")
        << QStringList{"--instructor", "a.tolvik"} << Outcome::Refused << false << QString();
    QTest::newRow("two group files") << QStringList{"a.tolvik-group", "b.tolvik-group"}
                                     << Outcome::Refused << false << QString();
    QTest::newRow("work and group file")
        << QStringList{"a.tolvik", "b.tolvik-group"} << Outcome::Refused << false << QString();
}

void TestCommandLine::instructor()
{
    QFETCH(QStringList, arguments);
    QFETCH(Outcome, outcome);
    QFETCH(bool, instructor);
    QFETCH(QString, groupFile);

    const app::CommandLine commandLine =
        app::parseCommandLine(QStringList{"/usr/bin/Tolvik"} + arguments);
    QCOMPARE(commandLine.outcome, outcome);
    QCOMPARE(commandLine.instructor, instructor);
    QCOMPARE(commandLine.groupFile, groupFile);
    // The group file must not also be taken for the student's work file, although both suffixes
    // begin with ".tolvik".
    if (!groupFile.isEmpty())
        QVERIFY(commandLine.workFile.isEmpty());
}

void TestCommandLine::program_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("firstOutputLine"); // a pattern; stdout after 0, stderr after 2

    // The version goes into a pattern, where its dots would match any character unless escaped.
    const QString version = QRegularExpression::escape(QString::fromLatin1(app::build::version));
    QTest::newRow("version") << QStringList{"--version"} << 0 << "^Tolvik " + version + "$";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "^Використання: Tolvik \\[параметри\\]$";
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << 2 << "^Tolvik: невідомий параметр «--bogus»\\.$";
    QTest::newRow("argument") << QStringList{"circuit.txt"} << 2
                              << "^Tolvik: зайвий аргумент «circuit\\.txt»";
    // A work file that cannot be found does not fail the check: the table's heading still goes to
    // stdout, stderr stays empty and the exit code is 0. An unreadable group file, in the next
    // row, ends with 2.
    QTest::newRow("check") << QStringList{"--check", TOLVIK_GROUP_FILE, "absent.tolvik"} << 0
                           << "^Файл\tСтудент\tГрупа\t";
    QTest::newRow("check, no group file")
        << QStringList{"--check", "absent.tolvik-group", "absent.tolvik"} << 2
        << "^Tolvik: файл групи «absent\\.tolvik-group» не прочитано: ";
    QTest::newRow("check without works")
        << QStringList{"--check", TOLVIK_GROUP_FILE} << 2 << "^Tolvik: «--check» бере файл групи";
}

void TestCommandLine::program()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, firstOutputLine);

    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))
                .match(app::build::version)
                .hasMatch());

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes as well as the displays: a platform set for the test run, such as
    // offscreen, would hide that the program needs a display to answer.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TOLVIK_PROGRAM), arguments);
    // This fails as well when the program could not be started, so the exit checks below speak of
    // a process that ran.
    QVERIFY(program.waitForFinished(60000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);

    // The texts come in the system's 8-bit encoding (UTF-8 on Linux, the
    // ANSI code page on Windows), with Windows' line ends there.
    const auto text = [](const QByteArray &bytes) {
        return QString::fromLocal8Bit(bytes).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    };
    const QString out = text(program.readAllStandardOutput());
    const QString err = text(program.readAllStandardError());
    const QString answer = exitCode == 0 ? out : err;
    // The answer goes to one stream alone: stdout on success, stderr on refusal. Output on the
    // other one, even a library's warning, fails the row.
    QVERIFY2((exitCode == 0 ? err : out).isEmpty(), qPrintable(out + err));
    QVERIFY2(answer.endsWith(QChar('\n')), qPrintable(answer));
    const QString firstLine = answer.section(QChar('\n'), 0, 0);
    QVERIFY2(QRegularExpression(firstOutputLine).match(firstLine).hasMatch(),
             qPrintable(firstLine));
}

namespace {

// The options a text names: "-h", "--language" and the like, each with the
// values it takes ("--language uk|en"), or alone.
QSet<QString> optionsIn(const QString &text)
{
    // An option must follow the start of the text, a space, a comma or "[", so the dash inside a
    // word is not taken for one. Values count only as lower-case words joined by "|": "--language
    // uk|en" is caught whole, while "--check FILE" gives "--check".
    static const QRegularExpression option(
        QStringLiteral("(?:^|[\\s,\\[])(--?[a-z][a-z-]*)(?:\\s+([a-z]+(?:\\|[a-z]+)+))?"));
    QSet<QString> found;
    for (auto match = option.globalMatch(text); match.hasNext();) {
        const auto m = match.next();
        // Option and values are joined by one space whatever stood between them, so differently
        // aligned texts give equal entries.
        found << (m.captured(1) + (m.hasCaptured(2) ? ' ' + m.captured(2) : QString()));
    }
    return found;
}

// A line of a manual page's source as man shows it: "\-" is a dash; a font
// request (.B, .I) shows its words, an alternating one (.BR, .IR...) its
// words run together; other requests (.TP, .SH...) stay as they are.
QString asShown(QString line)
{
    // This comes before the font requests are matched, so the dashes are plain in lines of either
    // kind.
    line.replace(QLatin1String("\\-"), QLatin1String("-"));
    static const QRegularExpression font(QStringLiteral("^\\.([BI]|[BIR][BIR]) (.*)$"));
    const auto m = font.match(line);
    if (!m.hasMatch())
        return line;
    // A quoted argument is one word and keeps its spaces. So .BR \-\-language " uk|en" gives the
    // words "--language" and " uk|en", which run together as "--language uk|en".
    static const QRegularExpression word(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    QStringList words;
    for (auto w = word.globalMatch(m.captured(2)); w.hasNext();) {
        const auto next = w.next();
        words << (next.hasCaptured(1) ? next.captured(1) : next.captured(2));
    }
    // A one-letter request joins its words with a space, a two-letter one with nothing.
    return words.join(m.captured(1).size() == 1 ? QStringLiteral(" ") : QString());
}

} // namespace

// The manual page lists under OPTIONS the options of the help, with their
// values, and no others; its synopsis shows only those, and the work file.
void TestCommandLine::manualPageNamesTheHelpsOptions()
{
    const QString help = app::parseCommandLine({"Tolvik", "--help"}).text;
    // Takes the text from the heading to the first blank line, so options named elsewhere in the
    // help do not count. The heading is the Ukrainian one, as no language is asked for.
    const QSet<QString> helpOptions =
        optionsIn(help.section(QStringLiteral("Параметри:\n"), 1).section("\n\n", 0, 0));
    // Were the heading reworded, the set would be empty and the comparison with the manual could
    // pass on two empty sets; this stops the test first.
    QVERIFY2(helpOptions.contains("--language uk|en"), qPrintable(help));
    QVERIFY2(help.contains(QStringLiteral("ФАЙЛ.tolvik")), qPrintable(help));

    QFile file(QStringLiteral(TOLVIK_MANUAL_PAGE));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    for (QString &line : lines)
        line = asShown(line);
    const QString page = lines.join('\n');
    // A section runs from its .SH line to the next one, or to the end of the page. It can be found
    // because asShown() leaves .SH lines as they are.
    const auto section = [&page](const char *name) {
        return page.section(QStringLiteral(".SH %1\n").arg(QLatin1String(name)), 1)
            .section(QStringLiteral("\n.SH "), 0, 0);
    };

    // Equal sets check both directions at once: an option or a list of values found on one side
    // alone fails.
    QCOMPARE(optionsIn(section("OPTIONS")), helpOptions);
    const QString synopsis = section("SYNOPSIS");
    QVERIFY2(synopsis.contains(QLatin1String("FILE.tolvik")), qPrintable(synopsis));
    // The synopsis may leave options out, so it is checked as a subset; the line after the loop
    // makes sure that it was not empty.
    for (const QString &shown : optionsIn(synopsis))
        QVERIFY2(helpOptions.contains(shown), qPrintable(shown + " in\n" + synopsis));
    QVERIFY2(optionsIn(synopsis).contains("--language uk|en"), qPrintable(synopsis));
}

// No GUI application is made, so the test itself runs without a display, like the program it
// starts.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
