// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/picture.h"

#include <QIcon>
#include <QImageReader>

namespace controls {

Picture::Picture(QWidget *parent) : QLabel(parent) {}

void Picture::setSource(const QString &source)
{
    m_source = source;
    renderPicture();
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
    if (!m_source.isEmpty() && pixmap().devicePixelRatio() != devicePixelRatioF())
        renderPicture();
    QLabel::paintEvent(event);
}

} // namespace controls
