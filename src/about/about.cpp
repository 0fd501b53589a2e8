// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The about window: the form (form2.ui) holds every position, font and text;
// this file sizes the labels to their texts and gives the window its
// show/hide behaviour and its keys.

#include "about/tform2.h"

#include "accessibility/accessibility.h"
#include "controls/window_placement.h"
#include "controls/window_teardown.h"
#include "instructor/tform7.h"
#include "language/language_menu.h"
#include "ui_form2.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <array>

TForm2::TForm2(const QString &language, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::Form2>())
{
    ui->setupUi(this);
    // A secondary window: closing it only hides it, and an open about window
    // must not keep the program alive once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    fitLabels();
    connect(ui->Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    m_languages = new language::LanguageMenu(language, this);
    m_languages->setObjectName(QStringLiteral("LanguageMenu"));
    connect(ui->Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    connect(m_languages, &language::LanguageMenu::chosen, this,
            [this](const QString &, const QString &note) {
                QMessageBox::information(this, windowTitle(), note);
            });
    accessibility::makeAccessible(this);
}

TForm2::~TForm2()
{
    controls::disconnectChildren(*this);
}

void TForm2::showAbout()
{
    controls::showInFront(this, placed);
    ui->Button1->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm2::Button1Click()
{
    close();
}

void TForm2::Button2Click()
{
    m_languages->popup(ui->Button2->mapToGlobal(QPoint(0, ui->Button2->height())));
}

void TForm2::Button3Click()
{
    if (!m_kit) {
        m_kit = std::make_unique<TForm7>();
        // Like the about window, the kit opened from it does not keep the
        // program running once the main window has closed.
        m_kit->setAttribute(Qt::WA_QuitOnClose, false);
    }
    m_kit->showKit();
}

// Each label keeps its left edge, wraps its text at blanks within the width
// the form gives it, and then takes the width of its longest line and the
// height of its lines; the text is centred within that box.
void TForm2::fitLabels()
{
    for (QLabel *label : std::array{ui->Label1, ui->Label2, ui->Label3, ui->Label4}) {
        const QRect box = label->geometry();
        const QRect text =
            label->fontMetrics().boundingRect(QRect(0, 0, box.width(), QWIDGETSIZE_MAX),
                                              Qt::AlignHCenter | Qt::TextWordWrap, label->text());
        label->setGeometry(box.left(), box.top(), text.width(), text.height());
    }
}
