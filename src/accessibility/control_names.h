// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#pragma once

// The names assistive tools read for the controls, one table per window,
// keyed by the controls' object names. The visible texts of the form stay
// as they are; a name says what a control measures or does, with its unit,
// so that controls sharing a caption ("Графік 1", "OK") can be told apart.
// The tables' texts are translated (context "accessibility") as they are
// applied.

#include <QStringList>

class QObject;
class QWidget;

namespace accessibility {

// How a control is shown to assistive tools, where Qt's own guess is wrong.
enum class Kind
{
    Plain,     // as Qt shows it
    Window,    // a top-level window
    Group,     // a panel that holds one choice of radio buttons, or a set of buttons
    Concealed, // a value store the student never sees: not exposed at all
    TabFocus,  // a button the mouse presses without taking the focus, the Tab key reaches
};

// The kind given to a control by its window's table.
Kind kindOf(const QObject *control);

// Units of a chart's axes and names of its curves, as its legend calls them.
struct ChartWords
{
    QString xUnit;
    QString yUnit;
    QStringList curves;
};
ChartWords chartWordsOf(const QObject *chart);

// Applies the window's table (found by the window's object name).
void nameControls(QWidget *window);

} // namespace accessibility
