// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/picture.h"

#include <QIcon>
#include <QImageReader>

namespace controls {

Picture::Picture(QWidget *parent) : QLabel(parent) {}

// The picture is drawn when the label is first shown (or painted), not when
// the form is built: the pages not shown at the program's start then cost it
// nothing.
void Picture::setSource(const QString &source)
{
    m_source = source;
    setPixmap(QPixmap());
    if (isVisible())
        renderPicture();
}

void Picture::showEvent(QShowEvent *event)
{
    if (!m_source.isEmpty() && pixmap().isNull())
        renderPicture();
    QLabel::showEvent(event);
}

void Picture::renderPicture()
{
    QSize size = QImageReader(m_source).size(); // the picture's own size
    if (!size.isValid())
        size = this->size();
    setPixmap(QIcon(m_source).pixmap(size, devicePixelRatioF()));
}

void Picture::paintEvent(QPaintEvent *event)
{
    if (!m_source.isEmpty() &&
        (pixmap().isNull() || pixmap().devicePixelRatio() != devicePixelRatioF()))
        renderPicture();
    QLabel::paintEvent(event);
}

} // namespace controls
