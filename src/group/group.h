// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// A group of students and their variants, and the group file
// (*.tolvik-group) that keeps them. The instructor gives the names, the
// ranges and a seed; each student gets the readings of a coil of their own
// (the AC and DC tests as lab meters show them), the circuit's input voltage
// and the capacitances to sweep. The same names, ranges, resolution and
// seed give the same variants on every machine: the random numbers are
// group::Random's, the arithmetic is IEEE double (+, -, *, /, sqrt only) and
// every reading is rounded through its text.
//
// The file is UTF-8 JSON:
//
//   {"format": "tolvik-group", "version": 1,
//    "name": "ЕП-21",                              // the group's name
//    "seed": "1234567890",                         // decimal text: 64 bits
//    "digits": 3,                                  // significant digits of the meters
//    "ranges": {"coilR": [20, 60], "coilL": [0.4, 1], "acVoltage": [50, 220],
//               "dcVoltage": [5, 30], "circuitVoltage": [20, 100],
//               "frequency": [50, 50]},
//    "variants": [{"number": 1, "student": "Петренко Іван",
//                  "acVoltage": 127, "acCurrent": 0.456, "frequency": 50,
//                  "dcVoltage": 12.3, "dcCurrent": 0.301, "voltage": 60,
//                  "cInitial": 10, "cFinal": 24, "step": 0.25}, ...]}
//
// A file is read and checked whole (read()): the shape, the limits, every
// range, every variant's readings (positive, as the meters show them), its
// capacitances (what the settings page accepts, C рез inside them) and that
// no two variants share their readings. Messages are Ukrainian (context
// "group"), translated where the program speaks English.

#include "core/lab.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace group {

inline constexpr std::string_view formatName = "tolvik-group";
inline constexpr int formatVersion = 1;
inline constexpr std::string_view fileSuffix = "tolvik-group";

// Limits.
inline constexpr std::size_t maxStudents = 1000;
inline constexpr std::size_t maxNameChars = 200; // a student's or the group's name, in characters
inline constexpr std::size_t maxFileBytes = 8u << 20;
inline constexpr int minDigits = 2; // the meters' significant digits
inline constexpr int maxDigits = 6;
inline constexpr int defaultDigits = 3;

// What the settings page and the circuit page accept, and where C рез must
// lie to leave room on both sides of it for a sweep.
inline constexpr int minCInitial = 1, maxCInitial = 20;              // SpinEdit3
inline constexpr int minCFinal = 1, maxCFinal = 30;                  // SpinEdit4
inline constexpr int minCircuitVoltage = 5, maxCircuitVoltage = 200; // SpinEdit1
inline constexpr double minResonantCapacitance = 2;                  // uF
inline constexpr double maxResonantCapacitance = 25;                 // uF
// The sweep steps of the settings page's list (ComboBox1).
inline constexpr std::array<double, 6> sweepSteps{0.1, 0.2, 0.25, 0.5, 1.0, 2.0};

struct Range
{
    double minimum = 0;
    double maximum = 0;
    bool operator==(const Range &) const = default;
};

// Where the variants' coils and readings are drawn from.
struct Ranges
{
    Range coilR{20, 60};           // Rк, Ohm
    Range coilL{0.4, 1.0};         // Lк, H
    Range acVoltage{50, 220};      // U~ of the AC test, V
    Range dcVoltage{5, 30};        // U= of the DC test, V
    Range circuitVoltage{20, 100}; // U of the circuit page, V (multiples of 5)
    Range frequency{50, 50};       // f, Hz
    bool operator==(const Ranges &) const = default;
};

// The ranges in the order the window and the file list them, with their
// JSON names, their Ukrainian names (context "group") and units.
struct RangeField
{
    Range Ranges::*range;
    const char *key;  // "coilR"
    const char *name; // "опір котушки R"
    const char *unit; // "Ом"
};
const std::array<RangeField, 6> &rangeFields();

// Why ranges cannot give variants: empty when they can. Names the range at
// fault and, for C рез outside what the settings page takes, what it gives.
std::string checkRanges(const Ranges &ranges);

struct Variant
{
    int number = 0; // 1, 2, ... in the order of the students
    std::string student;
    core::CoilReadings readings; // as the meters show them
    double voltage = 0;          // U of the circuit page, V: a whole number
    int cInitial = 0;            // uF
    int cFinal = 0;              // uF
    double step = 0;             // one of sweepSteps, uF
    bool operator==(const Variant &) const = default;
};

struct Group
{
    std::string name;
    std::uint64_t seed = 0;
    int digits = defaultDigits;
    Ranges ranges;
    std::vector<Variant> variants;
    bool operator==(const Group &) const = default;
};

// A fresh seed for a new group (from the system's random source).
std::uint64_t freshSeed();
// The seed as the window and the file write it, and back (decimal digits).
std::string seedText(std::uint64_t seed);
std::optional<std::uint64_t> readSeed(std::string_view text);

// A value as a meter with `digits` significant digits shows it.
double meterReading(double value, int digits);

// The variants of the students, in their order. On failure `error` says what
// is wrong (no students, too many, a name too long or empty, ranges that
// cannot give variants) and there is no group.
struct MakeResult
{
    std::optional<Group> group;
    std::string error;
};
MakeResult makeGroup(const std::string &name, const std::vector<std::string> &students,
                     const Ranges &ranges, std::uint64_t seed, int digits = defaultDigits);

// The texts of a variant as the student types them, with the separator given:
// readings and U as number text ("0,456"), the capacitances as whole numbers,
// the step as the settings page's list writes it ("0,25", "1,0").
std::string readingText(double value, std::string_view separator);
std::string stepText(double step, std::string_view separator);

// The group file's bytes.
std::string write(const Group &group);

// Reads and checks a whole group file.
struct ReadResult
{
    std::optional<Group> group;
    std::string error; // what is wrong and where, when there is no group
};
ReadResult read(std::string_view bytes);

// The variant whose coil readings are these, if any.
const Variant *variantWithReadings(const Group &group, const core::CoilReadings &readings);

} // namespace group
