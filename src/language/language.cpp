// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "language/language.h"

#include "language/fit_texts.h"

#include "controls/picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace language {

namespace {

const QString translationsFolder = QStringLiteral(":/i18n");
const QString settingsKey = QStringLiteral("language");

// The user's own settings: ~/.config/Tolvik/Tolvik.conf on Linux, the
// registry's HKEY_CURRENT_USER\Software\Tolvik\Tolvik on Windows.
QSettings settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tolvik"),
                     QStringLiteral("Tolvik"));
}

} // namespace

QStringList available()
{
    QStringList codes;
    const QStringList files =
        QDir(translationsFolder)
            .entryList({QStringLiteral("tolvik_*.qm")}, QDir::Files, QDir::Name);
    // The code is the text between the first underscore and the next dot: "tolvik_en.qm" gives
    // "en", and "tolvik_pt_BR.qm" would give "pt_BR".
    for (const QString &file : files)
        codes << file.section(QChar('_'), 1).section(QChar('.'), 0, 0);
    // Removing before prepending puts the source language first exactly once, even if a
    // translation file for it is built in, so the list is never empty.
    codes.removeAll(QLatin1String(source));
    codes.prepend(QLatin1String(source));
    return codes;
}

QString nativeName(const QString &code)
{
    if (code == QLatin1String("uk"))
        return QStringLiteral("Українська");
    if (code == QLatin1String("en"))
        return QStringLiteral("English");
    return code;
}

QString remembered()
{
    const QString code = settings().value(settingsKey).toString();
    // A stored code whose translation is not built in counts as no choice, and chosen() then falls
    // back to the source language.
    return available().contains(code) ? code : QString();
}

void remember(const QString &code)
{
    QSettings s = settings();
    s.setValue(settingsKey, code);
    s.sync();
}

QString chosen(const QString &fromCommandLine)
{
    // Passed on unchecked: install() is what turns down a code that available() does not list.
    if (!fromCommandLine.isEmpty())
        return fromCommandLine;
    const QString code = remembered();
    return code.isEmpty() ? QString::fromLatin1(source) : code;
}

bool loadTranslation(QTranslator &translator, const QString &code)
{
    return code != QLatin1String(source) &&
           translator.load(QStringLiteral("tolvik_") + code, translationsFolder);
}

bool install(QCoreApplication &application, const QString &code)
{
    // For an unlisted code, the empty one included, the texts stay in the source language, so Qt's
    // translation is loaded for that language too.
    if (!available().contains(code)) {
        installQtTranslations(application, QString::fromLatin1(source));
        return false;
    }
    // The schematics' labels are words too.
    controls::Picture::setLanguage(code == QLatin1String(source) ? QString() : code);
    if (code != QLatin1String(source)) {
        // installTranslator() takes no ownership; the application as parent keeps the translator
        // alive for as long as it is needed.
        auto *translator = new QTranslator(&application);
        if (!loadTranslation(*translator, code)) {
            delete translator;
            return false;
        }
        QCoreApplication::installTranslator(translator);
        // Longer words than the forms were laid out for.
        fitTextsOfEveryWindow(application);
    }
    // The result is not passed on: a missing Qt translation does not make the language
    // unavailable.
    installQtTranslations(application, code);
    return true;
}

bool installQtTranslations(QCoreApplication &application, const QString &code)
{
    // Tried in this order, so a translation beside the program wins over the one in Qt's own
    // folder.
    const QStringList folders{
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    auto *translator = new QTranslator(&application);
    for (const QString &folder : folders) {
        if (translator->load(QStringLiteral("qtbase_") + code, folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    // Nothing was loaded, so the translator must not linger as a child of the application.
    delete translator;
    return false;
}

} // namespace language
