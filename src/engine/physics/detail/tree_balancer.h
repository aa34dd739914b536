#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

namespace Engine::Collide {

/// Rebuilds Bullet's dynamic search tree from its leaves into the very tree that `btDbvt::optimizeTopDown` makes, node
/// for node, so that searches visit the leaves in the same order as they would after Bullet's own rebuild. Bullet's
/// rebuild follows a pointer to every leaf on every level, works out each leaf's centre again on every level, and frees
/// and allocates every inner node; this one copies the leaves' boxes and centres into one array once, reorders that
/// array as Bullet reorders its list of leaves, and puts the tree's own inner nodes in their new places.
class TreeBalancer {
public:
    /// Does what `tree.optimizeTopDown(bottomUpThreshold)` does; the leaves stay where they are in memory.
    void TopDown(btDbvt& tree, int bottomUpThreshold);

private:
    struct Box {
        double min[3], max[3];

        /// As Bullet merges two boxes.
        static Box Merged(const Box& a, const Box& b);
        /// Bullet's measure of a box when it picks the pair to join.
        double Size() const;
    };
    /// A leaf's box, as Bullet keeps it, and its centre, as Bullet works it out.
    struct Leaf {
        double center[3];
        Box box;
        btDbvtNode* node;
    };

    /// Joins the leaves from `start` to `end` under one node and returns it.
    btDbvtNode* Build(int start, int end);
    /// Joins at most `bottomUpThreshold` leaves pair by pair, the pair with the smallest box first.
    btDbvtNode* BuildBottomUp(int start, int end);
    btDbvtNode* Join(const Box& box, btDbvtNode* first, btDbvtNode* second);

    int bottomUpThreshold = 0;
    std::vector<Leaf> leaves;            ///< In the order of Bullet's list of leaves.
    std::vector<btDbvtNode*> inner;      ///< The tree's inner nodes, to be used again.
    std::vector<btDbvtNode*> unvisited;  ///< While the leaves are gathered.
    std::vector<int> misplaced[2];       ///< Leaves on the wrong side of a split: from the front, and from the back.
};

}  // namespace Engine::Collide
