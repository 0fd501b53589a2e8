// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/spin_edit.h"

#include "controls/locale_formats.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace controls {

namespace {

// The class library's button column and its repeat timing.
constexpr int buttonWidth = 15;
constexpr int repeatDelayMs = 400;
constexpr int repeatIntervalMs = 100;

QToolButton *makeButton(Qt::ArrowType arrow, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(repeatDelayMs);
    button->setAutoRepeatInterval(repeatIntervalMs);
    return button;
}

// Characters that typing may put into the field.
bool typeable(const QString &typed)
{
    if (typed == LocaleFormats::decimalSeparator())
        return true;
    return std::all_of(typed.begin(), typed.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-'; });
}

} // namespace

SpinEdit::SpinEdit(QWidget *parent) : QWidget(parent)
{
    m_edit = new QLineEdit(this);
    // Keys only: text composed by an input method would bypass the filter.
    m_edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_edit->installEventFilter(this);
    m_up = makeButton(Qt::UpArrow, m_edit);
    m_down = makeButton(Qt::DownArrow, m_edit);

    setFocusPolicy(m_edit->focusPolicy());
    setFocusProxy(m_edit);
    setAttribute(Qt::WA_InputMethodEnabled, false);

    connect(m_edit, &QLineEdit::textChanged, this, &SpinEdit::changed);
    // A spin button takes the focus to the field and steps at once, then
    // again while it is held.
    const auto press = [this](int steps) {
        m_edit->setFocus(Qt::MouseFocusReason);
        stepBy(steps);
    };
    connect(m_up, &QToolButton::pressed, this, [press] { press(1); });
    connect(m_down, &QToolButton::pressed, this, [press] { press(-1); });

    placeButtons();
}

int SpinEdit::value() const
{
    bool ok = false;
    const int v = m_edit->text().toInt(&ok);
    return ok ? v : m_minimum;
}

QString SpinEdit::text() const
{
    return m_edit->text();
}

void SpinEdit::setValue(int value)
{
    setText(QString::number(clamped(value)));
}

void SpinEdit::setText(const QString &text)
{
    m_edit->setText(text);
}

void SpinEdit::stepBy(int steps)
{
    setText(QString::number(clamped(value() + static_cast<long long>(steps) * m_increment)));
}

QSize SpinEdit::sizeHint() const
{
    const int digits = m_edit->fontMetrics().horizontalAdvance(QStringLiteral("0000"));
    return {digits + buttonWidth + 12, m_edit->sizeHint().height()};
}

int SpinEdit::clamped(long long value) const
{
    if (m_minimum != m_maximum)
        value = std::clamp<long long>(value, std::min(m_minimum, m_maximum),
                                      std::max(m_minimum, m_maximum));
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

bool SpinEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::KeyPress)
            return keyPressed(*static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::FocusOut)
            leaveField(static_cast<QFocusEvent *>(event)->reason());
    }
    return QWidget::eventFilter(watched, event);
}

// Returns true when the key is used up here.
bool SpinEdit::keyPressed(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Up:
        stepBy(1);
        return true;
    case Qt::Key_Down:
        stepBy(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The field keeps Enter for itself: it presses no button.
        refuse();
        return true;
    default:
        break;
    }
    // Only what the line edit would insert is typing; control characters
    // (Backspace, Tab, Escape, Delete) and Ctrl shortcuts (copy, paste,
    // undo...) go on as usual.
    const QString typed = key.text();
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (typed.isEmpty() || !typed.front().isPrint() || modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    if (typeable(typed))
        return false;
    refuse();
    return true;
}

void SpinEdit::refuse()
{
    QApplication::beep();
    emit refused();
}

// Leaving the field brings a whole number into range; any other text stays.
// Losing the focus to another window or to a popup menu is not leaving it.
void SpinEdit::leaveField(Qt::FocusReason reason)
{
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    bool ok = false;
    const int v = m_edit->text().toInt(&ok);
    if (ok && clamped(v) != v)
        setValue(v);
}

bool SpinEdit::event(QEvent *event)
{
    if (event->type() == QEvent::CursorChange)
        m_edit->setCursor(testAttribute(Qt::WA_SetCursor) ? cursor() : QCursor(Qt::IBeamCursor));
    return QWidget::event(event);
}

void SpinEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

// The field fills the widget; the buttons stand stacked inside its frame at
// the right, and the text stops short of them.
void SpinEdit::placeButtons()
{
    m_edit->setGeometry(rect());
    QStyleOptionFrame option;
    option.initFrom(m_edit);
    option.lineWidth = m_edit->hasFrame() ? 1 : 0;
    const int frame = m_edit->hasFrame()
                          ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_edit)
                          : 0;
    const int inner = std::max(0, height() - 2 * frame);
    const int left = std::max(0, width() - frame - buttonWidth);
    m_up->setGeometry(left, frame, buttonWidth, inner / 2);
    m_down->setGeometry(left, frame + inner / 2, buttonWidth, inner - inner / 2);
    m_edit->setTextMargins(0, 0, buttonWidth, 0);
}

} // namespace controls
