#include "engine/physics/detail/tree_balancer.h"

#include <cmath>
#include <utility>

namespace Engine::Collide {
namespace {

/// Metres. Within this every sum and difference of two coordinates, and every product of three lengths, stays finite:
/// so the sign of a centre's offset from a box's centre along an axis, which is what Bullet tests, is the sign of that
/// coordinate's difference alone, and some pair always has the smallest box.
constexpr double Farthest = 1e100;
/// The most leaves that are joined bottom up here; Bullet's own rebuild takes over above it.
constexpr int MostBottomUp = 16;

bool IsNear(const btDbvtVolume& volume) {
    for (int axis = 0; axis < 3; ++axis) {
        if (!(std::abs(volume.Mins()[axis]) <= Farthest && std::abs(volume.Maxs()[axis]) <= Farthest)) return false;
    }
    return true;
}

/// Bullet's merge of two bounds: of two equal ones it keeps the second, which matters for the sign of a zero.
double Lower(double a, double b) {
    return a < b ? a : b;
}
double Upper(double a, double b) {
    return a > b ? a : b;
}

}  // namespace

TreeBalancer::Box TreeBalancer::Box::Merged(const Box& a, const Box& b) {
    return {{Lower(a.min[0], b.min[0]), Lower(a.min[1], b.min[1]), Lower(a.min[2], b.min[2])},
            {Upper(a.max[0], b.max[0]), Upper(a.max[1], b.max[1]), Upper(a.max[2], b.max[2])}};
}

double TreeBalancer::Box::Size() const {
    const double x = max[0] - min[0], y = max[1] - min[1], z = max[2] - min[2];
    return x * y * z + x + y + z;
}

void TreeBalancer::TopDown(btDbvt& tree, int threshold) {
    if (!tree.m_root) return;
    if (threshold > MostBottomUp) {
        tree.optimizeTopDown(threshold);
        return;
    }
    bottomUpThreshold = threshold;
    leaves.clear();
    leaves.reserve(tree.m_leaves);
    inner.clear();
    inner.reserve(tree.m_leaves);
    // Bullet lists the leaves first child first.
    unvisited.assign(1, tree.m_root);
    bool near = true;
    while (!unvisited.empty()) {
        btDbvtNode* node = unvisited.back();
        unvisited.pop_back();
        if (node->isinternal()) {
            inner.push_back(node);
            unvisited.push_back(node->childs[1]);
            unvisited.push_back(node->childs[0]);
            continue;
        }
        near = near && IsNear(node->volume);
        const btVector3 &min = node->volume.Mins(), &max = node->volume.Maxs(), center = node->volume.Center();
        leaves.push_back(
            {{center[0], center[1], center[2]}, {{min[0], min[1], min[2]}, {max[0], max[1], max[2]}}, node});
    }
    if (!near) {
        tree.optimizeTopDown(threshold);
        return;
    }
    for (std::vector<int>& side : misplaced) side.resize(leaves.size());
    tree.m_root = Build(0, static_cast<int>(leaves.size()));
    tree.m_root->parent = nullptr;
}

btDbvtNode* TreeBalancer::Build(int start, int end) {
    const int count = end - start;
    if (count == 1) return leaves[start].node;
    if (count <= bottomUpThreshold) return BuildBottomUp(start, end);

    Leaf* const first = &leaves[start];
    Leaf* const last = first + count;
    // Each axis by hand: the compiler keeps the running bounds and counts in registers then.
    double minX = first->box.min[0], minY = first->box.min[1], minZ = first->box.min[2];
    double maxX = first->box.max[0], maxY = first->box.max[1], maxZ = first->box.max[2];
    for (const Leaf* leaf = first + 1; leaf != last; ++leaf) {
        minX = Lower(minX, leaf->box.min[0]);
        minY = Lower(minY, leaf->box.min[1]);
        minZ = Lower(minZ, leaf->box.min[2]);
        maxX = Upper(maxX, leaf->box.max[0]);
        maxY = Upper(maxY, leaf->box.max[1]);
        maxZ = Upper(maxZ, leaf->box.max[2]);
    }
    const double middle[3] = {(minX + maxX) * 0.5, (minY + maxY) * 0.5, (minZ + maxZ) * 0.5};

    // Split across the axis that halves the leaves most evenly, at the middle of their box; a leaf whose centre lies
    // on the middle counts as below it.
    int aboveX = 0, aboveY = 0, aboveZ = 0;
    for (const Leaf* leaf = first; leaf != last; ++leaf) {
        aboveX += leaf->center[0] > middle[0];
        aboveY += leaf->center[1] > middle[1];
        aboveZ += leaf->center[2] > middle[2];
    }
    const int above[3] = {aboveX, aboveY, aboveZ};
    int splitAxis = -1, bestImbalance = count;
    for (int axis = 0; axis < 3; ++axis) {
        const int below = count - above[axis];
        if (below > 0 && above[axis] > 0 && std::abs(below - above[axis]) < bestImbalance) {
            splitAxis = axis;
            bestImbalance = std::abs(below - above[axis]);
        }
    }

    int split = start + count / 2 + 1;
    if (splitAxis >= 0) {
        // Bullet swaps the first leaf above the middle with the last one below it, and so on inwards until they meet,
        // which is where the leaves below end: so the k-th leaf above from the front changes places with the k-th leaf
        // below from the back. Listing both without a branch is quicker than Bullet's scans.
        split = start + count - above[splitAxis];
        const double at = middle[splitAxis];
        int* const fromFront = misplaced[0].data();
        int* const fromBack = misplaced[1].data();
        int wrongInFront = 0, wrongAtBack = 0;
        for (int i = start; i < split; ++i) {
            fromFront[wrongInFront] = i;
            wrongInFront += leaves[i].center[splitAxis] > at;
        }
        for (int i = end - 1; i >= split; --i) {
            fromBack[wrongAtBack] = i;
            wrongAtBack += leaves[i].center[splitAxis] <= at;
        }
        for (int k = 0; k < wrongInFront; ++k) std::swap(leaves[fromFront[k]], leaves[fromBack[k]]);
    }
    const Box box{{minX, minY, minZ}, {maxX, maxY, maxZ}};
    btDbvtNode* low = Build(start, split);
    btDbvtNode* high = Build(split, end);
    return Join(box, low, high);
}

btDbvtNode* TreeBalancer::BuildBottomUp(int start, int end) {
    Box boxes[MostBottomUp];
    btDbvtNode* nodes[MostBottomUp];
    int count = end - start;
    for (int i = 0; i < count; ++i) {
        boxes[i] = leaves[start + i].box;
        nodes[i] = leaves[start + i].node;
    }
    for (; count > 1; --count) {
        double smallest = SIMD_INFINITY;
        int first = -1, second = -1;
        for (int i = 0; i < count; ++i) {
            for (int j = i + 1; j < count; ++j) {
                if (const double size = Box::Merged(boxes[i], boxes[j]).Size(); size < smallest) {
                    smallest = size;
                    first = i;
                    second = j;
                }
            }
        }
        boxes[first] = Box::Merged(boxes[first], boxes[second]);
        nodes[first] = Join(boxes[first], nodes[first], nodes[second]);
        boxes[second] = boxes[count - 1];
        nodes[second] = nodes[count - 1];
    }
    return nodes[0];
}

btDbvtNode* TreeBalancer::Join(const Box& box, btDbvtNode* first, btDbvtNode* second) {
    btDbvtNode* node = inner.back();
    inner.pop_back();
    node->volume = btDbvtVolume::FromMM({box.min[0], box.min[1], box.min[2]}, {box.max[0], box.max[1], box.max[2]});
    node->childs[0] = first;
    node->childs[1] = second;
    first->parent = node;
    second->parent = node;
    return node;
}

}  // namespace Engine::Collide
