// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The report's one document: the model written into a QTextDocument with
// numbered tables and figures, then saved by Qt's ODF writer, or painted
// page by page into a PDF writer or a printer. A drawn figure is a text
// object that the document's layout asks to paint itself, so the charts
// reach the PDF as lines and text. Headings, captions and short tables are
// kept with what they belong to: on the document's own pages by page breaks,
// in the ODT by the properties the office program paginates with.

#include "report/lab_report.h"

#include "chart/chart.h"
#include "report/report_look.h"
#include "report/sheet_pages.h"
#include "report/zip_package.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace report {

namespace {

using look::pageMargin;
using look::screenDpi;
// Pictures in an edited file print sharp at 300 dpi and more.
constexpr qreal pictureScale = 320 / screenDpi;
constexpr int figureObject = QTextFormat::UserObject + 1;
constexpr int figureIndex = QTextFormat::UserProperty + 1;
constexpr int figureSize = QTextFormat::UserProperty + 2;
// What a block is to the pages: a heading and a table's caption keep with
// what follows them, a figure with its caption under it.
constexpr int blockRole = QTextFormat::UserProperty + 3;
enum Role
{
    BodyText,
    Heading,
    TableCaption,
    FigureBlock
};
constexpr int keptTogether = QTextFormat::UserProperty + 4;

bool keepsWithNext(const QTextBlockFormat &format)
{
    const int role = format.intProperty(blockRole);
    return role == Heading || role == TableCaption || role == FigureBlock;
}

// Paints the figures of a document where its layout places them.
class FigurePainter : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

  public:
    explicit FigurePainter(QObject *parent) : QObject(parent) {}

    // The index its object format names.
    int add(const Figure &figure)
    {
        m_figures.push_back(figure);
        return int(m_figures.size()) - 1;
    }

    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &format) override
    {
        return format.property(figureSize).toSizeF();
    }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                    const QTextFormat &format) override
    {
        const auto i = static_cast<std::size_t>(format.intProperty(figureIndex));
        if (i < m_figures.size() && m_figures[i].draw) {
            painter->save();
            m_figures[i].draw(*painter, rect);
            painter->restore();
        }
    }

  private:
    std::vector<Figure> m_figures;
};

// A table across the text's width in the look given: its padding and grid.
QTextTableFormat tableFormat(const look::TableLook &l)
{
    QTextTableFormat format;
    format.setCellPadding(l.padding);
    format.setCellSpacing(0);
    format.setBorder(l.border);
    format.setBorderBrush(Qt::black);
    format.setBorderStyle(l.dashed ? QTextFrameFormat::BorderStyle_Dashed
                                   : QTextFrameFormat::BorderStyle_Solid);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    return format;
}

// Writes the report into a document, one block after the other.
class Writer
{
  public:
    Writer(QTextDocument &doc, FigureForm form, QPaintDevice *device)
        : m_doc(doc), m_cursor(&doc), m_form(form), m_device(device)
    {
        if (form == FigureForm::Drawings)
            m_drawings = new FigurePainter(&doc);
    }

    void write(const LabReport &r)
    {
        titleBlock(r);
        heading(QCoreApplication::translate("report", "Мета роботи"));
        for (const QString &line : r.aims)
            paragraph(line.trimmed());
        int number = 0;
        for (const Section &s : r.sections)
            section(++number, s);
        heading(QCoreApplication::translate("report", "%1. Контрольні запитання").arg(++number));
        for (const Question &q : r.questions) {
            paragraph(q.text, bold());
            paragraph(q.answer.trimmed().isEmpty() ? QStringLiteral("—") : q.answer);
        }
        heading(QCoreApplication::translate("report", "%1. Висновок").arg(++number));
        paragraph(r.conclusion.trimmed().isEmpty() ? QStringLiteral("—") : r.conclusion);
        // The layout is made only now, once: made at the start, it would be
        // made again at every insertion, the tables' cells included. The
        // paint device and the figures' handler come first, so that the
        // text takes the device's metrics and each figure its size.
        layOut();
    }

    void write(const Sheet &sheet)
    {
        if (!sheet.title.isEmpty()) {
            block(Qt::AlignHCenter, 0, look::paragraphBelow);
            QTextCharFormat title = bold();
            title.setFontPointSize(look::titlePointSize);
            m_cursor.insertText(sheet.title, title);
        }
        for (const QString &line : sheet.lines)
            paragraph(line, plain(), Qt::AlignHCenter);
        int number = 0;
        for (const Section &s : sheet.sections)
            section(++number, s);
        const int perPage = std::max(1, sheet.cardColumns) * std::max(1, sheet.cardRows);
        for (std::size_t first = 0; first < sheet.cards.size(); first += std::size_t(perPage))
            cardPage(sheet, first, first == 0 && number == 0);
        layOut();
    }

  private:
    // Lays the document out once it is whole (see write(const LabReport &)).
    void layOut()
    {
        if (m_drawings || m_device) {
            QAbstractTextDocumentLayout *layout = m_doc.documentLayout();
            if (m_device)
                layout->setPaintDevice(m_device);
            if (m_drawings)
                layout->registerHandler(figureObject, m_drawings);
            m_doc.markContentsDirty(0, m_doc.characterCount());
        }
    }
    // One page of cards as one table kept whole, its borders dashed: the
    // lines to cut along.
    void cardPage(const Sheet &sheet, std::size_t first, bool onFirstPage)
    {
        const int columns = std::max(1, sheet.cardColumns);
        const std::size_t count = std::min(sheet.cards.size() - first,
                                           std::size_t(columns * std::max(1, sheet.cardRows)));
        const int rows = int((count + std::size_t(columns) - 1) / std::size_t(columns));
        block(Qt::AlignLeft, 0, 0);
        QTextTableFormat format = tableFormat(look::cardLook);
        QList<QTextLength> widths;
        for (int c = 0; c < columns; ++c)
            widths << QTextLength(QTextLength::PercentageLength, 100.0 / columns);
        format.setColumnWidthConstraints(widths);
        format.setProperty(keptTogether, true);
        if (!onFirstPage)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextTable *table = m_cursor.insertTable(rows, columns, format);
        for (std::size_t i = 0; i < count; ++i) {
            const Card &card = sheet.cards[first + i];
            QTextCursor c = table->cellAt(int(i) / columns, int(i) % columns).firstCursorPosition();
            // One paragraph a card, its lines kept apart by line breaks:
            // a cell of several paragraphs comes out of Qt's ODF writer broken.
            for (qsizetype l = 0; l < card.lines.size(); ++l)
                c.insertText((l > 0 ? QString(QChar::LineSeparator) : QString()) + card.lines[l],
                             l == 0 ? bold() : plain());
        }
        m_cursor.movePosition(QTextCursor::End);
    }

    QTextCharFormat plain() const { return QTextCharFormat(); }
    QTextCharFormat bold() const
    {
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        return f;
    }

    void block(Qt::Alignment align, qreal top = 0, qreal bottom = look::paragraphBelow,
               Role role = BodyText)
    {
        QTextBlockFormat f;
        f.setAlignment(align);
        if (role != BodyText)
            f.setProperty(blockRole, role);
        f.setTopMargin(top);
        f.setBottomMargin(bottom);
        if (m_started)
            m_cursor.insertBlock(f, plain());
        else
            m_cursor.setBlockFormat(f);
        m_started = true;
    }

    void paragraph(const QString &text, const QTextCharFormat &format = QTextCharFormat(),
                   Qt::Alignment align = Qt::AlignJustify, Role role = BodyText)
    {
        block(align, 0, look::paragraphBelow, role);
        m_cursor.insertText(text, format);
    }

    void heading(const QString &text)
    {
        block(Qt::AlignLeft, look::headingAbove, look::headingBelow, Heading);
        QTextCharFormat f = bold();
        f.setFontPointSize(look::headingPointSize);
        m_cursor.insertText(text, f);
    }

    void titleBlock(const LabReport &r)
    {
        for (const QString &line : r.institution) {
            if (!line.trimmed().isEmpty())
                paragraph(line.trimmed(), plain(), Qt::AlignHCenter);
        }
        block(Qt::AlignHCenter, 36, look::paragraphBelow);
        QTextCharFormat title = bold();
        title.setFontPointSize(look::titlePointSize);
        for (int i = 0; i < r.workTitle.size(); ++i) {
            if (i > 0)
                block(Qt::AlignHCenter);
            m_cursor.insertText(r.workTitle[i].trimmed(), title);
        }
        block(Qt::AlignRight, 36, look::paragraphBelow);
        m_cursor.insertText(QCoreApplication::translate("report", "Виконав(ла): "), bold());
        m_cursor.insertText(r.student);
        paragraph(QString(), plain(), Qt::AlignRight);
        m_cursor.insertText(QCoreApplication::translate("report", "Група: "), bold());
        m_cursor.insertText(r.group);
        if (!r.variant.trimmed().isEmpty()) {
            paragraph(QString(), plain(), Qt::AlignRight);
            m_cursor.insertText(QCoreApplication::translate("report", "Варіант: "), bold());
            m_cursor.insertText(r.variant);
        }
        paragraph(QString(), plain(), Qt::AlignRight);
        m_cursor.insertText(QCoreApplication::translate("report", "Дата: "), bold());
        m_cursor.insertText(r.date);
        if (!r.instructor.trimmed().isEmpty()) {
            paragraph(QString(), plain(), Qt::AlignRight);
            m_cursor.insertText(QCoreApplication::translate("report", "Викладач: "), bold());
            m_cursor.insertText(r.instructor);
        }
    }

    void section(int number, const Section &s)
    {
        heading(look::sectionHeading(number, s.title));
        if (!s.notDone.isEmpty()) {
            QTextCharFormat f;
            f.setFontItalic(true);
            paragraph(look::notDoneText(s.notDone), f);
            return;
        }
        if (!s.warning.isEmpty())
            paragraph(s.warning, bold());
        for (const QString &p : s.paragraphs)
            paragraph(p);
        for (const Table &t : s.tables)
            table(t);
        for (const Figure &f : s.figures)
            figure(f);
    }

    void table(const Table &t)
    {
        paragraph(look::tableCaption(++m_tables, t.caption), plain(), Qt::AlignLeft, TableCaption);
        QTextTableFormat format = tableFormat(look::tableLook);
        int columns = std::max<int>(1, int(t.header.size()));
        for (const QStringList &row : t.rows)
            columns = std::max<int>(columns, int(row.size()));
        const int head = t.header.isEmpty() ? 0 : 1;
        format.setHeaderRowCount(head);
        if (!t.widths.empty()) {
            QList<QTextLength> widths;
            for (const qreal w : t.widths)
                widths << QTextLength(QTextLength::PercentageLength, w);
            format.setColumnWidthConstraints(widths);
        }
        if (int(t.rows.size()) + head < look::shortTableRows)
            format.setProperty(keptTogether, true);
        QTextTable *table = m_cursor.insertTable(int(t.rows.size()) + head, columns, format);
        const auto cell = [&](int row, int column, const QString &text, bool head) {
            QTextCursor c = table->cellAt(row, column).firstCursorPosition();
            QTextBlockFormat b;
            b.setAlignment(Qt::AlignHCenter);
            c.setBlockFormat(b);
            c.insertText(text, head ? bold() : plain());
        };
        for (int c = 0; c < t.header.size(); ++c)
            cell(0, c, t.header[c], true);
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            for (int c = 0; c < std::min<int>(columns, int(t.rows[r].size())); ++c)
                cell(int(r) + head, c, t.rows[r][c], false);
        }
        m_cursor.movePosition(QTextCursor::End);
    }

    void figure(const Figure &f)
    {
        if (f.size.isEmpty())
            return;
        const qreal width = std::min(f.size.width(), m_doc.pageSize().width() - 2 * pageMargin);
        const QSizeF shown(width, width * f.size.height() / f.size.width());
        block(Qt::AlignHCenter, look::figureAbove, look::figureBelow, FigureBlock);
        if (m_form == FigureForm::Pictures) {
            QImage picture((shown * pictureScale).toSize(), QImage::Format_RGB32);
            picture.fill(Qt::white);
            {
                QPainter painter(&picture);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.scale(pictureScale, pictureScale);
                f.draw(painter, QRectF(QPointF(), shown));
            }
            const QString name = QStringLiteral("figure%1.png").arg(m_figureCount + 1);
            m_doc.addResource(QTextDocument::ImageResource, QUrl(name), picture);
            QTextImageFormat image;
            image.setName(name);
            image.setWidth(shown.width());
            image.setHeight(shown.height());
            m_cursor.insertImage(image);
        } else {
            QTextCharFormat object;
            object.setObjectType(figureObject);
            object.setProperty(figureIndex, m_drawings->add(f));
            object.setProperty(figureSize, shown);
            m_cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
        }
        ++m_figureCount;
        paragraph(look::figureCaption(m_figureCount, f.caption), plain(), Qt::AlignHCenter);
    }

    QTextDocument &m_doc;
    QTextCursor m_cursor;
    FigureForm m_form;
    QPaintDevice *m_device;
    bool m_started = false;
    int m_tables = 0;
    int m_figureCount = 0;
    FigurePainter *m_drawings = nullptr; // owned by the document
};

// One block or table of the document's top level, and the pages its lines
// lie on.
struct PageItem
{
    QTextBlock block;            // a block, or
    QTextTable *table = nullptr; // a table
    int first = 0;
    int last = 0;
    bool withNext = false;
    bool together = false;
};

void pagesOf(const QAbstractTextDocumentLayout &layout, const QTextBlock &block, qreal pageHeight,
             int &first, int &last)
{
    const QTextLayout *lines = block.layout();
    const qreal top = layout.blockBoundingRect(block).top();
    if (!lines || lines->lineCount() == 0) {
        first = last = int(top / pageHeight);
        return;
    }
    // A line that would cross a page's end is moved down onto the next page.
    const QTextLine line = lines->lineAt(lines->lineCount() - 1);
    first = int((top + lines->lineAt(0).y()) / pageHeight);
    last = int((top + line.y() + line.height() - 0.5) / pageHeight);
}

std::vector<PageItem> pageItems(QTextDocument &doc)
{
    const QAbstractTextDocumentLayout &layout = *doc.documentLayout();
    const qreal pageHeight = doc.pageSize().height();
    std::vector<PageItem> items;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        PageItem item;
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame())) {
            item.table = table;
            item.together = table->format().boolProperty(keptTogether);
            item.first = std::numeric_limits<int>::max();
            for (QTextBlock b = doc.findBlock(table->firstPosition());
                 b.isValid() && b.position() <= table->lastPosition(); b = b.next()) {
                int first = 0;
                int last = 0;
                pagesOf(layout, b, pageHeight, first, last);
                item.first = std::min(item.first, first);
                item.last = std::max(item.last, last);
            }
        } else if (it.currentFrame() == nullptr) {
            item.block = it.currentBlock();
            item.withNext = keepsWithNext(item.block.blockFormat());
            pagesOf(layout, item.block, pageHeight, item.first, item.last);
        } else {
            continue;
        }
        items.push_back(item);
    }
    return items;
}

// A text document has no "keep with next": where a heading would end a
// page, a figure's caption go to the next page or a short table split, the
// run of blocks that keep together moves to a new page, one run at a time,
// the earlier pages staying as they are. A run that fills a whole page is
// left as it falls.
void keepOnPages(QTextDocument &doc)
{
    std::set<std::size_t> leftAsTheyFall;
    for (;;) {
        const std::vector<PageItem> items = pageItems(doc);
        std::size_t moved = items.size();
        for (std::size_t i = 0; i < items.size() && moved == items.size(); ++i) {
            const bool parted =
                items[i].withNext && i + 1 < items.size() && items[i + 1].first > items[i].last;
            const bool split = items[i].together && items[i].first != items[i].last;
            if (!(parted || split) || leftAsTheyFall.count(i))
                continue;
            std::size_t start = i;
            while (start > 0 && items[start - 1].withNext)
                --start;
            if (start == 0 || items[start - 1].last < items[start].first)
                leftAsTheyFall.insert(i); // already at the top of its page
            else
                moved = start;
        }
        if (moved == items.size())
            return;
        const PageItem &item = items[moved];
        if (item.table) {
            QTextTableFormat format = item.table->format();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            item.table->setFormat(format);
        } else {
            QTextBlockFormat format = item.block.blockFormat();
            format.setPageBreakPolicy(format.pageBreakPolicy() |
                                      QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(item.block).setBlockFormat(format);
        }
    }
}

// What Qt's ODF writer leaves out, for the office program's own pages:
// headings, tables' captions and figures keep with what follows, a short
// table does not split, a table's header rows repeat on every page. The
// writer names a paragraph's style after its block format's index and a
// table's after its table format's.
QByteArray withPageRules(const QByteArray &content, const QTextDocument &doc)
{
    QSet<QString> keptWithNext;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (keepsWithNext(b.blockFormat()))
            keptWithNext.insert(QStringLiteral("p%1").arg(b.blockFormatIndex()));
    }
    QSet<QString> unsplit;
    QHash<QString, int> headerRows;
    std::vector<QTextFrame *> frames{doc.rootFrame()};
    while (!frames.empty()) {
        QTextFrame *frame = frames.back();
        frames.pop_back();
        for (QTextFrame *child : frame->childFrames())
            frames.push_back(child);
        if (const auto *table = qobject_cast<QTextTable *>(frame)) {
            const QString style = QStringLiteral("Table%1").arg(table->formatIndex());
            if (table->format().boolProperty(keptTogether))
                unsplit.insert(style);
            if (table->format().headerRowCount() > 0)
                headerRows.insert(style, table->format().headerRowCount());
        }
    }

    const QString styleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
    const QString tableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
    const QString foNs =
        QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
    QString text = QString::fromUtf8(content);
    QHash<QString, QString> prefixes; // by namespace
    const auto name = [&](const QString &ns, const QString &local) {
        return prefixes.value(ns) + QLatin1Char(':') + local;
    };
    // Insertions into the text, made from the end once all are known.
    std::vector<std::pair<qsizetype, QString>> inserts;
    struct OpenTable
    {
        int headerRowsLeft;
        bool opened;
    };
    std::vector<OpenTable> tables;
    QString style; // the style being read
    QXmlStreamReader xml(text);
    while (!xml.atEnd()) {
        xml.readNext();
        // The reader stands right after the tag just read.
        const qsizetype after = xml.characterOffset();
        if (xml.isStartElement()) {
            const qsizetype tagStart = text.lastIndexOf(QLatin1Char('<'), after - 1);
            // Where an attribute goes: before the tag's "/>" or ">".
            const qsizetype tagEnd = text.at(after - 2) == QLatin1Char('/') ? after - 2 : after - 1;
            for (const QXmlStreamNamespaceDeclaration &d : xml.namespaceDeclarations())
                prefixes.insert(d.namespaceUri().toString(), d.prefix().toString());
            const QStringView ns = xml.namespaceUri();
            if (ns == styleNs && xml.name() == u"style") {
                style = xml.attributes().value(styleNs, QStringLiteral("name")).toString();
            } else if (ns == styleNs && xml.name() == u"paragraph-properties" &&
                       keptWithNext.contains(style)) {
                inserts.emplace_back(
                    tagEnd, QStringLiteral(" %1=\"always\"").arg(name(foNs, "keep-with-next")));
            } else if (ns == styleNs && xml.name() == u"table-properties" &&
                       unsplit.contains(style)) {
                inserts.emplace_back(
                    tagEnd,
                    QStringLiteral(" %1=\"false\"").arg(name(styleNs, "may-break-between-rows")));
            } else if (ns == tableNs && xml.name() == u"table") {
                tables.push_back(
                    {headerRows.value(xml.attributes().value(tableNs, "style-name").toString()),
                     false});
            } else if (ns == tableNs && xml.name() == u"table-row" && !tables.empty() &&
                       tables.back().headerRowsLeft > 0 && !tables.back().opened) {
                inserts.emplace_back(
                    tagStart, QStringLiteral("<%1>").arg(name(tableNs, "table-header-rows")));
                tables.back().opened = true;
            }
        } else if (xml.isEndElement()) {
            const QStringView ns = xml.namespaceUri();
            if (ns == styleNs && xml.name() == u"style") {
                style.clear();
            } else if (ns == tableNs && xml.name() == u"table-row" && !tables.empty() &&
                       tables.back().opened && tables.back().headerRowsLeft > 0 &&
                       --tables.back().headerRowsLeft == 0) {
                inserts.emplace_back(
                    after, QStringLiteral("</%1>").arg(name(tableNs, "table-header-rows")));
            } else if (ns == tableNs && xml.name() == u"table" && !tables.empty()) {
                tables.pop_back();
            }
        }
    }
    if (xml.hasError())
        return content;
    for (auto it = inserts.rbegin(); it != inserts.rend(); ++it)
        text.insert(it->first, it->second);
    return text.toUtf8();
}

QSizeF a4InPixels()
{
    return QPageSize(QPageSize::A4).sizePixels(int(screenDpi));
}

// Paints the document's pages on a paged device set to 96 dpi.
bool paintPages(QTextDocument &doc, QPagedPaintDevice &device)
{
    QPainter painter(&device);
    if (!painter.isActive())
        return false;
    const QSizeF page = doc.pageSize();
    for (int p = 0; p < doc.pageCount(); ++p) {
        if (p > 0 && !device.newPage())
            return false;
        painter.save();
        painter.translate(0, -p * page.height());
        doc.drawContents(&painter, QRectF(QPointF(0, p * page.height()), page));
        painter.restore();
    }
    return painter.end();
}

// A sheet as a text document, for the office program to edit (its PDF and
// printout are drawn directly, see sheet_pages.h).
std::unique_ptr<QTextDocument> sheetDocument(const Sheet &sheet)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setUndoRedoEnabled(false); // written once, never edited
    doc->setDefaultFont(look::bodyFont(sheet.pointSize));
    doc->setPageSize(a4InPixels());
    doc->setDocumentMargin(pageMargin);
    doc->setMetaInformation(QTextDocument::DocumentTitle, sheet.title);
    Writer(*doc, FigureForm::Pictures, nullptr).write(sheet);
    return doc;
}

QByteArray odtOf(const QTextDocument &doc)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(&doc))
        return {};
    return changeZipEntry(bytes, QStringLiteral("content.xml"), [&doc](const QByteArray &content) {
        return withPageRules(content, doc);
    });
}

} // namespace

std::unique_ptr<QTextDocument> document(const LabReport &report, FigureForm form,
                                        const QSizeF &pageSize, QPaintDevice *device)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(look::bodyFont());
    doc->setPageSize(pageSize);
    doc->setDocumentMargin(pageMargin);
    doc->setMetaInformation(QTextDocument::DocumentTitle, report.workTitle.join(QLatin1Char(' ')));
    Writer(*doc, form, device).write(report);
    if (form == FigureForm::Drawings)
        keepOnPages(*doc);
    return doc;
}

Figure chartFigure(const chart::Chart &chart, const QString &caption, const QSize &size)
{
    const QSize drawn = size.isEmpty() ? chart.size() : size;
    return {caption, QSizeF(drawn), [&chart, drawn](QPainter &painter, const QRectF &rect) {
                painter.translate(rect.topLeft());
                painter.scale(rect.width() / drawn.width(), rect.height() / drawn.height());
                chart.render(painter, QRect(QPoint(), drawn));
            }};
}

std::vector<int> thinnedRows(int count, int maxRows, int keepIndex)
{
    std::set<int> rows;
    if (count <= maxRows) {
        for (int i = 0; i < count; ++i)
            rows.insert(i);
    } else if (count > 0) {
        const int spread = std::max(2, maxRows);
        for (int i = 0; i < spread; ++i)
            rows.insert(int(std::lround(double(i) * (count - 1) / (spread - 1))));
        if (keepIndex >= 0 && keepIndex < count && !rows.count(keepIndex)) {
            // The resonance takes the place of its nearest neighbour inside.
            auto next = rows.lower_bound(keepIndex);
            if (next != rows.end() && *next != count - 1)
                rows.erase(next);
            else if (next != rows.begin() && *std::prev(next) != 0)
                rows.erase(std::prev(next));
            rows.insert(keepIndex);
        }
    }
    return {rows.begin(), rows.end()};
}

QByteArray odt(const LabReport &report)
{
    const auto doc = document(report, FigureForm::Pictures, a4InPixels());
    return odtOf(*doc);
}

QByteArray pdf(const LabReport &report)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Tolvik"));
    writer.setTitle(report.workTitle.join(QLatin1Char(' ')).simplified());
    writer.setResolution(int(screenDpi));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    const auto doc = document(report, FigureForm::Drawings, a4InPixels(), &writer);
    return paintPages(*doc, writer) ? bytes : QByteArray();
}

bool print(const LabReport &report, QPrinter &printer)
{
    printer.setResolution(int(screenDpi));
    printer.setPageOrientation(QPageLayout::Portrait);
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const auto doc = document(report, FigureForm::Drawings, page, &printer);
    return paintPages(*doc, printer);
}

// What Qt's ODF writer gets wrong in a sheet's tables, put right for the
// office program: a table's width in per cent and its columns' shares
// (written as lengths with a per cent sign, which office programs ignore;
// as lengths on a portrait page instead),
// and the tab it writes before each line break.
QByteArray withSheetWidths(const QByteArray &content)
{
    // An A4 page's text between the office program's 2 cm margins.
    constexpr double textWidthCm = 17;
    QString text = QString::fromUtf8(content);
    static const QRegularExpression tableWidth(QStringLiteral("style:width=\"100pt\""));
    text.replace(tableWidth, QStringLiteral("style:width=\"%1cm\" style:rel-width=\"100%\" "
                                            "table:align=\"margins\"")
                                 .arg(textWidthCm));
    static const QRegularExpression columnWidth(
        QStringLiteral("style:column-width=\"([0-9.]+)%\""));
    QString out;
    qsizetype from = 0;
    for (auto it = columnWidth.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(from, m.capturedStart() - from);
        const double share = m.captured(1).toDouble();
        out += QStringLiteral("style:column-width=\"%1cm\" style:rel-width=\"%2*\"")
                   .arg(share * textWidthCm / 100, 0, 'f', 3)
                   .arg(std::lround(share * 100));
        from = m.capturedEnd();
    }
    out += QStringView(text).mid(from);
    static const QRegularExpression tabBeforeBreak(
        QStringLiteral("<text:tab/>\\s*<text:line-break/>"));
    out.replace(tabBeforeBreak, QStringLiteral("<text:line-break/>"));
    return out.toUtf8();
}

QByteArray odt(const Sheet &sheet)
{
    const auto doc = sheetDocument(sheet);
    return changeZipEntry(odtOf(*doc), QStringLiteral("content.xml"), withSheetWidths);
}

QByteArray pdf(const Sheet &sheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Tolvik"));
    writer.setTitle(sheet.title.simplified());
    writer.setResolution(int(screenDpi));
    const auto orientation = sheet.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF()));
    const QSizeF page = sheet.landscape ? a4InPixels().transposed() : a4InPixels();
    return paintSheet(layOutSheet(sheet, page, &writer), writer) ? bytes : QByteArray();
}

bool print(const Sheet &sheet, QPrinter &printer)
{
    printer.setResolution(int(screenDpi));
    printer.setPageOrientation(sheet.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    return paintSheet(layOutSheet(sheet, page, &printer), printer);
}

} // namespace report

#include "lab_report.moc"
