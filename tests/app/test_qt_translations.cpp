// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// Qt's own texts in Ukrainian: a message box's buttons and a file dialog's
// labels, once the program has installed Qt's translation.

#include "app/qt_translations.h"

#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class TestQtTranslations : public QObject
{
    Q_OBJECT

  private slots:
    void dialogsSpeakUkrainian();
};

void TestQtTranslations::dialogsSpeakUkrainian()
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_uk.qm"))
        QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
    QMessageBox before(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::Cancel);
    QCOMPARE(before.button(QMessageBox::Cancel)->text(), "Cancel");

    QVERIFY(app::installQtTranslations(*qApp, "uk"));
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), "Скасувати");
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), "Так");
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(dialog.labelText(QFileDialog::Reject), "Скасувати");
    // An unknown language leaves Qt as it is.
    QVERIFY(!app::installQtTranslations(*qApp, "xx"));
}

QTEST_MAIN(TestQtTranslations)
#include "test_qt_translations.moc"
