// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// libFuzzer target of the student list reader, typed and CSV: any bytes
// give either names within the limits or a refusal that says why. The first
// byte chooses the kind of list. Built with -DTOLVIK_FUZZ=ON and Clang
// (tests/fuzz).

#include "group/group.h"
#include "group/student_list.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto source = data[0] & 1 ? group::ListSource::Csv : group::ListSource::Typed;
    const group::StudentList list = group::readStudentList(
        std::string_view(reinterpret_cast<const char *>(data + 1), size - 1), source);
    if (list.students.empty() != !list.error.empty())
        std::abort(); // names, or a reason why there are none
    if (list.students.size() > group::maxStudents)
        std::abort();
    for (const std::string &name : list.students) {
        if (name.empty() || name.front() == ' ' || name.back() == ' ' ||
            name.find_first_of("\t\r\n") != std::string::npos)
            std::abort(); // every name cleaned
    }
    return 0;
}
