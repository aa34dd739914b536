#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine::Collide {

struct Proxy;

/// The leaves of a search tree by the cells of a grid that their boxes reach into. A tree that grows leaf by leaf can
/// get deep, and most boxes that are searched for reach one of its leaves or none: the grid names that leaf, or says
/// that there are more, at the cost of a few cells. A search whose findings are sorted afterwards may take all the
/// leaves that a small box reaches from the grid.
class LeafGrid {
public:
    struct Place;

    /// Cells of `cellSize` metres, of which `ForEachIn` looks at `mostCellsAsked` at most; each collider keeps its
    /// place in the grid in its member `place`.
    explicit LeafGrid(double cellSize = 4, int mostCellsAsked = 16, Place Proxy::*place = nullptr);

    /// Puts a collider's leaf in the grid with the leaf's box, or moves it to that box.
    void Put(Proxy& proxy, const btDbvtVolume& volume);
    void Take(Proxy& proxy);

    /// The leaves of the given layers whose boxes reach into a box, if there is at most one: what a search of the tree
    /// finds. Null with `true` for none; `false` when there may be more than one, or the box is too large to look.
    bool FindAtMostOne(const btDbvtVolume& box, int layers, Proxy*& only) const;
    /// Calls `visit(volume, proxy)` once for each leaf whose box reaches into a box, in an order of its own, and gives
    /// true; or gives false without a call, when the box reaches into more cells than are worth looking at.
    template <class Visit>
    bool ForEachIn(const btDbvtVolume& box, Visit visit) const {
        int low[3], high[3];
        if (!CellsOf(box, low, high, MostCellsAlong) ||
            (high[0] - low[0] + 1) * (high[1] - low[1] + 1) * (high[2] - low[2] + 1) > mostCellsAsked)
            return false;
        for (const Leaf& leaf : large) {
            if (Intersect(leaf.volume, box)) visit(leaf.volume, *leaf.proxy);
        }
        for (int x = low[0]; x <= high[0]; ++x) {
            for (int y = low[1]; y <= high[1]; ++y) {
                for (int z = low[2]; z <= high[2]; ++z) {
                    const auto cell = cells.find(Key(x, y, z));
                    if (cell == cells.end()) continue;
                    const int at[3] = {x, y, z};
                    for (const Leaf& leaf : cell->second) {
                        // A leaf in several of the cells is visited in the first of them.
                        if (Intersect(leaf.volume, box) && IsFirstCell(leaf.volume, low, at))
                            visit(leaf.volume, *leaf.proxy);
                    }
                }
            }
        }
        return true;
    }

    /// Where a leaf stands in the grid, kept with its collider.
    struct Place {
        int low[3] = {0, 0, 0}, high[3] = {-1, -1, -1};  ///< The cells that its box reaches, both ends included.
        bool in = false;
        bool large = false;  ///< In `large` rather than in cells.
    };

private:
    struct Leaf {
        btDbvtVolume volume;
        Proxy* proxy;
    };

    static constexpr int MostCellsAlong = 4;  ///< A leaf that reaches into more cells along an axis is large.

    static std::uint64_t Key(int x, int y, int z);
    /// The cells that a box reaches into, both ends included; false for a box that reaches into more than `most` along
    /// an axis, or one that is not finite.
    bool CellsOf(const btDbvtVolume& volume, int low[3], int high[3], int most) const;
    /// Whether a cell is the first that a leaf shares with the cells from `low` on.
    bool IsFirstCell(const btDbvtVolume& volume, const int low[3], const int at[3]) const;
    static void Remove(std::vector<Leaf>& leaves, const Proxy& proxy);

    double cellSize;
    int mostCellsAsked;  ///< More cost more than a search of the tree.
    Place Proxy::*place;
    std::unordered_map<std::uint64_t, std::vector<Leaf>> cells;
    std::vector<Leaf> large;  ///< Leaves that reach into too many cells, looked at by every search.
};

}  // namespace Engine::Collide
