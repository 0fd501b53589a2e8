// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The points of one line series, kept in ascending x (a point with the x of
// earlier points goes after them). They live in a counted B+ tree whose
// branches carry a summary of each child: its first and last point, its lowest
// and highest y and its number of points. Adding a point costs O(log n), and
// the chart's repaint asks for one summary per pixel column of the visible
// range, which reads O(columns * log n) nodes however many points there are.
// Qt-free; NaN coordinates are not supported.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace chart {

struct Point
{
    double x = 0;
    double y = 0;
    std::uint32_t rgb = 0; // 0xAARRGGBB; alpha 0 stands for "the series colour"
};

// What a run of consecutive points looks like from afar.
struct Summary
{
    Point first;
    Point last;
    double minY = 0;
    double maxY = 0;
    std::size_t count = 0;

    bool empty() const { return count == 0; }
    // Appends points that follow this run in x order.
    void append(const Point &p)
    {
        if (count == 0) {
            first = p;
            minY = maxY = p.y;
        } else {
            minY = p.y < minY ? p.y : minY;
            maxY = p.y > maxY ? p.y : maxY;
        }
        last = p;
        ++count;
    }
    void append(const Summary &right)
    {
        if (right.count == 0)
            return;
        if (count == 0) {
            *this = right;
            return;
        }
        last = right.last;
        minY = right.minY < minY ? right.minY : minY;
        maxY = right.maxY > maxY ? right.maxY : maxY;
        count += right.count;
    }
};

// The points of an x range split into equal columns of width w: column i
// holds consecutive points, the first of them with x in
// [x0 + i * w, x0 + (i + 1) * w) (the last column also takes x1); a run of
// points closer together than w may reach into the next column. `before`
// holds the points left of x0 and `after` starts with the nearest point right
// of x1 (each empty when there is none).
struct Columns
{
    Summary before;
    std::vector<Summary> columns;
    Summary after;
};

class PointStore
{
  public:
    // getters:
    std::size_t size() const { return total_.count; }
    bool empty() const { return total_.count == 0; }
    // All points at once (first, last, lowest and highest y): O(1).
    const Summary &summary() const { return total_; }
    // The point at an index in x order: O(log n).
    Point at(std::size_t index) const;
    // Fills `out` for the range x0..x1 (x0 < x1) cut into columnCount columns;
    // on a logarithmic axis (0 < x0) the columns are equal in log x.
    void collect(double x0, double x1, int columnCount, Columns &out,
                 bool logarithmic = false) const;

    // setters:
    void clear();
    // Inserts after every point whose x is <= p.x; returns the point's index.
    std::size_t insert(const Point &p);
    // Replaces every point by `points`, given in ascending x, in O(n): the
    // same store as inserting them one by one in that order.
    void assign(const std::vector<Point> &points);

  private:
    // Small nodes keep a repaint cheap: it reads every child of a node that
    // straddles a column border, and every point of such a leaf.
    static constexpr int leafCapacity = 16;
    static constexpr int branchCapacity = 8;

    // One slot more than the capacity: a node overflows first and splits after.
    struct Leaf
    {
        int count = 0;
        std::array<Point, leafCapacity + 1> points;
    };
    struct Branch
    {
        int count = 0;
        std::array<Summary, branchCapacity + 1> summaries;
        std::array<int, branchCapacity + 1> children;
    };
    struct Split
    {
        bool happened = false;
        int node = -1; // the new right sibling
        Summary left;
        Summary right;
    };
    struct Collector;

    Split insertInto(int node, int level, const Point &p, std::size_t &index);
    Split insertIntoLeaf(int node, const Point &p, std::size_t &index);
    Summary leafSummary(int node) const;
    Summary branchSummary(int node) const;

    std::vector<Leaf> leaves_;
    std::vector<Branch> branches_;
    int root_ = -1;
    int height_ = 0; // number of branch levels above the leaves
    Summary total_;
};

} // namespace chart
