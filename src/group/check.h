// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The check of the students' works against their group: one row per work
// file. A row gives the student and the variant as typed in the report
// dialog, the variant found from the work's own coil readings, every result
// against the key (correct, wrong with the expected and the found value, or
// missing), whether the results follow from the work's own readings (a file
// edited to hold another student's results does not), which parts of the lab
// were done, and whose variant the readings are when they are another
// student's. A file that cannot be read gets a row with the reason.
//
// The expected values are those of the found variant, or of the typed one
// when the readings are no variant's: the coil test from the variant's
// readings, the circuit at the variant's U and the C the work used, the
// frequency window at the work's circuit state's C.

#include "group/answer_key.h"
#include "group/group.h"
#include "work/work_file.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace group {

enum class Mark
{
    Correct,
    Wrong,
    Missing,
};

struct ResultCheck
{
    Mark mark = Mark::Missing;
    std::string expected; // number text with a point, as the key has it
    std::string found;    // number text with a point, as the work shows it; empty when missing
};

// The results checked, in the order of the columns: the coil test's six,
// the circuit's twelve, f0, Q and Δf.
inline constexpr int checkedResults = 21;
// Their names as the table heads them (Ukrainian sources, context "group").
const std::array<const char *, checkedResults> &resultNames();

struct Parts
{
    bool coilTest = false;
    bool circuit = false;
    int graphsSwept = 0; // of four
    bool frequencyWindow = false;
    int questionsAnswered = 0;
    bool conclusion = false;
    bool measuredCompared = false; // bench readings brought in beside the theory
};

enum class Consistency
{
    Follows,   // every result shown is what the work's own readings give
    Differs,   // some result is not
    Unchecked, // no result to check
};

struct WorkCheck
{
    std::string file;                  // as given
    std::string error;                 // why the file could not be read; the rest is then empty
    std::string student, typedVariant; // as typed in the report dialog
    std::string group;                 // as typed
    std::optional<int> foundVariant;   // the variant whose readings the work holds
    std::string otherStudent;          // that variant's student, when not this one
    bool otherGroup = false;           // the typed group is not this group's
    std::string capacitance; // C of the circuit page: number text with a point, or as typed
    std::array<ResultCheck, checkedResults> results;
    Consistency consistency = Consistency::Unchecked;
    Parts parts;
};

struct CheckOptions
{
    // 0: a result is correct when its text equals the key's; otherwise when
    // it lies within this fraction of the expected value (0.005 for 0.5 %).
    double tolerance = 0;
};

// One work, already read.
WorkCheck checkWork(const Group &group, const work::Work &work, const CheckOptions &options);
// One file's bytes: a row with the reason when they are not a work file.
WorkCheck checkWorkFile(const Group &group, const std::string &file, std::string_view bytes,
                        const CheckOptions &options);

// Work files given as files or folders: every *.tolvik in a folder (not its
// subfolders), sorted by name; a path that cannot be read becomes a row.
std::vector<WorkCheck> checkWorkFiles(const Group &group, const std::vector<std::string> &paths,
                                      const CheckOptions &options);

} // namespace group
