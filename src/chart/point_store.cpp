// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "chart/point_store.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

// Where an overflowing node of `count` entries splits, `added` being the
// position of the entry just added: points added in ascending x (a sweep)
// leave full nodes behind; elsewhere a node splits in halves.
int splitPoint(int count, int added)
{
    return added == count - 1 ? count - 1 : count / 2;
}

} // namespace

void PointStore::clear()
{
    leaves_.clear();
    branches_.clear();
    root_ = -1;
    height_ = 0;
    total_ = {};
}

std::size_t PointStore::insert(const Point &p)
{
    std::size_t index = 0;
    if (root_ < 0) {
        leaves_.emplace_back();
        root_ = 0;
        height_ = 0;
    }
    const Split split = insertInto(root_, height_, p, index);
    if (split.happened) {
        Branch top;
        top.count = 2;
        top.summaries[0] = split.left;
        top.summaries[1] = split.right;
        top.children[0] = root_;
        top.children[1] = split.node;
        branches_.push_back(top);
        root_ = static_cast<int>(branches_.size()) - 1;
        ++height_;
    }
    // Ascending order makes the whole set's summary easy to keep up to date.
    if (total_.count == 0) {
        total_.append(p);
    } else {
        if (p.x < total_.first.x)
            total_.first = p;
        if (p.x >= total_.last.x)
            total_.last = p;
        total_.minY = std::min(total_.minY, p.y);
        total_.maxY = std::max(total_.maxY, p.y);
        ++total_.count;
    }
    return index;
}

PointStore::Split PointStore::insertIntoLeaf(int node, const Point &p, std::size_t &index)
{
    Leaf &leaf = leaves_[node];
    const auto begin = leaf.points.begin();
    const auto end = begin + leaf.count;
    const auto at =
        std::upper_bound(begin, end, p.x, [](double x, const Point &q) { return x < q.x; });
    index += static_cast<std::size_t>(at - begin);
    std::move_backward(at, end, end + 1);
    *at = p;
    ++leaf.count;
    if (leaf.count <= leafCapacity)
        return {};

    const int keep = splitPoint(leaf.count, static_cast<int>(at - begin));
    Leaf right;
    right.count = leaf.count - keep;
    std::copy(leaf.points.begin() + keep, leaf.points.begin() + leaf.count, right.points.begin());
    leaf.count = keep;
    leaves_.push_back(right); // may move `leaf`: use indices from here on
    Split split;
    split.happened = true;
    split.node = static_cast<int>(leaves_.size()) - 1;
    split.left = leafSummary(node);
    split.right = leafSummary(split.node);
    return split;
}

PointStore::Split PointStore::insertInto(int node, int level, const Point &p, std::size_t &index)
{
    if (level == 0)
        return insertIntoLeaf(node, p, index);

    // The last child whose first point is at or left of p: every later child
    // starts right of p, so p goes after all points with its x.
    int child = 0;
    {
        const Branch &branch = branches_[node];
        for (int i = 1; i < branch.count && branch.summaries[i].first.x <= p.x; ++i)
            child = i;
        for (int i = 0; i < child; ++i)
            index += branch.summaries[i].count;
    }
    const Split below = insertInto(branches_[node].children[child], level - 1, p, index);

    Branch &branch = branches_[node];
    if (!below.happened) {
        Summary &s = branch.summaries[child];
        if (p.x < s.first.x)
            s.first = p;
        if (p.x >= s.last.x)
            s.last = p;
        s.minY = std::min(s.minY, p.y);
        s.maxY = std::max(s.maxY, p.y);
        ++s.count;
        return {};
    }

    std::move_backward(branch.summaries.begin() + child + 1,
                       branch.summaries.begin() + branch.count,
                       branch.summaries.begin() + branch.count + 1);
    std::move_backward(branch.children.begin() + child + 1, branch.children.begin() + branch.count,
                       branch.children.begin() + branch.count + 1);
    branch.summaries[child] = below.left;
    branch.summaries[child + 1] = below.right;
    branch.children[child + 1] = below.node;
    ++branch.count;
    if (branch.count <= branchCapacity)
        return {};

    const int keep = splitPoint(branch.count, child + 1);
    Branch right;
    right.count = branch.count - keep;
    std::copy(branch.summaries.begin() + keep, branch.summaries.begin() + branch.count,
              right.summaries.begin());
    std::copy(branch.children.begin() + keep, branch.children.begin() + branch.count,
              right.children.begin());
    branch.count = keep;
    branches_.push_back(right); // may move `branch`
    Split split;
    split.happened = true;
    split.node = static_cast<int>(branches_.size()) - 1;
    split.left = branchSummary(node);
    split.right = branchSummary(split.node);
    return split;
}

void PointStore::assign(const std::vector<Point> &points)
{
    clear();
    if (points.empty())
        return;
    // Points added in ascending x leave full nodes behind (splitPoint), so
    // the store is built full from the left, a last node taking the rest.
    leaves_.reserve((points.size() + leafCapacity - 1) / leafCapacity);
    std::vector<Summary> level;
    std::vector<int> nodes;
    for (std::size_t i = 0; i < points.size(); i += leafCapacity) {
        Leaf &leaf = leaves_.emplace_back();
        leaf.count = static_cast<int>(std::min<std::size_t>(leafCapacity, points.size() - i));
        std::copy_n(points.begin() + static_cast<std::ptrdiff_t>(i), leaf.count,
                    leaf.points.begin());
        nodes.push_back(static_cast<int>(leaves_.size()) - 1);
        level.push_back(leafSummary(nodes.back()));
    }
    while (nodes.size() > 1) {
        std::vector<Summary> upper;
        std::vector<int> parents;
        for (std::size_t i = 0; i < nodes.size(); i += branchCapacity) {
            Branch branch;
            branch.count =
                static_cast<int>(std::min<std::size_t>(branchCapacity, nodes.size() - i));
            for (int k = 0; k < branch.count; ++k) {
                branch.summaries[std::size_t(k)] = level[i + std::size_t(k)];
                branch.children[std::size_t(k)] = nodes[i + std::size_t(k)];
            }
            branches_.push_back(branch);
            parents.push_back(static_cast<int>(branches_.size()) - 1);
            upper.push_back(branchSummary(parents.back()));
        }
        nodes = std::move(parents);
        level = std::move(upper);
        ++height_;
    }
    root_ = nodes.front();
    total_ = level.front();
}

Summary PointStore::leafSummary(int node) const
{
    Summary s;
    const Leaf &leaf = leaves_[node];
    for (int i = 0; i < leaf.count; ++i)
        s.append(leaf.points[i]);
    return s;
}

Summary PointStore::branchSummary(int node) const
{
    Summary s;
    const Branch &branch = branches_[node];
    for (int i = 0; i < branch.count; ++i)
        s.append(branch.summaries[i]);
    return s;
}

Point PointStore::at(std::size_t index) const
{
    int node = root_;
    for (int level = height_; level > 0; --level) {
        const Branch &branch = branches_[node];
        int i = 0;
        while (i + 1 < branch.count && index >= branch.summaries[i].count) {
            index -= branch.summaries[i].count;
            ++i;
        }
        node = branch.children[i];
    }
    return leaves_[node].points[index];
}

// Walks the tree in x order; a subtree whose points all fall into one column
// (or lie closer together than a column's width) is taken whole from its
// summary, so only subtrees wider than a column are opened.
struct PointStore::Collector
{
    const PointStore &store;
    double x0;
    double x1;
    double scale;
    double width;
    int columnCount;
    Columns &out;
    bool logarithmic = false;
    bool done = false;

    // Where x lies across the range: x itself, or log x on a logarithmic axis.
    double along(double x) const { return logarithmic ? std::log(x) : x; }

    int column(double x) const
    {
        if (x < x0)
            return -1;
        if (x > x1)
            return columnCount;
        const double t = (along(x) - along(x0)) * scale;
        return t < columnCount ? static_cast<int>(t) : columnCount - 1;
    }

    template <typename Run> void put(int c, const Run &run)
    {
        if (c < 0) {
            out.before.append(run);
        } else if (c >= columnCount) {
            out.after.append(run);
            done = true;
        } else {
            out.columns[static_cast<std::size_t>(c)].append(run);
        }
    }

    void visit(int node, int level, const Summary &s)
    {
        const int c = column(s.first.x);
        const int lastColumn = column(s.last.x);
        // A run narrower than a column counts whole where it starts: on the
        // screen that is less than a pixel off. The ends of the range stay exact.
        if (c == lastColumn ||
            (c >= 0 && lastColumn < columnCount && along(s.last.x) - along(s.first.x) < width)) {
            put(c, s);
            return;
        }
        if (level == 0) {
            const Leaf &leaf = store.leaves_[node];
            for (int i = 0; i < leaf.count && !done; ++i)
                put(column(leaf.points[i].x), leaf.points[i]);
            return;
        }
        const Branch &branch = store.branches_[node];
        for (int i = 0; i < branch.count && !done; ++i)
            visit(branch.children[i], level - 1, branch.summaries[i]);
    }
};

void PointStore::collect(double x0, double x1, int columnCount, Columns &out,
                         bool logarithmic) const
{
    out.before = {};
    out.after = {};
    out.columns.assign(static_cast<std::size_t>(std::max(columnCount, 0)), Summary{});
    if (empty() || columnCount <= 0 || !(x1 > x0) || (logarithmic && !(x0 > 0)))
        return;
    const double span = logarithmic ? std::log(x1) - std::log(x0) : x1 - x0;
    Collector collector{*this,       x0,  x1,         columnCount / span, span / columnCount,
                        columnCount, out, logarithmic};
    collector.visit(root_, height_, total_);
}

} // namespace chart
