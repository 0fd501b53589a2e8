// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The report's one document: the model written into a QTextDocument with
// numbered tables and figures, then saved by Qt's ODF writer, or painted
// page by page into a PDF writer or a printer. A drawn figure is a text
// object that the document's layout asks to paint itself, so the charts
// reach the PDF as lines and text.

#include "report/lab_report.h"

#include "chart/chart.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <set>

namespace report {

namespace {

constexpr qreal screenDpi = 96;
// Pictures in an edited file print sharp at 300 dpi and more.
constexpr qreal pictureScale = 320 / screenDpi;
constexpr qreal pageMargin = 2.0 / 2.54 * screenDpi; // 2 cm
constexpr int figureObject = QTextFormat::UserObject + 1;
constexpr int figureIndex = QTextFormat::UserProperty + 1;
constexpr int figureSize = QTextFormat::UserProperty + 2;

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

QFont bodyFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setPointSizeF(12);
    return font;
}

// Writes the report into a document, one block after the other.
class Writer
{
  public:
    Writer(QTextDocument &doc, FigureForm form) : m_doc(doc), m_cursor(&doc), m_form(form)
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
        // figures' handler comes first, so that each takes its size.
        if (m_drawings) {
            m_doc.documentLayout()->registerHandler(figureObject, m_drawings);
            m_doc.markContentsDirty(0, m_doc.characterCount());
        }
    }

  private:
    QTextCharFormat plain() const { return QTextCharFormat(); }
    QTextCharFormat bold() const
    {
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        return f;
    }

    void block(Qt::Alignment align, qreal top = 0, qreal bottom = 4)
    {
        QTextBlockFormat f;
        f.setAlignment(align);
        f.setTopMargin(top);
        f.setBottomMargin(bottom);
        if (m_started)
            m_cursor.insertBlock(f, plain());
        else
            m_cursor.setBlockFormat(f);
        m_started = true;
    }

    void paragraph(const QString &text, const QTextCharFormat &format = QTextCharFormat(),
                   Qt::Alignment align = Qt::AlignJustify)
    {
        block(align);
        m_cursor.insertText(text, format);
    }

    void heading(const QString &text)
    {
        block(Qt::AlignLeft, 14, 6);
        QTextCharFormat f = bold();
        f.setFontPointSize(14);
        m_cursor.insertText(text, f);
    }

    void titleBlock(const LabReport &r)
    {
        for (const QString &line : r.institution) {
            if (!line.trimmed().isEmpty())
                paragraph(line.trimmed(), plain(), Qt::AlignHCenter);
        }
        block(Qt::AlignHCenter, 36, 4);
        QTextCharFormat title = bold();
        title.setFontPointSize(16);
        for (int i = 0; i < r.workTitle.size(); ++i) {
            if (i > 0)
                block(Qt::AlignHCenter);
            m_cursor.insertText(r.workTitle[i].trimmed(), title);
        }
        block(Qt::AlignRight, 36, 4);
        m_cursor.insertText(QCoreApplication::translate("report", "Виконав(ла): "), bold());
        m_cursor.insertText(r.student);
        paragraph(QString(), plain(), Qt::AlignRight);
        m_cursor.insertText(QCoreApplication::translate("report", "Група: "), bold());
        m_cursor.insertText(r.group);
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
        heading(QStringLiteral("%1. %2").arg(number).arg(s.title));
        if (!s.notDone.isEmpty()) {
            QTextCharFormat f;
            f.setFontItalic(true);
            paragraph(QCoreApplication::translate("report", "Не виконано: ") + s.notDone, f);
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
        paragraph(
            QCoreApplication::translate("report", "Таблиця %1 – %2").arg(++m_tables).arg(t.caption),
            plain(), Qt::AlignLeft);
        QTextTableFormat format;
        format.setCellPadding(3);
        format.setCellSpacing(0);
        format.setBorder(0.5);
        format.setBorderBrush(Qt::black);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        int columns = std::max<int>(1, int(t.header.size()));
        for (const QStringList &row : t.rows)
            columns = std::max<int>(columns, int(row.size()));
        const int head = t.header.isEmpty() ? 0 : 1;
        format.setHeaderRowCount(head);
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
        block(Qt::AlignHCenter, 8, 2);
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
        paragraph(
            QCoreApplication::translate("report", "Рис. %1 – %2").arg(m_figureCount).arg(f.caption),
            plain(), Qt::AlignHCenter);
    }

    QTextDocument &m_doc;
    QTextCursor m_cursor;
    FigureForm m_form;
    bool m_started = false;
    int m_tables = 0;
    int m_figureCount = 0;
    FigurePainter *m_drawings = nullptr; // owned by the document
};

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

} // namespace

std::unique_ptr<QTextDocument> document(const LabReport &report, FigureForm form,
                                        const QSizeF &pageSize)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(bodyFont());
    doc->setPageSize(pageSize);
    doc->setDocumentMargin(pageMargin);
    doc->setMetaInformation(QTextDocument::DocumentTitle, report.workTitle.join(QLatin1Char(' ')));
    Writer(*doc, form).write(report);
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
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    return writer.write(doc.get()) ? bytes : QByteArray();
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
    const auto doc = document(report, FigureForm::Drawings, a4InPixels());
    doc->documentLayout()->setPaintDevice(&writer);
    return paintPages(*doc, writer) ? bytes : QByteArray();
}

bool print(const LabReport &report, QPrinter &printer)
{
    printer.setResolution(int(screenDpi));
    printer.setPageOrientation(QPageLayout::Portrait);
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const auto doc = document(report, FigureForm::Drawings, page);
    doc->documentLayout()->setPaintDevice(&printer);
    return paintPages(*doc, printer);
}

} // namespace report

#include "lab_report.moc"
