/*
 * Packs each triangle's box once, then splits the leaves recursively into a tree laid out parent
 * first. The constructor fills scratch arrays with packed boxes, centres and repacked boxes;
 * `Build` reorders only the numbers in `order`, takes node slots through `m_curNodeIndex` on the
 * way down and hands boxes back up as return values. The quantization values must be set before
 * anything is packed, and the node array sized before `Build` runs.
 */
#include "engine/physics/detail/triangle_tree.h"

#include <algorithm>

namespace Engine::Collide {
namespace {

/// A flat leaf box is made this much thicker, in metres, so that a search along its plane still finds it.
constexpr double Thinnest = 0.002;

}  // namespace

TriangleTree::TriangleTree(std::span<const Vector3> vertices, std::span<const int> indices, const btVector3& min,
                           const btVector3& max) {
    const int count = static_cast<int>(indices.size() / 3);
    if (count == 0) return;
    setQuantizationValues(min, max);
    // Inside out on purpose: the lowest corner starts at the top of the range and the highest at
    // the bottom, so the first box merged in replaces both.
    quantize(empty.min, m_bvhAabbMax, 0);
    quantize(empty.max, m_bvhAabbMin, 1);

    leaves.resize(count);
    centers.resize(count);
    merged.resize(count);
    order.resize(count);
    for (int triangle = 0; triangle < count; ++triangle) {
        btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
        for (int corner = 0; corner < 3; ++corner) {
            const Vector3 vertex = vertices[indices[3 * triangle + corner]];
            const btVector3 point(vertex.x, vertex.y, vertex.z);
            low.setMin(point);
            high.setMax(point);
        }
        for (int axis = 0; axis < 3; ++axis) {
            // An extent of 0 becomes 0.002, and one of 0.0015 becomes 0.0035; the box grows
            // equally both ways, so its middle stays put.
            if (high[axis] - low[axis] < Thinnest) {
                high[axis] = high[axis] + Thinnest / 2;
                low[axis] = low[axis] - Thinnest / 2;
            }
        }
        btQuantizedBvhNode& leaf = leaves[triangle];
        quantize(leaf.m_quantizedAabbMin, low, 0);
        quantize(leaf.m_quantizedAabbMax, high, 1);
        leaf.m_escapeIndexOrTriangleIndex = triangle;

        const btVector3 unpackedMin = unQuantize(leaf.m_quantizedAabbMin);
        const btVector3 unpackedMax = unQuantize(leaf.m_quantizedAabbMax);
        centers[triangle] = btScalar(0.5) * (unpackedMax + unpackedMin);
        quantize(merged[triangle].min, unpackedMin, 0);
        quantize(merged[triangle].max, unpackedMax, 1);
        order[triangle] = triangle;
    }

    // A tree of n leaves with two children to each inner node fills 2n - 1 slots: 5 triangles use
    // 9 of 10.
    m_quantizedContiguousNodes.resize(2 * count);
    m_curNodeIndex = 0;
    Build(0, count);
    std::vector<btQuantizedBvhNode>().swap(leaves);
    std::vector<btVector3>().swap(centers);
    std::vector<Box>().swap(merged);
    std::vector<int>().swap(order);
}

TriangleTree::Box TriangleTree::Build(int start, int end) {
    const int count = end - start;
    // Taken before the recursion, so a node precedes its whole subtree, as the stackless search
    // needs.
    const int at = m_curNodeIndex++;
    if (count == 1) {
        const int leaf = order[start];
        m_quantizedContiguousNodes[at] = leaves[leaf];
        Box box = empty;
        for (int axis = 0; axis < 3; ++axis) {
            box.min[axis] = std::min(box.min[axis], merged[leaf].min[axis]);
            box.max[axis] = std::max(box.max[axis], merged[leaf].max[axis]);
        }
        return box;
    }

    // Split across the axis along which the centres spread most, at their mean; the sums run in Bullet's order.
    btVector3 means(0, 0, 0), variance(0, 0, 0);
    for (int i = start; i < end; ++i) means += centers[order[i]];
    means *= btScalar(1) / static_cast<btScalar>(count);
    for (int i = start; i < end; ++i) {
        btVector3 difference = centers[order[i]] - means;
        difference = difference * difference;
        variance += difference;
    }
    variance *= btScalar(1) / (static_cast<btScalar>(count) - 1);
    const int splitAxis = variance.maxAxis();
    const btScalar split = means[splitAxis];

    // Bullet swaps the leaves themselves; the same swaps of their numbers leave them in the same order.
    int middle = start;
    for (int i = start; i < end; ++i) {
        // Centres above the mean go to the front; those equal to it stay behind.
        if (centers[order[i]][splitAxis] > split) {
            std::swap(order[i], order[middle]);
            ++middle;
        }
    }
    const int balanced = count / 3;
    // With 12 leaves only a middle 5 or 6 past `start` is kept; 8 would become 6. Equal centres
    // leave `middle` at `start` and are halved too, so neither side is ever empty and the
    // recursion ends.
    if (middle <= start + balanced || middle >= end - 1 - balanced) middle = start + (count >> 1);

    const Box low = Build(start, middle), high = Build(middle, end);
    Box box;
    for (int axis = 0; axis < 3; ++axis) {
        box.min[axis] = std::min(low.min[axis], high.min[axis]);
        box.max[axis] = std::max(low.max[axis], high.max[axis]);
    }
    btQuantizedBvhNode& node = m_quantizedContiguousNodes[at];
    std::ranges::copy(box.min, node.m_quantizedAabbMin);
    std::ranges::copy(box.max, node.m_quantizedAabbMax);
    // The negated size of the subtree, itself included: a node over two leaves stores -3, and a
    // search that misses it skips 3 slots.
    node.m_escapeIndexOrTriangleIndex = -(m_curNodeIndex - at);
    return box;
}

}  // namespace Engine::Collide
