// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "report/chart_images.h"

#include "chart/chart.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#ifdef TOLVIK_SVG_EXPORT
#include <QFontInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSvgGenerator>
#endif

namespace report {

namespace {

// The chart's size in points (1/72 inch) at the screen's density.
QSizeF sizeInPoints(const chart::Chart &chart)
{
    return QSizeF(chart.width() * 72.0 / chart.logicalDpiX(),
                  chart.height() * 72.0 / chart.logicalDpiY());
}

#ifdef TOLVIK_SVG_EXPORT
// A family as a CSS font-family value: quoted unless it is plain words.
QString cssFamily(const QString &family)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9 _-]*$"));
    if (plain.match(family).hasMatch())
        return family;
    QString quoted = family;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The generator names each text's font as the chart asks for it ("MS Sans
// Serif", "Arial"), which other machines mostly lack, so that they would
// draw the text in a font of their own choosing. Name the family that was
// drawn here instead, with a generic family after it.
QByteArray withDrawnFonts(const QByteArray &svg)
{
    static const QRegularExpression attribute(QStringLiteral("font-family=\"([^\"]*)\""));
    const QString text = QString::fromUtf8(svg);
    QString out;
    out.reserve(text.size());
    QHash<QString, QString> drawn;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &m : attribute.globalMatch(text)) {
        const QString asked = m.captured(1);
        auto known = drawn.find(asked);
        if (known == drawn.end()) {
            const QFontInfo info{QFont(asked)};
            const QString generic =
                info.fixedPitch() ? QStringLiteral("monospace") : QStringLiteral("sans-serif");
            known = drawn.insert(
                asked, (cssFamily(info.family()) + QLatin1String(", ") + generic).toHtmlEscaped());
        }
        out += QStringView(text).mid(from, m.capturedStart(1) - from);
        out += *known;
        from = m.capturedEnd(1);
    }
    out += QStringView(text).mid(from);
    return out.toUtf8();
}
#endif

} // namespace

QByteArray png(const chart::Chart &chart, qreal devicePixelRatio)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    chart.toImage(devicePixelRatio).save(&buffer, "PNG");
    return bytes;
}

#ifdef TOLVIK_SVG_EXPORT
QByteArray svg(const chart::Chart &chart, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(chart.logicalDpiX());
    generator.setSize(chart.size());
    generator.setViewBox(chart.rect());
    generator.setTitle(title);
    generator.setDescription(chart.title());
    QPainter painter(&generator);
    chart.render(painter, chart.rect());
    painter.end();
    return withDrawnFonts(bytes);
}
#endif

QByteArray pdf(const chart::Chart &chart, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tolvik"));
    writer.setResolution(chart.logicalDpiX());
    writer.setPageLayout(
        QPageLayout(QPageSize(sizeInPoints(chart), QPageSize::Point, title, QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    chart.render(painter, chart.rect());
    painter.end();
    return bytes;
}

QByteArray image(ImageFormat format, const chart::Chart &chart, const QString &title,
                 qreal devicePixelRatio)
{
    switch (format) {
#ifdef TOLVIK_SVG_EXPORT
    case ImageFormat::Svg:
        return svg(chart, title);
#endif
    case ImageFormat::Pdf:
        return pdf(chart, title);
    case ImageFormat::Png:
        break;
    }
    return png(chart, devicePixelRatio);
}

bool print(const chart::Chart &chart, QPrinter &printer)
{
    // At the screen's density the fonts and lines keep their size against
    // the drawing; the chart then takes the whole printable page.
    printer.setResolution(chart.logicalDpiX());
    QPainter painter(&printer);
    if (!painter.isActive())
        return false;
    const QRect page(QPoint(), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    chart.render(painter, page);
    return painter.end();
}

} // namespace report
