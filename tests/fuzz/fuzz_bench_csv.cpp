// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// libFuzzer target of the bench readings' reader: any bytes are either
// refused with a reason or give rows whose values are finite, positive where
// they must be, and taken from the columns the headers named; every problem
// names a known message. Built with -DTOLVIK_FUZZ=ON and Clang (tests/fuzz).

#include "bench_data/readings.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const bench::Readings r =
        bench::readCsv(std::string_view(reinterpret_cast<const char *>(data), size));
    if (r.refusal) {
        if (!r.refusal->text || !r.rows.empty() || !r.badRows.empty())
            std::abort(); // a refusal says why and keeps nothing
        return 0;
    }
    for (const bench::Row &row : r.rows) {
        bool x = false;
        for (int q = 0; q < bench::quantityCount; ++q) {
            const auto &v = row.values[std::size_t(q)];
            if (!v)
                continue;
            if (!r.columns[std::size_t(q)] || !std::isfinite(*v))
                std::abort();
            if (q <= int(bench::Quantity::CapacitorVoltage) && !(*v > 0))
                std::abort();
            x = x || q == int(bench::Quantity::Capacitance) || q == int(bench::Quantity::Frequency);
        }
        if (!x)
            std::abort(); // every kept row stands somewhere on a chart
    }
    for (const auto &p : r.badRows)
        if (!p.text)
            std::abort();
    return 0;
}
