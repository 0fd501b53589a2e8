// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// libFuzzer target of the group file's reader: any bytes are either refused
// with a reason or give a group that writes back to the same bytes' worth of
// group (read again, unchanged) and whose every variant has its answer key.
// Built with -DTOLVIK_FUZZ=ON and Clang (tests/fuzz).

#include "group/answer_key.h"
#include "group/group.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const group::ReadResult result =
        group::read(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!result.group) {
        if (result.error.empty())
            std::abort(); // a refusal always says why
        return 0;
    }
    const std::string written = group::write(*result.group);
    const group::ReadResult again = group::read(written);
    if (!again.group || !(*again.group == *result.group))
        std::abort(); // what the reader took, the writer must give back
    for (const group::Variant &v : result.group->variants)
        group::answerKey(v, ","); // a checked variant never fails its key
    return 0;
}
