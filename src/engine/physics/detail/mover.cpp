#include "engine/physics/detail/mover.h"

#include <algorithm>

namespace Engine::Collide {
namespace {

/// An obstacle blocks a path that would come this near to it. Being less than the skin, it lets a mover slide along a
/// surface without meeting the surface's edges.
constexpr double Blocking = 0.5 * Skin;
/// A mover nearer than this to something is set back to a full skin.
constexpr double TooNear = 0.6 * Skin;
/// How far a sweep looks past its end for the wall that it is nearing at a flat angle.
constexpr double LookAhead = 0.1;
constexpr double MaxSidestep = 0.1;
constexpr int MaxPushes = 8;

}  // namespace

std::optional<Obstruction> Mover::Probe(const Path& path) const {
    std::optional<Obstruction> first;
    Path ahead{path.direction, path.length + LookAhead};
    for (const Proxy* part : parts) {
        const Convex shape = part->convex.Moved(offset);
        const Extent swept = shape.Bounds().Swept(ahead.direction * ahead.length).Grown(Blocking);
        ForEachObstacle(*part, swept, [&](const Proxy& obstacle) {
            const std::optional<Impact> impact = obstacle.Sweep(shape, ahead, Blocking, Overlapped::Block, part);
            if (!impact || (first && impact->distance >= first->distance)) return;
            first = Obstruction{*impact, part, &obstacle};
            ahead.length = impact->distance;
        });
    }
    if (!first) return std::nullopt;

    const double approach = std::max(-first->normal.dot(path.direction), 1e-3);
    first->distance = std::max(0.0, first->distance - (Skin - Blocking) / approach);
    return first->distance < path.length ? first : std::nullopt;
}

std::optional<Obstruction> Mover::Go(const Path& path) {
    const std::optional<Obstruction> obstruction = Probe(path);
    offset += path.direction * (obstruction ? obstruction->distance : path.length);
    return obstruction;
}

void Mover::FreeFromScenery() {
    std::optional<btVector3> lastPush;
    std::optional<btVector3> wedgedAlong;
    for (int push = 0; push < MaxPushes; ++push) {
        // The shallowest overlap goes first: leaving a block by its side also leaves its top, but not the other way.
        std::optional<Contact> shallowest;
        bool isDeep = false;
        for (const Proxy* part : parts) {
            ForEachContact(*part, part->convex.Moved(offset), TooNear,
                           [&](const Proxy& obstacle, const Contact& contact, bool inFront) {
                               isCrowded |= obstacle.IsMobile();
                               if (obstacle.IsMobile()) return;
                               isDeep |= contact.gap < -Skin;
                               if (!inFront || (wedgedAlong && std::abs(contact.normal.dot(*wedgedAlong)) > 0.9))
                                   return;
                               if (!shallowest || contact.gap > shallowest->gap) shallowest = contact;
                           });
        }
        if (push == 0 && isDeep && RiseOutOfGround()) continue;
        if (!shallowest) return;

        // Where there is too little room, a floor wins over a ceiling, and two walls share the overlap.
        double share = 1;
        if (lastPush && shallowest->normal.dot(*lastPush) < -0.9) {
            wedgedAlong = shallowest->normal;
            share = shallowest->normal.y() > 0.5 ? 1 : shallowest->normal.y() < -0.5 ? 0 : 0.5;
        }
        offset += shallowest->normal * (Skin - shallowest->gap) * share;
        lastPush = shallowest->normal;
    }
}

bool Mover::RiseOutOfGround() {
    double rise = 0;
    for (const Proxy* part : parts) {
        const Convex shape = part->convex.Moved(offset);
        const Extent box = shape.Bounds();
        const btVector3 top(shape.center.x(), box.max.y(), shape.center.z());
        ForEachObstacle(*part, box, [&](const Proxy& obstacle) {
            if (obstacle.IsMobile()) return;
            if (!obstacle.mesh && obstacle.bounds.Contains(box)) {
                rise = std::max(rise, obstacle.bounds.max.y() - box.min.y());
            } else if (const auto ground = obstacle.Raycast(top, {-Up, box.max.y() - box.min.y()})) {
                rise = std::max(rise, ground->point.y() - box.min.y());
            }
        });
    }
    if (rise <= 0) return false;
    offset += Up * (rise + Skin);
    Go({-Up, rise});
    return true;
}

void Mover::MakeRoom() {
    btVector3 step = Zero;
    for (const Proxy* part : parts) {
        ForEachContact(*part, part->convex.Moved(offset), TooNear,
                       [&](const Proxy& other, const Contact& contact, bool) {
                           // Of two that are stacked, the upper one moves.
                           if (other.IsMobile() && contact.normal.y() > -0.5) {
                               step += contact.normal * std::min(Skin - contact.gap, MaxSidestep);
                           }
                       });
    }
    if (const std::optional<Path> path = PathOf(step)) Go(*path);
}

}  // namespace Engine::Collide
