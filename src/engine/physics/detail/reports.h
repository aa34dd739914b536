#pragma once

#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/proxy.h"

namespace Engine::Collide {

/// Remembers which colliders touch or overlap, and tells the listeners when that changes.
class Reports {
public:
    /// Notes that a body's collider ran into, or still presses on, another in this step.
    void Touch(const Proxy& mover, const Proxy& obstacle, const Impact& impact);
    /// Finds the trigger pairs that began or ended through the colliders that changed since the last step.
    void FindTriggerPairs(const World& world, std::span<Proxy* const> changed);
    /// Ends the step. The listeners may change anything.
    void Deliver();

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::uint64_t>()(key.first * 0x9e3779b97f4a7c15 ^ key.second);
        }
    };

    struct Pair {
        Ref<Collider> a, b;
        std::uint64_t seenInStep = 0;
    };

    enum class Kind { Collision, TriggerEnter, TriggerExit };

    struct Report {
        Kind kind;
        Ref<Collider> a, b;
        Vector3 point{0.f};
        Vector3 normal{0.f};  ///< Towards `a`.
    };

    static void Tell(const Report& report, const Ref<Collider>& own, const Ref<Collider>& other, Vector3 normal);

    std::uint64_t step = 0;
    /// With the step in which the two last touched. It is looked up at every touch, and its order decides nothing.
    std::unordered_map<Key, std::uint64_t, KeyHash> touching;
    std::map<Key, Pair> overlapping;
    std::vector<Report> pending;
    std::vector<Report> spare;  ///< Empty; the list that `pending` becomes after the next delivery.
};

}  // namespace Engine::Collide
