// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The sheets' pages: every piece of text is measured once, placed top to
// bottom in the text area and moved to a new page where it does not fit;
// the tables' grids are drawn as whole lines per page, not cell by cell.
// A line of text that fits its width (nearly every cell) is drawn at its
// baseline; a longer one is wrapped at word boundaries, or anywhere within
// a word longer than the width, as the text document wraps it.

#include "report/sheet_pages.h"

#include "report/report_look.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <map>
#include <numeric>

namespace report {

namespace {

enum Face
{
    Body,
    Bold,
    Italic,
    HeadingFace,
    TitleFace
};

// A text with line separators in place of new lines: the separators are
// what a text layout breaks at.
QString withLineSeparators(QString text)
{
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// Lays a text out in lines of `width` and returns their height.
qreal layOutLines(QTextLayout &layout, qreal width, Qt::Alignment align)
{
    QTextOption option(align);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

struct Measured
{
    qreal height;
    qreal advance; // a single line's width
    bool wrapped;
};

// One row of a table, measured: its cells' texts and its height.
struct MeasuredRow
{
    const QStringList *cells;
    int face;
    std::vector<Measured> measured;
    qreal height;
};

class Pager
{
  public:
    Pager(const Sheet &sheet, const QSizeF &page, QPaintDevice *device) : m_device(device)
    {
        const QFont body = look::bodyFont(sheet.pointSize);
        QFont bold = body;
        bold.setBold(true);
        QFont italic = body;
        italic.setItalic(true);
        QFont heading = bold;
        heading.setPointSizeF(look::headingPointSize);
        QFont title = bold;
        title.setPointSizeF(look::titlePointSize);
        m_out.fonts = {body, bold, italic, heading, title};
        for (const QFont &font : m_out.fonts)
            m_metrics.push_back(device ? QFontMetricsF(font, device) : QFontMetricsF(font));
        // A page too small for its margins still gets a text area.
        const qreal margin = look::pageMargin;
        m_out.textArea = QRectF(margin, margin, std::max<qreal>(1, page.width() - 2 * margin),
                                std::max<qreal>(1, page.height() - 2 * margin));
        m_out.pages.emplace_back();
        m_y = area().top();
    }

    SheetLayout write(const Sheet &sheet)
    {
        if (!sheet.title.isEmpty())
            block(SheetText::Title, TitleFace, sheet.title, Qt::AlignHCenter, 0,
                  look::paragraphBelow);
        for (const QString &line : sheet.lines)
            block(SheetText::Line, Body, line, Qt::AlignHCenter, 0, look::paragraphBelow);
        int number = 0;
        for (const Section &s : sheet.sections)
            section(++number, s);
        cards(sheet, number > 0);
        return std::move(m_out);
    }

  private:
    const QRectF &area() const { return m_out.textArea; }
    SheetPage &page() { return m_out.pages.back(); }
    bool pageEmpty() const
    {
        const SheetPage &p = m_out.pages.back();
        return p.pieces.empty() && p.rules.empty() && p.figures.empty();
    }
    bool fits(qreal height) const { return m_y + height <= area().bottom() + 0.01; }
    void newPage()
    {
        m_out.pages.emplace_back();
        m_y = area().top();
    }
    // Room for `height` here or, unless the page is still empty, on the next.
    void room(qreal height)
    {
        if (!pageEmpty() && !fits(height))
            newPage();
    }

    Measured measure(int face, const QString &text, qreal width) const
    {
        const QFontMetricsF &metrics = m_metrics[std::size_t(face)];
        if (!text.contains(QLatin1Char('\n')) && !text.contains(QChar::LineSeparator)) {
            const qreal advance = metrics.horizontalAdvance(text);
            if (advance < width - 0.5)
                return {metrics.height(), advance, false};
        }
        QTextLayout layout(withLineSeparators(text), m_out.fonts[std::size_t(face)], m_device);
        return {layOutLines(layout, width, Qt::AlignLeft), 0, true};
    }

    SheetPiece piece(SheetText kind, int face, const QString &text, const QRectF &box,
                     Qt::Alignment align, const Measured &m, int table = -1, int row = -1) const
    {
        QPointF baseline(box.left(), box.top() + m_metrics[std::size_t(face)].ascent());
        if (align & Qt::AlignHCenter)
            baseline.rx() += (box.width() - m.advance) / 2;
        else if (align & Qt::AlignRight)
            baseline.rx() += box.width() - m.advance;
        return {kind,     QRectF(box.topLeft(), QSizeF(box.width(), m.height)),
                text,     face,
                align,    m.wrapped,
                baseline, table,
                row};
    }

    // A block of text across the text area; `keep` is the height of what
    // must follow it on its page.
    void block(SheetText kind, int face, const QString &text, Qt::Alignment align, qreal above,
               qreal below, qreal keep = 0)
    {
        const Measured m = measure(face, text, area().width());
        room(above + m.height + (keep > 0 ? below + keep : 0));
        if (!pageEmpty())
            m_y += above;
        page().pieces.push_back(piece(
            kind, face, text, QRectF(area().left(), m_y, area().width(), m.height), align, m));
        m_y += m.height + below;
    }
    qreal blockHeight(int face, const QString &text, qreal above, qreal below) const
    {
        return above + measure(face, text, area().width()).height + below;
    }

    void section(int number, const Section &s)
    {
        block(SheetText::Heading, HeadingFace, look::sectionHeading(number, s.title), Qt::AlignLeft,
              look::headingAbove, look::headingBelow, lead(s));
        if (!s.notDone.isEmpty()) {
            block(SheetText::Paragraph, Italic, look::notDoneText(s.notDone), Qt::AlignJustify, 0,
                  look::paragraphBelow);
            return;
        }
        if (!s.warning.isEmpty())
            block(SheetText::Paragraph, Bold, s.warning, Qt::AlignJustify, 0, look::paragraphBelow);
        for (const QString &p : s.paragraphs)
            block(SheetText::Paragraph, Body, p, Qt::AlignJustify, 0, look::paragraphBelow);
        for (const Table &t : s.tables)
            table(t);
        for (const Figure &f : s.figures)
            figure(f);
    }

    // The height of what a section's heading keeps with: its first block,
    // a table's caption with its header and first row (a short table whole),
    // a figure with its caption.
    qreal lead(const Section &s) const
    {
        if (!s.notDone.isEmpty())
            return blockHeight(Italic, look::notDoneText(s.notDone), 0, look::paragraphBelow);
        if (!s.warning.isEmpty())
            return blockHeight(Bold, s.warning, 0, look::paragraphBelow);
        if (!s.paragraphs.isEmpty())
            return blockHeight(Body, s.paragraphs.front(), 0, look::paragraphBelow);
        if (!s.tables.empty()) {
            const Table &t = s.tables.front();
            const std::vector<qreal> &edges = columnEdges(t);
            return blockHeight(Body, look::tableCaption(m_tables + 1, t.caption), 0,
                               look::paragraphBelow) +
                   tableLead(t, edges);
        }
        for (const Figure &f : s.figures) {
            if (!f.size.isEmpty())
                return look::figureAbove + shownSize(f).height() + look::figureBelow +
                       blockHeight(Body, look::figureCaption(m_figures + 1, f.caption), 0,
                                   look::paragraphBelow);
        }
        return 0;
    }

    static int columnCount(const Table &t)
    {
        int columns = std::max<int>(1, int(t.header.size()));
        for (const QStringList &row : t.rows)
            columns = std::max<int>(columns, int(row.size()));
        return columns;
    }
    static bool keptWhole(const Table &t)
    {
        return int(t.rows.size()) + (t.header.isEmpty() ? 0 : 1) < look::shortTableRows;
    }

    // The columns' edges across the text area: in the table's shares or,
    // for a table without them, by its content as a text document sizes
    // them (each column between its longest word and its longest text).
    const std::vector<qreal> &columnEdges(const Table &t) const
    {
        auto known = m_edges.find(&t);
        if (known != m_edges.end())
            return known->second;
        const int columns = columnCount(t);
        std::vector<qreal> shares(std::size_t(columns), 1);
        if (t.widths.size() == std::size_t(columns))
            shares.assign(t.widths.begin(), t.widths.end());
        else
            shares = contentWidths(t, columns);
        const qreal total = std::accumulate(shares.begin(), shares.end(), qreal(0));
        std::vector<qreal> edges{area().left()};
        qreal sum = 0;
        for (const qreal share : shares) {
            sum += total > 0 ? std::max<qreal>(0, share) / total : 1.0 / columns;
            edges.push_back(area().left() + area().width() * sum);
        }
        return m_edges.emplace(&t, std::move(edges)).first->second;
    }

    std::vector<qreal> contentWidths(const Table &t, int columns) const
    {
        const qreal padding = 2 * look::tableLook.padding;
        std::vector<qreal> least(std::size_t(columns), padding);
        std::vector<qreal> most(std::size_t(columns), padding);
        const auto take = [&](const QStringList &cells, int face) {
            const QFontMetricsF &metrics = m_metrics[std::size_t(face)];
            for (qsizetype c = 0; c < std::min<qsizetype>(cells.size(), columns); ++c) {
                const auto i = std::size_t(c);
                most[i] = std::max(most[i], metrics.horizontalAdvance(cells[c]) + padding);
                for (const QString &word : cells[c].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    least[i] = std::max(least[i], metrics.horizontalAdvance(word) + padding);
            }
        };
        take(t.header, Bold);
        for (const QStringList &row : t.rows)
            take(row, Body);
        // A word longer than an even share (a path) breaks anywhere rather
        // than make the others break theirs.
        for (qreal &word : least)
            word = std::min(word, area().width() / columns);
        // The narrow columns take all they need, each no more than a fair
        // share of what is left; the wide ones share the rest, each its
        // longest word and a part of the rest by what more it would take
        // (with too little left, their longest words' widths scaled down).
        std::vector<std::size_t> order(static_cast<std::size_t>(columns));
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::sort(order.begin(), order.end(),
                  [&most](std::size_t a, std::size_t b) { return most[a] < most[b]; });
        std::vector<qreal> widths = most;
        qreal left = area().width();
        std::size_t n = 0;
        for (; n < order.size() && most[order[n]] <= left / qreal(order.size() - n); ++n)
            left -= most[order[n]];
        qreal leastSum = 0;
        qreal mostSum = 0;
        for (std::size_t i = n; i < order.size(); ++i) {
            leastSum += least[order[i]];
            mostSum += most[order[i]];
        }
        for (std::size_t i = n; i < order.size(); ++i) {
            const std::size_t c = order[i];
            widths[c] = leastSum >= left ? least[c] * left / leastSum
                                         : least[c] + (most[c] - least[c]) * (left - leastSum) /
                                                          (mostSum - leastSum);
        }
        return widths;
    }

    MeasuredRow measureRow(const QStringList &cells, int face, const std::vector<qreal> &edges,
                           const look::TableLook &l) const
    {
        MeasuredRow row{&cells, face, {}, 0};
        const std::size_t columns =
            std::min<std::size_t>(std::size_t(cells.size()), edges.size() - 1);
        qreal tallest = m_metrics[std::size_t(face)].height();
        for (std::size_t c = 0; c < columns; ++c) {
            row.measured.push_back(
                measure(face, cells[qsizetype(c)], edges[c + 1] - edges[c] - 2 * l.padding));
            tallest = std::max(tallest, row.measured.back().height);
        }
        row.height = tallest + 2 * l.padding;
        return row;
    }

    // What a table's caption keeps with: its header and first row, or the
    // whole of a short table.
    qreal tableLead(const Table &t, const std::vector<qreal> &edges) const
    {
        qreal height =
            t.header.isEmpty() ? 0 : measureRow(t.header, Bold, edges, look::tableLook).height;
        const std::size_t rows =
            keptWhole(t) ? t.rows.size() : std::min<std::size_t>(1, t.rows.size());
        for (std::size_t r = 0; r < rows; ++r)
            height += measureRow(t.rows[r], Body, edges, look::tableLook).height;
        return height;
    }

    void placeRow(const MeasuredRow &row, const std::vector<qreal> &edges, SheetText kind,
                  int table, int index, const look::TableLook &l)
    {
        for (std::size_t c = 0; c < row.measured.size(); ++c) {
            const QRectF box(edges[c] + l.padding, m_y + l.padding,
                             edges[c + 1] - edges[c] - 2 * l.padding, row.measured[c].height);
            page().pieces.push_back(piece(kind, row.face, (*row.cells)[qsizetype(c)], box,
                                          Qt::AlignHCenter, row.measured[c], table, index));
        }
        m_y += row.height;
    }

    // The grid of a table's rows on this page: a line under each row, the
    // top, and the columns' edges from top to bottom.
    void grid(const std::vector<qreal> &edges, const std::vector<qreal> &rowLines,
              const look::TableLook &l)
    {
        if (rowLines.size() < 2)
            return;
        const qreal top = rowLines.front();
        const qreal bottom = rowLines.back();
        for (const qreal y : rowLines)
            page().rules.push_back({QLineF(edges.front(), y, edges.back(), y), l.border, l.dashed});
        for (const qreal x : edges)
            page().rules.push_back({QLineF(x, top, x, bottom), l.border, l.dashed});
    }

    void table(const Table &t)
    {
        const int number = ++m_tables;
        const look::TableLook &l = look::tableLook;
        const std::vector<qreal> &edges = columnEdges(t);
        const bool hasHeader = !t.header.isEmpty();
        const MeasuredRow header =
            hasHeader ? measureRow(t.header, Bold, edges, l) : MeasuredRow{&t.header, Bold, {}, 0};
        std::vector<MeasuredRow> rows;
        rows.reserve(t.rows.size());
        for (const QStringList &cells : t.rows)
            rows.push_back(measureRow(cells, Body, edges, l));
        qreal lead = header.height;
        const std::size_t leading =
            keptWhole(t) ? rows.size() : std::min<std::size_t>(1, rows.size());
        for (std::size_t r = 0; r < leading; ++r)
            lead += rows[r].height;
        block(SheetText::Caption, Body, look::tableCaption(number, t.caption), Qt::AlignLeft, 0,
              look::paragraphBelow, lead);

        const int index = number - 1;
        std::vector<qreal> rowLines{m_y};
        bool bodyOnPage = false;
        const auto startPage = [&] {
            rowLines = {m_y};
            if (hasHeader) {
                placeRow(header, edges, SheetText::HeaderCell, index, -1, l);
                rowLines.push_back(m_y);
            }
        };
        startPage();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // A row taller than a page stays on one all the same, cut at its foot.
            if (!fits(rows[r].height) && (bodyOnPage || rowLines.front() > area().top() + 0.01)) {
                grid(edges, rowLines, l);
                newPage();
                startPage();
                bodyOnPage = false;
            }
            placeRow(rows[r], edges, SheetText::Cell, index, int(r), l);
            rowLines.push_back(m_y);
            bodyOnPage = true;
        }
        grid(edges, rowLines, l);
        m_y += look::paragraphBelow;
    }

    QSizeF shownSize(const Figure &f) const
    {
        const qreal width = std::min(f.size.width(), area().width());
        return {width, width * f.size.height() / f.size.width()};
    }

    void figure(const Figure &f)
    {
        if (f.size.isEmpty())
            return;
        const int number = ++m_figures;
        const QString caption = look::figureCaption(number, f.caption);
        const QSizeF shown = shownSize(f);
        room(look::figureAbove + shown.height() + look::figureBelow +
             blockHeight(Body, caption, 0, look::paragraphBelow));
        if (!pageEmpty())
            m_y += look::figureAbove;
        page().figures.push_back(
            {QRectF(QPointF(area().left() + (area().width() - shown.width()) / 2, m_y), shown),
             &f});
        m_y += shown.height() + look::figureBelow;
        block(SheetText::Caption, Body, caption, Qt::AlignHCenter, 0, look::paragraphBelow);
    }

    // Pages of cards, each a grid of `cardColumns` by up to `cardRows`
    // kept whole; after sections, every such page starts a new page.
    void cards(const Sheet &sheet, bool afterSections)
    {
        if (sheet.cards.empty())
            return;
        const look::TableLook &l = look::cardLook;
        const int columns = std::max(1, sheet.cardColumns);
        const std::size_t perPage = std::size_t(columns) * std::size_t(std::max(1, sheet.cardRows));
        std::vector<qreal> edges;
        for (int c = 0; c <= columns; ++c)
            edges.push_back(area().left() + area().width() * c / columns);
        const qreal width = area().width() / columns - 2 * l.padding;
        for (std::size_t first = 0; first < sheet.cards.size(); first += perPage) {
            const std::size_t count = std::min(perPage, sheet.cards.size() - first);
            // Each card's lines measured, and the height of each row of cards.
            std::vector<std::vector<Measured>> measured(count);
            std::vector<qreal> rowHeights;
            for (std::size_t i = 0; i < count; ++i) {
                const QStringList &lines = sheet.cards[first + i].lines;
                qreal height = 0;
                for (qsizetype n = 0; n < lines.size(); ++n) {
                    measured[i].push_back(measure(n == 0 ? Bold : Body, lines[n], width));
                    height += measured[i].back().height;
                }
                if (i % std::size_t(columns) == 0)
                    rowHeights.push_back(0);
                rowHeights.back() = std::max(rowHeights.back(), height + 2 * l.padding);
            }
            const qreal total = std::accumulate(rowHeights.begin(), rowHeights.end(), qreal(0));
            if ((first > 0 || afterSections) && !pageEmpty())
                newPage();
            else
                room(total);
            std::vector<qreal> rowLines{m_y};
            for (std::size_t r = 0; r < rowHeights.size(); ++r) {
                for (std::size_t c = 0; c < std::size_t(columns); ++c) {
                    const std::size_t i = r * std::size_t(columns) + c;
                    if (i >= count)
                        break;
                    const QStringList &lines = sheet.cards[first + i].lines;
                    qreal y = m_y + l.padding;
                    for (qsizetype n = 0; n < lines.size(); ++n) {
                        const Measured &m = measured[i][std::size_t(n)];
                        page().pieces.push_back(piece(
                            SheetText::Card, n == 0 ? Bold : Body, lines[n],
                            QRectF(edges[c] + l.padding, y, width, m.height), Qt::AlignLeft, m));
                        y += m.height;
                    }
                }
                m_y += rowHeights[r];
                rowLines.push_back(m_y);
            }
            grid(edges, rowLines, l);
        }
    }

    QPaintDevice *m_device;
    SheetLayout m_out;
    std::vector<QFontMetricsF> m_metrics; // of m_out.fonts, on the device
    mutable std::map<const Table *, std::vector<qreal>> m_edges;
    qreal m_y = 0; // where the next piece goes
    int m_tables = 0;
    int m_figures = 0;
};

} // namespace

SheetLayout layOutSheet(const Sheet &sheet, const QSizeF &pageSize, QPaintDevice *device)
{
    return Pager(sheet, pageSize, device).write(sheet);
}

bool paintSheet(const SheetLayout &layout, QPagedPaintDevice &device)
{
    QPainter painter(&device);
    if (!painter.isActive())
        return false;
    int face = -1;
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        if (p > 0 && !device.newPage())
            return false;
        const SheetPage &page = layout.pages[p];
        for (const SheetFigure &f : page.figures) {
            if (!f.figure->draw)
                continue;
            painter.save();
            f.figure->draw(painter, f.rect);
            painter.restore();
        }
        for (const SheetRule &rule : page.rules) {
            painter.setPen(QPen(Qt::black, rule.width, rule.dashed ? Qt::DashLine : Qt::SolidLine,
                                Qt::FlatCap));
            painter.drawLine(rule.line);
        }
        painter.setPen(Qt::black);
        for (const SheetPiece &piece : page.pieces) {
            if (piece.font != face) {
                face = piece.font;
                painter.setFont(layout.fonts[std::size_t(face)]);
            }
            if (!piece.wrapped) {
                painter.drawText(piece.baseline, piece.text);
                continue;
            }
            QTextLayout lines(withLineSeparators(piece.text), layout.fonts[std::size_t(face)],
                              &device);
            layOutLines(lines, piece.rect.width(), piece.align);
            lines.draw(&painter, piece.rect.topLeft());
        }
    }
    return painter.end();
}

} // namespace report
