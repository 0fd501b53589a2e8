// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The phasor diagram window: its place, its keys, its title and the text a
// screen reader gives for it. The drawing itself is phasor_drawing's.

#include "phasor/tform3.h"

#include "controls/error_report.h"
#include "controls/number_text.h"
#include "controls/window_placement.h"
#include "controls/window_teardown.h"
#include "phasor/phasor_drawing.h"
#include "ui_form3.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QShortcut>

TForm3::TForm3(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::Form3>())
{
    ui->setupUi(this);
    // A secondary window of the main window: it stays in front of it and is
    // minimised with it; closing it only hides it, and it never keeps the
    // program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto *copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this,
            [this] { controls::runHandler([this] { copyToClipboard(); }); });
    auto *space = new QShortcut(QKeySequence(Qt::Key_Space), this);
    connect(space, &QShortcut::activated, this, [this] {
        if (m_turn)
            emit playPauseRequested();
    });
    updateTexts();
}

TForm3::~TForm3()
{
    controls::disconnectChildren(*this);
}

void TForm3::turnTo(double degrees)
{
    if (!m_state)
        return;
    if (!m_waves) {
        try {
            m_waves = core::waveforms(*m_state);
        } catch (const core::LabError &) {
            return; // no curves to turn with: the still diagram stays
        }
    }
    m_turn = degrees;
    update();
}

void TForm3::stopTurning()
{
    if (!m_turn)
        return;
    m_turn.reset();
    update();
}

void TForm3::mousePressEvent(QMouseEvent *event)
{
    if (m_turn)
        emit playPauseRequested();
    QWidget::mousePressEvent(event);
}

void TForm3::showDiagram()
{
    controls::showInFront(this, m_placed);
}

void TForm3::showState(const core::CircuitInputs &state)
{
    try {
        m_diagram = core::phasorDiagram(state);
    } catch (const core::LabError &) {
        return;
    }
    m_state = state;
    m_waves.reset();
    updateTexts();
    update();
    emit stateShown();
}

void TForm3::clearState()
{
    m_state.reset();
    m_diagram.reset();
    m_waves.reset();
    m_turn.reset();
    updateTexts();
    update();
}

QImage TForm3::toImage() const
{
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(font());
    if (m_turn && m_waves)
        phasor::renderTurning(painter, QRectF(image.rect()), *m_waves, *m_turn);
    else
        phasor::render(painter, QRectF(image.rect()), m_diagram ? &*m_diagram : nullptr);
    return image;
}

void TForm3::copyToClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setImage(toImage());
    const QMimeData *held = clipboard->mimeData();
    if (!held || !held->hasImage())
        throw core::LabError(core::messages::clipboard);
}

void TForm3::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_turn && m_waves)
        phasor::renderTurning(painter, QRectF(rect()), *m_waves, *m_turn, &m_background);
    else
        phasor::render(painter, QRectF(rect()), m_diagram ? &*m_diagram : nullptr);
}

// The title names the state (C, U and f); the description lists every
// vector with its value and angle, for a screen reader.
void TForm3::updateTexts()
{
    if (!m_state || !m_diagram) {
        setWindowTitle(tr("Векторна діаграма"));
        setAccessibleDescription(phasor::notice());
        return;
    }
    setWindowTitle(tr("Векторна діаграма — C=%1 мкФ, U=%2 В, f=%3 Гц")
                       .arg(number_text::stored(m_state->capacitance),
                            number_text::stored(m_state->voltage),
                            number_text::stored(m_state->frequency)));
    QStringList vectors;
    using phasor::Vector;
    for (Vector v : {Vector::Current, Vector::Resistive, Vector::Inductive, Vector::Coil,
                     Vector::Capacitor, Vector::Applied}) {
        //: A vector for a screen reader: its value, then its angle to the current.
        vectors << tr("%1, кут %2")
                       .arg(phasor::valueText(v, *m_diagram),
                            phasor::angleText(phasor::phasorOf(*m_diagram, v).angle));
    }
    setAccessibleDescription(vectors.join(QStringLiteral("; ")) + '.');
}
