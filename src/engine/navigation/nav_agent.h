#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class NavMesh;

/// Walks its object, whose origin is at its feet, to a destination over the `NavMesh` that it stands on, and turns it
/// the way it goes. Away from every mesh it stays where it is.
class NavAgent : public Behaviour {
public:
    float speed = 3.5f;            ///< m/s
    float acceleration = 8.f;      ///< m/s^2, also for braking.
    float angularSpeed = 240.f;    ///< Degrees a second.
    float stoppingDistance = 0.f;  ///< It halts this far from the destination.

    /// Cheap enough to call on every frame. A place that cannot be reached is approached as far as possible.
    void SetDestination(Vector3 target);

    /// Halts at once and keeps the destination for `Resume`.
    void Stop();
    void Resume() { stopped = false; }

    /// The length of the way that is left.
    float RemainingDistance() const;

    void OnUpdate() override;

private:
    bool FindGround();
    void Plan();
    void Walk(float distance);

    Ref<NavMesh> ground;
    std::optional<Vector3> destination;
    std::optional<Vector3> plannedFor;  ///< The destination for which `corners` was found.
    std::vector<Vector3> corners;       ///< The way that is left, the next corner last.
    float currentSpeed = 0.f;
    bool stopped = false;
};

}  // namespace Engine
