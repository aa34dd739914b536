#pragma once

#include <BulletCollision/BroadphaseCollision/btQuantizedBvh.h>
#include <LinearMath/btAabbUtil2.h>

#include <span>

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

    /// Calls `visit(triangle)` with the number of each leaf whose box reaches into the given one, in the order of
    /// Bullet's own search of the tree, but with the visit inlined.
    template <class Visit>
    void ForEachIn(const btVector3& min, const btVector3& max, Visit visit) const {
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
                if (overlaps) visit(node.getTriangleIndex());
                ++at;
            } else {
                at += overlaps ? 1 : node.getEscapeIndex();
            }
        }
    }

private:
    struct Box {
        unsigned short min[3], max[3];
    };

    /// Places the leaves from `start` to `end` and the nodes above them; returns the box that Bullet gives them.
    Box Build(int start, int end);

    std::vector<btQuantizedBvhNode> leaves;
    std::vector<btVector3> centers;  ///< Of the unpacked leaf boxes.
    std::vector<Box> merged;         ///< The leaf boxes unpacked and packed again, as Bullet merges them.
    Box empty;                       ///< Where Bullet starts a merge.
};

}  // namespace Engine::Collide
