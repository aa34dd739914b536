#pragma once

#include <BulletCollision/BroadphaseCollision/btQuantizedBvh.h>
#include <LinearMath/btAabbUtil2.h>

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace Engine::Collide {

/// Bullet's quantized search tree over the triangles of a mesh, node for node as Bullet's own mesh shape builds it, so
/// that its searches visit the same triangles in the same order. Bullet's build unpacks every leaf box again on every
/// level and merges each level's boxes leaf by leaf; this one unpacks each leaf once and merges the boxes bottom up,
/// which comes to the same bits several times faster.
class TriangleTree : public btQuantizedBvh {
public:
    /// `min` and `max` bound all vertices; leaf `i` stands for the triangle of `indices[3i]` to `indices[3i + 2]`.
    TriangleTree(std::span<const Vector3> vertices, std::span<const int> indices, const btVector3& min,
                 const btVector3& max);

    /// How many nodes the tree uses at the front of its node array.
    int NodeCount() const { return m_curNodeIndex; }

    /// What packs a point into the tree's leaf boxes, as the tree itself does it, kept apart from the tree so that a
    /// search of leaves found before need not read the tree.
    struct Packing {
        btVector3 min, max, scale;

        /// The same numbers as the tree's `quantizeWithClamp`.
        void Pack(unsigned short (&out)[3], const btVector3& point, bool isMax) const {
            btVector3 clamped = point;
            clamped.setMax(min);
            clamped.setMin(max);
            const btVector3 v = (clamped - min) * scale;
            for (int axis = 0; axis < 3; ++axis) {
                out[axis] = isMax ? static_cast<unsigned short>(static_cast<unsigned short>(v[axis] + 1.0) | 1)
                                  : static_cast<unsigned short>(static_cast<unsigned short>(v[axis]) & 0xfffe);
            }
        }
    };
    Packing GetPacking() const { return {m_bvhAabbMin, m_bvhAabbMax, m_bvhQuantization}; }

    /// Calls `visit(triangle)` with the number of each leaf whose box reaches into the given one, in the order of
    /// Bullet's own search of the tree, but with the visit inlined.
    template <class Visit>
    void ForEachIn(const btVector3& min, const btVector3& max, Visit visit) const {
        ForEachLeafIn(min, max, [&](const btQuantizedBvhNode& leaf) { visit(leaf.getTriangleIndex()); });
    }

    /// Appends the leaves that `ForEachIn` visits for a box.
    void Collect(const btVector3& min, const btVector3& max, std::vector<btQuantizedBvhNode>& leaves) const {
        ForEachLeafIn(min, max, [&](const btQuantizedBvhNode& leaf) { leaves.push_back(leaf); });
    }

    /// Does what `ForEachIn` does for a box inside one for which `leaves` were collected. A leaf that reaches into the
    /// box also reaches into the larger one, and so do all the nodes above it.
    template <class Visit>
    void ForEachOf(std::span<const btQuantizedBvhNode> leaves, const btVector3& min, const btVector3& max,
                   Visit visit) const {
        if (leaves.empty()) return;
        unsigned short low[3], high[3];
        quantizeWithClamp(low, min, 0);
        quantizeWithClamp(high, max, 1);
        for (const btQuantizedBvhNode& leaf : leaves) {
            if (testQuantizedAabbAgainstQuantizedAabb(low, high, leaf.m_quantizedAabbMin, leaf.m_quantizedAabbMax))
                visit(leaf.getTriangleIndex());
        }
    }

private:
    template <class Visit>
    void ForEachLeafIn(const btVector3& min, const btVector3& max, Visit visit) const {
        if (m_curNodeIndex == 0) return;
        unsigned short low[3], high[3];
        quantizeWithClamp(low, min, 0);
        quantizeWithClamp(high, max, 1);
        const btQuantizedBvhNode* nodes = &m_quantizedContiguousNodes[0];
        for (int at = 0; at < m_curNodeIndex;) {
            const btQuantizedBvhNode& node = nodes[at];
            const bool overlaps =
                testQuantizedAabbAgainstQuantizedAabb(low, high, node.m_quantizedAabbMin, node.m_quantizedAabbMax);
            if (node.isLeafNode()) {
                if (overlaps) visit(node);
                ++at;
            } else {
                at += overlaps ? 1 : node.getEscapeIndex();
            }
        }
    }

    struct Box {
        unsigned short min[3], max[3];
    };

    /// Places the leaves from `order[start]` to `order[end - 1]` and the nodes above them; returns the box that Bullet
    /// gives them.
    Box Build(int start, int end);

    std::vector<btQuantizedBvhNode> leaves;
    std::vector<btVector3> centers;  ///< Of the unpacked leaf boxes.
    std::vector<Box> merged;         ///< The leaf boxes unpacked and packed again, as Bullet merges them.
    std::vector<int> order;          ///< The leaves as Bullet's build has sorted them so far.
    Box empty;                       ///< Where Bullet starts a merge.
};

}  // namespace Engine::Collide
