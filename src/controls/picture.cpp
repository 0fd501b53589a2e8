// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/picture.h"

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>

#include <cmath>

namespace controls {

namespace {

QString &languageCode()
{
    static QString code;
    return code;
}

} // namespace

Picture::Picture(QWidget *parent) : QLabel(parent) {}

void Picture::setLanguage(const QString &code)
{
    languageCode() = code;
}

QString Picture::drawnSource(const QString &source)
{
    if (languageCode().isEmpty())
        return source;
    const QFileInfo file(source);
    const QString inLanguage = file.path() + QLatin1Char('/') + file.completeBaseName() +
                               QLatin1Char('.') + languageCode() + QLatin1Char('.') + file.suffix();
    return QFile::exists(inLanguage) ? inLanguage : source;
}

// The picture is drawn when the label is first shown (or painted), not when
// the form is built: the pages not shown at the program's start then cost it
// nothing. Until then a clear stand-in of the label's size keeps it a picture
// (for screen readers too).
void Picture::setSource(const QString &source)
{
    m_source = source;
    m_drawn = false;
    if (isVisible()) {
        renderPicture();
        return;
    }
    QPixmap standIn(size().expandedTo(QSize(1, 1)));
    standIn.fill(Qt::transparent);
    setPixmap(standIn);
}

void Picture::showEvent(QShowEvent *event)
{
    if (!m_source.isEmpty() && !m_drawn)
        renderPicture();
    QLabel::showEvent(event);
}

void Picture::renderPicture()
{
    const QString source = drawnSource(m_source);
    QSize size = QImageReader(source).size(); // the picture's own size
    if (!size.isValid())
        size = this->size();
    const qreal ratio = devicePixelRatioF();
    const QIcon icon(source);
    QPixmap picture = icon.pixmap(size, ratio);
    if (!qFuzzyCompare(picture.devicePixelRatio(), ratio)) {
        // A picture compiled in as images (builds without Qt SVG) has them
        // at whole ratios only: between two, the larger one is scaled down.
        picture = icon.pixmap(size, std::ceil(ratio))
                      .scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(ratio);
    }
    setPixmap(picture);
    m_drawn = true;
}

void Picture::paintEvent(QPaintEvent *event)
{
    if (!m_source.isEmpty() && (!m_drawn || pixmap().devicePixelRatio() != devicePixelRatioF()))
        renderPicture();
    QLabel::paintEvent(event);
}

} // namespace controls
