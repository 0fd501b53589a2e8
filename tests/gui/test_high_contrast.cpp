// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The high-contrast look: the form's own colours stay until it is asked
// for; then every text of both windows, in every colour group, stands at
// least 4.5:1 against the background it is drawn on, and keeps its hue.

#include "window_fixture.h"

#include "about/tform2.h"
#include "app/high_contrast.h"

namespace {

// The worst text of a widget's palette: (ratio, role name).
std::pair<double, QString> worstText(const QWidget *w)
{
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
    };
    std::pair<double, QString> worst{21, {}};
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto &[text, background] : pairs) {
            const double ratio = app::contrastRatio(w->palette().color(group, text),
                                                    w->palette().color(group, background));
            if (ratio < worst.first)
                worst = {ratio, QString("group %1, role %2").arg(group).arg(text)};
        }
    }
    return worst;
}

} // namespace

class TestHighContrast : public QObject
{
    Q_OBJECT
    WindowFixture w;

  private slots:
    void contrastRatio_data();
    void contrastRatio();
    void formColoursUntilAsked();
    void everyTextReachesTheRatio();
};

void TestHighContrast::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("same") << QColor(128, 0, 0) << QColor(128, 0, 0) << 1.0;
    QTest::newRow("blue on silver") << QColor(0, 0, 255) << QColor(192, 192, 192) << 4.72;
}

void TestHighContrast::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QCOMPARE(qRound(app::contrastRatio(a, b) * 100), qRound(ratio * 100));
    QCOMPARE(qRound(app::contrastRatio(b, a) * 100), qRound(ratio * 100));
    // Moved only as far as needed, and only when needed.
    const QColor fixed = app::withContrast(a, b);
    QVERIFY(app::contrastRatio(fixed, b) >= 4.5 || a == b);
    if (app::contrastRatio(a, b) >= 4.5)
        QCOMPARE(fixed, a);
}

void TestHighContrast::formColoursUntilAsked()
{
    w.open();
    // The form's colours: the clock's cyan, the contact memo's green and the
    // institution memo's teal, each far below 4.5:1.
    QCOMPARE(w.find("abcClockLabel1")->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    QVERIFY(worstText(w.find("abcClockLabel1")).first < 1.5);
    QVERIFY(worstText(w.find("Memo7")).first < 4.5);
    QVERIFY(worstText(w.find("Memo1")).first < 4.5);
}

void TestHighContrast::everyTextReachesTheRatio()
{
    w.open();
    TForm2 about;
    app::applyHighContrast(*qApp);
    QStringList low;
    for (QWidget *window : {static_cast<QWidget *>(w.form.get()), static_cast<QWidget *>(&about)}) {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets << window;
        for (const QWidget *widget : widgets) {
            const auto [ratio, where] = worstText(widget);
            if (ratio < 4.5)
                low << QString("%1 %2: %3").arg(widget->objectName(), where).arg(ratio);
        }
    }
    QVERIFY2(low.isEmpty(), qPrintable(low.join('\n')));

    // The hue stays: the clock is a dark cyan, the memos a darker green and teal.
    const QColor clock = w.find("abcClockLabel1")->palette().color(QPalette::WindowText);
    QCOMPARE(clock.red(), 0);
    QCOMPARE(clock.green(), clock.blue());
    QVERIFY(clock.green() > 0 && clock.green() < 128);
    const QColor memo = w.find("Memo7")->palette().color(QPalette::Text);
    QVERIFY(memo.green() > 0 && memo.red() == 0 && memo.blue() == 0);
    // A result field turned white or silver keeps its navy text readable.
    w.form->StaticText1->reset();
    QVERIFY(worstText(w.form->StaticText1).first >= 4.5);
}

QTEST_MAIN(TestHighContrast)
#include "test_high_contrast.moc"
