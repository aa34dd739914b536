/*
 * Stores each object's local pose and derives the world pose from it only when someone reads it. A
 * change marks the transform and all below it stale; the next read recomputes from the nearest
 * fresh parent downwards. Watchers are counted on each transform from their own up to the root, so
 * telling them skips branches without any, and moves use a cached list. Holders are known by
 * number and learn of foreign changes through a counter.
 */
#include "engine/scene/transform.h"

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/stage.h"

namespace Engine {
namespace {

/// Undoes a scale; an axis that was scaled to nothing stays at zero.
Vector3 Unscale(Vector3 v, Vector3 scale) {
    // For example, (4, 6, 5) with scale (2, 0, 5) gives (2, 0, 1).
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
    return v;
}

/// The holders by number less one; a number whose holder has gone is free again.
struct Holders {
    std::vector<Transform::Holder*> byNumber;
    std::vector<std::uint32_t> free;
};
RunLocal<Holders> holders;

}  // namespace

// Numbers start at 1, which leaves 0 for no holder. Freed ones are reused, the latest first: when
// 2 of 1, 2 and 3 goes, the next holder becomes 2.
Transform::Holder::Holder() {
    Holders& all = *holders;
    if (all.free.empty()) {
        all.byNumber.push_back(this);
        id = static_cast<std::uint32_t>(all.byNumber.size());
    } else {
        id = all.free.back();
        all.free.pop_back();
        all.byNumber[id - 1] = this;
    }
}

Transform::Holder::~Holder() {
    Holders& all = *holders;
    // The app may have ended first, with the numbers of its run.
    if (id > all.byNumber.size() || all.byNumber[id - 1] != this) return;
    all.byNumber[id - 1] = nullptr;
    all.free.push_back(id);
}

bool Transform::Holder::Hold(Transform& held) {
    if (held.held) return held.holder == id;
    held.held = true;
    held.holder = id;
    return true;
}

void Transform::Holder::LetGo(Transform& held) {
    if (!held.held || held.holder != id) return;
    held.held = false;
    held.holder = 0;
}

// Call it only while `held` is set: with `holder` at 0, the index `holder - 1` would wrap around.
void Transform::TellHolder() const {
    // A transform keeps the number of a holder that went without letting go; one that has it now is told too much.
    const Holders& all = *holders;
    if (holder <= all.byNumber.size())
        if (Holder* const told = all.byNumber[holder - 1]) ++told->changes;
}

bool Transform::ChangeLocal(Vector3 position, Quaternion rotation, Vector3 scale, bool byHolder) {
    if (held && !byHolder) TellHolder();
    // An unchanged rotation is already of unit length and is left alone. A new one is stored
    // normalized, so passing the same unnormalized value again counts as another change.
    if (rotation != localRotation) localRotation = glm::normalize(rotation);
    localPosition = position;
    localScale = scale;
    // Set here and not in `Invalidate`, which returns early on a stale transform and also visits
    // children whose local values have not changed.
    localStale = true;
    Invalidate();
    return watchersBelow != 0;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    if (!parent) return SetLocal(position, rotation, localScale);
    SetLocal(parent->InverseTransformPoint(position), Inverse(parent->Rotation()) * rotation, localScale);
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    const Quaternion turn = AngleAxis(angle, axis);
    // A half turn about the y axis around (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0): the offset (2,
    // 0, 0) is turned, then added back to the point.
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    const Vector3 direction = Normalized(point - Position());
    if (direction != Axis::zero) SetRotation(LookRotation(direction, up));
}

Matrix4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

// Undoes one level at a time from the root down: move, then turn, then scale, the reverse of how
// they were applied. With position (1, 0, 0), no turn and scale 2, (5, 0, 0) becomes (2, 0, 0). An
// axis scaled to zero gives 0 where a matrix inverse would have no answer.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return Unscale(Inverse(localRotation) * (inParent - localPosition), localScale);
}

Transform& Transform::Root() {
    return parent ? parent->Root() : *this;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent || !IsAlive()) return;
    if (newParent && (!newParent->IsAlive() || newParent->IsWithin(*this)))
        return Log::Error("\"{}\" cannot be a child of \"{}\"", object->name, newParent->object->name);

    // The world pose has to be read before the links change. `Siblings` depends on `parent` as
    // well, so the erase comes before the new parent is set and the append after it.
    const Vector3 position = Position(), scale = WorldScale();
    const Quaternion rotation = Rotation();
    std::erase(Siblings(), this);
    if (parent) parent->CountWatchers(-watchersBelow);
    parent = newParent;
    Siblings().push_back(this);
    if (parent) parent->CountWatchers(watchersBelow);
    if (keepWorldPose) {
        // Without `keepWorldPose` the local values stay as they are, so the holder has nothing to
        // hear.
        if (held) TellHolder();
        localPosition = parent ? parent->InverseTransformPoint(position) : position;
        localRotation = glm::normalize(parent ? Inverse(parent->Rotation()) * rotation : rotation);
        localScale = parent ? Unscale(scale, parent->WorldScale()) : scale;
        localStale = true;
    }
    // The new parent may be stale, and a stale transform must have only stale ones below it. A
    // fresh branch left there would be missed by later invalidations and keep its old pose.
    Invalidate();
    Notify(&Component::OnParentChanged);
    Notify(&Component::OnTransformChanged);
    object->RefreshActivity();
}

bool Transform::IsWithin(const Transform& other) const {
    return this == &other || (parent && parent->IsWithin(other));
}

int Transform::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    if (!std::erase(siblings, this)) return;
    // The index counts the list without this one: moving A to 2 in A, B, C, D gives B, C, A, D. A
    // negative index means the front.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    // The counts above stay right, but the cached lists follow sibling order and must be made
    // anew. This transform's own list is unaffected.
    if (watchersBelow)
        for (Transform* above = parent; above; above = above->parent) above->watchersListed = false;
    Notify(&Component::OnParentChanged);
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* child : children) {
        if (child->object->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // A miss goes on to the next child of the same name, so of two "Arm" children the one that
        // has the "Hand" is found.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Searches depth first: a match deep under the first child wins over a direct child that comes
// later.
Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* child : children) {
        if (child->object->name == name) return child;
        if (Transform* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent ? parent->children : Stage::Get().roots;
}

void Transform::Recompute() const {
    // Most recomputations follow a move of a parent, with the local values as they were.
    if (std::exchange(localStale, false)) localMatrix = Compose(localPosition, localRotation, localScale);
    if (parent) {
        // This call comes first because it brings the parent up to date; the two lines below read
        // the parent's fields directly.
        localToWorld = parent->LocalToWorld() * localMatrix;
        worldRotation = parent->worldRotation * localRotation;
        worldScale = parent->worldScale * localScale;
    } else {
        localToWorld = localMatrix;
        worldRotation = localRotation;
        worldScale = localScale;
    }
    stale = false;
    ++version;
}

void Transform::Invalidate() {
    if (stale) return;
    stale = true;
    // The children lie apart on the heap: all of them are asked for before the first is visited.
    for (const Transform* child : children) __builtin_prefetch(&child->stale);
    for (Transform* child : children) child->Invalidate();
}

void Transform::PrefetchBranches(std::span<const Transform* const> tops) {
    // Kept between calls to reuse their memory, so two calls must not overlap on different
    // threads.
    static std::vector<const Transform*> level, next;
    level.assign(tops.begin(), tops.end());
    for (const Transform* top : level) {
        top->Prefetch();
        top->PrefetchWorld();
    }
    for (const Transform* top : level) __builtin_prefetch(top->watchersAtOrBelow.data());
    while (!level.empty()) {
        // Only the branches that are up to date are walked when one is moved.
        std::erase_if(level, [](const Transform* node) { return node->stale || node->children.empty(); });
        for (const Transform* node : level) __builtin_prefetch(node->children.data());
        next.clear();
        for (const Transform* node : level) {
            for (const Transform* child : node->children) {
                __builtin_prefetch(&child->stale);
                next.push_back(child);
            }
        }
        std::swap(level, next);
    }
}

void Transform::Notify(void (Component::*hook)()) {
    // By index: a watcher may add components or children.
    for (size_t i = 0; i < watchers.size(); ++i) (watchers[i]->*hook)();
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->watchersBelow) children[i]->Notify(hook);
}

void Transform::NotifyMoved() {
    // A watcher added by a hook during the walk clears the flag but not the list, so it is first
    // told at a later move.
    if (!watchersListed) {
        watchersAtOrBelow.clear();
        ListWatchers(watchersAtOrBelow);
        watchersListed = true;
    }
    // By index: a nested move of this transform may list its watchers anew.
    for (size_t i = 0; i < watchersAtOrBelow.size(); ++i) watchersAtOrBelow[i]->OnTransformChanged();
}

void Transform::ListWatchers(std::vector<Component*>& list) const {
    list.insert(list.end(), watchers.begin(), watchers.end());
    for (const Transform* child : children)
        if (child->watchersBelow) child->ListWatchers(list);
}

void Transform::Watch(Component& watcher) {
    // A second entry would be counted twice, while `Unwatch` removes all entries but subtracts
    // one.
    if (std::ranges::find(watchers, &watcher) != watchers.end()) return;
    watchers.push_back(&watcher);
    CountWatchers(1);
}

void Transform::Unwatch(Component& watcher) {
    if (std::erase(watchers, &watcher)) CountWatchers(-1);
}

// `SetParent` passes a whole branch's count at once. Even a delta of 0 clears the cached lists on
// the way up.
void Transform::CountWatchers(int delta) {
    for (Transform* at = this; at; at = at->parent) {
        at->watchersBelow += delta;
        at->watchersListed = false;
    }
}

}  // namespace Engine
