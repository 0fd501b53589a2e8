// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The work file (*.tolvik): everything the student can see or has typed,
// so that a reopened window shows exactly what it showed when saved. It is
// UTF-8 JSON, indented so that a person can read it:
//
//   {"format": "tolvik-work", "version": 1, "decimalSeparator": ",",
//    "page": "TabSheet3", "tabsShown": [false, ...],   // TabSheet5..9
//    "texts": {"Edit1": "220", ...},                  // fields, exactly as shown
//    "results": {"StaticText1": {"text": "...", "shade": "fresh"}, ...},
//    "checked": {...}, "enabled": {...},
//    "coil": [Z, R, X, f],                             // the circuit's fields
//    "charts": [{"series": [[[x, y, argb], ...]], "kept": [...], "sweep": [...],
//                "view3D": false, "gradient": false, "colour": argb,
//                "view": {"x": {"minimum": 0, "maximum": 30, "automaticMinimum": false,
//                               "automaticMaximum": true}, "y": {...},
//                         "undo": null | [x min, x max, y min, y max]} | null}],
//    "phasor": null | [U, C, f, Z, R, X],
//    "frequency": {"state": ..., "texts": [...], "checked": [...], "page": 0,
//                  "cursor": null | f, "charts": [{"kept": [...], "view": {...}}, ...]},
//    "report": {"student": ..., "answers": [...], "sections": [...]},
//    "instructor": {"variant": "12",                  // version 3; may be absent
//                   "frequencyOpened": true},         // may be absent
//    "timeDomain": {"page": 0, "cursor": 0.0125, "slowdown": 50,  // version 3
//                   "charts": [{"kept": [...], "view": {...}}, ...]}}
//
// Version 3 adds the bench's readings ("measured", below).
//
// A chart's view is its zoom and scroll: its axes as stored and what undoing
// the zoom gives back; null leaves the chart as its owner sets it up. Version
// 1 files, written before views were saved, have neither views nor the
// frequency window's page, cursor and charts. From version 3 on, the
// variant the student typed in the report dialog and whether the frequency
// window was opened are kept under "instructor" (a file without them has an
// empty variant and the window not opened), and the instantaneous values
// window under "timeDomain" (its open chart, its cursor time in seconds, its
// slow motion, its charts' kept curves and zoom; a file without it leaves the
// window as it is).
//
// Numbers are written as JSON numbers with a point and as many digits as
// read back to the same double, so a reopened chart draws the same pixels.
// Field texts are written exactly; the number texts among them carry the
// separator of the machine that wrote them, recorded as decimalSeparator,
// and are rewritten to the opening machine's separator (relocalise()).
//
// This part knows no window: the model, its JSON form and the checks. A
// file is read whole and checked whole (read()); only a Work that passed
// every check reaches the window.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace work {

inline constexpr std::string_view formatName = "tolvik-work";
inline constexpr int formatVersion = 3;
inline constexpr std::string_view fileSuffix = "tolvik";

// Limits of what a file may hold; beyond them it is refused unread.
inline constexpr std::size_t maxFileBytes = 64u << 20; // 64 MiB
inline constexpr std::size_t maxPoints = 1'000'000;    // over all charts, kept curves included
inline constexpr std::size_t maxFieldChars = 1'000;    // a field of the window
inline constexpr std::size_t maxTypedChars = 100'000;  // a text of the report dialog

struct Point
{
    double x = 0;
    double y = 0;
    std::uint32_t argb = 0; // alpha 0: the series' colour
};
using Points = std::vector<Point>;

struct KeptCurve
{
    Points points;
    std::uint32_t seriesColor = 0;
};

struct KeptSet
{
    std::string label;
    std::vector<std::string> details;
    std::vector<KeptCurve> curves; // one per series of the chart
};

// U, f, Rк, Xк, C initial, C final, step: what a sweep's points were made of.
using SweepInputs = std::array<double, 7>;
// U, C, f, Zк, Rк, Xк: a state of the circuit.
using CircuitState = std::array<double, 6>;

// An axis as stored: its ends, and whether each follows the data.
struct AxisEnds
{
    double minimum = 0;
    double maximum = 0;
    bool automaticMinimum = false;
    bool automaticMaximum = false;
};

// A chart's zoom and scroll.
struct View
{
    AxisEnds x;                                // the bottom axis
    AxisEnds y;                                // the left axis
    std::optional<std::array<double, 4>> undo; // x min, x max, y min, y max
};

struct Chart
{
    std::vector<Points> series; // as many as the chart has series
    std::vector<KeptSet> kept;
    std::optional<SweepInputs> sweep;
    bool view3D = false;
    bool gradient = false;
    std::uint32_t colour = 0; // the chart's colour, 0xAARRGGBB
    std::optional<View> view; // none: as the window sets the chart up
};

enum class Shade
{
    Face,  // the window's colour: not reached yet
    Stale, // silver: a placeholder after a reset
    Fresh  // white: a value just computed
};

struct Result
{
    std::string text;
    Shade shade = Shade::Face;
};

// The series of each chart of the frequency window, one chart a page.
inline constexpr std::array<int, 5> frequencySeriesCounts{1, 2, 1, 1, 3};
inline constexpr std::size_t frequencyChartCount = frequencySeriesCounts.size();

struct Frequency
{
    std::optional<CircuitState> state;
    std::array<std::string, 3> texts; // Edit1..Edit3 of the frequency window
    std::array<bool, 2> checked{};    // RadioButton1, RadioButton2
    bool rangeEdited = false;         // the student typed the range: new states keep it
    bool opened = false;              // the student opened the window ("instructor" in the file)
    int page = 0;                     // the chart set shown
    std::optional<double> cursor;     // its frequency
    struct FrequencyChart
    {
        std::vector<KeptSet> kept;
        std::optional<View> view; // none: as the window fills the chart
    };
    std::array<FrequencyChart, frequencyChartCount> charts;
};

// The series of each chart of the instantaneous values window.
inline constexpr std::array<int, 3> timeDomainSeriesCounts{4, 1, 3};
inline constexpr std::size_t timeDomainChartCount = timeDomainSeriesCounts.size();
// Its slow motions: 1:10 to 1:500.
inline constexpr std::array<int, 4> timeDomainSlowdowns{10, 50, 100, 500};

struct TimeDomain
{
    int page = 0;
    double cursor = 0; // s, at least 0
    int slowdown = 50; // one of timeDomainSlowdowns
    struct TimeChart
    {
        std::vector<KeptSet> kept;
        std::optional<View> view; // none: as the window fills the chart
    };
    std::array<TimeChart, timeDomainChartCount> charts;
};

struct Report
{
    std::string student, group, date, instructor; // date: yyyy-MM-dd
    std::vector<std::string> answers;
    std::string conclusion;
    std::vector<bool> sections;
    std::string variant; // the variant number as typed ("instructor" in the file)
};

// Readings brought in from a real bench (key "measured", from format
// version 3; null or absent: none): one row per reading, its cells in the
// order C (µF), f (Hz), I (A), Uк (V), Uс (V), P (W), cos φ, φ (degrees),
// null for an empty cell; and whether the fitted curve is drawn.
//   "measured": {"rows": [[10, null, 1.52, 200.1, 480.2, null, null, null], ...],
//                "fittedCurve": true}
inline constexpr std::size_t measuredColumns = 8;
inline constexpr std::size_t maxMeasuredRows = 100'000;
struct Measured
{
    std::vector<std::array<std::optional<double>, measuredColumns>> rows;
    bool fittedCurve = true;
};

struct Work
{
    std::string decimalSeparator = ",";
    std::string page = "TabSheet1";
    std::array<bool, 5> tabsShown{}; // TabSheet5 .. TabSheet9
    std::map<std::string, std::string> texts;
    std::map<std::string, Result> results;
    std::map<std::string, bool> checked;
    std::map<std::string, bool> enabled;
    std::array<double, 4> coil{}; // CoilZ, CoilR, CoilX, Frequency
    std::array<Chart, 4> charts;
    std::optional<CircuitState> phasor;
    Frequency frequency;
    Report report;
    std::optional<TimeDomain> timeDomain; // none: a file written before it
    std::optional<Measured> measured;
};

// The controls each map holds, all of them and no others.
const std::vector<std::string> &textControls();    // edits, spin edits, step, StaticText25
const std::vector<std::string> &resultControls();  // StaticText1 .. StaticText24
const std::vector<std::string> &checkedControls(); // check boxes, radio buttons
const std::vector<std::string> &enabledControls(); // what the sweep and options enable
// The series of each chart.
inline constexpr std::array<int, 4> seriesCounts{1, 2, 1, 1};
inline constexpr int maxKept = 5;
inline constexpr int reportSections = 7;

// The spin edits' ranges, as the form gives them.
struct SpinRange
{
    std::string_view name;
    int minimum;
    int maximum;
};
inline constexpr std::array<SpinRange, 4> spinRanges{
    {{"SpinEdit1", 5, 200}, {"SpinEdit2", 1, 30}, {"SpinEdit3", 1, 20}, {"SpinEdit4", 1, 30}}};

// The file's bytes.
std::string write(const Work &work);

// Reads and checks a whole file. On failure `error` says in the interface's language what
// is wrong, naming the place in the file.
struct ReadResult
{
    std::optional<Work> work;
    std::string error;
};
ReadResult read(std::string_view bytes);

// Rewrites the number texts (texts, the results' values, the frequency
// window's fields) to the separator given, a point or a comma: in a field a
// separator beside a digit is the number's, in a result's sentence one
// between two digits; the report's texts and the legends stay as written.
void relocalise(Work &work, const std::string &separator);

} // namespace work
