// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// libFuzzer target of the work file's reader: any bytes are either refused
// with a reason or give a work that writes back to a file the reader takes
// again, unchanged. Built with -DTOLVIK_FUZZ=ON and Clang (tests/fuzz).

#include "work/work_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const work::ReadResult result =
        work::read(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!result.work) {
        if (result.error.empty())
            std::abort(); // a refusal always says why
        return 0;
    }
    work::Work opened = *result.work;
    work::relocalise(opened, opened.decimalSeparator == "," ? "." : ",");
    const std::string written = work::write(*result.work);
    const work::ReadResult again = work::read(written);
    if (!again.work || work::write(*again.work) != written)
        std::abort(); // what the reader took, the writer must give back
    return 0;
}
