// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The lab report's pages: laid out as the PDF lays it out, no heading ends a
// page, no caption is parted from its figure or table and no table of fewer
// than ten rows splits, wherever a filler above puts them; and the ODT tells
// the office program the same (keep with next, tables not split, header
// rows repeated).

#include "report/lab_report.h"
#include "report/zip_package.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QXmlStreamReader>

#include <climits>
#include <set>

// Builds small reports around one tested section and judges where the blocks land. One test lays
// the same section out again and again under a growing filler figure, turns each QTextDocument
// into a flat list of items with page numbers, and looks for the first bad break in that list. It
// also needs at least one layout in which a page break was put into the tested section. The other
// test writes a single report as ODT and reads the styles, paragraphs and tables back from
// content.xml. The meta type declared here lets a whole section be a column of test data.
Q_DECLARE_METATYPE(report::Section)

namespace {

// Draws only an outline: the page checks depend on the size and the caption, not on the picture.
report::Figure box(const QString &caption, QSizeF size)
{
    report::Figure f;
    f.caption = caption;
    f.size = size;
    f.draw = [](QPainter &painter, const QRectF &rect) { painter.drawRect(rect); };
    return f;
}

// The header is not counted in `rows`: 8 rows with a header give a table of 9. Without a header
// the field keeps its default.
report::Table table(const QString &caption, int rows, bool header)
{
    report::Table t;
    t.caption = caption;
    if (header)
        t.header = QStringList{"C, мкФ", "I, А", "Uк, В"};
    for (int r = 0; r < rows; ++r)
        t.rows.push_back({QString::number(r + 1), QStringLiteral("4,994"), QStringLiteral("1,02")});
    return t;
}

report::Section section(const QString &title)
{
    report::Section s;
    s.title = title;
    return s;
}

// A report whose tested section comes after a figure `filler` pixels high,
// so that each filler height puts it elsewhere on the page.
report::LabReport fixture(qreal filler, const report::Section &tested)
{
    // The tested section must stay second, since movedInSectionTwo finds it by a heading that
    // starts with "2. ".
    report::LabReport r;
    r.institution = QStringList{"Кафедра електротехніки"};
    r.workTitle = QStringList{"ДОСЛІДЖЕННЯ ЯВИЩА РЕЗОНАНСУ НАПРУГ"};
    r.aims = QStringList{"Дослідити резонанс напруг."};
    r.student = "Іваненко Петро";
    r.group = "ЕЕ-21";
    r.date = "01.09.2025";
    report::Section first = section("Заповнення");
    first.figures.push_back(box("Заповнення", QSizeF(600, filler)));
    r.sections = {first, tested};
    // The number is written "1.)", so the heading pattern of the ODT test, which wants a space
    // right after the full stop, does not take the question for a heading.
    r.questions.push_back({"1.) Записати закон Ома.", "U = IZ."});
    r.conclusion = "Резонанс спостерігався.";
    return r;
}

// One block or table of the document's top level and the pages its lines
// lie on; a line never crosses a page's end, the layout moves it down.
struct Item
{
    QString text;
    bool heading = false;
    bool figure = false;
    int rows = 0; // a table's, its header included
    int first = 0;
    int last = 0;
};

// Page numbers count from 0. A line's y is relative to its block, so the block's top is added
// before dividing by the page height. The block must be laid out with at least one line.
void linePages(const QTextDocument &doc, const QTextBlock &b, int &first, int &last)
{
    const qreal page = doc.pageSize().height();
    const qreal top = doc.documentLayout()->blockBoundingRect(b).top();
    const QTextLayout *lines = b.layout();
    const QTextLine end = lines->lineAt(lines->lineCount() - 1);
    first = int((top + lines->lineAt(0).y()) / page);
    // Half a pixel is taken off so that a line ending exactly at the page's end still belongs to
    // that page: with pages 1000 high, a bottom at 1000 gives 999.5 / 1000, page 0, and not page
    // 1.
    last = int((top + end.y() + end.height() - 0.5) / page);
}

// Walks the top level only, where each step is either a child frame or a block. Items keep the
// document's order, and pageFault relies on that when it looks at neighbours.
std::vector<Item> items(const QTextDocument &doc)
{
    std::vector<Item> list;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        Item item;
        if (const auto *t = qobject_cast<QTextTable *>(it.currentFrame())) {
            item.rows = t->rows();
            // Starts above any page number so that the first cell's block sets the minimum.
            item.first = INT_MAX;
            // The cells' blocks follow one another in the document, so going from the first
            // position to the last visits each cell. The table then spans from the lowest page to
            // the highest one found.
            for (QTextBlock b = doc.findBlock(t->firstPosition());
                 b.isValid() && b.position() <= t->lastPosition(); b = b.next()) {
                int first = 0;
                int last = 0;
                linePages(doc, b, first, last);
                item.first = std::min(item.first, first);
                item.last = std::max(item.last, last);
            }
        } else if (it.currentFrame() == nullptr) {
            const QTextBlock b = it.currentBlock();
            item.text = b.text();
            // A heading is known only by its first fragment being exactly 14 points; a change of
            // the heading size in the report has to be made here too. The comparison with end()
            // keeps an empty block from being read.
            item.heading =
                b.begin() != b.end() && b.begin().fragment().charFormat().fontPointSize() == 14;
            // An inline object is stored in the text as one replacement character, so a block
            // holding just that is a figure.
            item.figure = item.text == QString(QChar::ObjectReplacementCharacter);
            linePages(doc, b, item.first, item.last);
        } else {
            // A frame that is no table gives no item, and so its pages do not count as used in
            // pageFault.
            continue;
        }
        list.push_back(item);
    }
    return list;
}

// The first fault of the pages, or nothing.
QString pageFault(const QTextDocument &doc)
{
    const std::vector<Item> list = items(doc);
    std::set<int> used;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Item &item = list[i];
        const Item *next = i + 1 < list.size() ? &list[i + 1] : nullptr;
        const Item *previous = i > 0 ? &list[i - 1] : nullptr;
        for (int p = item.first; p <= item.last; ++p)
            used.insert(p);
        // A heading that is the last item is let through. With the heading on page 0 and the next
        // item starting on page 1, the message says page 1, as it counts from 1.
        if (item.heading && next && next->first != item.last)
            return QString("heading «%1» ends page %2").arg(item.text).arg(item.last + 1);
        // This check has to come before the next one, which reads `previous` without testing it
        // for null. The two checks for table captions below depend on each other in the same way
        // through `next`.
        if (item.text.startsWith("Рис. ") && (!previous || !previous->figure))
            return QString("«%1» is not under a figure").arg(item.text);
        if (item.text.startsWith("Рис. ") && previous->first != item.first)
            return QString("«%1» is parted from its figure").arg(item.text);
        if (item.text.startsWith("Таблиця ") && (!next || next->rows == 0))
            return QString("«%1» is not over a table").arg(item.text);
        if (item.text.startsWith("Таблиця ") && next->first != item.last)
            return QString("«%1» is parted from its table").arg(item.text);
        // The header row counts towards the limit: 9 rows in all must stay together, 10 may split.
        if (item.rows > 0 && item.rows < 10 && item.first != item.last)
            return QString("a table of %1 rows splits").arg(item.rows);
    }
    // No page left empty by a break.
    if (int(used.size()) != doc.pageCount())
        return QString("%1 pages, %2 of them used").arg(doc.pageCount()).arg(used.size());
    return {};
}

// Whether a page break was put into section 2 (the tested one), which is
// where its blocks would have broken badly.
bool movedInSectionTwo(const QTextDocument &doc)
{
    // Set at the section's own heading, before that block's format is tested, so a break in front
    // of the heading counts as well. The next section's heading ends the search before its format
    // is looked at.
    bool inside = false;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        // A table carries its page break in the frame format, a plain block in its block format,
        // so the right one is picked before the policy is tested.
        const QTextFrame *frame = it.currentFrame();
        const QTextFormat format = frame ? QTextFormat(frame->frameFormat())
                                         : QTextFormat(it.currentBlock().blockFormat());
        if (!frame && it.currentBlock().text().startsWith("2. "))
            inside = true;
        else if (!frame && it.currentBlock().text().startsWith("3. "))
            return false;
        if (inside && (format.intProperty(QTextFormat::PageBreakPolicy) &
                       QTextFormat::PageBreak_AlwaysBefore))
            return true;
    }
    return false;
}

// An element's attributes by their qualified names.
using Attributes = QHash<QString, QString>;
// The keys include the prefix, as in "fo:keep-with-next". Looking up an attribute that is absent
// gives an empty string, which the checks below treat as not set.
Attributes attributes(const QXmlStreamReader &xml)
{
    Attributes a;
    for (const QXmlStreamAttribute &attribute : xml.attributes())
        a.insert(attribute.qualifiedName().toString(), attribute.value().toString());
    return a;
}

} // namespace

class TestLabReportPages : public QObject
{
    Q_OBJECT

  private slots:
    void keptOnPages_data();
    void keptOnPages();
    void odtSaysTheSame();
};

void TestLabReportPages::keptOnPages_data()
{
    // The column's name has to match the variable fetched in keptOnPages. Each row below runs the
    // whole sweep of fillers once.
    QTest::addColumn<report::Section>("tested");
    report::Section text = section("Текст");
    for (int i = 0; i < 3; ++i)
        text.paragraphs << QString("Речення, яке займає місце на сторінці. ").repeated(6);
    QTest::newRow("a heading over text") << text;
    report::Section phasor = section("Векторна діаграма");
    phasor.figures.push_back(box("Векторна діаграма кола", QSizeF(560, 420)));
    QTest::newRow("a heading over a figure") << phasor;
    report::Section figure = section("Резонансні криві");
    figure.paragraphs << "Графік 1: U = 100 В, С від 10 до 30 мкФ.";
    figure.figures.push_back(box("Графік 1", QSizeF(600, 300)));
    figure.figures.push_back(box("Графік 2", QSizeF(600, 300)));
    QTest::newRow("a figure over its caption") << figure;
    report::Section circuit = section("Дослідження електричного кола");
    circuit.paragraphs << "Вхідні параметри: Uвх = 100 В, C = 26 мкФ.";
    circuit.tables.push_back(table("Параметри електричного кола", 3, false));
    QTest::newRow("a caption over a short table") << circuit;
    report::Section coil = section("Випробування котушки");
    // With its header this table has 9 rows, the most that must still stay whole.
    coil.tables.push_back(table("Показання приладів", 8, true));
    coil.tables.push_back(table("Параметри котушки", 3, false));
    QTest::newRow("a heading over short tables") << coil;
    report::Section points = section("Точки");
    // Far above the limit of ten rows, so this table may split, but its heading and caption must
    // still stay with its start.
    points.tables.push_back(table("Точки графіка", 60, true));
    QTest::newRow("a long table") << points;
    report::Section notDone = section("Частотні характеристики");
    notDone.notDone = "частотні характеристики не побудовано.";
    QTest::newRow("a section not done") << notDone;
}

// The layout the PDF is painted from: a PDF writer's metrics at 96 dpi on A4.
void TestLabReportPages::keptOnPages()
{
    QFETCH(report::Section, tested);
    // Nothing is painted into the buffer; it gives the writer an open device. It is declared first
    // so that it outlives the writer.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // The same 96 as in the page size below, so that font metrics and page pixels are in one
    // scale.
    writer.setResolution(96);
    const QSizeF a4 = QPageSize(QPageSize::A4).sizePixels(96);
    bool moved = false;
    // The filler goes from 10 to 898 pixels, 149 layouts. A step of 6 is less than the height of a
    // heading's line, so a break cannot be jumped over by a whole line.
    for (int filler = 10; filler < 900; filler += 6) {
        const auto doc =
            report::document(fixture(filler, tested), report::FigureForm::Drawings, a4, &writer);
        const QString fault = pageFault(*doc);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("filler %1: %2").arg(filler).arg(fault)));
        moved = moved || movedInSectionTwo(*doc);
    }
    // The fillers brought the tested blocks where they would have broken.
    QVERIFY(moved);
}

void TestLabReportPages::odtSaysTheSame()
{
    report::Section s = section("Дослідження електричного кола");
    s.paragraphs << "Вхідні параметри: Uвх = 100 В, C = 26 мкФ.";
    s.tables.push_back(table("Параметри електричного кола", 3, false));
    s.tables.push_back(table("Точки графіка", 40, true));
    s.figures.push_back(box("Векторна діаграма кола", QSizeF(300, 200)));
    const QByteArray odt = report::odt(fixture(100, s));
    const QByteArray content = report::zipEntry(odt, "content.xml");
    QVERIFY(!content.isEmpty());

    QHash<QString, Attributes> paragraphStyles; // by style name
    QHash<QString, Attributes> tableStyles;
    struct Paragraph
    {
        QString style;
        QString text;
        bool figure = false;
    };
    QList<Paragraph> paragraphs;
    struct Table
    {
        QString style;
        int headerRows = 0; // rows inside table-header-rows
        int rows = 0;
        QString header;
    };
    QList<Table> tables;
    // The name of the last style:style opened; the property elements that come after it are filed
    // under this name.
    QString style;
    bool inHeader = false;
    bool inParagraph = false;
    // Above 0 inside a table. Paragraphs in cells are thereby kept out of the list, which holds
    // those of the text itself.
    int tableDepth = 0;
    QXmlStreamReader xml(content);
    while (!xml.atEnd()) {
        xml.readNext();
        const QString name = xml.qualifiedName().toString();
        if (xml.isStartElement()) {
            const Attributes a = attributes(xml);
            // Needs the depth as it was before this element, so it stands ahead of the line that
            // raises it.
            inParagraph = inParagraph || (name == "text:p" && tableDepth == 0);
            tableDepth += name == "table:table";
            if (name == "style:style")
                style = a.value("style:name");
            else if (name == "style:paragraph-properties")
                paragraphStyles.insert(style, a);
            else if (name == "style:table-properties")
                tableStyles.insert(style, a);
            else if (name == "text:p" && tableDepth == 0)
                paragraphs << Paragraph{a.value("text:style-name"), {}, false};
            else if (name == "draw:frame" && tableDepth == 0)
                paragraphs.last().figure = true;
            else if (name == "table:table")
                tables << Table{a.value("table:style-name"), 0, 0, {}};
            else if (name == "table:table-header-rows")
                inHeader = true;
            else if (name == "table:table-row")
                ++(inHeader ? tables.last().headerRows : tables.last().rows);
        } else if (xml.isEndElement()) {
            // Each flag falls only at its own end tag, so the end of a span inside a paragraph
            // does not cut off the text that follows.
            inHeader = inHeader && name != "table:table-header-rows";
            inParagraph = inParagraph && name != "text:p";
            tableDepth -= name == "table:table";
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            if (inHeader)
                tables.last().header += xml.text();
            else if (inParagraph)
                paragraphs.last().text += xml.text();
        }
    }
    // The reading loop also stops at an error, so without this check a broken file would be judged
    // by the part read before it.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    // Headings, captions over tables and figures keep with what follows;
    // the text does not.
    int kept = 0;
    // Tested both ways: a paragraph of these kinds must keep with the next, and any other must
    // not. The property is looked for in the paragraph's own style; one inherited from a parent
    // style would not be seen.
    for (const Paragraph &p : paragraphs) {
        const bool keeps =
            QRegularExpression("^\\d+\\. |^Мета роботи$|^Таблиця ").match(p.text).hasMatch() ||
            p.figure;
        QCOMPARE(paragraphStyles.value(p.style).value("fo:keep-with-next") == "always", keeps);
        kept += keeps;
    }
    // Keeps the loop from passing on too few matches. The aims' heading, two section headings, two
    // table captions and two figures make seven, so at least one more paragraph of these kinds is
    // needed.
    QVERIFY(kept >= 8);
    // The short table does not split, the long one does, under its header
    // row repeated.
    QCOMPARE(tables.size(), 2);
    QCOMPARE(tableStyles.value(tables[0].style).value("style:may-break-between-rows"), "false");
    QCOMPARE(tables[0].rows, 3);
    // The attribute must be absent from the long table's style; even the value "true" would fail
    // here.
    QVERIFY(!tableStyles.value(tables[1].style).contains("style:may-break-between-rows"));
    QCOMPARE(tables[1].headerRows, 1);
    // Rows inside the header element are counted apart, so this is 40 and not 41.
    QCOMPARE(tables[1].rows, 40);
    // The texts of the three header cells run together because they are appended with nothing
    // between them.
    QCOMPARE(tables[1].header, "C, мкФI, АUк, В");
}

QTEST_MAIN(TestLabReportPages)
#include "test_lab_report_pages.moc"
