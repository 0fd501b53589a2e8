// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "group/check.h"

namespace group {

const std::array<const char *, checkedResults> &resultNames()
{
    static const std::array<const char *, checkedResults> names{};
    return names;
}

WorkCheck checkWork(const Group &, const work::Work &, const CheckOptions &)
{
    return {};
}

WorkCheck checkWorkFile(const Group &, const std::string &, std::string_view, const CheckOptions &)
{
    return {};
}

std::vector<WorkCheck> checkWorkFiles(const Group &, const std::vector<std::string> &,
                                      const CheckOptions &)
{
    return {};
}

} // namespace group
