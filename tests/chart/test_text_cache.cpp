// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// A text drawn from the chart's kept layouts must be the very pixels
// QPainter::drawText() makes of it in the same rectangle, however it is
// aligned, wherever the rectangle lies between pixels, in every font the
// charts use, for letters from a fallback font too, every time it is drawn
// (by drawText() the first time, then laid out, then from the layout); and
// what the kept layouts cannot draw the same (a text cut off by its
// rectangle, one of two lines, a scaled painter) is left to drawText().

#include "chart/text_cache.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTest>

#include <functional>

using chart::TextCache;

namespace {

// `dpi` 0: the image's default resolution.
QImage drawn(QSize size, qreal ratio, int dpi, const QFont &font,
             const std::function<void(QPainter &)> &draw)
{
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    if (dpi > 0) {
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
    }
    image.fill(QColor(250, 250, 235));
    QPainter p(&image);
    p.setFont(font);
    p.setPen(QColor(0, 0, 160));
    draw(p);
    return image;
}

} // namespace

class TestTextCache : public QObject
{
    Q_OBJECT

  private slots:
    void sameAsDrawText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("extraWidth"); // the rectangle beside the text's advance
        QTest::addColumn<qreal>("ratio");       // the image's device pixel ratio
        QTest::addColumn<int>("dpi");           // its resolution (0: the default)
        const QString sample[] = {
            QStringLiteral("12,5"),
            QString::fromUtf8("φ = -11,1° = -0,617 мс (u відстає від i)"),
            QString::fromUtf8("p < 0: енергія повертається до джерела"),
            QString::fromUtf8("Енергія - W (мДж)"),
            QString::fromUtf8("Uсm/Um = Q = 6,169 ≈ ∑ 漢字"), // the last from a fallback font
        };
        for (const QString &text : sample) {
            QTest::addRow("%s, fits", qPrintable(text)) << text << 6.0 << qreal(1) << 0;
            QTest::addRow("%s, too narrow", qPrintable(text)) << text << -8.0 << qreal(1) << 0;
            QTest::addRow("%s, dense screen", qPrintable(text)) << text << 6.0 << qreal(2) << 0;
            QTest::addRow("%s, 120 dpi", qPrintable(text)) << text << 6.0 << qreal(1) << 120;
        }
        QTest::addRow("two lines") << QStringLiteral("W_L\nW_C") << 6.0 << qreal(1) << 0;
    }
    void sameAsDrawText()
    {
        QFETCH(QString, text);
        QFETCH(double, extraWidth);
        QFETCH(qreal, ratio);
        QFETCH(int, dpi);
        QFont title("Arial");
        title.setPointSize(10);
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int flagSets[] = {
            Qt::AlignCenter,
            Qt::AlignLeft | Qt::AlignVCenter,
            Qt::AlignRight | Qt::AlignVCenter,
            Qt::AlignHCenter | Qt::AlignTop,
            Qt::AlignRight | Qt::AlignBottom,
            Qt::AlignCenter | Qt::TextDontClip,
            Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
        };
        TextCache cache;
        for (const QFont &font : {QApplication::font(), title, bold}) {
            // Measured on the device drawn on, so that a text that fits does.
            const QImage device = drawn(QSize(1, 1), ratio, dpi, font, [](QPainter &) {});
            const QFontMetricsF metrics(font, &device);
            for (const int flags : flagSets) {
                for (const double offset : {0.0, 0.25, 0.5, 0.75}) {
                    const QRectF rect(7 + offset, 4 + offset,
                                      metrics.horizontalAdvance(text) + extraWidth,
                                      metrics.height() * 2 + offset);
                    const auto direct = [&](QPainter &p) { p.drawText(rect, flags, text); };
                    const auto kept = [&](QPainter &p) { cache.draw(p, rect, flags, text); };
                    const QSize size(int(rect.right()) + 20, int(rect.bottom()) + 10);
                    const QImage expected = drawn(size, ratio, dpi, font, direct);
                    // Drawn by drawText() the first time, laid out the second,
                    // from the layout after.
                    for (int time = 0; time < 3; ++time) {
                        if (drawn(size, ratio, dpi, font, kept) != expected) {
                            QFAIL(qPrintable(QStringLiteral("differs: font %1, flags %2, offset "
                                                            "%3, drawing %4")
                                                 .arg(font.key())
                                                 .arg(flags)
                                                 .arg(offset)
                                                 .arg(time + 1)));
                        }
                    }
                }
            }
        }
    }
};

QTEST_MAIN(TestTextCache)
#include "test_text_cache.moc"
