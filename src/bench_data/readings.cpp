// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "bench_data/readings.h"

#include "core/lab_error.h"
#include "core/numtext.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace bench {

namespace {

// Turns CSV bytes or a typed table into checked measurement rows in the program's units. readCsv
// tests size and encoding before splitCsv cuts the text into records; readTable builds such
// records itself, and both hand them to interpret. There the first record is matched against the
// name and unit tables, which gives a kept column its quantity and factor, and later records are
// parsed, scaled and sorted into good and bad rows. The numeric value of a Quantity indexes column
// flags, row values and header texts alike, so the enum's order, quantityCount and those arrays
// must change together.
std::size_t indexOf(Quantity q)
{
    return static_cast<std::size_t>(q);
}

// --- UTF-8 ---

// Whether `text` is UTF-8 text without NUL or other control characters
// (tab and line ends aside); `badAt` gets the offset of the first fault.
bool isText(std::string_view text, std::size_t &badAt)
{
    const auto *s = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        // Set at the start of every character, so a fault in the middle of a sequence is reported
        // at its lead byte.
        badAt = i;
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return false;
            if (c == 0x7F)
                return false;
            ++i;
            continue;
        }
        // The lead byte's high bits tell how many continuation bytes follow, and its low bits
        // begin the code point. A stray continuation byte, such as 0x80, fits none of the patterns
        // and is refused.
        int extra = 0;
        char32_t cp = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last byte of the sequence sits at i + extra, so this must be checked before the loop
        // below reads that far.
        if (i + std::size_t(extra) >= n)
            return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char t = s[i + std::size_t(k)];
            if ((t & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        // The smallest code point that needs each length, indexed by the number of extra bytes. It
        // refuses overlong forms: C0 80 gives 0, below the 0x80 that a two-byte form must reach.
        // Surrogates and values above 0x10FFFF are refused as well.
        const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += std::size_t(extra) + 1;
    }
    return true;
}

// Does not validate: a byte that fits no shorter pattern is taken as the lead of four. The caller
// must have passed the text through isText, as recogniseHeader does. For example D0 A1 becomes
// (0x10 << 6) | 0x21 = 0x421, the Cyrillic С.
std::u32string decode(std::string_view text)
{
    std::u32string out;
    const auto *s = reinterpret_cast<const unsigned char *>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = s[i];
        int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 7);
        std::size_t k = 1;
        // The second condition keeps the read inside the text, and k then counts the bytes really
        // used, so i never passes the end.
        for (; k <= std::size_t(extra) && i + k < text.size(); ++k)
            cp = (cp << 6) | (s[i + k] & 0x3F);
        out += cp;
        i += k;
    }
    return out;
}

// A header as it is compared: lower case (Latin, Cyrillic and Greek), no
// blanks or quotes, the micro sign as the Greek mu and every phi as one.
std::u32string normalised(std::string_view text)
{
    std::u32string out;
    for (char32_t c : decode(text)) {
        // 0xA0 and 0x202F are the no-break spaces. Dropping blanks everywhere lets "cos φ" and
        // "cosφ" meet the same entry in names.
        if (c == U' ' || c == U'\t' || c == 0xA0 || c == U'"' || c == U'\'' || c == 0x202F)
            continue;
        // Each range moves by the fixed distance between its capitals and small letters: С 0x421
        // becomes 0x441, and the Ukrainian І 0x406 becomes 0x456. Ґ has a distance of its own, so
        // it is mapped singly. Other characters pass unchanged.
        if (c >= U'A' && c <= U'Z')
            c += 0x20;
        else if (c >= 0x410 && c <= 0x42F)
            c += 0x20;
        else if (c >= 0x400 && c <= 0x40F)
            c += 0x50;
        else if (c == 0x490)
            c = 0x491;
        else if (c == 0x3A6 || c == 0x3D5)
            c = 0x3C6;
        else if (c == 0xB5)
            c = 0x3BC;
        else if (c >= 0x391 && c <= 0x3A9)
            c += 0x20;
        out += c;
    }
    return out;
}

// A header name and the quantity it stands for. The text must be written as normalised leaves it,
// in lower case and without blanks, or it can never match. Latin and Cyrillic look-alikes are
// different characters and need an entry each.
struct Name
{
    const char32_t *text;
    Quantity quantity;
};

// Longer names first, so that "fi" is not read as "f" with a unit "i".
const Name names[] = {
    {U"коефіцієнтпотужності", Quantity::PowerFactor},
    {U"capacitance", Quantity::Capacitance},
    {U"потужність", Quantity::Power},
    {U"frequency", Quantity::Frequency},
    {U"cos(phi)", Quantity::PowerFactor},
    {U"частота", Quantity::Frequency},
    {U"current", Quantity::Current},
    {U"ємність", Quantity::Capacitance},
    {U"cos(fi)", Quantity::PowerFactor},
    {U"кут(fi)", Quantity::PhaseAngle},
    {U"cosphi", Quantity::PowerFactor},
    {U"cos(φ)", Quantity::PowerFactor},
    {U"cos(ф)", Quantity::PowerFactor},
    {U"кут(φ)", Quantity::PhaseAngle},
    {U"кут(ф)", Quantity::PhaseAngle},
    {U"струм", Quantity::Current},
    {U"power", Quantity::Power},
    {U"angle", Quantity::PhaseAngle},
    {U"cosfi", Quantity::PowerFactor},
    {U"cosφ", Quantity::PowerFactor},
    {U"cosф", Quantity::PowerFactor},
    {U"phi", Quantity::PhaseAngle},
    {U"кут", Quantity::PhaseAngle},
    {U"u_к", Quantity::CoilVoltage},
    {U"u_k", Quantity::CoilVoltage},
    {U"u_с", Quantity::CapacitorVoltage},
    {U"u_c", Quantity::CapacitorVoltage},
    {U"uк", Quantity::CoilVoltage},
    {U"uk", Quantity::CoilVoltage},
    {U"ук", Quantity::CoilVoltage},
    {U"uс", Quantity::CapacitorVoltage},
    {U"uc", Quantity::CapacitorVoltage},
    {U"ус", Quantity::CapacitorVoltage},
    {U"fi", Quantity::PhaseAngle},
    {U"c", Quantity::Capacitance},
    {U"с", Quantity::Capacitance},
    {U"f", Quantity::Frequency},
    {U"i", Quantity::Current},
    {U"і", Quantity::Current},
    {U"p", Quantity::Power},
    {U"р", Quantity::Power},
    {U"φ", Quantity::PhaseAngle},
    {U"ф", Quantity::PhaseAngle},
};

struct Unit
{
    Quantity quantity;
    const char32_t *text;
    // Multiplies a cell's value to reach the program's unit: 470 under "нф" becomes 470 * 1e-3 =
    // 0.47 µF.
    double factor;
};

// Texts here are compared whole with what normalised leaves of the header, so the micro sign must
// appear as the Greek mu. A text counts only together with its quantity: "f" is a farad for
// Capacitance and no unit at all for Current.
const Unit units[] = {
    {Quantity::Capacitance, U"", 1},
    {Quantity::Capacitance, U"мкф", 1},
    {Quantity::Capacitance, U"uf", 1},
    {Quantity::Capacitance, U"μf", 1},
    {Quantity::Capacitance, U"μф", 1},
    {Quantity::Capacitance, U"нф", 1e-3},
    {Quantity::Capacitance, U"nf", 1e-3},
    {Quantity::Capacitance, U"пф", 1e-6},
    {Quantity::Capacitance, U"pf", 1e-6},
    {Quantity::Capacitance, U"мф", 1e3},
    {Quantity::Capacitance, U"mf", 1e3},
    {Quantity::Capacitance, U"ф", 1e6},
    {Quantity::Capacitance, U"f", 1e6},
    {Quantity::Frequency, U"", 1},
    {Quantity::Frequency, U"гц", 1},
    {Quantity::Frequency, U"hz", 1},
    {Quantity::Frequency, U"кгц", 1e3},
    {Quantity::Frequency, U"khz", 1e3},
    {Quantity::Current, U"", 1},
    {Quantity::Current, U"а", 1},
    {Quantity::Current, U"a", 1},
    {Quantity::Current, U"ма", 1e-3},
    {Quantity::Current, U"ma", 1e-3},
    {Quantity::Current, U"мка", 1e-6},
    {Quantity::Current, U"μa", 1e-6},
    {Quantity::Current, U"ua", 1e-6},
    {Quantity::Power, U"", 1},
    {Quantity::Power, U"вт", 1},
    {Quantity::Power, U"w", 1},
    {Quantity::Power, U"мвт", 1e-3},
    {Quantity::Power, U"mw", 1e-3},
    {Quantity::Power, U"квт", 1e3},
    {Quantity::Power, U"kw", 1e3},
    {Quantity::PowerFactor, U"", 1},
    {Quantity::PhaseAngle, U"", 1},
    {Quantity::PhaseAngle, U"°", 1},
    {Quantity::PhaseAngle, U"град", 1},
    {Quantity::PhaseAngle, U"deg", 1},
};

// Both voltages share the volt's units.
const Unit voltUnits[] = {
    {Quantity::CoilVoltage, U"", 1},      {Quantity::CoilVoltage, U"в", 1},
    {Quantity::CoilVoltage, U"v", 1},     {Quantity::CoilVoltage, U"b", 1},
    {Quantity::CoilVoltage, U"мв", 1e-3}, {Quantity::CoilVoltage, U"mv", 1e-3},
    {Quantity::CoilVoltage, U"кв", 1e3},  {Quantity::CoilVoltage, U"kv", 1e3},
};

// An unknown unit gives nullopt, not a factor of 1, and this is what keeps a chance prefix from
// matching: "capacitor" begins with the name "c", but "apacitor" is no unit, so the header stays
// unrecognised.
std::optional<double> unitFactor(Quantity q, std::u32string_view unit)
{
    const bool volt = q == Quantity::CoilVoltage || q == Quantity::CapacitorVoltage;
    if (volt) {
        // The quantity field is not compared here, so the rows marked CoilVoltage serve
        // CapacitorVoltage too.
        for (const Unit &u : voltUnits) {
            if (unit == u.text)
                return u.factor;
        }
        return std::nullopt;
    }
    for (const Unit &u : units) {
        if (u.quantity == q && unit == u.text)
            return u.factor;
    }
    return std::nullopt;
}

// Blanks inside the text stay. The no-break space is two bytes in UTF-8 and has to be removed as a
// pair, since taking one byte would leave a broken character.
std::string trimmed(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    // The no-break space a spreadsheet may leave around a number.
    while (s.starts_with("\xC2\xA0"))
        s.remove_prefix(2);
    while (s.ends_with("\xC2\xA0"))
        s.remove_suffix(2);
    return std::string(s);
}

// Changes only the bytes of A to Z. The bytes of multi-byte UTF-8 characters lie outside that
// range, so they come through whole.
std::string lowerAscii(std::string s)
{
    for (char &c : s) {
        if (c >= 'A' && c <= 'Z')
            c = char(c + 32);
    }
    return s;
}

// Quantities for which interpret refuses zero and negative cells. Power, the power factor and the
// phase angle may be zero or negative.
bool positiveOnly(Quantity q)
{
    switch (q) {
    case Quantity::Capacitance:
    case Quantity::Frequency:
    case Quantity::Current:
    case Quantity::CoilVoltage:
    case Quantity::CapacitorVoltage:
        return true;
    default:
        return false;
    }
}

// A header field that interpret kept. The index is its place among all fields, counted from 0,
// because unknown or repeated columns are left out of the list and positions in the list do not
// match those in a record.
struct Column
{
    int index = 0; // in the record
    Header header;
    std::string name; // "2 (I, мА)"
};

// Checks the records after the header record and fills `out`.
void interpret(const std::vector<Record> &records, Readings &out)
{
    // Must come first: front() needs a record, and records.size() - 1 further down would wrap
    // round for an empty list.
    if (records.empty()) {
        out.refusal = Problem{messages::empty, 0, {}, {}};
        return;
    }
    const Record &head = records.front();
    std::vector<Column> columns;
    for (std::size_t i = 0; i < head.fields.size(); ++i) {
        const std::string text = trimmed(head.fields[i]);
        if (text.empty())
            continue;
        const std::string name = std::to_string(i + 1) + " (" + text + ")";
        const auto header = recogniseHeader(text);
        if (!header) {
            out.notes.push_back({messages::unknownHeader, head.line, name, text});
            continue;
        }
        // The first column of a quantity wins. A later one gets a note and is not read, so a row
        // value has a single source.
        if (out.columns[indexOf(header->quantity)]) {
            out.notes.push_back({messages::twiceHeader, head.line, name, text});
            continue;
        }
        out.columns[indexOf(header->quantity)] = true;
        columns.push_back({int(i), *header, name});
    }
    if (columns.empty()) {
        // Starting afresh drops the notes and column flags gathered so far, which keeps the
        // promise that a refusal comes with the other lists empty.
        out = Readings{};
        out.refusal = Problem{messages::noColumn, head.line, {}, {}};
        return;
    }
    if (!out.has(Quantity::Capacitance) && !out.has(Quantity::Frequency)) {
        out = Readings{};
        out.refusal = Problem{messages::noAxis, head.line, {}, {}};
        return;
    }
    if (records.size() - 1 > maxRows) {
        out = Readings{};
        // Index 0 is the header and 1 to maxRows are the allowed rows, so maxRows + 1 is the first
        // row too many. The size test above guarantees that it exists.
        out.refusal = Problem{messages::tooManyRows, records[maxRows + 1].line, {}, {}};
        return;
    }

    out.rows.reserve(records.size() - 1);
    for (std::size_t r = 1; r < records.size(); ++r) {
        const Record &record = records[r];
        Row row;
        row.line = record.line;
        std::optional<Problem> problem;
        bool any = false;
        for (const Column &column : columns) {
            // A record may be shorter than the header; its missing cells count as empty. Fields
            // beyond the known columns are not looked at.
            if (std::size_t(column.index) >= record.fields.size())
                continue;
            const std::string cell = trimmed(record.fields[std::size_t(column.index)]);
            if (cell.empty())
                continue;
            // Set only for cells under recognised columns, so a row with text solely in ignored
            // columns is passed over like an empty one.
            any = true;
            // Keeps the first problem of the row. Later cells are still read, but a row yields at
            // most one entry in badRows.
            const auto fail = [&](const char *text) {
                if (!problem)
                    problem = Problem{text, record.line, column.name, cell};
            };
            // A lower-case copy without its sign, used for the test below alone, so that "-Inf"
            // and "+inf" are both seen as "inf". The number itself is parsed from the unchanged
            // cell.
            std::string bare = lowerAscii(cell);
            if (!bare.empty() && (bare[0] == '+' || bare[0] == '-'))
                bare.erase(0, 1);
            if (bare == "nan" || bare == "inf" || bare == "infinity" || bare == "\xE2\x88\x9E") {
                fail(messages::notFinite);
                continue;
            }
            double value = 0;
            try {
                // The decimal sign is chosen for each cell: "1520,3" is read with a comma and
                // "1520.3" with a point, even in one column.
                const bool comma = cell.find(',') != std::string::npos;
                value = core::readNumber(cell, comma ? "," : ".");
            } catch (const core::LabError &e) {
                fail(e.message() == core::messages::overflow ? messages::notFinite
                                                             : messages::notNumber);
                continue;
            }
            value *= column.header.factor;
            // Checked after scaling, since a finite number can overflow there: 1e303 times the
            // farad's 1e6 is beyond the range of a double.
            if (!std::isfinite(value)) {
                fail(messages::notFinite);
                continue;
            }
            // The value is tested as scaled, so one so small that scaling brings it to 0 fails as
            // well.
            if (positiveOnly(column.header.quantity) && !(value > 0)) {
                fail(messages::notPositive);
                continue;
            }
            row.values[indexOf(column.header.quantity)] = value;
        }
        if (!any)
            continue; // a row of empty cells
        // The header has a C or an f column, but this row may have left it empty. Without either
        // value its readings have no place on the horizontal axis.
        if (!problem && !row[Quantity::Capacitance] && !row[Quantity::Frequency])
            problem = Problem{messages::noX, record.line, {}, {}};
        // One bad cell puts the whole row in badRows, its good cells included; it does not reach
        // rows.
        if (problem)
            out.badRows.push_back(*problem);
        else
            out.rows.push_back(row);
    }

    // Duplicate capacitances (or frequencies) with different readings.
    for (const Quantity x : {Quantity::Capacitance, Quantity::Frequency}) {
        const auto column = std::find_if(columns.begin(), columns.end(),
                                         [x](const Column &c) { return c.header.quantity == x; });
        if (column == columns.end())
            continue;
        // Maps a value of x to the index of the first good row holding it. Keys are compared
        // exactly, after scaling.
        std::map<double, std::size_t> seen;
        for (std::size_t i = 0; i < out.rows.size(); ++i) {
            const Row &row = out.rows[i];
            if (!row[x])
                continue;
            const auto [at, fresh] = seen.emplace(*row[x], i);
            if (fresh)
                continue;
            const Row &first = out.rows[at->second];
            bool differs = false;
            for (std::size_t q = 0; q < row.values.size(); ++q) {
                // A reading counts as different only when both rows have it; a cell empty in one
                // of them is no conflict.
                if (q != indexOf(Quantity::Capacitance) && q != indexOf(Quantity::Frequency) &&
                    row.values[q] && first.values[q] && *row.values[q] != *first.values[q])
                    differs = true;
            }
            if (differs) {
                out.notes.push_back({messages::duplicate, row.line, column->name,
                                     trimmed(std::to_string(first.line))});
            }
        }
    }
}

} // namespace

const char *headerOf(Quantity q)
{
    // The entries must stand in the order of Quantity, whose value picks one. The array is static,
    // so the returned pointer stays valid.
    static const char *const headers[quantityCount] = {
        CORE_TRANSLATE_NOOP("bench_data", "С, мкФ"), CORE_TRANSLATE_NOOP("bench_data", "f, Гц"),
        CORE_TRANSLATE_NOOP("bench_data", "I, А"),   CORE_TRANSLATE_NOOP("bench_data", "Uк, В"),
        CORE_TRANSLATE_NOOP("bench_data", "Uс, В"),  CORE_TRANSLATE_NOOP("bench_data", "P, Вт"),
        CORE_TRANSLATE_NOOP("bench_data", "cos φ"),  CORE_TRANSLATE_NOOP("bench_data", "φ, °"),
    };
    return headers[indexOf(q)];
}

std::optional<Header> recogniseHeader(std::string_view text)
{
    std::size_t bad = 0;
    // decode relies on valid UTF-8, so this check has to come before normalised.
    if (!isText(text, bad))
        return std::nullopt;
    const std::u32string h = normalised(text);
    // A name is tried as a prefix and what follows it must be a known unit; if not, the search
    // goes on to later names. "I, мА" is normalised to "i,ма", matches "i", leaves ",ма", and
    // after the comma is stripped gives Current with the factor 1e-3.
    for (const Name &name : names) {
        const std::u32string_view n(name.text);
        if (!std::u32string_view(h).starts_with(n))
            continue;
        std::u32string_view unit = std::u32string_view(h).substr(n.size());
        const std::u32string_view open = U",;:([/";
        const std::u32string_view close = U")].";
        while (!unit.empty() && open.find(unit.front()) != std::u32string_view::npos)
            unit.remove_prefix(1);
        while (!unit.empty() && close.find(unit.back()) != std::u32string_view::npos)
            unit.remove_suffix(1);
        if (const auto factor = unitFactor(name.quantity, unit))
            return Header{name.quantity, *factor};
    }
    return std::nullopt;
}

std::vector<Record> splitCsv(std::string_view text, char separator)
{
    // The byte-order mark would otherwise stick to the first header and keep it from being
    // recognised.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<Record> records;
    std::size_t i = 0;
    int line = 1;
    const std::size_t n = text.size();
    while (i < n) {
        // A record starts here: skip empty lines and comment lines.
        if (text[i] == '\n' || text[i] == '\r') {
            if (text[i] == '\n')
                ++line;
            ++i;
            continue;
        }
        if (text[i] == '#') {
            // Stops at the line feed without taking it, so that the branch above counts the line.
            while (i < n && text[i] != '\n')
                ++i;
            continue;
        }
        // Found once, from the first line that is neither empty nor a comment, and then kept for
        // all records. The semicolon is looked for before the comma because headers hold commas
        // themselves: "I, мА;Uк, В" must split into two fields.
        if (separator == 0) {
            std::size_t end = text.find('\n', i);
            const std::string_view first =
                text.substr(i, end == std::string_view::npos ? n - i : end - i);
            separator = first.find('\t') != std::string_view::npos  ? '\t'
                        : first.find(';') != std::string_view::npos ? ';'
                                                                    : ',';
        }
        Record record;
        record.line = line;
        std::string field;
        bool quoted = false;
        bool done = false;
        while (i < n && !done) {
            const char c = text[i];
            if (quoted) {
                if (c == '"') {
                    // A doubled quote is one literal quote and the field stays quoted; a single
                    // one ends the quoted part. Within quotes, separators and line ends are plain
                    // text, so "12,5" stays one field even in a comma-separated file.
                    if (i + 1 < n && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                    } else {
                        quoted = false;
                        ++i;
                    }
                    continue;
                }
                // Keeps the count right for later records. record.line was taken earlier and still
                // names the line where this record starts.
                if (c == '\n')
                    ++line;
                field += c;
                ++i;
                continue;
            }
            if (c == '"') {
                quoted = true;
                ++i;
            } else if (c == separator) {
                record.fields.push_back(std::move(field));
                // A string that was moved from has no guaranteed content, so it is cleared before
                // the next field.
                field.clear();
                ++i;
            } else if (c == '\r' || c == '\n') {
                // The line end is left in place for the outer loop, which skips it and counts it.
                done = true;
            } else {
                field += c;
                ++i;
            }
        }
        // The last field has no separator after it and is added here. A record ending in a
        // separator therefore gets an empty last field: "a;b;" gives three.
        record.fields.push_back(std::move(field));
        records.push_back(std::move(record));
    }
    return records;
}

Readings readCsv(std::string_view bytes)
{
    Readings out;
    // Tested before anything scans the bytes, so an oversized file costs no work.
    if (bytes.size() > maxFileBytes) {
        out.refusal = Problem{messages::tooBig, 0, {}, {}};
        return out;
    }
    std::size_t bad = 0;
    if (!isText(bytes, bad)) {
        const auto line = 1 + std::count(bytes.begin(), bytes.begin() + std::ptrdiff_t(bad), '\n');
        out.refusal = Problem{messages::binary, int(line), {}, {}};
        return out;
    }
    interpret(splitCsv(bytes), out);
    return out;
}

Readings readTable(const std::vector<std::string> &headers,
                   const std::vector<std::vector<std::string>> &cells)
{
    std::vector<Record> records;
    records.push_back({0, headers});
    for (std::size_t r = 0; r < cells.size(); ++r)
        records.push_back({int(r + 1), cells[r]});
    Readings out;
    for (const Record &record : records) {
        for (const std::string &field : record.fields) {
            std::size_t bad = 0;
            // The fields come in without passing through readCsv, so each gets the same text check
            // here before interpret decodes the headers.
            if (!isText(field, bad)) {
                out.refusal = Problem{messages::binary, record.line, {}, {}};
                return out;
            }
        }
    }
    interpret(records, out);
    return out;
}

std::vector<XY> points(const Readings &readings, Quantity x, Quantity y)
{
    std::vector<XY> out;
    for (const Row &row : readings.rows) {
        // Rows lacking either value are skipped, so two quantities of the same readings can give
        // lists of different lengths.
        if (row[x] && row[y])
            out.push_back({*row[x], *row[y]});
    }
    return out;
}

} // namespace bench
