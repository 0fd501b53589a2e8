// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The instructor's answer key against the real window: for every variant of
// a group, its card's readings go through the coil test, the circuit at
// C = C рез as the coil page shows it and at C initial, and the frequency
// window; every text the window shows must be the key's, digit for digit,
// with the locale's decimal sign (this test also runs under a point
// locale) and in English as well as in Ukrainian.

#include "window_fixture.h"

#include "frequency/tform4.h"
#include "group/answer_key.h"
#include "group/group.h"
#include "language/language.h"

#include <QTranslator>

class TestAnswerKey : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { w.open(0); }
    void keyIsWhatTheWindowShows_data();
    void keyIsWhatTheWindowShows();

  private:
    WindowFixture w;
};

void TestAnswerKey::keyIsWhatTheWindowShows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("students");
    QTest::addColumn<quint64>("seed");
    // Digits of the meters: 3 as by default, 4 for readings finer still.
    QTest::addColumn<int>("digits");
    QTest::newRow("uk") << "uk" << 200 << quint64(20261218) << 3;
    QTest::newRow("uk, four digits") << "uk" << 30 << quint64(7) << 4;
    QTest::newRow("en") << "en" << 30 << quint64(4242) << 3;
}

void TestAnswerKey::keyIsWhatTheWindowShows()
{
    QFETCH(QString, language);
    QFETCH(int, students);
    QFETCH(quint64, seed);
    QFETCH(int, digits);

    QTranslator english;
    if (language == "en") {
        QVERIFY(language::loadTranslation(english, "en"));
        QCoreApplication::installTranslator(&english);
    }
    std::vector<std::string> names;
    for (int i = 1; i <= students; ++i)
        names.push_back("Студент " + std::to_string(i));
    const group::MakeResult made = group::makeGroup("ЕП-21", names, {}, seed, digits);
    QVERIFY2(made.group, made.error.c_str());

    const std::string separator = controls::LocaleFormats::decimalSeparator().toStdString();
    const auto q = [](const std::string &s) { return QString::fromStdString(s); };
    QLabel *figures = w.form->frequencyWindow()->findChild<QLabel *>("Label6");
    QVERIFY(figures);
    for (const group::Variant &v : made.group->variants) {
        const group::AnswerKey key = group::answerKey(v, separator);
        const QString card = QString("variant %1").arg(v.number);
        const auto &r = v.readings;
        QStringList readings;
        for (double value : {r.acVoltage, r.acCurrent, r.frequency, r.dcVoltage, r.dcCurrent})
            readings << q(group::readingText(value, ","));
        w.coilTest(readings);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(w.text(qPrintable(QString("StaticText%1").arg(i + 1))) + card,
                     q(key.coil[std::size_t(i)].text) + card);

        const QString voltage = q(group::readingText(v.voltage, ","));
        // C initial first, C рез last: the frequency window shows the last.
        for (const group::CircuitKey *circuit : {&key.atInitial, &key.atResonance}) {
            w.circuit(voltage, q(circuit->capacitance));
            for (int i = 0; i < 12; ++i)
                QCOMPARE(w.text(qPrintable(QString("StaticText%1").arg(i + 7))) + card,
                         q(circuit->values[std::size_t(i)].text) + card);
        }
        // C as typed is the number the coil page shows as C рез.
        QCOMPARE(q(key.atResonance.capacitance), q(key.coil[5].number));
        const QString shown = figures->text();
        for (const group::KeyValue *value : {&key.f0, &key.q, &key.bandwidth})
            QVERIFY2(shown.contains("=" + q(value->text) + (value == &key.bandwidth ? ":" : ".")),
                     qPrintable(card + ": " + q(value->text) + " in " + shown));
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    }
    if (language == "en")
        QCoreApplication::removeTranslator(&english);
}

QTEST_MAIN(TestAnswerKey)
#include "test_answer_key.moc"
