#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// Where a scene object stands, and its place in the hierarchy. Every object has exactly one.
class Transform final : public Component {
public:
    Transform() : Component(this) {}

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return Engine::EulerAngles(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position) { SetLocal(position, localRotation, localScale); }
    void SetLocalRotation(Quaternion rotation) { SetLocal(localPosition, rotation, localScale); }
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalScale(Vector3 scale) { SetLocal(localPosition, localRotation, scale); }
    void SetLocal(Vector3 position, Quaternion rotation, Vector3 scale) {
        if (SetLocalUntold(position, rotation, scale)) NotifyChanged();
    }
    /// `SetLocal` for a writer of many transforms at once, which tells the watchers itself after its last change: it
    /// returns whether they are to be told, which `NotifyChanged` then does, once for a branch of such changes. The
    /// holder of the transform (see `Holder`) is not told of its own changes.
    bool SetLocalUntold(Vector3 position, Quaternion rotation, Vector3 scale, bool byHolder = false) {
        if (position == localPosition && rotation == localRotation && scale == localScale) return false;
        return ChangeLocal(position, rotation, scale, byHolder);
    }
    void NotifyChanged() { NotifyMoved(); }

    /// A writer that sets many transforms again and again, mostly to the values that they already have, can skip
    /// those while nobody else changes them: it holds them, and its count of changes moves on whenever someone else
    /// changes the local values of one. A transform has one holder at most.
    class Holder {
    public:
        Holder();
        ~Holder();
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;

        /// Whether this holds the transform now; it cannot while another holder does.
        bool Hold(Transform& held);
        void LetGo(Transform& held);
        std::uint32_t Changes() const { return changes; }
        /// Counts a change that the holder made itself, for one that it cannot tell apart from one by someone else.
        void Count() { ++changes; }

    private:
        friend class Transform;
        std::uint32_t id;
        std::uint32_t changes = 0;
    };

    /// Asks the processor to fetch what a change of the local values reads, when it is about to come.
    void Prefetch() const {
        __builtin_prefetch(&localPosition);
        __builtin_prefetch(&stale);
    }

    /// Asks the processor to fetch what moving these transforms reads of them and of those below them, for a writer
    /// that is about to move them one after another. The branches are walked side by side, a level at a time, so that
    /// the fetches of a level overlap rather than wait for each other.
    static void PrefetchBranches(std::span<const Transform* const> tops);
    /// Asks the processor to fetch what reading the world pose reads, when it is about to come.
    void PrefetchWorld() const {
        __builtin_prefetch(&stale);
        __builtin_prefetch(&localToWorld[3]);
        __builtin_prefetch(&worldRotation);
        __builtin_prefetch(&worldScale);
    }

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const {
        if (stale) Recompute();
        return worldRotation;
    }
    Vector3 EulerAngles() const { return Engine::EulerAngles(Rotation()); }

    /// The product of the local scales up to the root, which is exact unless a scaled parent has a turned child.
    Vector3 WorldScale() const {
        if (stale) Recompute();
        return worldScale;
    }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Euler(angles)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Right() const { return Rotation() * Axis::right; }
    Vector3 Up() const { return Rotation() * Axis::up; }
    Vector3 Forward() const { return Rotation() * Axis::forward; }

    /// Moves along, and turns about, its own axes.
    void Translate(Vector3 offset) { SetPosition(Position() + TransformDirection(offset)); }
    void Rotate(Vector3 angles) { SetLocalRotation(localRotation * Euler(angles)); }
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void LookAt(Vector3 point, Vector3 up = Axis::up);

    const Matrix4& LocalToWorld() const {
        if (stale) Recompute();
        return localToWorld;
    }
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 local) const { return Engine::TransformPoint(LocalToWorld(), local); }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Inverse(Rotation()) * world; }

    /// Changes whenever the world pose may have changed.
    uint32_t Version() const {
        if (stale) Recompute();
        return version;
    }

    Transform* Parent() const { return parent; }
    Transform& Root();

    /// Makes this the last child of `newParent`, or a root for null.
    void SetParent(Transform* newParent, bool keepWorldPose = true);

    /// Whether `other` is this transform or one above it.
    bool IsWithin(const Transform& other) const;

    /// Copy the list before re-parenting or adding children while walking it.
    std::span<Transform* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }

    /// Throws when there is no such child.
    Transform& Child(int index) const { return *children.at(index); }
    int SiblingIndex() const;

    /// An index past the end means the end.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    /// The child, active or not, at a path of names such as "Arm/Hand"; else null.
    Transform* Find(std::string_view path) const;

    /// The first object of that name at any depth below this one, active or not; else null.
    Transform* FindDeep(std::string_view name) const;

private:
    friend class Component;
    friend class SceneObject;
    friend class Stage;

    std::vector<Transform*>& Siblings() const;
    void Recompute() const;
    bool ChangeLocal(Vector3 position, Quaternion rotation, Vector3 scale, bool byHolder);
    void TellHolder() const;
    void Invalidate();
    void Notify(void (Component::*hook)());
    /// Tells the watchers of this transform and of all below it that it has moved, in the order of `Notify`, from a
    /// list that is kept while they stay as they are.
    void NotifyMoved();
    void ListWatchers(std::vector<Component*>& list) const;
    void Watch(Component& watcher);
    void Unwatch(Component& watcher);
    /// Adds to the count of watchers below each transform from this one up to the root.
    void CountWatchers(int delta);

    Vector3 localPosition = Axis::zero;
    Quaternion localRotation = noRotation;
    Vector3 localScale = Axis::one;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    /// A stale transform has only stale ones below it, so invalidating it again has nothing to do. It lies beside the
    /// children, which a walk down the hierarchy reads next, and so do the two other fields that a change of the local
    /// values uses: from the local values to here, such a change touches only the two cache lines that `Prefetch` asks
    /// for, on any 16-byte boundary that the heap gives.
    mutable bool stale = true;
    mutable bool localStale = true;  ///< The local values have changed since `localMatrix` was made of them.
    bool held = false;               ///< A `Holder` is told of changes to the local values, by its number in `holder`.
    int watchersBelow = 0;  ///< Watchers of this transform and of all below it, so that a change skips the rest.
    std::vector<Component*> watchers;
    /// Those watchers, in the order of a walk down the hierarchy, while `watchersListed`: a change of the watchers or
    /// of the order of the branches that hold them clears it on the way up to the root.
    std::vector<Component*> watchersAtOrBelow;
    bool watchersListed = false;

    mutable uint32_t version = 1;  ///< Moves on with each recomputation, which follows every invalidation.
    mutable Matrix4 localMatrix{1};
    mutable Matrix4 localToWorld{1};
    mutable Quaternion worldRotation = noRotation;
    mutable Vector3 worldScale = Axis::one;
    std::uint32_t holder = 0;  ///< Read only when `held`, and so kept apart from what a change reads.
};

}  // namespace Engine
