// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The command line: what the parser makes of each kind of argument, and the
// real program run with --version, --help and refused arguments, checked by
// its output and exit code. The program is run without a display, as a lab's
// administrator may run it over ssh.

#include "app/build_info.h"
#include "app/command_line.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using Outcome = app::CommandLine::Outcome;
Q_DECLARE_METATYPE(Outcome)

class TestCommandLine : public QObject
{
    Q_OBJECT

  private slots:
    void parse_data();
    void parse();
    void program_data();
    void program();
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
    QTest::newRow("help before version")
        << QStringList{"--version", "--help"} << Outcome::Help << false << "Використання";
    QTest::newRow("version") << QStringList{"--version"} << Outcome::Version << false
                             << "GPL-3.0-or-later";
    QTest::newRow("short version") << QStringList{"-v"} << Outcome::Version << false << "Tolvik";
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << Outcome::Refused << false << "«--bogus»";
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << Outcome::Refused << false << "«-x»";
    QTest::newRow("unknown after a known one")
        << QStringList{"--high-contrast", "--colour"} << Outcome::Refused << false << "«--colour»";
    QTest::newRow("value to an option")
        << QStringList{"--version=2"} << Outcome::Refused << false << "«--version»";
    QTest::newRow("file name") << QStringList{"lab.txt"} << Outcome::Refused << false
                               << "«lab.txt»";
    QTest::newRow("work file") << QStringList{"lab.tolvik"} << Outcome::Run << false << QString();
    QTest::newRow("second work file")
        << QStringList{"a.tolvik", "b.tolvik"} << Outcome::Refused << false << "«b.tolvik»";
    QTest::newRow("after double dash")
        << QStringList{"--", "--help"} << Outcome::Refused << false << "«--help»";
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

    const app::CommandLine commandLine =
        app::parseCommandLine(QStringList{"/usr/bin/Tolvik"} + arguments);
    QCOMPARE(commandLine.outcome, outcome);
    QCOMPARE(commandLine.highContrast, highContrast);
    if (outcome == Outcome::Run) {
        QVERIFY(commandLine.text.isEmpty());
        QCOMPARE(commandLine.workFile, arguments.filter(".tolvik").value(0));
    } else
        QVERIFY2(commandLine.text.contains(mentioned), qPrintable(commandLine.text));
}

void TestCommandLine::program_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("firstOutputLine"); // a pattern; stdout after 0, stderr after 2

    const QString version = QRegularExpression::escape(QString::fromLatin1(app::build::version));
    QTest::newRow("version") << QStringList{"--version"} << 0 << "^Tolvik " + version + "$";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "^Використання: Tolvik \\[параметри\\]$";
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << 2 << "^Tolvik: невідомий параметр «--bogus»\\.$";
    QTest::newRow("argument") << QStringList{"circuit.txt"} << 2
                              << "^Tolvik: зайвий аргумент «circuit\\.txt»";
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
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TOLVIK_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(60000));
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
    QVERIFY2((exitCode == 0 ? err : out).isEmpty(), qPrintable(out + err));
    QVERIFY2(answer.endsWith(QChar('\n')), qPrintable(answer));
    const QString firstLine = answer.section(QChar('\n'), 0, 0);
    QVERIFY2(QRegularExpression(firstOutputLine).match(firstLine).hasMatch(),
             qPrintable(firstLine));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
