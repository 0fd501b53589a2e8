// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The language: Ukrainian unless chosen, on every system language; the
// choice from the command line and the one remembered for the user; Qt's own
// texts in the language; the note after a choice in both languages.

#include "app/command_line.h"
#include "controls/picture.h"
#include "language/language.h"
#include "language/language_menu.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// Checks how the program picks its language and what then changes on screen. The early slots look
// only at the choice, stored or given as an argument, and at the menu that stores it; the last two
// install translations into the running application and read texts back from message boxes, a file
// dialog and pictures. Qt Test runs the slots in the order declared, and they share the stored
// choice and the application's translators. So ukrainianByDefault must come before english: it
// first needs Qt's untranslated buttons, and english starts by taking out the translators left
// behind.
class TestLanguage : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void choice_data();
    void choice();
    void commandLine_data();
    void commandLine();
    void menuRemembersAndNotes();
    void ukrainianByDefault();
    void english();

  private:
    QTemporaryDir home; // the user's settings, away from the real ones
};

void TestLanguage::initTestCase()
{
    QVERIFY(home.isValid());
    // Set before a slot stores or reads a choice; were it later, the first rows could meet a
    // language already kept in the real settings.
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QCOMPARE(language::available(), (QStringList{"uk", "en"}));
}

void TestLanguage::choice_data()
{
    QTest::addColumn<QString>("stored"); // in the settings; empty: nothing
    QTest::addColumn<QString>("fromCommandLine");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("nothing") << ""
                             << ""
                             << "uk";
    QTest::newRow("remembered") << "en"
                                << ""
                                << "en";
    QTest::newRow("command line wins") << "en"
                                       << "uk"
                                       << "uk";
    QTest::newRow("command line alone") << ""
                                        << "en"
                                        << "en";
    // A stored value that is not an available language counts as no choice, so "xx" ends as "uk"
    // and is not passed on.
    QTest::newRow("unknown remembered") << "xx"
                                        << ""
                                        << "uk";
}

void TestLanguage::choice()
{
    QFETCH(QString, stored);
    QFETCH(QString, fromCommandLine);
    QFETCH(QString, chosen);
    // Each row overwrites what the row before it stored. An empty string stands for nothing
    // remembered, so "nothing" and "command line alone" do not inherit "en" from their neighbours.
    language::remember(stored);
    QCOMPARE(language::chosen(fromCommandLine), chosen);
}

void TestLanguage::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language"); // empty: refused

    QTest::newRow("english") << QStringList{"--language", "en"} << "en";
    QTest::newRow("ukrainian, with =") << QStringList{"--language=uk"} << "uk";
    // "de" is a well-formed value but not one of the two available languages, so the whole command
    // line is refused rather than run in Ukrainian.
    QTest::newRow("unknown") << QStringList{"--language", "de"} << "";
    QTest::newRow("no value") << QStringList{"--language"} << "";
}

void TestLanguage::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    // The parser takes the full argument list, whose first entry is the program's name; without it
    // "--language" would stand in the name's place.
    const app::CommandLine parsed = app::parseCommandLine(QStringList{"Tolvik"} + arguments);
    if (language.isEmpty()) {
        QCOMPARE(parsed.outcome, app::CommandLine::Outcome::Refused);
        // The refusal must point to the help, whatever else it says.
        QVERIFY2(parsed.text.contains("--help"), qPrintable(parsed.text));
    } else {
        QCOMPARE(parsed.outcome, app::CommandLine::Outcome::Run);
        QCOMPARE(parsed.language, language);
    }
}

void TestLanguage::menuRemembersAndNotes()
{
    // The last row of choice() leaves "xx" stored. Clearing it means the "en" read below can only
    // come from the menu.
    language::remember(QString());
    language::LanguageMenu menu("uk", nullptr);
    const QList<QAction *> items = menu.actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(), "Українська");
    QCOMPARE(items[1]->text(), "English");
    // The mark follows the language given to the constructor, not the stored one, which is empty
    // here.
    QVERIFY(items[0]->isChecked() && !items[1]->isChecked());

    QSignalSpy chosen(&menu, &language::LanguageMenu::chosen);
    // Triggering runs the handlers before it returns, so the stored choice and the signal can be
    // read on the next lines without waiting.
    items[1]->trigger();
    QCOMPARE(language::remembered(), "en");
    QCOMPARE(chosen.size(), 1);
    // Said in the language spoken now and in the chosen one.
    QCOMPARE(chosen[0][1].toString(),
             "Мову змінено: вона діятиме, коли програму буде запущено знову.\n"
             "The language is changed: it takes effect when the program is started again.");
    // With the same language on both sides the note is said once, not twice.
    QCOMPARE(language::LanguageMenu::restartNote("uk"),
             "Мову змінено: вона діятиме, коли програму буде запущено знову.");
}

void TestLanguage::ukrainianByDefault()
{
    // Qt's translations are Qt's own (Debian) or beside the program (Windows).
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_uk.qm") &&
        !QFile::exists(QCoreApplication::applicationDirPath() + "/translations/qtbase_uk.qm"))
        QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
    // Taken before anything is installed: it shows that the Ukrainian button below comes from the
    // installation and not from the system's language.
    QMessageBox before(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::Cancel);
    QCOMPARE(before.button(QMessageBox::Cancel)->text(), "Cancel");

    language::remember(QString());
    QVERIFY(language::install(*qApp, language::chosen(QString())));
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), "Скасувати");
    // The button's text may carry an ampersand marking its shortcut key, which is not part of the
    // word.
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), "Так");
    QFileDialog dialog;
    // A native dialog would bring the platform's labels; Qt's own one takes them from the
    // translation under test.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(dialog.labelText(QFileDialog::Reject), "Скасувати");
    // The program's own texts are the ones it is written in.
    QCOMPARE(QCoreApplication::translate("CommandLine", "Висококонтрастний вигляд."),
             "Висококонтрастний вигляд.");
    // An unknown language leaves Qt as it is.
    QVERIFY(!language::installQtTranslations(*qApp, "xx"));
}

void TestLanguage::english()
{
    // This finds the translators that are children of the application. If the slot before was
    // skipped there may be none, and the loop does nothing.
    const auto translators = qApp->findChildren<QTranslator *>();
    for (QTranslator *translator : translators)
        QCoreApplication::removeTranslator(translator);
    QVERIFY(language::install(*qApp, "en"));
    QCOMPARE(QCoreApplication::translate("CommandLine", "Висококонтрастний вигляд."),
             "High-contrast look.");
    QCOMPARE(app::parseCommandLine({"Tolvik", "--bad"}).text,
             "Tolvik: unknown option “--bad”.\nHelp: Tolvik --help\n");
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), "Cancel");

    // The schematics are drawn with English labels, at the size the form
    // gives the Ukrainian drawings; a picture without words has one drawing.
    for (const QString name : {"coil_test", "circuit"}) {
        const QString ukrainian = ":/pictures/" + name + ".svg";
        const QString english = ":/pictures/" + name + ".en.svg";
        QCOMPARE(controls::Picture::drawnSource(ukrainian), english);
        // Equal sizes here also make the next check meaningful: the two images then differ by what
        // is drawn, not by their dimensions.
        QCOMPARE(QImageReader(english).size(), QImageReader(ukrainian).size());
        QVERIFY(QIcon(english).pixmap(QImageReader(english).size()).toImage() !=
                QIcon(ukrainian).pixmap(QImageReader(ukrainian).size()).toImage());
    }
    QCOMPARE(controls::Picture::drawnSource(":/pictures/emblem.svg"), ":/pictures/emblem.svg");
    // The drawing is looked up for the language in force at the call, so going back to Ukrainian
    // gives the plain file name again.
    QVERIFY(language::install(*qApp, "uk"));
    QCOMPARE(controls::Picture::drawnSource(":/pictures/circuit.svg"), ":/pictures/circuit.svg");
}

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
