// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The real window in the language the program is started with. With no
// choice it speaks Ukrainian under every system language (the runs under
// C.UTF-8, en_US.UTF-8 and uk_UA.UTF-8); with English chosen, a walk through
// the coil test, the circuit and a sweep reads in English, while every
// number keeps the digits and the decimal sign it has in Ukrainian.

#include "language/fit_texts.h"
#include "language/language.h"
#include "window_fixture.h"

#include "chart/chart.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>

namespace {

// A result field: its label and unit in each language around the number.
struct Field
{
    const char *name;
    const char *ukrainian; // with %1 for the number
    const char *english;
    const char *number; // with a comma for the decimal sign
};

const Field coilFields[] = {
    {"StaticText19", "Zк=%1 Ом", "Zcoil=%1 Ω", "125"},
    {"StaticText20", "Rк=%1 Ом", "Rcoil=%1 Ω", "20"},
    {"StaticText21", "Xк=%1 Ом", "Xcoil=%1 Ω", "123,39"},
    {"StaticText6", "Cр=%1мкФ", "Cres=%1µF", "25,8"},
};
const Field circuitFields[] = {
    {"StaticText7", "I=%1А", "I=%1A", "4,994"},
    {"StaticText8", "Uк=%1В", "Ucoil=%1V", "624,28"},
    {"StaticText9", "Uс=%1В", "UC=%1V", "611,43"},
};

} // namespace

class TestLanguageWalk : public QObject
{
    Q_OBJECT

    WindowFixture w;
    QTemporaryDir home; // no remembered choice
    bool english = false;

    QString expected(const Field &f) const
    {
        return QString::fromUtf8(english ? f.english : f.ukrainian).arg(local(f.number));
    }
    QString say(const char *ukrainian, const char *inEnglish) const
    {
        return QString::fromUtf8(english ? inEnglish : ukrainian);
    }

  private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        // As the program entry does: the command line's choice, if any.
        const QString chosen = language::chosen(qEnvironmentVariable("TOLVIK_TEST_LANGUAGE"));
        QVERIFY(language::install(*qApp, chosen));
        english = chosen == QLatin1String("en");
        w.open();
    }

    void walk()
    {
        QCOMPARE(w.shownTabs().mid(0, 2), (QStringList{say("Інформація", "Information"),
                                                       say("Випробування котушки", "Coil test")}));
        w.coilTest();
        for (const Field &f : coilFields)
            QCOMPARE(w.text(f.name), expected(f));
        QCOMPARE(w.shownTabs().value(2),
                 say("Дослідження резонансу напруг", "Voltage resonance investigation"));

        w.showPage("TabSheet3");
        w.circuit("100", "26");
        for (const Field &f : circuitFields)
            QCOMPARE(w.text(f.name), expected(f));

        // A short sweep of graph 2 to its end.
        w.form->CheckBox1->setChecked(true);
        w.find<QCheckBox>("CheckBox3")->setChecked(true);
        w.form->SpinEdit3->setText("1");
        w.form->SpinEdit4->setText("2");
        w.form->ComboBox1->setCurrentIndex(w.form->ComboBox1->findText(local("0,5")));
        w.form->Button2->click();
        QTRY_VERIFY(w.form->Button1->isEnabled());
        const chart::Chart *c = w.form->Chart2;
        QCOMPARE(c->seriesCount(), 2);
        QCOMPARE(c->series(0)->count(), 3);
        QCOMPARE(c->bottomAxis()->title(),
                 say("Ємність конденсатора - С (мкФ)", "Capacitor capacitance - C (µF)"));
        QCOMPARE(w.shownTabs().last(), say("Графік 2", "Graph 2"));
        QVERIFY(w.errors.isEmpty());
    }

    // No text of a translation is cut off: every label, tick box and button
    // on every page is as wide as its text, or wraps within its height.
    void nothingCutOff()
    {
        if (!english)
            QSKIP("the Ukrainian forms are checked against their own layout");
        QStringList cut;
        for (const QWidget *c : w.form->findChildren<QWidget *>()) {
            if (c->window() != w.form.get())
                continue; // a window of its own
            const auto *label = qobject_cast<const QLabel *>(c);
            if (label && label->wordWrap() && !label->text().isEmpty()) {
                if (label->heightForWidth(label->width()) > label->height())
                    cut << QString("%1 \"%2\" (wraps to %3 > %4)")
                               .arg(c->objectName(), label->text())
                               .arg(label->heightForWidth(label->width()))
                               .arg(label->height());
                continue;
            }
            const int need = language::neededWidth(c);
            if (need > c->width())
                cut << QString("%1 %2 (%3 > %4)")
                           .arg(c->objectName(), c->metaObject()->className())
                           .arg(need)
                           .arg(c->width());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }
};

QTEST_MAIN(TestLanguageWalk)
#include "test_language_walk.moc"
