// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
//
// svg_renditions png PICTURE.svg OUT.png OUT@2x.png
//     the picture at its own size and at twice that, as Qt SVG draws it for
//     a screen of device pixel ratio 1 and 2;
// svg_renditions ico PICTURE.svg OUT.ico
//     a Windows icon holding the picture at the sizes Windows asks for, each
//     as a PNG image (Windows Vista and later read those).
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

QImage draw(QSvgRenderer &renderer, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool writePngs(QSvgRenderer &renderer, const QString &one, const QString &two)
{
    const QSize size = renderer.defaultSize();
    return draw(renderer, size).save(one, "PNG") && draw(renderer, size * 2).save(two, "PNG");
}

QByteArray le16(quint16 value)
{
    value = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char *>(&value), 2);
}

QByteArray le32(quint32 value)
{
    value = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char *>(&value), 4);
}

bool writeIcon(QSvgRenderer &renderer, const QString &path)
{
    const int sizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
    const int count = static_cast<int>(std::size(sizes));
    QByteArray directory = le16(0) + le16(1) + le16(count); // reserved, icon, images
    QByteArray images;
    quint32 offset = 6 + 16 * count;
    for (int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!draw(renderer, QSize(size, size)).save(&buffer, "PNG"))
            return false;
        const char side = static_cast<char>(size == 256 ? 0 : size); // 0 stands for 256
        directory += QByteArray(1, side) + QByteArray(1, side) + QByteArray(2, '\0');
        directory += le16(1) + le16(32) + le32(png.size()) + le32(offset);
        offset += png.size();
        images += png;
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(directory + images) == offset;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool png = args.size() == 5 && args[1] == QLatin1String("png");
    const bool ico = args.size() == 4 && args[1] == QLatin1String("ico");
    if (!png && !ico) {
        std::fputs("usage: svg_renditions png PICTURE.svg OUT.png OUT@2x.png\n"
                   "       svg_renditions ico PICTURE.svg OUT.ico\n",
                   stderr);
        return 2;
    }
    QSvgRenderer renderer(args[2]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svg_renditions: cannot read %s\n", qPrintable(args[2]));
        return 1;
    }
    const bool written = png ? writePngs(renderer, args[3], args[4]) : writeIcon(renderer, args[3]);
    if (!written) {
        std::fprintf(stderr, "svg_renditions: cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
