// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The report's outputs of one chart: the CSV table's form (byte-order mark,
// separators, quoting, comment rows, column groups of kept curves), PNG, SVG
// and PDF made through the chart's drawing, a print to a PDF file, file
// writes that fail (the error reported, an earlier file left whole) and the
// save dialog's start and answers. Runs under a comma and a point locale.

#include "chart/chart.h"
#include "controls/error_report.h"
#include "controls/locale_formats.h"
#include "core/frequency.h"
#include "frequency/frequency_charts.h"
#include "report/chart_images.h"
#include "report/chart_table.h"
#include "report/report_dialogs.h"
#include "report/save_file.h"
#include "report/sweep_inputs.h"

#include "../file_size_limit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#ifdef TOLVIK_SVG_EXPORT
#include <QPainter>
#include <QSvgRenderer>
#endif
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cerrno>
#include <functional>
#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

namespace {

QString local(QString text)
{
    return text.replace(',', controls::LocaleFormats::decimalSeparator());
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int pageCount(const QByteArray &pdf)
{
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page>") + pdf.count("/Type /Page "));
}

// The page size of a one-page PDF from its media box, in points.
QSizeF mediaBox(const QByteArray &pdf)
{
    const QRegularExpression box(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])");
    const auto m = box.match(QString::fromLatin1(pdf));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QStringList errors;

    // Graph 2's chart: two curves, at C 1, 2, 3.
    static void fill(chart::Chart &c)
    {
        c.resize(784, 503);
        c.setTitle("Графік");
        c.setChartColor(Qt::white);
        c.addSeries(QColor(0, 128, 255));
        c.addSeries(QColor(0, 128, 64));
        for (int i = 1; i <= 3; ++i) {
            c.series(0)->addXY(i, i * 0.1 + 0.2, {}, Qt::blue); // 0.30000000000000004 first
            c.series(1)->addXY(i, i * 1e-20, {}, QColor(0, 128, 0));
        }
    }

  private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        controls::LocaleFormats::refresh();
        controls::setErrorHandler([this](const QString &m) { errors << m; });
    }
    void init() { errors.clear(); }

    void table();
    void tableOfKeptCurvesOnly();
    void pngIsTheChartsImage();
#ifdef TOLVIK_SVG_EXPORT
    void svgIsAVectorDrawing();
    void svgNamesTheFontsDrawn();
    void svgGridIsDottedInOtherRenderers();
    void svgKeepsCurvesInsideThePlot_data();
    void svgKeepsCurvesInsideThePlot();
#endif
    void pdfIsOnePageOfTheChartsSize();
    void printFillsALandscapePage();
    void failedWrites_data();
    void failedWrites();
    void saveDialogs();
    void replacingAFileIsAsked_data();
    void replacingAFileIsAsked();
};

void TestReport::table()
{
    chart::Chart c;
    fill(c);
    report::SweepInputs in{100, 50, 20, 123.389626, 1, 3, 1};
    QVERIFY(c.keepCurves(report::legendLabel(in), report::inputTexts(in)));
    c.series(0)->clear();
    c.series(1)->clear();
    c.series(0)->addXY(1, 7, {}, Qt::blue);
    c.series(1)->addXY(1, 8, {}, Qt::blue);

    const QByteArray bytes =
        report::csv(c, {{"Uк, В", "Uс, В"}, {"50", "50", "20", "123", "1", "3", "1"}},
                    controls::LocaleFormats::decimalSeparator());
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n");
    const bool comma = controls::LocaleFormats::decimalSeparator() == ",";
    const QString s = comma ? ";" : ",";
    const auto q = [comma](const QString &f) { return comma ? f : '"' + f + '"'; };
    const QStringList inputHeaders{q("U, В"),
                                   q("f, Гц"),
                                   q("Rк, Ом"),
                                   q("Xк, Ом"),
                                   q("С початкова, мкФ"),
                                   q("С кінцева, мкФ"),
                                   q("Крок зміни С, мкФ")};
    QCOMPARE(lines.value(0), "# Вхідні дані" + s + inputHeaders.join(s));
    QCOMPARE(lines.value(1), "# Поточні криві" + s + "50" + s + "50" + s + "20" + s + "123" + s +
                                 "1" + s + "3" + s + "1");
    QCOMPARE(lines.value(2), "# Залишені криві 1" + s + "100" + s + "50" + s + "20" + s +
                                 local("123,389626") + s + "1" + s + "3" + s + "1");
    // The capacitance is written with the Cyrillic С of the inputs' headers.
    const QString capacitance = QString::fromUtf8("\u0421, мкФ");
    QCOMPARE(capacitance.front(), report::inputHeaders().value(4).front());
    QCOMPARE(lines.value(3),
             QStringList({q(capacitance), q("Uк, В"), q("Uс, В"), q(capacitance + " (залишені 1)"),
                          q("Uк, В (залишені 1)"), q("Uс, В (залишені 1)")})
                 .join(s));
    // The live group has one point, the kept group three: short groups
    // leave their cells empty. Stored number text: 15 digits, no drift.
    QCOMPARE(lines.value(4), QStringList({"1", "7", "8", "1", local("0,3"), "1E-20"}).join(s));
    QCOMPARE(lines.value(5), QStringList({"", "", "", "2", local("0,4"), "2E-20"}).join(s));
    QCOMPARE(lines.value(6), QStringList({"", "", "", "3", local("0,5"), "3E-20"}).join(s));
    QCOMPARE(lines.value(7), QString());
    QCOMPARE(lines.size(), 8);

    QCOMPARE(report::legendLabel(in),
             QString("U=100 В, Rк=20 Ом, Xк=%1 Ом, крок 1").arg(local("123,39")));
}

void TestReport::tableOfKeptCurvesOnly()
{
    // After a start has emptied the series, the kept curves are the table.
    chart::Chart c;
    fill(c);
    QVERIFY(c.keepCurves("a"));
    c.series(0)->clear();
    c.series(1)->clear();
    const QStringList lines =
        QString::fromUtf8(report::csv(c, {{"x", "y"}, {}}, ",")).split("\r\n");
    QCOMPARE(lines.value(1), "# Залишені криві 1");
    QCOMPARE(lines.value(2),
             QString::fromUtf8("\u0421, мкФ (залишені 1);x (залишені 1);y (залишені 1)"));
    QCOMPARE(lines.size(), 3 + 3 + 1);
}

void TestReport::pngIsTheChartsImage()
{
    chart::Chart c;
    fill(c);
    QImage png;
    QVERIFY(png.loadFromData(report::png(c), "PNG"));
    QCOMPARE(png.convertToFormat(QImage::Format_RGB32), c.toImage());
    // On a dense screen: twice the pixels, the same drawing.
    QVERIFY(png.loadFromData(report::png(c, 2), "PNG"));
    QCOMPARE(png.size(), QSize(1568, 1006));
    QCOMPARE(png.pixelColor(1000, 4), QColor(Qt::white));
}

#ifdef TOLVIK_SVG_EXPORT
void TestReport::svgIsAVectorDrawing()
{
    chart::Chart c;
    fill(c);
    const QByteArray svg = report::svg(c, "Графік 2");
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), c.rect());

    // The blue curve is a polyline of its three points; nothing is a bitmap.
    QXmlStreamReader xml(svg);
    QStringList strokes{QString()};
    bool curveFound = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            QVERIFY(xml.name() != QLatin1String("image"));
            const QString stroke = xml.attributes().value("stroke").toString();
            strokes << (stroke.isEmpty() ? strokes.last() : stroke);
            if ((xml.name() == QLatin1String("polyline") || xml.name() == QLatin1String("path")) &&
                strokes.last() == "#0000ff") {
                const QString points = xml.attributes().value("points").toString();
                curveFound = curveFound || points.split(' ', Qt::SkipEmptyParts).size() >= 3;
            }
        } else if (xml.isEndElement()) {
            strokes.removeLast();
        }
    }
    QVERIFY(!xml.hasError());
    QVERIFY(curveFound);
}

// Zoomed in, the live and the kept curves run out of the plot: the file cuts
// them at its edges as the screen does, though SVG keeps no clip.
// A zoomed chart's curves, ribbons and marks run past the plot; an SVG,
// which keeps no clip, must hold them inside it as the screen does. The
// SVG is drawn back with and without them: no pixel between the two lies
// outside the plot (in 3D the plot box, cut off at two corners).
void TestReport::svgKeepsCurvesInsideThePlot_data()
{
    QTest::addColumn<bool>("view3D");
    QTest::addColumn<int>("frequencySet"); // -1: graph 2's chart with kept curves
    QTest::newRow("2D, kept curves") << false << -1;
    QTest::newRow("3D, kept curves") << true << -1;
    for (int set = 0; set < frequency::chartSetCount; ++set)
        QTest::addRow("frequency chart %d with marks", set) << false << set;
}

void TestReport::svgKeepsCurvesInsideThePlot()
{
    QFETCH(bool, view3D);
    QFETCH(int, frequencySet);
    chart::Chart c;
    c.setAnimatedZoom(false);
    if (frequencySet < 0) {
        fill(c);
        c.setTitleColor(Qt::black);
        c.setView3D(view3D);
        QVERIFY(c.keepCurves("U=100 В"));
        c.zoomTo({1.5, 2.5}, {0.38, 0.42});
    } else {
        // Zoomed into the half-power band: the band, its level line and the
        // texts beside it reach past both sides of the plot.
        const auto set = static_cast<frequency::ChartSet>(frequencySet);
        const core::CircuitInputs circuit{100, 25, 50, 125, 20, 123.4};
        const core::FrequencySweep sweep{10, 100, 500, false};
        frequency::setUpChart(c, set);
        c.resize(784, 503);
        frequency::fill(c, set, core::frequencyCurves(circuit, sweep), sweep);
        frequency::Marks marks;
        marks.resonance = core::resonance(circuit);
        marks.testFrequency = circuit.frequency;
        marks.peakCurrent = circuit.voltage / circuit.coilR;
        c.setOverlay([set, marks](QPainter &p, const QRect &plot, const chart::ScaleMap &x,
                                  const chart::ScaleMap &y) {
            frequency::paintMarks(p, plot, x, y, set, marks, false);
        });
        const double f0 = marks.resonance.f0;
        const double quarter = marks.resonance.bandwidth / 4;
        const chart::Range y = c.axisRange(*c.leftAxis());
        c.zoomTo({f0 - quarter, f0 + quarter}, {y.min + y.span() * 0.3, y.min + y.span() * 0.6});
    }
    const auto drawnBack = [&c] {
        QImage image(c.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QSvgRenderer(report::svg(c, "Графік 2")).render(&painter);
        return image;
    };
    const QImage with = drawnBack();
    c.setOverlay({});
    c.clearKept();
    for (int s = 0; s < c.seriesCount(); ++s)
        c.series(s)->clear();
    const QImage without = drawnBack();

    // The plot, and in 3D the box swept back to the back wall, with a pixel
    // of the renderer's smoothing around it.
    const chart::Chart::PlotGeometry g = c.plotGeometry();
    const QRect front = g.plot.adjusted(0, 0, 1, 1);
    const QRect back = front.translated(g.depth, -g.depth);
    QImage plot(c.size(), QImage::Format_Grayscale8);
    plot.fill(Qt::black);
    QPainter mask(&plot);
    mask.setPen(QPen(Qt::white, 3));
    mask.setBrush(Qt::white);
    mask.drawPolygon(QPolygon({front.bottomLeft(), front.topLeft(), back.topLeft(), back.topRight(),
                               back.bottomRight(), front.bottomRight()}));
    mask.end();

    int inside = 0;
    int outside = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                ++(qGray(plot.pixel(x, y)) > 0 ? inside : outside);
        }
    }
    QVERIFY(inside > 500); // the curves and marks are there
    QCOMPARE(outside, 0);
}

// Every text names a family this machine has and drew, not the form's
// "MS Sans Serif" or "Arial", and a generic family for a machine without it.
void TestReport::svgNamesTheFontsDrawn()
{
    chart::Chart c;
    fill(c);
    c.setFont(QFont("MS Sans Serif", 8));
    c.setTitleFont(QFont("Arial", 10));
    c.bottomAxis()->setTitle("Ємність конденсатора - С (мкФ)");
    const QByteArray svg = report::svg(c, "Графік 2");

    const QStringList installed = QFontDatabase::families();
    QXmlStreamReader xml(svg);
    QStringList named;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.attributes().hasAttribute("font-family"))
            named << xml.attributes().value("font-family").toString();
    }
    QVERIFY(!xml.hasError());
    QVERIFY(!named.isEmpty());
    for (const QString &value : named) {
        QStringList families = value.split(',');
        for (QString &f : families)
            f = f.trimmed().remove('\'');
        QVERIFY2(families.size() >= 2 && installed.contains(families.first()), qPrintable(value));
        QVERIFY2(QStringList({"sans-serif", "serif", "monospace"}).contains(families.last()),
                 qPrintable(value));
    }
    QVERIFY(named.contains(QFontInfo(c.titleFont()).family() + ", sans-serif"));
}

// The grid is dotted, one dot in three pixels, in another renderer as on
// screen: the dots' square caps would join them into a line.
void TestReport::svgGridIsDottedInOtherRenderers()
{
    const QString rsvg = QStandardPaths::findExecutable("rsvg-convert");
    if (rsvg.isEmpty())
        QSKIP("rsvg-convert (librsvg2-bin) is not installed: no renderer besides Qt's");
    chart::Chart c;
    fill(c);
    const QString svgPath = dir.filePath("grid.svg");
    const QString pngPath = dir.filePath("grid.png");
    QVERIFY(report::saveFile(svgPath, report::svg(c, "Графік 2")));
    QProcess convert;
    convert.start(rsvg, {"--width", "784", "--height", "503", "--output", pngPath, svgPath});
    QVERIFY(convert.waitForFinished(60000));
    QCOMPARE(convert.exitCode(), 0);
    QImage elsewhere(pngPath);
    QCOMPARE(elsewhere.size(), QSize(784, 503));
    elsewhere = elsewhere.convertToFormat(QImage::Format_RGB32);

    // The horizontal grid lines: rows of the screen's drawing with lone grey
    // dots. A vector line there lies on that row or half on the one above.
    const QImage screen = c.toImage();
    const QRgb grey = qRgb(128, 128, 128);
    int lines = 0;
    for (int y = 1; y < screen.height() - 1; ++y) {
        QList<int> dots;
        bool lone = true;
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) == grey) {
                lone = lone && (dots.isEmpty() || dots.last() != x - 1);
                dots << x;
            }
        }
        if (dots.size() < 20 || !lone)
            continue;
        ++lines;
        int inked = 0;
        int columns = 0;
        for (int x = dots.first() + 3; x < dots.last() - 3; ++x, ++columns) {
            bool ink = false;
            for (int row = y - 1; row <= y; ++row)
                ink = ink || qGray(elsewhere.pixel(x, row)) < 224;
            inked += ink ? 1 : 0;
        }
        QVERIFY2(
            inked * 2 < columns,
            qPrintable(QString("row %1: %2 of %3 columns drawn").arg(y).arg(inked).arg(columns)));
    }
    QVERIFY(lines >= 3);
}
#endif

void TestReport::pdfIsOnePageOfTheChartsSize()
{
    chart::Chart c;
    fill(c);
    const QByteArray pdf = report::pdf(c, "Графік 2");
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(pageCount(pdf), 1);
    const QSizeF page = mediaBox(pdf);
    QVERIFY2(qAbs(page.width() - 784 * 72.0 / c.logicalDpiX()) < 1 &&
                 qAbs(page.height() - 503 * 72.0 / c.logicalDpiY()) < 1,
             qPrintable(QString("%1 x %2").arg(page.width()).arg(page.height())));
    QVERIFY(!pdf.contains("/Subtype /Image"));
}

void TestReport::printFillsALandscapePage()
{
    chart::Chart c;
    fill(c);
    QVERIFY(c.keepCurves("kept"));
    const QString path = dir.filePath("print.pdf");
    report::setPrintDialog([&path](QPrinter &printer, QWidget *) {
        // What the print dialog is given: landscape.
        if (printer.pageLayout().orientation() != QPageLayout::Landscape)
            return false;
        printer.setOutputFileName(path);
        return true;
    });
    report::printChart(c, "Графік 2", nullptr);
    report::setPrintDialog({});
    QVERIFY(errors.isEmpty());
    const QByteArray pdf = readAll(path);
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(pageCount(pdf), 1);
    const QSizeF page = mediaBox(pdf);
    QVERIFY(page.width() > page.height());
    QVERIFY(!pdf.contains("/Subtype /Image"));
}

// What stands at the test's path before the write.
enum class Place
{
    Folder,       // a plain folder
    Missing,      // nothing: the folder is gone
    PlainFile,    // a file where the folder should be
    LockedFolder, // a folder its owner may only read
    FullFs,       // a folder on a small file system with no room left
    ReadOnlyFs,   // a folder on a file system mounted read-only
};
Q_DECLARE_METATYPE(Place)

namespace {

#ifdef Q_OS_LINUX
// Mounts a small tmpfs at `path`, read-only if asked, after write() has put
// files in it; only root may. Returns why not when it cannot.
QString mountSmallFs(const QString &path, bool readOnly, const std::function<void()> &fill)
{
    if (geteuid() != 0)
        return "only root mounts a file system";
    QDir().mkpath(path);
    const QByteArray where = QFile::encodeName(path);
    if (mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") != 0)
        return "tmpfs: " + qt_error_string(errno);
    fill();
    if (readOnly &&
        mount("tmpfs", where.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return "read-only remount: " + qt_error_string(errno);
    return {};
}

// Fills the file system under `folder` to its last byte.
void fillUp(const QString &folder)
{
    QFile filler(folder + "/../filler");
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(512, 'x');
    while (filler.write(block) > 0) {
    }
    while (filler.write("x", 1) > 0) {
    }
}
#endif

} // namespace

void TestReport::failedWrites_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<int>("error");     // the system's error, whose text the box shows
    QTest::addColumn<bool>("oldFile");  // an earlier file stands at the path
    QTest::addColumn<int>("sizeLimit"); // bytes a file may have; 0: no limit
#ifdef Q_OS_UNIX
    QTest::newRow("folder gone") << Place::Missing << ENOENT << false << 0;
    QTest::newRow("folder is a file") << Place::PlainFile << ENOTDIR << false << 0;
    // A full disk as a file size limit, which binds root too, and as a real
    // full file system; a read-only folder by the owner's permissions, which
    // root passes, and as a read-only file system, which stops root too.
    QTest::newRow("file size limit") << Place::Folder << EFBIG << true << 100;
    QTest::newRow("read-only folder") << Place::LockedFolder << EACCES << true << 0;
#else
    // Windows words its own reasons, which errno does not name: 0.
    QTest::newRow("folder gone") << Place::Missing << 0 << false << 0;
    QTest::newRow("folder is a file") << Place::PlainFile << 0 << false << 0;
#endif
#ifdef Q_OS_LINUX
    QTest::newRow("disk full") << Place::FullFs << ENOSPC << true << 0;
    // No earlier file: Qt refuses to replace a file it may not write in
    // words of its own before the system is asked.
    QTest::newRow("read-only file system") << Place::ReadOnlyFs << EROFS << false << 0;
#endif
}

void TestReport::failedWrites()
{
    QFETCH(Place, place);
    QFETCH(int, error);
    QFETCH(bool, oldFile);
    QFETCH(int, sizeLimit);
#ifdef Q_OS_UNIX
    if (place == Place::LockedFolder && geteuid() == 0)
        QSKIP("root writes past a folder's permissions; the read-only file system row stops root");
#endif

    const QString mountPoint = dir.filePath(QTest::currentDataTag());
    const QString folder = mountPoint + "/reports";
    const QString target = folder + "/chart.png";
    const QByteArray old = "the earlier report";
    const auto prepare = [&] {
        if (place == Place::PlainFile) {
            QFile plain(folder);
            QVERIFY(QDir().mkpath(mountPoint) && plain.open(QIODevice::WriteOnly));
            return;
        }
        if (place != Place::Missing)
            QVERIFY(QDir().mkpath(folder));
        if (oldFile) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
    };
#ifdef Q_OS_LINUX
    if (place == Place::FullFs || place == Place::ReadOnlyFs) {
        const QString why = mountSmallFs(mountPoint, place == Place::ReadOnlyFs, [&] {
            prepare();
            if (place == Place::FullFs)
                fillUp(folder);
        });
        if (!why.isEmpty())
            QSKIP(qPrintable("no small file system to fill: " + why));
    } else
#endif
    {
        prepare();
    }
    if (place == Place::LockedFolder)
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

    chart::Chart c;
    fill(c);
    const bool written =
        withFileSizeLimit(sizeLimit, [&] { return report::saveFile(target, report::png(c)); });
    if (place == Place::LockedFolder)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QStringList left = QDir(folder).entryList(QDir::Files);
    const QByteArray kept = readAll(target);
#ifdef Q_OS_LINUX
    if (place == Place::FullFs || place == Place::ReadOnlyFs)
        umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH);
#endif

    QVERIFY(!written);
    QCOMPARE(errors.size(), 1);
    // The reason is the system's own, in the words and the language it gives.
    const QString start = "Не вдалося записати файл «" + QDir::toNativeSeparators(target) + "»: ";
    if (error != 0)
        QCOMPARE(errors[0], start + qt_error_string(error));
    QVERIFY2(errors[0].startsWith(start) && errors[0].size() > start.size(), qPrintable(errors[0]));
    if (oldFile) {
        QCOMPARE(kept, old);
        QCOMPARE(left, QStringList{"chart.png"});
    } else {
        QVERIFY(!QFileInfo::exists(target));
    }
}

void TestReport::saveDialogs()
{
    chart::Chart c;
    fill(c);
    QList<report::SaveRequest> asked;
    QString answer;
    QString filter;
    report::setSaveDialog([&](const report::SaveRequest &r) {
        asked << r;
        return report::SaveChoice{answer, filter};
    });

    // The start: the documents folder (home when there is none), the
    // caption and the date and time.
    const QDateTime when(QDate(2026, 3, 9), QTime(14, 5, 7));
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(documents).isDir())
        documents = QDir::homePath();
    QCOMPARE(report::suggestedPath("Графік 2", "png", when),
             QDir(documents).filePath("Графік 2 2026-03-09 14-05-07.png"));

    // Cancelled: nothing written, nothing reported.
    report::saveImage(c, "Графік 2", nullptr);
    report::saveData(c, "Графік 2", {{"C"}, {}}, nullptr);
    QCOMPARE(asked.size(), 2);
    QStringList imageFilters{"Зображення PNG (*.png)", "Документ PDF (*.pdf)"};
#ifdef TOLVIK_SVG_EXPORT
    imageFilters.insert(1, "Рисунок SVG (*.svg)");
#endif
    QCOMPARE(asked[0].filters, imageFilters);
    QCOMPARE(asked[1].filters, QStringList{"Таблиця CSV (*.csv)"});
    QVERIFY(QFileInfo(asked[1].suggestedPath).fileName().endsWith(".csv"));

    // A name without a suffix takes the chosen filter's; a suffix chooses
    // the format itself.
    answer = dir.filePath("drawing");
    filter = "Документ PDF (*.pdf)";
    report::saveImage(c, "Графік 2", nullptr);
    QVERIFY(readAll(answer + ".pdf").startsWith("%PDF"));
#ifdef TOLVIK_SVG_EXPORT
    filter = "Рисунок SVG (*.svg)";
    report::saveImage(c, "Графік 2", nullptr);
    QVERIFY(readAll(answer + ".svg").contains("<svg"));
#endif
    answer = dir.filePath("drawing.PDF");
    report::saveImage(c, "Графік 2", nullptr);
    QVERIFY(readAll(answer).startsWith("%PDF"));
    answer = dir.filePath("points");
    report::saveData(c, "Графік 2", {{"C"}, {}}, nullptr);
    QVERIFY(readAll(answer + ".csv").startsWith("\xEF\xBB\xBF"));
    QVERIFY(errors.isEmpty());
    report::setSaveDialog({});
}

void TestReport::replacingAFileIsAsked_data()
{
    QTest::addColumn<bool>("image");    // an image, else the data table
    QTest::addColumn<QString>("typed"); // the name given by the dialog
    QTest::addColumn<bool>("exists");   // the full name stands in the folder
    QTest::addColumn<bool>("replace");  // the student's answer
    QTest::newRow("image, kept") << true << "keep" << true << false;
    QTest::newRow("image, replaced") << true << "keep" << true << true;
    QTest::newRow("data, kept") << false << "keep" << true << false;
    QTest::newRow("data, replaced") << false << "keep" << true << true;
    QTest::newRow("new file") << true << "new" << false << false;
    // The dialog itself asked about a name it was given whole.
    QTest::newRow("full name") << true << "keep.png" << true << false;
}

void TestReport::replacingAFileIsAsked()
{
    QFETCH(bool, image);
    QFETCH(QString, typed);
    QFETCH(bool, exists);
    QFETCH(bool, replace);
    chart::Chart c;
    fill(c);
    const QDir folder(dir.filePath(QTest::currentDataTag()));
    QVERIFY(folder.mkpath("."));
    const QString full =
        folder.filePath(QFileInfo(typed).completeBaseName() + (image ? ".png" : ".csv"));
    const QByteArray old = "the earlier file";
    if (exists) {
        QFile file(full);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    QList<report::SaveRequest> dialogs;
    report::setSaveDialog([&](const report::SaveRequest &r) {
        dialogs << r;
        // A second dialog is cancelled.
        return report::SaveChoice{dialogs.size() == 1 ? folder.filePath(typed) : QString(),
                                  r.filters.value(0)};
    });
    QStringList asked;
    report::setReplaceQuestion([&](const QString &path, QWidget *) {
        asked << path;
        return replace;
    });

    if (image)
        report::saveImage(c, "Графік 2", nullptr);
    else
        report::saveData(c, "Графік 2", {{"C"}, {}}, nullptr);
    report::setSaveDialog({});
    report::setReplaceQuestion({});

    const bool typedWhole = typed.contains('.');
    const bool askedHere = exists && !typedWhole;
    QCOMPARE(asked, askedHere ? QStringList{full} : QStringList());
    // "No" opens the dialog again at the name that was refused.
    QCOMPARE(dialogs.size(), askedHere && !replace ? 2 : 1);
    if (dialogs.size() == 2)
        QCOMPARE(dialogs[1].suggestedPath, full);
    const bool written = !askedHere || replace;
    QCOMPARE(readAll(full) == old, !written);
    QVERIFY(errors.isEmpty());
}

QTEST_MAIN(TestReport)
#include "test_report.moc"
