// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "group/student_list.h"

namespace group {

StudentList readStudentList(std::string_view, ListSource)
{
    return {};
}

} // namespace group
