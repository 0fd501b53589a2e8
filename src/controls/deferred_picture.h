// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#pragma once

// Pictures that are drawn only when they are first seen. A picture from an
// SVG file is rendered when it is loaded, which would cost the program's start
// the time of every picture on a page or window not shown yet.

#include <functional>

class QLabel;
class QObject;
class QString;
class QWidget;

namespace controls {

// Runs `work` just before the widget is first shown (at once if it is
// visible already), e.g. to give it its picture.
void whenFirstShown(QWidget *widget, std::function<void()> work);

// Gives the label the picture at `path` just before it is first shown.
void setPictureWhenShown(QLabel *label, const QString &path);

// Does the same for every label under `root` that names its picture in the
// string property "picture" (the form's stand-in for a pixmap property).
void setPicturesWhenShown(QObject *root);

} // namespace controls
