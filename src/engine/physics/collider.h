#pragma once

#include <memory>
#include <span>

#include "engine/math/geometry.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Mesh;
class Rigidbody;

namespace Collide {
struct Proxy;
class World;
}  // namespace Collide

/// A shape on its object's layer that stops bodies and characters and that queries find. It follows the transform,
/// scale included, and belongs to the nearest rigid body on its object or above it. Every change counts at once.
class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger stops nothing and reports what enters and leaves it (see `TriggerListener`).
    bool IsTrigger() const;
    void SetTrigger(bool trigger);

    /// Null for a collider without a body, or one that is switched off.
    Rigidbody* AttachedBody() const;
    /// The box around the shape, in world space.
    Bounds GetBounds() const;

protected:
    Collider();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

    /// To be called after any change of the shape.
    void ShapeChanged();

    std::unique_ptr<Collide::Proxy> proxy;

private:
    friend class Collide::World;

    /// Writes the shape, as it now stands in the world, and the box around it into the proxy.
    virtual void PlaceShape() const = 0;
};

/// A box, sphere or capsule: the shapes that bodies are made of. Sizes are in the object's own space.
class ConvexCollider : public Collider {
public:
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);

private:
    Vector3 center{0.f};
};

class BoxCollider : public ConvexCollider {
public:
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value);

private:
    void PlaceShape() const override;

    Vector3 size{1.f};
};

class SphereCollider : public ConvexCollider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    void PlaceShape() const override;

    float radius = 0.5f;
};

/// Lies along the object's y axis.
class CapsuleCollider : public ConvexCollider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value);

private:
    void PlaceShape() const override;

    float radius = 0.5f;
    float height = 2.f;
};

/// Triangles that are solid from their front only: for ground and buildings. It cannot carry a body's weight, and two
/// mesh colliders never touch each other.
class MeshCollider : public Collider {
public:
    MeshCollider();

    /// Copies the triangles of all sub-meshes as they are now: call it again after changing the mesh. The copy is all
    /// that this costs; the search tree is built when something first comes near.
    void SetMesh(const Mesh& mesh);
    /// The same from plain lists, three indices a triangle. Empty lists leave nothing to collide with.
    void SetTriangles(std::span<const Vector3> vertices, std::span<const int> indices);

    std::span<const Vector3> Vertices() const;
    std::span<const int> Triangles() const;

private:
    void PlaceShape() const override;
};

/// What a body ran into, seen from the listener's side.
struct Collision {
    Collider& collider;   ///< The other party's collider.
    SceneObject& object;  ///< The object of the other party's body, or of its collider when it has none.
    Vector3 point;
    Vector3 normal;  ///< Points from the other party to the listener.
};

/// For components that want to know when a moving body begins to touch something. Both parties are told, after the
/// physics step, on the collider's object and on its body's object.
class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& collision) = 0;

protected:
    ~CollisionListener() = default;
};

/// For components that want to know when a trigger and another collider (solid, trigger or character; moving or not)
/// begin and cease to overlap. Both are told, after the physics step, on the collider's object and on its body's
/// object. A collider that stays switched off has left; a destroyed one leaves without a word.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace Engine
