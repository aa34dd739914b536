/*
 * Files leaves under grid cells, so that a search for a small box reads a few short lists. Put
 * lists a proxy's leaf in each cell its box reaches, or in `large` when there are too many, and
 * notes the cells in the proxy's Place, by which Take finds the same lists again. Searches read
 * `large` and then the cells of their box, and must allow for a leaf met in several.
 */
#include "engine/physics/detail/leaf_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/proxy.h"
#include "engine/physics/layers.h"

namespace Engine::Collide {
namespace {

constexpr double Farthest = 1e6;  // Cells; the keys hold less than 2^20 on either side.

}  // namespace

LeafGrid::LeafGrid(double inCellSize, int inMostCellsAsked, Place Proxy::*inPlace)
    : cellSize(inCellSize), mostCellsAsked(inMostCellsAsked), place(inPlace ? inPlace : &Proxy::gridPlace) {}

bool LeafGrid::CellsOf(const btDbvtVolume& volume, int low[3], int high[3], int most) const {
    for (int axis = 0; axis < 3; ++axis) {
        const double from = std::floor(volume.Mins()[axis] / cellSize);
        const double to = std::floor(volume.Maxs()[axis] / cellSize);
        // Negated so that NaN, which fails these comparisons, is turned away before the casts to
        // int. With 4 m cells and `most` 4, a box from -1 to 9 spans cells -1 to 2 and passes; one
        // from -1 to 13 reaches cell 3 and fails.
        if (!(std::abs(from) < Farthest && std::abs(to) < Farthest && to - from < most)) return false;
        low[axis] = static_cast<int>(from);
        high[axis] = static_cast<int>(to);
    }
    return true;
}

bool LeafGrid::IsFirstCell(const btDbvtVolume& volume, const int low[3], const int at[3]) const {
    for (int axis = 0; axis < 3; ++axis) {
        // For a leaf in cells 0 to 2 and a search from cell 1 this gives 1, so cell 2 does not
        // count it again.
        const int first = std::max(low[axis], static_cast<int>(std::floor(volume.Mins()[axis] / cellSize)));
        if (at[axis] != first) return false;
    }
    return true;
}

std::uint64_t LeafGrid::Key(int x, int y, int z) {
    constexpr int Bits = 21;
    constexpr std::uint64_t Mask = (std::uint64_t{1} << Bits) - 1;
    // Adding 2^20 makes the cell non-negative: -1 becomes 1048575. CellsOf keeps cells within a
    // million, so each part fits its 21 bits and keys stay distinct.
    const auto part = [](int cell) { return static_cast<std::uint64_t>(cell + (1 << (Bits - 1))) & Mask; };
    return part(x) << (2 * Bits) | part(y) << Bits | part(z);
}

void LeafGrid::Remove(std::vector<Leaf>& leaves, const Proxy& proxy) {
    // The leaf must be listed, as the result is used unchecked. The last leaf fills the hole, so
    // order is not kept.
    const auto found = std::ranges::find(leaves, &proxy, &Leaf::proxy);
    *found = leaves.back();
    leaves.pop_back();
}

void LeafGrid::Put(Proxy& proxy, const btDbvtVolume& volume) {
    Place& at = proxy.*place;
    int low[3], high[3];
    const bool isLarge = !CellsOf(volume, low, high, MostCellsAlong);
    if (at.in && !isLarge && !at.large && std::equal(low, low + 3, at.low) && std::equal(high, high + 3, at.high)) {
        // A leaf that stays in its cells only has its box replaced there, which spares the lists their room.
        for (int x = low[0]; x <= high[0]; ++x) {
            for (int y = low[1]; y <= high[1]; ++y) {
                for (int z = low[2]; z <= high[2]; ++z) {
                    // The cell exists, since this leaf is still listed in it and only empty cells
                    // are erased.
                    std::vector<Leaf>& leaves = cells.find(Key(x, y, z))->second;
                    std::ranges::find(leaves, &proxy, &Leaf::proxy)->volume = volume;
                }
            }
        }
        return;
    }
    // Comes before the place is overwritten, as Take finds the old lists by it.
    Take(proxy);
    at.in = true;
    at.large = isLarge;
    std::ranges::copy(low, at.low);
    std::ranges::copy(high, at.high);
    if (at.large) {
        large.push_back({volume, &proxy});
        return;
    }
    for (int x = at.low[0]; x <= at.high[0]; ++x) {
        for (int y = at.low[1]; y <= at.high[1]; ++y) {
            for (int z = at.low[2]; z <= at.high[2]; ++z) cells[Key(x, y, z)].push_back({volume, &proxy});
        }
    }
}

void LeafGrid::Take(Proxy& proxy) {
    Place& at = proxy.*place;
    if (!std::exchange(at.in, false)) return;
    if (at.large) {
        Remove(large, proxy);
        return;
    }
    for (int x = at.low[0]; x <= at.high[0]; ++x) {
        for (int y = at.low[1]; y <= at.high[1]; ++y) {
            for (int z = at.low[2]; z <= at.high[2]; ++z) {
                const auto cell = cells.find(Key(x, y, z));
                Remove(cell->second, proxy);
                // Cells are left behind as the world is walked; an empty one goes.
                if (cell->second.empty()) cells.erase(cell);
            }
        }
    }
}

bool LeafGrid::FindAtMostOne(const btDbvtVolume& box, int layers, Proxy*& only) const {
    only = nullptr;
    int low[3], high[3];
    if (!CellsOf(box, low, high, MostCellsAlong)) return false;
    // A leaf that reaches into the box shares a cell with it; one in several such cells is met in each.
    const auto look = [&](const std::vector<Leaf>& leaves) {
        for (const Leaf& leaf : leaves) {
            if (leaf.proxy == only || !Intersect(leaf.volume, box) || !(layers & Layers::Mask(leaf.proxy->Layer())))
                continue;
            // `only` still holds the first leaf here, so it is no answer after `false`.
            if (only) return false;
            only = leaf.proxy;
        }
        return true;
    };
    if (!look(large)) return false;
    for (int x = low[0]; x <= high[0]; ++x) {
        for (int y = low[1]; y <= high[1]; ++y) {
            for (int z = low[2]; z <= high[2]; ++z) {
                const auto cell = cells.find(Key(x, y, z));
                if (cell != cells.end() && !look(cell->second)) return false;
            }
        }
    }
    return true;
}

}  // namespace Engine::Collide
