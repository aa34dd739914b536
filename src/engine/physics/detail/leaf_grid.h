#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine::Collide {

struct Proxy;

/// The leaves of a search tree by the cells of a grid that their boxes reach into. A tree that grows leaf by leaf can
/// get deep, and most boxes that are searched for reach one of its leaves or none: the grid names that leaf, or says
/// that there are more, at the cost of a few cells.
class LeafGrid {
public:
    /// Puts a collider's leaf in the grid with the leaf's box, or moves it to that box.
    void Put(Proxy& proxy, const btDbvtVolume& volume);
    void Take(Proxy& proxy);

    /// The leaves of the given layers whose boxes reach into a box, if there is at most one: what a search of the tree
    /// finds. Null with `true` for none; `false` when there may be more than one, or the box is too large to look.
    bool FindAtMostOne(const btDbvtVolume& box, int layers, Proxy*& only) const;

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

    static std::uint64_t Key(int x, int y, int z);
    static void Remove(std::vector<Leaf>& leaves, const Proxy& proxy);

    std::unordered_map<std::uint64_t, std::vector<Leaf>> cells;
    std::vector<Leaf> large;  ///< Leaves that reach into too many cells, looked at by every search.
};

}  // namespace Engine::Collide
