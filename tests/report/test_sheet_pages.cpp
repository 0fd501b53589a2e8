// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The sheets' pages as the PDF and the printer get them: nothing overlaps
// and nothing leaves the text area; a long table splits between rows only,
// with its header again at the top of every page and every row once, in
// order; a heading or a caption never ends a page and a short table stays
// whole, wherever a filler above puts them; a cell too long for its column
// wraps and its row grows; the cards go six to a page, after sections on a
// page of their own.

#include "report/lab_report.h"
#include "report/sheet_pages.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTest>

#include <map>

namespace {

report::Table table(const QString &caption, int rows)
{
    report::Table t;
    t.caption = caption;
    t.header = QStringList{"№", "Студент", "Zк, Ом", "cos(fi)к"};
    t.widths = {6, 44, 25, 25};
    for (int r = 0; r < rows; ++r)
        t.rows.push_back({QString::number(r + 1), QStringLiteral("Студент %1").arg(r + 1),
                          QStringLiteral("236,61"), QStringLiteral("0,25")});
    return t;
}

report::Figure filler(qreal height)
{
    report::Figure f;
    f.caption = "Заповнення";
    f.size = QSizeF(600, height);
    f.draw = [](QPainter &, const QRectF &) {};
    return f;
}

struct Laid
{
    QBuffer buffer;
    std::unique_ptr<QPdfWriter> writer;
    report::SheetLayout layout;
};

// Laid out as pdf() lays it out: on the PDF writer's landscape A4 pages.
std::unique_ptr<Laid> layOut(const report::Sheet &sheet)
{
    auto laid = std::make_unique<Laid>();
    laid->buffer.open(QIODevice::WriteOnly);
    laid->writer = std::make_unique<QPdfWriter>(&laid->buffer);
    laid->writer->setResolution(96);
    laid->writer->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    const QSizeF page = QPageSize(QPageSize::A4).sizePixels(96).transposed();
    laid->layout = report::layOutSheet(sheet, page, laid->writer.get());
    return laid;
}

// No two pieces of a page overlap, and every piece, rule and figure is
// inside the text area.
void checkPlacement(const report::SheetLayout &layout)
{
    const QRectF area = layout.textArea.adjusted(-0.5, -0.5, 0.5, 0.5);
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        const auto &pieces = layout.pages[p].pieces;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            QVERIFY2(area.contains(pieces[i].rect),
                     qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(pieces[i].text)));
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                const QRectF common = pieces[i].rect.intersected(pieces[j].rect);
                QVERIFY2(common.width() < 0.5 || common.height() < 0.5,
                         qPrintable(QStringLiteral("page %1: \"%2\" over \"%3\"")
                                        .arg(p + 1)
                                        .arg(pieces[i].text, pieces[j].text)));
            }
        }
        for (const report::SheetRule &rule : layout.pages[p].rules)
            QVERIFY(area.contains(rule.line.p1()) && area.contains(rule.line.p2()));
        for (const report::SheetFigure &f : layout.pages[p].figures)
            QVERIFY(area.contains(f.rect));
    }
}

// Where each piece of a kind lies: its page and its top.
struct Where
{
    std::size_t page;
    qreal top;
    qreal bottom;
};

std::vector<Where> find(const report::SheetLayout &layout, report::SheetText kind,
                        const QString &startsWith = {})
{
    std::vector<Where> found;
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        for (const report::SheetPiece &piece : layout.pages[p].pieces) {
            if (piece.kind == kind && piece.text.startsWith(startsWith))
                found.push_back({p, piece.rect.top(), piece.rect.bottom()});
        }
    }
    return found;
}

} // namespace

class TestSheetPages : public QObject
{
    Q_OBJECT

  private slots:
    // A key's long table: split between rows, the header on every page,
    // every row once and in order; two tables one after the other.
    void longTablesSplitBetweenRowsWithTheirHeader()
    {
        report::Sheet sheet;
        sheet.title = "Ключ відповідей";
        sheet.lines << "Група: ЕП-21";
        sheet.landscape = true;
        sheet.pointSize = 10;
        sheet.sections.push_back({"Випробування котушки", {}, {}, {table("перша", 300)}, {}});
        sheet.sections.back().tables.push_back(table("друга", 40));
        const auto laid = layOut(sheet);
        const report::SheetLayout &layout = laid->layout;
        checkPlacement(layout);
        QVERIFY(layout.pages.size() > 10);

        for (int t = 0; t < 2; ++t) {
            const int rows = t == 0 ? 300 : 40;
            int next = 0; // the row expected next
            for (const report::SheetPage &page : layout.pages) {
                std::map<int, qreal> rowTops; // row -> its cells' top
                qreal headerBottom = -1;
                for (const report::SheetPiece &piece : page.pieces) {
                    if (piece.table != t)
                        continue;
                    if (piece.kind == report::SheetText::HeaderCell) {
                        headerBottom = std::max(headerBottom, piece.rect.bottom());
                        continue;
                    }
                    QCOMPARE(piece.kind, report::SheetText::Cell);
                    if (!rowTops.count(piece.row))
                        rowTops[piece.row] = piece.rect.top();
                    // A row's cells start together: a row is never split.
                    QCOMPARE(piece.rect.top(), rowTops[piece.row]);
                }
                if (rowTops.empty())
                    continue;
                QVERIFY2(headerBottom > 0, "a page of the table without its header");
                QVERIFY(headerBottom < rowTops.begin()->second);
                for (const auto &[row, top] : rowTops) {
                    QCOMPARE(row, next);
                    ++next;
                }
            }
            QCOMPARE(next, rows);
        }
    }

    // A filler above moves the section through every place on the page.
    void headingsAndCaptionsKeepWithWhatFollows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("a short table stays whole") << 8;
        QTest::newRow("a long table keeps its first row") << 60;
    }
    void headingsAndCaptionsKeepWithWhatFollows()
    {
        QFETCH(int, rows);
        for (qreal height = 20; height < 560; height += 6) {
            report::Sheet sheet;
            sheet.landscape = true;
            report::Section first{"Заповнення", {}, {}, {}, {filler(height)}};
            report::Section tested{"Дослідження", {}, {}, {table("перевірна", rows)}, {}};
            sheet.sections = {first, tested};
            const auto laid = layOut(sheet);
            checkPlacement(laid->layout);
            const std::vector<Where> heading = find(laid->layout, report::SheetText::Heading, "2.");
            const std::vector<Where> caption =
                find(laid->layout, report::SheetText::Caption, "Таблиця 1");
            const std::vector<Where> cells = find(laid->layout, report::SheetText::Cell);
            QCOMPARE(heading.size(), std::size_t(1));
            QCOMPARE(caption.size(), std::size_t(1));
            const QString where = QStringLiteral("filler %1").arg(height);
            QVERIFY2(heading[0].page == caption[0].page, qPrintable(where));
            QVERIFY2(cells.front().page == caption[0].page, qPrintable(where));
            if (rows < 9)
                QVERIFY2(cells.back().page == caption[0].page, qPrintable(where));
            // The figure's caption is on its figure's page.
            const std::vector<Where> figureCaption =
                find(laid->layout, report::SheetText::Caption, "Рис. 1");
            QCOMPARE(figureCaption.size(), std::size_t(1));
            QCOMPARE(laid->layout.pages[figureCaption[0].page].figures.size(), std::size_t(1));
        }
    }

    // A name too long for its column, one of its words longer than the
    // column, wraps within it; its row grows so that the next row is below.
    void longCellsWrapAndTheirRowGrows()
    {
        report::Table t = table("довгі імена", 3);
        t.rows[1][1] = QString("Дуже ").repeated(30) + QString("Ш").repeated(80);
        report::Sheet sheet;
        sheet.sections.push_back({"Імена", {}, {}, {t}, {}});
        const auto laid = layOut(sheet);
        checkPlacement(laid->layout);
        const report::SheetPage &page = laid->layout.pages.front();
        const report::SheetPiece *name = nullptr;
        qreal nextRowTop = 0;
        for (const report::SheetPiece &piece : page.pieces) {
            if (piece.kind == report::SheetText::Cell && piece.row == 1 && piece.text.size() > 100)
                name = &piece;
            if (piece.kind == report::SheetText::Cell && piece.row == 2)
                nextRowTop = piece.rect.top();
        }
        QVERIFY(name);
        QVERIFY(name->wrapped);
        QVERIFY(name->rect.height() > 4 * QFontMetricsF(laid->layout.fonts.front()).height());
        QVERIFY(nextRowTop > name->rect.bottom());
    }

    // Six cards to a page, the grid dashed; after sections the cards begin
    // a page of their own; the PDF has the layout's pages.
    void cardsGoSixToAPage()
    {
        report::Sheet sheet;
        sheet.cardColumns = 2;
        sheet.cardRows = 3;
        for (int i = 1; i <= 13; ++i)
            sheet.cards.push_back({{QStringLiteral("Варіант %1").arg(i), "Група: ЕП-21",
                                    "Випробування котушки, змінний струм:",
                                    "Uк = 106 В,  Ік = 0,448 А,  f = 50 Гц"}});
        {
            const auto laid = layOut(sheet);
            checkPlacement(laid->layout);
            QCOMPARE(laid->layout.pages.size(), std::size_t(3));
            const int perPage[] = {6, 6, 1};
            for (std::size_t p = 0; p < 3; ++p) {
                const auto &page = laid->layout.pages[p];
                int cards = 0;
                for (const report::SheetPiece &piece : page.pieces)
                    cards += piece.text.startsWith("Варіант") ? 1 : 0;
                QCOMPARE(cards, perPage[p]);
                QVERIFY(!page.rules.empty());
                for (const report::SheetRule &rule : page.rules)
                    QVERIFY(rule.dashed);
            }
            // With no title, the first page's grid starts at the top.
            qreal top = 1e9;
            for (const report::SheetRule &rule : laid->layout.pages[0].rules)
                top = std::min(top, std::min(rule.line.y1(), rule.line.y2()));
            QCOMPARE(top, laid->layout.textArea.top());
        }
        sheet.sections.push_back({"Вступ", {}, {"Картки групи."}, {}, {}});
        const auto laid = layOut(sheet);
        QCOMPARE(laid->layout.pages.size(), std::size_t(4));
        QCOMPARE(laid->layout.pages[1].pieces[0].text, QStringLiteral("Варіант 1"));

        const QByteArray pdf = report::pdf(sheet);
        QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), qsizetype(4));
    }
};

QTEST_MAIN(TestSheetPages)
#include "test_sheet_pages.moc"
