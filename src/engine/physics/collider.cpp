/*
 * Turns each collider's settings and its object's transform into a world-space shape and bounds,
 * kept in the proxy that the physics world works with. Setters and change callbacks compute no
 * shape: they store the value, drop what was cached from it and pass the proxy to
 * `World::Invalidate`. The `PlaceShape` overrides do the geometry from the transform as it then
 * stands. Readers of derived state bring it up to date first, through `World::Refresh` or
 * `World::Place`.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cstring>

#include "engine/physics/detail/body.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

namespace Engine {

using namespace Collide;

namespace {

/// A point-sized shape at a collider's centre, turned like its object.
Convex PlaceAt(const Transform& transform, Vector3 center) {
    // The centre is scaled before it is turned: (1, 0, 0) at scale 2, turned 90 degrees about y,
    // lands at (0, 0, -2) from the object.
    const btMatrix3x3 basis(ToBullet(transform.Rotation()));
    return {ToBullet(transform.Position()) + basis * ToBullet(center * transform.WorldScale()), Zero, 0, basis};
}

/// Equal to the last bit: a zero's sign can tip a result that depends on it.
template <class T>
bool SameBits(const T& a, const T& b) {
    // With `==`, 0.0 and -0.0 would count as equal. Comparing bytes suits only types without
    // padding.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

Collider::Collider() : proxy(std::make_unique<Proxy>(*this)) {
    WatchTransform();
}
// Defined here because the header only declares `Proxy`, and `unique_ptr` needs the whole type to
// delete it.
Collider::~Collider() = default;

bool Collider::IsTrigger() const {
    return proxy->isTrigger;
}

void Collider::SetTrigger(bool trigger) {
    proxy->isTrigger = trigger;
    ShapeChanged();
}

Rigidbody* Collider::AttachedBody() const {
    World::Get().Refresh();
    return proxy->body ? &proxy->body->owner : nullptr;
}

Bounds Collider::GetBounds() const {
    World::Place(*proxy);
    return {ToEngine(proxy->bounds.min), ToEngine(proxy->bounds.max)};
}

void Collider::OnEnable() {
    World::Get().Add(*proxy);
}
void Collider::OnDisable() {
    World::Get().Remove(*proxy);
}
void Collider::OnTransformChanged() {
    ShapeChanged();
}
void Collider::OnParentChanged() {
    proxy->bodyAboveVersion = 0;  // It may now belong to another body.
}
void Collider::OnLayerChanged() {
    proxy->layerKnown = false;
    ShapeChanged();
}
void Collider::ShapeChanged() {
    World::Get().Invalidate(*proxy);
}

void ConvexCollider::SetCenter(Vector3 value) {
    center = value;
    // The cached offset contains the centre, and `PlaceShape` compares only rotation and scale, so
    // it would miss this change.
    proxy->turned.known = false;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 value) {
    size = value;
    proxy->turned.known = false;
    ShapeChanged();
}

void BoxCollider::PlaceShape() const {
    // Most boxes are placed again after their object has only moved: what follows from their turn is kept.
    Proxy::Turned& turned = proxy->turned;
    Convex& shape = proxy->convex;
    const Quaternion rotation = transform->Rotation();
    const Vector3 scale = transform->WorldScale();
    if (!turned.known || !SameBits(turned.rotation, rotation) || !SameBits(turned.scale, scale)) {
        shape.basis = btMatrix3x3(ToBullet(rotation));
        // A mirroring scale must not give a negative half size: size 1 at scale -2 gives 1.
        shape.half = ToBullet(size * scale).absolute() / 2;
        shape.radius = 0;
        // The absolute basis times the half size is the reach along the world axes: a half size of
        // 1 turned 45 degrees about y reaches 1.41 along x and z.
        turned = {rotation, scale, shape.basis * ToBullet(Center() * scale), shape.basis.absolute() * shape.half, true};
    }
    shape.center = ToBullet(transform->Position()) + turned.offset;
    proxy->bounds = Extent{shape.center - turned.reach, shape.center + turned.reach}.Grown(shape.radius);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void SphereCollider::PlaceShape() const {
    const Vector3 scale = glm::abs(transform->WorldScale());
    proxy->convex = PlaceAt(*transform, Center());
    // A sphere stays round under uneven scale by taking the largest axis. `PlaceAt` resets the
    // radius to 0, so this comes after it, and the bounds come last.
    proxy->convex.radius = radius * std::max({scale.x, scale.y, scale.z});
    proxy->bounds = proxy->Bounds();
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

void CapsuleCollider::PlaceShape() const {
    const Vector3 scale = glm::abs(transform->WorldScale());
    Convex& shape = proxy->convex = PlaceAt(*transform, Center());
    shape.radius = radius * std::max(scale.x, scale.z);
    // Half the core line without the round ends: height 2 and radius 0.5 leave 0.5. A capsule
    // shorter than its own width becomes a sphere.
    shape.half = Up * std::max(0.0, height * scale.y / 2 - shape.radius);
    proxy->bounds = proxy->Bounds();
}

MeshCollider::MeshCollider() {
    proxy->mesh = std::make_unique<TriangleMesh>();
}

void MeshCollider::SetMesh(const Mesh& mesh) {
    std::vector<int> indices;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        indices.insert(indices.end(), mesh.Triangles(subMesh).begin(), mesh.Triangles(subMesh).end());
    }
    SetTriangles(mesh.Vertices(), indices);
}

void MeshCollider::SetTriangles(std::span<const Vector3> vertices, std::span<const int> indices) {
    proxy->mesh->Set(vertices, indices);
    ShapeChanged();
}

std::span<const Vector3> MeshCollider::Vertices() const {
    return proxy->mesh->Vertices();
}
std::span<const int> MeshCollider::Triangles() const {
    return proxy->mesh->Indices();
}

void MeshCollider::PlaceShape() const {
    const btMatrix3x3 rotation(ToBullet(transform->Rotation()));
    // `scaled` multiplies the columns, so vertices are scaled along the object's own axes and then
    // turned.
    proxy->mesh->Place(rotation.scaled(ToBullet(transform->WorldScale())), ToBullet(transform->Position()));
    proxy->bounds = proxy->Bounds();
}

}  // namespace Engine
