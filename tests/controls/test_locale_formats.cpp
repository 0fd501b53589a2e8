// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/locale_formats.h"

#include <QTest>

using controls::LocaleFormats;
using controls::LongTimeFormat;
using Designator = LongTimeFormat::Designator;

// Tests how a time pattern is split into the pieces of a LongTimeFormat, and how
// LocaleFormats::refresh() fills the shared formats from the system's locale. The pattern rows
// give the same result under any locale. The refresh test takes its expected values from LC_ALL,
// so it has to be run once for each locale it knows.
Q_DECLARE_METATYPE(Designator)

class LocaleFormatsTest : public QObject
{
    Q_OBJECT

  private slots:
    void piecesFromPattern_data();
    void piecesFromPattern();
    void refreshReadsTheSystemLocale();
};

void LocaleFormatsTest::piecesFromPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("leadingZero");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<Designator>("designator");

    QTest::newRow("24-hour, zone dropped") << "HH:mm:ss t" << true << ":" << Designator::None;
    QTest::newRow("12-hour, designator after")
        << "h:mm:ss AP t" << false << ":" << Designator::After;
    QTest::newRow("designator before") << "AP h:mm:ss" << false << ":" << Designator::Before;
    // The zone is dropped along with its blank on either side of the time, so neither ends up in
    // the separator.
    QTest::newRow("zone before the time") << "t HH:mm:ss" << true << ":" << Designator::None;
    QTest::newRow("point separator") << "H.mm.ss t" << false << "." << Designator::None;
    // The separator is what stands between hours and minutes, with the quotes removed and the
    // blanks kept: " h ", not " min ".
    QTest::newRow("quoted separator") << "HH 'h' mm 'min' ss" << true << " h " << Designator::None;
    QTest::newRow("lower-case designator") << "hh:mm:ss ap" << true << ":" << Designator::After;
}

void LocaleFormatsTest::piecesFromPattern()
{
    QFETCH(QString, pattern);
    const LongTimeFormat f = LongTimeFormat::fromPattern(pattern);
    QTEST(f.leadingZero, "leadingZero");
    QTEST(f.separator, "separator");
    QTEST(f.designator, "designator");
}

// Run under LC_ALL=uk_UA.UTF-8 and under LC_ALL=en_US.UTF-8 (see CMakeLists.txt).
void LocaleFormatsTest::refreshReadsTheSystemLocale()
{
    // Values that neither expected locale has, so a refresh() that leaves the old settings in
    // place fails the test.
    LocaleFormats::setDecimalSeparator(QStringLiteral("?"));
    LocaleFormats::setLongTimeFormat({});
    LocaleFormats::refresh();

    const QByteArray locale = qgetenv("LC_ALL");
    const LongTimeFormat time = LocaleFormats::longTimeFormat();
    // Windows' regional settings write the year with four digits.
#ifdef Q_OS_WIN
    const QString year = QStringLiteral("yyyy");
#else
    // Elsewhere the locale's short date has a two-digit year, giving dd.MM.yy and M/d/yy.
    const QString year = QStringLiteral("yy");
#endif
    if (locale == "uk_UA.UTF-8") {
        QCOMPARE(LocaleFormats::decimalSeparator(), QStringLiteral(","));
        QCOMPARE(time.designator, Designator::None);
        QVERIFY(time.leadingZero);
        QCOMPARE(LocaleFormats::shortDateFormat(), "dd.MM." + year);
    } else if (locale == "en_US.UTF-8") {
        QCOMPARE(LocaleFormats::decimalSeparator(), QStringLiteral("."));
        QCOMPARE(time.designator, Designator::After);
        QVERIFY(!time.leadingZero);
        QCOMPARE(time.amText, QStringLiteral("AM"));
        QCOMPARE(time.pmText, QStringLiteral("PM"));
        QCOMPARE(LocaleFormats::shortDateFormat(), "M/d/" + year);
    } else {
        // QSKIP leaves the function, so the separator below is compared for the two known locales
        // only. An unset LC_ALL reads as empty and ends here as well.
        QSKIP("expected values are known for uk_UA.UTF-8 and en_US.UTF-8 only");
    }
    QCOMPARE(time.separator, QStringLiteral(":"));
}

// Reading a locale needs no widgets, so the test runs without a display.
QTEST_GUILESS_MAIN(LocaleFormatsTest)
#include "test_locale_formats.moc"
