/*
 * Turns the touches and trigger overlaps of a step into reports, one when a pair begins and, for
 * triggers, one when it ends. `Touch` and `FindTriggerPairs` fill `pending` and stamp their pairs
 * with `step`; `Deliver` must come after them, as it sends the reports and moves `step` on. Pairs
 * are keyed by the smaller id first, so either order finds the same entry.
 */
#include "engine/physics/detail/reports.h"

#include <algorithm>

#include "engine/physics/detail/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace Engine::Collide {
namespace {

// Two meshes never count as overlapping; otherwise the convex one is tested against the other.
bool Overlap(const Proxy& a, const Proxy& b) {
    if (!a.mesh) return b.Overlap(a.convex).has_value();
    return !b.mesh && a.Overlap(b.convex).has_value();
}

SceneObject& BodyObject(const Collider& collider) {
    Rigidbody* body = collider.AttachedBody();
    return *(body ? body->object : collider.object);
}

}  // namespace

void Reports::Touch(const Proxy& mover, const Proxy& obstacle, const Impact& impact) {
    // The stamp is renewed at every touch, but only a new entry is reported. A pair that touches
    // in steps 5, 6 and 8 is reported in 5 and again in 8, because the delivery of step 7 drops
    // it.
    if (touching.insert_or_assign(Key(std::minmax(mover.id, obstacle.id)), step).second) {
        pending.push_back(
            {Kind::Collision, &mover.collider, &obstacle.collider, ToEngine(impact.point), ToEngine(impact.normal)});
    }
}

void Reports::FindTriggerPairs(const World& world, std::span<Proxy* const> changed) {
    for (Proxy* proxy : changed) {
        world.ForEachTriggerPartner(*proxy, [&](const Proxy& other) {
            if (!world.Interact(*proxy, other) || !Overlap(*proxy, other)) return;
            // If both colliders changed, the pair turns up twice, and the second time it is no
            // longer new.
            const auto [entry, isNew] = overlapping.insert_or_assign(Key(std::minmax(proxy->id, other.id)),
                                                                     Pair{&proxy->collider, &other.collider, step});
            if (isNew) pending.push_back({Kind::TriggerEnter, entry->second.a, entry->second.b});
        });
    }

    std::erase_if(overlapping, [&](const auto& entry) {
        const Pair& pair = entry.second;
        if (!pair.a || !pair.b) return true;
        const Proxy &a = World::ProxyOf(*pair.a), &b = World::ProxyOf(*pair.b);
        // The search above started only from changed colliders, so a pair in which neither changed
        // is kept without a stamp from this step. This relies on `changedSlot` still being set
        // here for those that changed.
        const bool standing = a.isOn && b.isOn && a.changedSlot < 0 && b.changedSlot < 0;
        if (standing || pair.seenInStep == step) return false;
        pending.push_back({Kind::TriggerExit, pair.a, pair.b});
        return true;
    });
}

void Reports::Deliver() {
    // This has to precede the increment, or every touch of this step would be forgotten and
    // reported anew in the next.
    std::erase_if(touching, [&](const auto& entry) { return entry.second != step; });
    ++step;

    // Listeners that cause new reports leave them for the next step. The lists keep their room from step to step.
    std::vector<Report> reports = std::exchange(pending, std::move(spare));
    // Exits first: who passes from one volume into the next ends up inside.
    for (const bool exits : {true, false}) {
        for (const Report& report : reports) {
            if ((report.kind == Kind::TriggerExit) != exits) continue;
            Tell(report, report.a, report.b, report.normal);
            Tell(report, report.b, report.a, -report.normal);
        }
    }
    reports.clear();
    spare = std::move(reports);
}

void Reports::Tell(const Report& report, const Ref<Collider>& own, const Ref<Collider>& other, Vector3 normal) {
    if (!own || !other) return;
    const auto tellObject = [&](SceneObject& object) {
        // Asked again for each object, since listeners told earlier may have destroyed the other
        // collider.
        if (!other || !object.IsActive()) return;
        if (report.kind == Kind::Collision) {
            const Collision collision{*other, BodyObject(*other), report.point, normal};
            object.Send<CollisionListener>([&](auto& listener) { listener.OnCollisionEnter(collision); });
            return;
        }
        Collider& collider = *other;
        object.Send<TriggerListener>([&](auto& listener) {
            report.kind == Kind::TriggerEnter ? listener.OnTriggerEnter(collider) : listener.OnTriggerExit(collider);
        });
    };
    SceneObject &object = *own->object, &bodyObject = BodyObject(*own);
    tellObject(object);
    if (&bodyObject != &object && own) tellObject(bodyObject);
}

}  // namespace Engine::Collide
