/*
 * Moves an agent along corners supplied by a `NavMesh`. Each update finds the ground if none is
 * known, plans again if the destination has moved enough, sets the speed and then walks. Planning
 * and walking share `corners`, kept in reverse so that a corner that has been reached is popped
 * off the end. Distances along the way are horizontal; height comes from the mesh.
 */
#include "engine/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

constexpr float GroundReach = 2.f;
constexpr float ReplanDistance = 0.25f;  // A destination that moves less than this keeps its way.
constexpr float Arrived = 1e-3f;

Vector3 Level(Vector3 vector) {
    return {vector.x, 0.f, vector.z};
}

}  // namespace

void NavAgent::SetDestination(Vector3 target) {
    destination = target;
    // Without ground nearby the destination is only stored, and `OnUpdate` plans once ground is
    // found.
    if (FindGround()) Plan();
}

void NavAgent::Stop() {
    stopped = true;
    currentSpeed = 0.f;
}

float NavAgent::RemainingDistance() const {
    float distance = 0.f;
    Vector3 from = transform->Position();
    // Goes from the back, where the next corner is, to the front, where the last one is.
    for (auto corner = corners.rbegin(); corner != corners.rend(); from = *corner++) {
        distance += glm::length(Level(*corner - from));
    }
    return distance;
}

void NavAgent::OnUpdate() {
    if (stopped || !FindGround()) return;
    Plan();

    const float left = std::max(0.f, RemainingDistance() - stoppingDistance);
    // The highest speed from which braking still ends in time, from v^2 = 2as: with an
    // acceleration of 8 and 1 m left it is 4 m/s.
    const float canStillBrake = std::sqrt(2.f * acceleration * left);
    currentSpeed = std::min({currentSpeed + acceleration * Time::Delta(), speed, canStillBrake});
    if (left > Arrived) Walk(std::min(left, currentSpeed * Time::Delta()));
}

bool NavAgent::FindGround() {
    if (ground) return true;
    for (NavMesh* mesh : Scene::FindAll<NavMesh>()) {
        if (const std::optional<Vector3> spot = mesh->Nearest(transform->Position(), GroundReach)) {
            ground = mesh;
            // Puts the agent onto the mesh, up to `GroundReach` away on each axis, so that
            // planning starts from walkable ground.
            transform->SetPosition(*spot);
            return true;
        }
    }
    return false;
}

void NavAgent::Plan() {
    // Compares with the destination last planned for, not the last one set, so many small moves
    // add up until they cause a new plan.
    if (!destination || (plannedFor && glm::distance(*plannedFor, *destination) < ReplanDistance)) return;
    plannedFor = destination;
    corners = ground->FindPath(transform->Position(), *destination);
    std::ranges::reverse(corners);
    // The path begins where the agent stands; after the reversal that point is last and is not a
    // corner to walk to.
    if (!corners.empty()) corners.pop_back();
}

void NavAgent::Walk(float distance) {
    Vector3 position = transform->Position();
    const Vector3 start = position;
    while (!corners.empty() && distance > 0.f) {
        const Vector3 leg = Level(corners.back() - position);
        const float length = glm::length(leg);
        // One step may pass several corners: with 1 m to go and legs of 0.4 m and 2 m, it finishes
        // the first and covers 0.6 m of the second.
        position += length > distance ? leg * (distance / length) : leg;
        if (length <= distance) corners.pop_back();
        distance -= length;
    }
    // Corners only mark turns; the height between them comes from the mesh.
    if (const std::optional<Vector3> spot = ground->Nearest(position, GroundReach / 2)) position.y = spot->y;
    transform->SetPosition(position);

    const Vector3 heading = Level(position - start);
    // Without horizontal movement there is no direction to face, so the rotation stays.
    if (heading == Vector3(0.f)) return;
    transform->SetRotation(RotateTowards(transform->Rotation(), LookRotation(heading), angularSpeed * Time::Delta()));
}

}  // namespace Engine
