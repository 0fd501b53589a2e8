// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "language/language_menu.h"

#include "language/language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QTranslator>

namespace language {

namespace {

// Only marked for translation here, so that restartNote() can look the same source text up in two
// languages.
const char restartText[] = QT_TRANSLATE_NOOP(
    "language::LanguageMenu", "Мову змінено: вона діятиме, коли програму буде запущено знову.");

} // namespace

LanguageMenu::LanguageMenu(const QString &current, QWidget *parent)
    : QMenu(parent), current_(current)
{
    // The group is exclusive by default, so ticking one item clears the others.
    auto *group = new QActionGroup(this);
    for (const QString &code : available()) {
        QAction *item = addAction(nativeName(code));
        item->setCheckable(true);
        item->setChecked(code == current);
        item->setData(code);
        group->addAction(item);
        // The code is captured by copy because the list it comes from is gone after the loop.
        connect(item, &QAction::triggered, this, [this, code] { choose(code); });
    }
}

void LanguageMenu::choose(const QString &code)
{
    // Stored before the signal goes out, so a receiver that calls remembered() already finds the
    // new choice.
    remember(code);
    emit chosen(code, restartNote(code));
}

QString LanguageMenu::restartNote(const QString &chosen)
{
    // In the language spoken now, through the installed translators.
    const QString now = QCoreApplication::translate("language::LanguageMenu", restartText);
    QString then = QString::fromUtf8(restartText);
    // Never installed, so reading the chosen language's text leaves the running program's language
    // alone. If loading fails or the entry is missing, the source text stands.
    QTranslator translator;
    if (loadTranslation(translator, chosen)) {
        const QString translated = translator.translate("language::LanguageMenu", restartText);
        if (!translated.isEmpty())
            then = translated;
    }
    return then == now ? now : now + QChar('\n') + then;
}

} // namespace language
