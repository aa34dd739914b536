#include "engine/physics/detail/world.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/physics/detail/body.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace Engine::Collide {
namespace {

/// Metres by which the leaf of a moving collider is larger than it, so that most moves leave the tree alone.
constexpr double LeafSlack = 0.25;
/// Metres; far more than any rounding in the test of a path against a box, so that a collider outside a box grown by
/// this much around the way of a shape is surely missed by the shape.
constexpr double Margin = 0.01;

constexpr int MaskOf(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) mask |= Layers::Mask(Layers::Number(name));
    return mask;
}

/// The layers that collide with some others only.
constexpr std::pair<int, int> LayerRules[] = {
    {Layers::Number("UI"), 0},
    {Layers::Number("Chunk"), ~MaskOf({"Chunk"})},
    {Layers::Number("NPC"), MaskOf({"Chunk", "NPC", "Player"})},
    {Layers::Number("NPCDead"), MaskOf({"Chunk"})},
    {Layers::Number("ShootCollider"), 0},
    {Layers::Number("Light"), 0},
    {Layers::Number("Projectile"), MaskOf({"Chunk"})},
};

}  // namespace

World& World::Get() {
    static RunLocal<World> world;
    return *world;
}

World::World() {
    layerMatrix.fill(Layers::All);
    for (const auto& [layer, partners] : LayerRules) {
        layerMatrix[layer] &= partners;
        for (int other = 0; other < Layers::Count; ++other) {
            if (!(partners & Layers::Mask(other))) layerMatrix[other] &= ~Layers::Mask(layer);
        }
    }
}

void World::ProxySet::Remove(Proxy& proxy) {
    if (proxy.*slot < 0) return;
    items[proxy.*slot] = items.back();
    items.back()->*slot = proxy.*slot;
    items.pop_back();
    proxy.*slot = -1;
}

void World::ProxySet::Clear() {
    for (Proxy* proxy : items) proxy->*slot = -1;
    items.clear();
}

void World::NodeStack::PushDeep(const btDbvtNode* node) {
    if (deep.empty()) deep.assign(shallow, shallow + Shallow);
    deep.push_back(node);
    ++count;
}

const btDbvtNode* World::NodeStack::PopDeep() {
    const btDbvtNode* node = deep[--count];
    deep.pop_back();
    return node;
}

void World::Add(Proxy& proxy) {
    proxy.isOn = true;
    Invalidate(proxy);
}

void World::Remove(Proxy& proxy) {
    proxy.isOn = false;
    stale.Remove(proxy);
    changed.Remove(proxy);
    Attach(proxy, nullptr);
    if (proxy.tree == &solids) {
        solidChanges.Note(proxy.leaf->volume, proxy.layerInTree, proxy);
        solidGrid.Take(proxy);
    }
    if (proxy.tree == &triggers) {
        triggerChanges.Note(proxy.leaf->volume, proxy.layerInTree, proxy);
        triggerGrid.Take(proxy);
    }
    if (proxy.tree) {
        LayersOf(*proxy.tree).Take(proxy.layerInTree);
        proxy.tree->remove(proxy.leaf);
    }
    proxy.tree = nullptr;
}

void World::Place(Proxy& proxy) {
    proxy.collider.PlaceShape();
    proxy.object = proxy.collider.object;
    // An object changes its layer only by telling its components, so the one read before mostly holds, and the object
    // is left where it lies in memory, which is seldom in the cache.
    if (!proxy.layerKnown) {
        proxy.layer = proxy.object->Layer();
        proxy.layerKnown = true;
    }
}

void World::Prefetch(const Proxy& proxy) {
    // From its start to its place in the tree, and what it keeps of its turn and of the body above it.
    const char* const from = reinterpret_cast<const char*>(&proxy);
    const char* const to = reinterpret_cast<const char*>(&proxy.layerInTree + 1);
    for (const char* line = from; line < to; line += 64) __builtin_prefetch(line);
    __builtin_prefetch(&proxy.bodyAbove);
    __builtin_prefetch(&proxy.turned);
    __builtin_prefetch(&proxy.turned.reach);
}

bool World::StaysInLeaf(const Proxy& proxy) const {
    return proxy.tree == (proxy.isTrigger ? &triggers : &solids) && proxy.layerInTree == proxy.Layer() &&
           proxy.leaf->volume.Contain(btDbvtVolume::FromMM(proxy.bounds.min, proxy.bounds.max));
}

void World::Refresh() {
    const std::vector<Proxy*>& items = stale.items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Placing a collider reads its proxy, the collider and its transform, which lie apart on the heap and are
        // seldom still in the cache. Each is asked for a step ahead of the one that it leads to, for those coming next.
        if (i + 3 < items.size()) Prefetch(*items[i + 3]);
        if (i + 2 < items.size()) {
            __builtin_prefetch(&items[i + 2]->collider);
            __builtin_prefetch(items[i + 2]->leaf);
        }
        if (i + 1 < items.size()) items[i + 1]->collider.transform->PrefetchWorld();
        Proxy* const proxy = items[i];
        Place(*proxy);
        // Most colliders stay within the slack of their leaf, which leaves the trees and what searches found as they
        // were.
        if (!StaysInLeaf(*proxy)) {
            const LeafBefore before(*proxy);
            PutInTree(*proxy);
            NoteMove(before, *proxy);
        }
        Attach(*proxy, BodyAbove(*proxy));
        changed.Add(*proxy);
    }
    stale.Clear();

    // A tree that grows leaf by leaf in the order of a grid gets lopsided.
    const int insertionsBefore = insertions;
    constexpr int FewestWorthBalancing = 64, BottomUpThreshold = 4;
    if (insertions > std::max(FewestWorthBalancing, solids.m_leaves / 2)) {
        balancer.TopDown(solids, BottomUpThreshold);
        insertions = 0;
    }
    if (insertions < insertionsBefore) solidChanges.Restart();
}

void World::TreeChanges::Note(const btDbvtVolume& volume, int layer, const Proxy& proxy) {
    // Checking a long list costs more than searching again.
    constexpr std::size_t Most = 1024;
    if (boxes.size() == Most) Restart();
    boxes.push_back({volume, Layers::Mask(layer), &proxy});
}

void World::TreeChanges::Restart() {
    ++epoch;
    boxes.clear();
}

bool World::TreeChanges::Reach(std::size_t& checked, const Extent& box, int layers, const Proxy* self) const {
    const btDbvtVolume volume = btDbvtVolume::FromMM(box.min, box.max);
    for (; checked < boxes.size(); ++checked) {
        const Change& change = boxes[checked];
        if ((change.mask & layers) && change.proxy != self && Intersect(change.volume, volume)) return true;
    }
    return false;
}

World::LeafBefore::LeafBefore(const Proxy& proxy)
    : tree(proxy.tree),
      leaf(proxy.leaf),
      volume(proxy.tree ? proxy.leaf->volume : btDbvtVolume::FromMM(Zero, Zero)),
      layer(proxy.layerInTree) {}

void World::NoteMove(const LeafBefore& before, Proxy& proxy) {
    if (before.tree == proxy.tree && before.leaf == proxy.leaf && before.layer == proxy.layerInTree &&
        (!proxy.tree ||
         (before.volume.Mins() == proxy.leaf->volume.Mins() && before.volume.Maxs() == proxy.leaf->volume.Maxs()))) {
        return;
    }
    if (before.tree == &solids) solidChanges.Note(before.volume, before.layer, proxy);
    if (before.tree == &triggers) triggerChanges.Note(before.volume, before.layer, proxy);
    if (proxy.tree == &solids) {
        solidChanges.Note(proxy.leaf->volume, proxy.layerInTree, proxy);
        solidGrid.Put(proxy, proxy.leaf->volume);
    } else if (before.tree == &solids) {
        solidGrid.Take(proxy);
    }
    if (proxy.tree == &triggers) {
        triggerChanges.Note(proxy.leaf->volume, proxy.layerInTree, proxy);
        triggerGrid.Put(proxy, proxy.leaf->volume);
    } else if (before.tree == &triggers) {
        triggerGrid.Take(proxy);
    }
}

bool World::StillHolds(const Proxy& proxy, const Extent& box, int layers) const {
    Proxy::NearSolids& near = proxy.nearSolids;
    return near.epoch == solidChanges.epoch && near.layers == layers && near.box.Contains(box) &&
           !solidChanges.Reach(near.checked, near.box, layers, &proxy);
}

void World::PutInTree(Proxy& proxy) {
    btDbvt& tree = proxy.isTrigger ? triggers : solids;
    btDbvtVolume volume = btDbvtVolume::FromMM(proxy.bounds.min, proxy.bounds.max);
    if (proxy.tree) LayersOf(*proxy.tree).Take(proxy.layerInTree);
    proxy.layerInTree = proxy.Layer();
    LayersOf(tree).Add(proxy.layerInTree);
    if (proxy.tree == &tree) {
        // A leaf that moves within its slack leaves the tree as it was.
        tree.update(proxy.leaf, volume, LeafSlack);
        return;
    }
    if (proxy.tree) proxy.tree->remove(proxy.leaf);
    proxy.tree = &tree;
    proxy.leaf = tree.insert(volume, &proxy);
    if (proxy.mesh && !proxy.isTrigger) ++insertions;
}

void World::Attach(Proxy& proxy, Body* body) {
    if (proxy.body == body) return;
    if (proxy.body) std::erase(proxy.body->colliders, &proxy);
    proxy.body = body;
    if (body) body->colliders.push_back(&proxy);
}

Body* World::FindBodyAbove(Proxy& proxy) const {
    proxy.bodyAbove = nullptr;
    for (const Transform* node = proxy.collider.transform; node; node = node->Parent()) {
        if (const auto found = bodyOfObject.find(node->object); found != bodyOfObject.end()) {
            proxy.bodyAbove = found->second;
            break;
        }
    }
    proxy.bodyAboveVersion = bodiesVersion;
    return proxy.bodyAbove;
}

void World::Add(Body& body) {
    bodies.push_back(&body);
    bodyOfObject[body.owner.object] = &body;
    ++bodiesVersion;
    for (Collider* collider : body.owner.object->GetComponentsInChildren<Collider>()) Invalidate(*collider->proxy);
}

void World::Remove(Body& body) {
    std::erase(bodies, &body);
    bodyOfObject.erase(body.owner.object);
    ++bodiesVersion;
    for (Proxy* proxy : std::exchange(body.colliders, {})) {
        proxy->body = nullptr;
        Invalidate(*proxy);
    }
}

void World::Step(double seconds) {
    // Each body's first reads wait on memory that the rest of the frame has used, unless asked for a few bodies ahead.
    const std::size_t count = bodies.size();
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t stage = 0; stage < 3; ++stage) {
            if (i + 3 - stage < count) bodies[i + 3 - stage]->Prefetch(static_cast<int>(stage));
        }
        bodies[i]->Step(seconds);
    }
    Refresh();
    reports.FindTriggerPairs(*this, changed.items);
    changed.Clear();
    reports.Deliver();
}

std::span<const World::Candidate> World::Along(const Convex& shape, const Path& path, QueryFilter filter) {
    const Entry enters(shape, path);
    // Each node that holds a leaf also holds the leaf's collider, so the path enters the node's box wherever it enters
    // the collider's; the list is sorted at the end, and the order of the visits does not show in it. The children of
    // a node are tested before they are put on the stack, since most are passed by.
    candidates.clear();
    const auto take = [&](Proxy& proxy) {
        double entry = 0;
        if ((filter.layers & Layers::Mask(proxy.Layer())) && enters(proxy.bounds.min, proxy.bounds.max, entry))
            candidates.push_back({entry, &proxy});
    };
    const auto visit = [&](const btDbvtNode* leaf) { take(*static_cast<Proxy*>(leaf->data)); };
    // A short way reaches into few cells of the grids, and the leaves that it may enter are among theirs.
    const Extent around = shape.Bounds().Grown(Entry::Slack + Margin).Swept(path.direction * path.length);
    const auto takeEntered = [&](const btDbvtVolume& volume, Proxy& proxy) {
        double entry = 0;
        if (enters(volume.Mins(), volume.Maxs(), entry)) take(proxy);
    };
    for (const btDbvt* tree : {&solids, &triggers}) {
        if (!tree->m_root || (tree == &triggers && filter.triggers == Triggers::Ignore) ||
            !MayHold(*tree, filter.layers))
            continue;
        if ((tree == &solids ? solidGrid : triggerGrid)
                .ForEachIn(btDbvtVolume::FromMM(around.min, around.max), takeEntered))
            continue;
        double entry = 0;
        if (!enters(tree->m_root->volume.Mins(), tree->m_root->volume.Maxs(), entry)) continue;
        if (tree->m_root->isleaf()) {
            visit(tree->m_root);
            continue;
        }
        NodeStack stack(tree->m_root);
        while (!stack.IsEmpty()) {
            const btDbvtNode* node = stack.Pop();
            for (const btDbvtNode* child : node->childs) {
                if (!enters(child->volume.Mins(), child->volume.Maxs(), entry)) continue;
                if (child->isinternal()) {
                    stack.Push(child);
                } else {
                    visit(child);
                }
            }
        }
    }
    SortCandidates();
    return candidates;
}

void World::Gather(const Extent& box, QueryFilter filter) {
    const Extent around = box.Grown(Entry::Slack + Margin);
    gathered.clear();
    const auto gather = [&](Proxy& proxy) { gathered.push_back(&proxy); };
    // What `AlongGathered` finds among them is sorted, so the order in which the grid names them does not show.
    const auto gatherOfLayers = [&](const btDbvtVolume&, Proxy& proxy) {
        if (filter.layers & Layers::Mask(proxy.Layer())) gather(proxy);
    };
    if (filter.layers != 0 && MayHold(solids, filter.layers) &&
        !solidGrid.ForEachIn(btDbvtVolume::FromMM(around.min, around.max), gatherOfLayers))
        Search(solids, around, filter.layers, gather);
    if (filter.triggers == Triggers::Hit && filter.layers != 0 && MayHold(triggers, filter.layers) &&
        !triggerGrid.ForEachIn(btDbvtVolume::FromMM(around.min, around.max), gatherOfLayers))
        Search(triggers, around, filter.layers, gather);
}

std::span<const World::Candidate> World::AlongGathered(const Convex& shape, const Path& path) {
    const Entry enters(shape, path);
    candidates.clear();
    for (Proxy* proxy : gathered) {
        double entry = 0;
        if (enters(proxy->bounds.min, proxy->bounds.max, entry)) candidates.push_back({entry, proxy});
    }
    SortCandidates();
    return candidates;
}

void World::SortCandidates() {
    std::ranges::sort(candidates, {}, [](const Candidate& each) { return std::pair(each.entry, each.proxy->id); });
}

World::Entry::Entry(const Convex& shape, const Path& path)
    : from(shape.center), reach(shape.Bounds().Grown(Slack).max - shape.center), length(path.length) {
    for (int axis = 0; axis < 3; ++axis) {
        inverse[axis] = path.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / path.direction[axis];
        signs[axis] = inverse[axis] < 0;
    }
}

RaycastHit MakeHit(const Proxy& proxy, const Impact& impact) {
    Rigidbody* body = proxy.body ? &proxy.body->owner : nullptr;
    return {&proxy.collider,
            body,
            body ? body->object : proxy.collider.object,
            ToEngine(impact.point),
            ToEngine(impact.normal),
            static_cast<float>(impact.distance)};
}

}  // namespace Engine::Collide
