/*
 * Builds two Bullet trees from the same boxes, rebuilds one with `TreeBalancer::TopDown` and the
 * other with Bullet's `optimizeTopDown`, and demands equal results down to the bits of each box.
 * The functions at the top make the leaf sets, and `Fill` puts a set into a tree and keeps the
 * leaf nodes. `ExpectSame` then walks both trees in step, while `Visited` compares the order in
 * which searches reach the leaves. Both trees must get the same changes in the same order, since
 * each rebuild starts from what the last round left.
 */
#include <gtest/gtest.h>

#include <bit>
#include <functional>

#include "engine/physics/detail/tree_balancer.h"
#include "support/noise.h"

namespace Testing {
namespace {

using namespace Engine::Collide;

btDbvtVolume Box(btVector3 min, btVector3 max) {
    return btDbvtVolume::FromMM(min, max);
}

using Boxes = std::vector<btDbvtVolume>;

/// Chunk meshes of a hilly landscape, as the world adds them column by column.
Boxes Columns() {
    Boxes boxes;
    for (int x = -8; x <= 8; ++x) {
        for (int z = -8; z <= 8; ++z) {
            // With a noise of 0.5 the column is 3 + 2 = 5 boxes high: those at y 0 to 3 are full
            // cubes of 10, and the one at y 4 gets a height of its own.
            const int top = 3 + static_cast<int>(4 * Noise(x, z));
            for (int y = 0; y < top; ++y) {
                const btVector3 low(10. * x, 10. * y, 10. * z);
                const double height = y + 1 == top ? 1 + 9 * Noise(x + 40, z) : 10;
                boxes.push_back(Box(low, low + btVector3(10, height, 10)));
            }
        }
    }
    return boxes;
}

Boxes Scattered() {
    Boxes boxes;
    for (int i = 0; i < 500; ++i) {
        const btVector3 low(Noise(i, 1) * 300 - 150, Noise(i, 2) * 40, Noise(i, 3) * 300 - 150);
        // Every ninth box is scaled by 40 instead of 2, so a few large boxes reach across many
        // small ones.
        boxes.push_back(Box(low, low + btVector3(Noise(i, 4), Noise(i, 5), Noise(i, 6)) * (i % 9 == 0 ? 40 : 2)));
    }
    return boxes;
}

/// Boxes with one centre, among which no axis splits, and a few that Bullet pairs by size.
Boxes Stacked() {
    Boxes boxes(30, Box({-1, 0, -1}, {1, 2, 1}));
    // The first of these equals the thirty above and the last runs from -6 to 6 along x. Both
    // sides widen alike, so the centre stays at (0, 1, 0).
    for (int i = 0; i < 6; ++i) boxes.push_back(Box({-1. - i, 0, -1}, {1. + i, 2, 1}));
    return boxes;
}

/// Tiles in rows, many of whose centres lie exactly on the middle of the boxes that hold them.
Boxes Tiles() {
    Boxes boxes;
    for (int x = 0; x < 9; ++x) {
        // The tiles span 0 to 9 along x, whose middle 4.5 is also the centre of the tiles at x =
        // 4.
        for (int z = 0; z < 5; ++z) boxes.push_back(Box({1. * x, 0, 1. * z}, {x + 1., 0, z + 1.}));
    }
    return boxes;
}

/// Boxes that meet at zero, some at negative zero, whose inner boxes keep the bits that Bullet's merges give them.
Boxes SignedZeros() {
    Boxes boxes;
    for (int i = 0; i < 40; ++i) {
        // 0. and -0. compare equal, so which of them a merged box keeps depends on the order of
        // the merge. Only a comparison of bits can tell.
        const double zero = i % 3 ? 0. : -0.;
        const double far = 1 + Noise(i, 7) * 5;
        boxes.push_back(i % 2 ? Box({zero, zero, -far}, {far, far, zero}) : Box({-far, -far, zero}, {zero, zero, far}));
    }
    return boxes;
}

const struct {
    const char* name;
    std::function<Boxes()> make;
} leafSets[] = {
    {"one leaf",
     [] {
         return Boxes{Box({0, 0, 0}, {1, 1, 1})};
     }},
    {"two leaves",
     [] {
         return Boxes{Box({0, 0, 0}, {1, 1, 1}), Box({3, 0, 0}, {4, 1, 1})};
     }},
    {"five leaves",
     [] {
         // Five lies between the two thresholds of the test: Bullet splits this set from the top
         // at 4, and goes straight to bottom up at 11.
         Boxes boxes = Scattered();
         boxes.resize(5);
         return boxes;
     }},
    {"chunk columns", Columns},
    {"scattered boxes", Scattered},
    {"stacked boxes", Stacked},
    {"tiles", Tiles},
    {"signed zeros", SignedZeros},
};

/// Each leaf's data is its number among the boxes.
void Fill(btDbvt& tree, const Boxes& boxes, std::vector<btDbvtNode*>& leaves) {
    // The nodes are used again after rebuilds, so a rebuild has to keep the leaves themselves and
    // may replace only the inner nodes.
    for (std::size_t i = 0; i < boxes.size(); ++i) leaves.push_back(tree.insert(boxes[i], reinterpret_cast<void*>(i)));
}

std::size_t Number(const btDbvtNode* leaf) {
    return reinterpret_cast<std::size_t>(leaf->data);
}

// Plain == would let 0. pass for -0. here. The cast to 64 bits compiles only where Bullet's
// scalars are doubles.
bool SameBits(const btVector3& a, const btVector3& b) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::bit_cast<std::uint64_t>(a[axis]) != std::bit_cast<std::uint64_t>(b[axis])) return false;
    }
    return true;
}

/// Compares the two trees node for node, and checks that each node knows its parent.
void ExpectSame(const btDbvtNode* ours, const btDbvtNode* theirs, const btDbvtNode* parent, std::string path) {
    ASSERT_EQ(ours->parent, parent) << path;
    // This must hold before the children are followed, because a leaf keeps its data in the same
    // storage as its first child. An ASSERT leaves only the current call, so the callers go on
    // with their other child.
    ASSERT_EQ(ours->isleaf(), theirs->isleaf()) << path;
    ASSERT_TRUE(SameBits(ours->volume.Mins(), theirs->volume.Mins())) << path;
    ASSERT_TRUE(SameBits(ours->volume.Maxs(), theirs->volume.Maxs())) << path;
    if (ours->isleaf()) {
        ASSERT_EQ(Number(ours), Number(theirs)) << path;
        return;
    }
    ExpectSame(ours->childs[0], theirs->childs[0], ours, path + "0");
    ExpectSame(ours->childs[1], theirs->childs[1], ours, path + "1");
}

// The numbers stay in the order of the visits, so trees with swapped children differ even when
// they find the same leaves.
std::vector<std::size_t> Visited(const btDbvt& tree, const btDbvtVolume& box) {
    struct Collector : btDbvt::ICollide {
        void Process(const btDbvtNode* leaf) override { visited.push_back(Number(leaf)); }
        std::vector<std::size_t> visited;
    } collector;
    tree.collideTV(tree.m_root, box, collector);
    return collector.visited;
}

TEST(TreeBalancer, GivesBulletsTreeNodeForNodeAndAfterLaterChangesToo) {
    for (const auto& [name, make] : leafSets) {
        for (const int threshold : {4, 11}) {
            SCOPED_TRACE(testing::Message() << name << ", bottom up from " << threshold);
            const Boxes boxes = make();
            btDbvt ours, theirs;
            std::vector<btDbvtNode*> ourLeaves, theirLeaves;
            Fill(ours, boxes, ourLeaves);
            Fill(theirs, boxes, theirLeaves);
            // One balancer serves all three rounds, so whatever it keeps from one rebuild must not
            // show in the next.
            TreeBalancer balancer;

            // Then some leaves move, some go and some come, as between two rebuilds of the world's tree.
            for (int round = 0; round < 3; ++round) {
                SCOPED_TRACE(round);
                balancer.TopDown(ours, threshold);
                theirs.optimizeTopDown(threshold);
                ASSERT_EQ(ours.m_leaves, theirs.m_leaves);
                ExpectSame(ours.m_root, theirs.m_root, nullptr, "root ");

                btDbvtVolume all = ours.m_root->volume;
                const btVector3 size = all.Lengths();
                for (int i = 0; i < 50; ++i) {
                    const btVector3 middle = all.Mins() + size * btVector3(Noise(i, 8), Noise(i, 9), Noise(i, 10));
                    const btVector3 half = size * btVector3(Noise(i, 11), Noise(i, 12), Noise(i, 13)) * 0.2;
                    const btDbvtVolume box = Box(middle - half, middle + half);
                    ASSERT_EQ(Visited(ours, box), Visited(theirs, box)) << i;
                }

                // Round 0 moves leaves 0, 3, 6 and so on, round 1 leaves 1, 4, 7 and so on.
                for (std::size_t i = round; i < ourLeaves.size(); i += 3) {
                    btDbvtVolume moved = Box(ourLeaves[i]->volume.Mins() + btVector3(0.5, -1, 2 * Noise(i, round)),
                                             ourLeaves[i]->volume.Maxs() + btVector3(0.5, 0, 2));
                    // Bullet's `update` widens the volume it is given by the margin, in place.
                    // With one shared volume the second tree would get a box that is already 0.25
                    // larger on each side.
                    btDbvtVolume same = moved;
                    ours.update(ourLeaves[i], moved, 0.25);
                    theirs.update(theirLeaves[i], same, 0.25);
                }
                if (ourLeaves.size() > 4) {
                    // Removing a leaf frees its node, so the stored pointer has to be replaced.
                    // The new leaf keeps the number 2 but takes the box of another number.
                    ours.remove(ourLeaves[2]);
                    theirs.remove(theirLeaves[2]);
                    ourLeaves[2] = ours.insert(boxes[round], reinterpret_cast<void*>(2));
                    theirLeaves[2] = theirs.insert(boxes[round], reinterpret_cast<void*>(2));
                }
            }
        }
    }
}

}  // namespace
}  // namespace Testing
