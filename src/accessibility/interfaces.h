// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#pragma once

// The interfaces Qt has no stock one for, made by one factory:
// - a spin edit is a spin box whose value and range assistive tools read and
//   whose value they can set (as the arrow keys do, within the range);
// - a chart is named by its title and described in words (chart_description);
// - the page control's tab strip offers only the shown tabs to be pressed: a
//   hidden tab is reported invisible and has no action, and the page stack
//   leaves out a page whose tab is hidden unless it is the page on screen;
// - a concealed value store is left out of its page and offers nothing;
// - the window and the panels of the table get their proper roles.

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace accessibility {

QAccessibleInterface *interfaceFactory(const QString &classname, QObject *object);

// Drops an interface Qt made for the widget before the table gave it its
// kind, so that the next query goes through the factory.
void renewInterface(QWidget *widget);

// Tells assistive tools that a page's tab was shown or hidden.
void announceTabShown(QWidget *pageControl, int index);

} // namespace accessibility
