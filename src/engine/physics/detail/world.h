#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics/detail/leaf_grid.h"
#include "engine/physics/detail/proxy.h"
#include "engine/physics/detail/reports.h"
#include "engine/physics/detail/tree_balancer.h"
#include "engine/physics/physics.h"

namespace Engine::Collide {

class Interpolation;

/// Every collider that is switched on, in two search trees, and every body. A changed collider is only noted, and put
/// in its new place before the next query, so that those which stand still cost nothing.
class World {
public:
    /// The world of the running app.
    static World& Get();

    World();

    void Add(Proxy& proxy);
    void Remove(Proxy& proxy);
    /// Notes that a collider's shape, place or kind has changed.
    void Invalidate(Proxy& proxy) {
        if (proxy.isOn) stale.Add(proxy);
    }
    /// Brings the trees up to date. Everything that reads proxies calls this first.
    void Refresh();

    void Add(Body& body);
    void Remove(Body& body);

    /// Moves the bodies, then tells the listeners.
    void Step(double seconds);

    /// Whether two colliders stop or trigger each other.
    bool Interact(const Proxy& a, const Proxy& b) const {
        return (layerMatrix[a.Layer()] & Layers::Mask(b.Layer())) && a.object != b.object &&
               (!a.body || a.body != b.body);
    }

    /// Calls `visit` with each collider that passes the filter and whose bounds reach into a box.
    template <class Visit>
    void ForEachIn(const Extent& box, QueryFilter filter, Visit visit) const {
        if (MayHold(solids, filter.layers)) Search(solids, box, filter.layers, visit);
        if (filter.triggers == Triggers::Hit && MayHold(triggers, filter.layers))
            Search(triggers, box, filter.layers, visit);
    }

    /// Calls `visit` with each solid collider of the given layers but `proxy` whose bounds reach into a box, in the
    /// order in which `ForEachIn` does. A collider that queries a little around itself again and again picks them from
    /// those that it found before.
    template <class Visit>
    void ForEachSolidNear(const Proxy& proxy, const Extent& box, int layers, Visit visit) const {
        if (layers == 0 || !solids.m_root) return;
        Proxy::NearSolids& near = proxy.nearSolids;
        if (!StillHolds(proxy, box, layers)) {
            constexpr double Slack = 0.25;  // Metres; bodies move less than this in a step.
            near.found.clear();
            near.box = box.Grown(Slack);
            near.layers = layers;
            near.epoch = solidChanges.epoch;
            near.checked = solidChanges.boxes.size();
            const auto remember = [&](Proxy& solid) { near.found.push_back({solid.leaf->volume, &solid}); };
            Search(solids, near.box, layers, remember);
        }
        // A leaf that reaches into the box also reaches into the larger one, and so do all the nodes above it. The
        // collider's own leaf is left out, which lets its own moves leave what it found as it was.
        const btDbvtVolume volume = btDbvtVolume::FromMM(box.min, box.max);
        // The colliders that are met are fetched together before the first is visited, since the filters and the
        // visits read each of them from a line of memory that the rest of the frame has long since pushed out.
        constexpr std::size_t Batch = 16;
        Proxy* met[Batch];
        const std::span<const Proxy::Found> found = near.found;
        for (std::size_t i = 0; i < found.size();) {
            std::size_t count = 0;
            for (; i < found.size() && count < Batch; ++i) {
                Proxy* const solid = found[i].proxy;
                if (solid == &proxy || !Intersect(found[i].volume, volume)) continue;
                __builtin_prefetch(&solid->mesh);
                __builtin_prefetch(&solid->object);
                met[count++] = solid;
            }
            for (std::size_t k = 0; k < count; ++k) visit(*met[k]);
        }
    }

    /// Calls `visit` with each collider near enough to form a trigger pair with `proxy`.
    template <class Visit>
    void ForEachTriggerPartner(Proxy& proxy, Visit visit) const {
        const int layers = layerMatrix[proxy.Layer()];
        SearchTriggers(proxy, layers, visit);
        if (proxy.isTrigger) ForEachSolidNear(proxy, proxy.bounds, layers, visit);
    }

    /// A collider whose bounds a travelling shape enters, and after what distance.
    struct Candidate {
        double entry;
        Proxy* proxy;
    };
    /// Nearest first. The list holds until the next call.
    std::span<const Candidate> Along(const Convex& shape, const Path& path, QueryFilter filter);
    /// Gathers the colliders that pass a filter and whose leaves reach into a box, for several paths that lie in it.
    void Gather(const Extent& box, QueryFilter filter);
    /// What `Along` gives with the filter of the last `Gather`, for a shape that stays within its box on the way. It
    /// holds until the trees change.
    std::span<const Candidate> AlongGathered(const Convex& shape, const Path& path);

    static Proxy& ProxyOf(const Collider& collider) { return *collider.proxy; }
    /// Places a collider's shape, whether it is switched on or not.
    static void Place(Proxy& proxy);

    std::array<int, Layers::Count> layerMatrix;  ///< For each layer, the mask of those that it collides with.
    Reports reports;
    std::vector<Interpolation*> interpolations;

private:
    /// A set of proxies that each know their place in it.
    struct ProxySet {
        void Add(Proxy& proxy) {
            if (proxy.*slot >= 0) return;
            proxy.*slot = static_cast<int>(items.size());
            items.push_back(&proxy);
        }
        void Remove(Proxy& proxy);
        void Clear();

        int Proxy::*slot;
        std::vector<Proxy*> items = {};
    };

    /// The nodes of a tree that a search has yet to visit, on the machine's stack unless the tree is very deep.
    class NodeStack {
    public:
        explicit NodeStack(const btDbvtNode* root) { Push(root); }

        bool IsEmpty() const { return count == 0; }
        [[gnu::always_inline]] void Push(const btDbvtNode* node) {
            if (count < Shallow) {
                shallow[count++] = node;
            } else {
                PushDeep(node);
            }
        }
        [[gnu::always_inline]] const btDbvtNode* Pop() { return count > Shallow ? PopDeep() : shallow[--count]; }

    private:
        static constexpr std::size_t Shallow = 64;

        void PushDeep(const btDbvtNode* node);
        const btDbvtNode* PopDeep();

        const btDbvtNode* shallow[Shallow];
        std::vector<const btDbvtNode*> deep;  ///< All of them, once there are more than fit on the machine's stack.
        std::size_t count = 0;
    };

    /// Visits the leaves in the order of Bullet's own search of the tree, the second child first, so that of
    /// obstacles at the same distance the same one wins; but with the visit inlined and a stack that rarely grows.
    /// The children of a node are tested before they go on the stack, so that those passed by never do; the others
    /// come off it in the same order.
    template <class Visit>
    static void Search(const btDbvt& tree, const Extent& box, int layers, Visit& visit) {
        if (layers == 0 || !tree.m_root) return;
        const btDbvtVolume volume = btDbvtVolume::FromMM(box.min, box.max);
        if (!Intersect(tree.m_root->volume, volume)) return;
        NodeStack stack(tree.m_root);
        while (!stack.IsEmpty()) {
            const btDbvtNode* node = stack.Pop();
            if (node->isinternal()) {
                for (const btDbvtNode* child : node->childs) {
                    if (Intersect(child->volume, volume)) stack.Push(child);
                }
                continue;
            }
            Proxy& proxy = *static_cast<Proxy*>(node->data);
            if (layers & Layers::Mask(proxy.Layer())) visit(proxy);
        }
    }

    /// Does what searching the tree of triggers for a proxy's bounds does, in the same order. A collider that moves a
    /// little among triggers that stand still, or change elsewhere, picks them from those that it found before.
    template <class Visit>
    void SearchTriggers(Proxy& proxy, int layers, Visit& visit) const {
        if (layers == 0 || !triggers.m_root) return;
        Proxy::NearTriggers& near = proxy.nearTriggers;
        if (near.epoch != triggerChanges.epoch || near.layers != layers || !near.box.Contains(proxy.bounds) ||
            triggerChanges.Reach(near.checked, near.box, layers)) {
            constexpr double Slack = 0.25;  // Metres; creatures move less than this in a step.
            near.found.clear();
            near.box = proxy.bounds.Grown(Slack);
            near.layers = layers;
            near.epoch = triggerChanges.epoch;
            near.checked = triggerChanges.boxes.size();
            const auto remember = [&](Proxy& trigger) { near.found.push_back({trigger.leaf->volume, &trigger}); };
            Proxy* only = nullptr;
            if (!triggerGrid.FindAtMostOne(btDbvtVolume::FromMM(near.box.min, near.box.max), layers, only)) {
                Search(triggers, near.box, layers, remember);
            } else if (only) {
                remember(*only);
            }
        }
        // A leaf that reaches into the bounds also reaches into the larger box, and so do all the nodes above it.
        const btDbvtVolume volume = btDbvtVolume::FromMM(proxy.bounds.min, proxy.bounds.max);
        for (const Proxy::Found& trigger : near.found) {
            if (Intersect(trigger.volume, volume)) visit(*trigger.proxy);
        }
    }

    /// The leaves that entered, left or moved in a tree since the list was last restarted, with their layers as masks
    /// and their colliders; building the tree anew restarts it. Removing or putting back one leaf keeps the others in
    /// their order, so what a search found still holds, in its order, for as long as none of these reach into its box
    /// and layers.
    struct TreeChanges {
        void Note(const btDbvtVolume& volume, int layer, const Proxy& proxy);
        /// Drops all that searches found.
        void Restart();
        /// Whether one of the changes from the `checked`-th on, other than those of `self`, reaches into a box and
        /// layers. Those before it that do not are counted in `checked`.
        bool Reach(std::size_t& checked, const Extent& box, int layers, const Proxy* self = nullptr) const;

        struct Change {
            btDbvtVolume volume;
            int mask;
            const Proxy* proxy;
        };
        std::uint64_t epoch = 1;
        std::vector<Change> boxes;
    };

    /// A collider's leaf as it was before the collider was put in its new place.
    struct LeafBefore {
        explicit LeafBefore(const Proxy& proxy);

        const btDbvt* tree;
        const btDbvtNode* leaf;
        btDbvtVolume volume;
        int layer;
    };

    /// How many leaves of each layer a tree holds, by the layer that they were put in with.
    struct LayersInTree {
        void Add(int layer) {
            if (count[layer & (Layers::Count - 1)]++ == 0) mask |= Layers::Mask(layer);
        }
        void Take(int layer) {
            if (--count[layer & (Layers::Count - 1)] == 0) mask &= ~Layers::Mask(layer);
        }

        std::array<int, Layers::Count> count{};
        int mask = 0;  ///< Of the layers that it holds leaves of.
    };
    LayersInTree& LayersOf(const btDbvt& tree) { return &tree == &solids ? solidLayers : triggerLayers; }
    /// False when a search of the tree for the layers would surely find nothing. Once every collider is in its place,
    /// each one in a tree is of the layer that it was put in with.
    bool MayHold(const btDbvt& tree, int layers) const {
        return !stale.items.empty() || ((&tree == &solids ? solidLayers : triggerLayers).mask & layers);
    }

    /// Whether a shape's centre on its way enters a box grown by the shape's reach, and after what distance: Bullet's
    /// test of a ray against a box, to the last bit, with the box's sides picked by the signs of the direction.
    struct Entry {
        /// Metres. It gives flat meshes a thickness, and keeps rays along a border inside both sides.
        static constexpr double Slack = 1e-4;

        Entry(const Convex& shape, const Path& path);
        [[gnu::always_inline]] bool operator()(const btVector3& min, const btVector3& max, double& entry) const {
            const auto near = [&](int axis) {
                return ((signs[axis] ? max[axis] + reach[axis] : min[axis] - reach[axis]) - from[axis]) * inverse[axis];
            };
            const auto far = [&](int axis) {
                return ((signs[axis] ? min[axis] - reach[axis] : max[axis] + reach[axis]) - from[axis]) * inverse[axis];
            };
            double enter = near(0), leave = far(0);
            const double enterY = near(1), leaveY = far(1);
            if (enter > leaveY || enterY > leave) return false;
            if (enterY > enter) enter = enterY;
            if (leaveY < leave) leave = leaveY;
            const double enterZ = near(2), leaveZ = far(2);
            if (enter > leaveZ || enterZ > leave) return false;
            if (enterZ > enter) enter = enterZ;
            if (leaveZ < leave) leave = leaveZ;
            entry = enter;
            return enter < length && leave > 0;
        }

        btVector3 from, reach, inverse;
        bool signs[3];
        double length;
    };
    /// Puts the candidates nearest first, and of those at one distance the oldest collider first.
    void SortCandidates();

    /// Whether what a search around a collider found still holds for a box and layers, as far as it checked, with the
    /// collider's own leaf aside.
    bool StillHolds(const Proxy& proxy, const Extent& box, int layers) const;
    void NoteMove(const LeafBefore& before, Proxy& proxy);
    /// Asks the processor to fetch what placing a collider reads of its proxy.
    static void Prefetch(const Proxy& proxy);
    /// Whether a placed collider still lies within its leaf, in the tree and with the layer that it had.
    bool StaysInLeaf(const Proxy& proxy) const;
    void PutInTree(Proxy& proxy);
    void Attach(Proxy& proxy, Body* body);
    Body* BodyAbove(Proxy& proxy) const {
        // Most colliders that are placed again have only moved: the walk up the hierarchy is done once.
        return proxy.bodyAboveVersion == bodiesVersion ? proxy.bodyAbove : FindBodyAbove(proxy);
    }
    Body* FindBodyAbove(Proxy& proxy) const;

    btDbvt solids, triggers;
    TreeBalancer balancer;  ///< Of `solids`.
    int insertions = 0;     ///< Into `solids` since it was last balanced.
    TreeChanges solidChanges, triggerChanges;
    LayersInTree solidLayers, triggerLayers;
    /// Of the leaves of `triggers`, in cells of a few blocks, or a creature with room to move.
    LeafGrid triggerGrid{4, 16, &Proxy::gridPlace};
    /// Of the leaves of `solids`. The grids serve the searches whose findings are sorted afterwards: most of those are
    /// short, and the trees, which grow leaf by leaf, are deep. A chunk reaches into one or two cells along an axis.
    LeafGrid solidGrid{16, 8, &Proxy::solidPlace};
    ProxySet stale{&Proxy::staleSlot};      ///< Not yet in their new place.
    ProxySet changed{&Proxy::changedSlot};  ///< To be tested for trigger pairs in the next step.
    std::vector<Body*> bodies;
    std::unordered_map<const SceneObject*, Body*> bodyOfObject;
    std::uint64_t bodiesVersion = 1;  ///< Rises whenever a body comes or goes.
    std::vector<Candidate> candidates;
    std::vector<Proxy*> gathered;
};

/// Describes an impact on a collider to game code.
RaycastHit MakeHit(const Proxy& proxy, const Impact& impact);

}  // namespace Engine::Collide
