// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "group/tables.h"

namespace group {

Table studentTable(const Group &)
{
    return {};
}

Table keyTable(const Group &)
{
    return {};
}

Table checkTable(const std::vector<WorkCheck> &, const CheckOptions &)
{
    return {};
}

std::string csv(const Table &)
{
    return {};
}

std::string tabSeparated(const Table &, std::string_view)
{
    return {};
}

} // namespace group
