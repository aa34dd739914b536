#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace Engine {

class System;

/// Where a cast met a collider. It may be kept: a default one, or one whose collider is gone, has a false `collider`.
struct RaycastHit {
    Ref<Collider> collider;
    Ref<Rigidbody> body;      ///< The collider's body, if it has one.
    Ref<SceneObject> object;  ///< The body's object, or the collider's when it has no body.
    Vector3 point{0.f};
    Vector3 normal{0.f};
    float distance = 0.f;  ///< How far the ray or shape travelled.
};

/// Whether a query finds triggers.
enum class Triggers { Hit, Ignore };

/// Which colliders a query looks at.
struct QueryFilter {
    int layers = Layers::DefaultMask;
    Triggers triggers = Triggers::Hit;
};

/// Queries see every collider as it stands at the moment of the call. A cast never hits a collider that it starts
/// inside, nor the back of a triangle. Directions need not be of unit length; a zero direction hits nothing.
namespace Physics {

inline constexpr Vector3 Gravity{0.f, -9.81f, 0.f};  ///< m/s^2
inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float distance = Unlimited,
                                  QueryFilter filter = {});
/// Finds what `Raycast` finds, to the last bit, with less work for a long ray that something soon stops: it looks for
/// colliders along the first metres first, and farther only while nothing nearer has been hit.
std::optional<RaycastHit> RaycastNearFirst(Vector3 origin, Vector3 direction, float distance = Unlimited,
                                           QueryFilter filter = {});
/// Finds what `Raycast` finds for each of several rays of one direction and length, to the last bit, with one search
/// for the colliders around them all: for rays that start near each other. `hits` takes an answer for each origin.
void RaycastEach(std::span<const Vector3> origins, Vector3 direction, float distance,
                 std::span<std::optional<RaycastHit>> hits, QueryFilter filter = {});
std::optional<RaycastHit> SphereCast(Vector3 center, float radius, Vector3 direction, float distance,
                                     QueryFilter filter = {});

/// The first hit on each collider along the way, nearest first.
std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float distance = Unlimited,
                                   QueryFilter filter = {});
std::vector<RaycastHit> SphereCastAll(Vector3 center, float radius, Vector3 direction, float distance,
                                      QueryFilter filter = {});
/// `a` and `b` are the centres of the capsule's two ends.
std::vector<RaycastHit> CapsuleCastAll(Vector3 a, Vector3 b, float radius, Vector3 direction, float distance,
                                       QueryFilter filter = {});

/// The colliders that reach into a volume. The pointers hold until the end of the frame.
std::vector<Collider*> OverlapSphere(Vector3 center, float radius, QueryFilter filter = {});
/// Fills `buffer` as far as it goes, without allocating, and returns the filled part.
std::span<Collider*> OverlapSphere(Vector3 center, float radius, std::span<Collider*> buffer, QueryFilter filter = {});
std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, QueryFilter filter = {});
/// Whether any collider reaches into the sphere.
bool CheckSphere(Vector3 center, float radius, QueryFilter filter = {});
/// Puts the colliders moved since the last query where they now stand, which every query does first. For a caller
/// that leaves out a query it knows would find nothing: the colliders then move in the trees at the same moments as
/// they would have, and the trees, and so what later casts meet first, stay the same.
void SyncColliders();

/// The part of the frame that moves the bodies and reports collisions and triggers. For `App`.
std::unique_ptr<System> MakeSystem();

}  // namespace Physics

}  // namespace Engine
