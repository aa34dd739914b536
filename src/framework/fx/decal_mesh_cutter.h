#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {
struct Material;
}

namespace KorvoEngine {

/// The six faces of a decal's box, in the space of one target.
struct CDecalPlanes {
    struct Plane {
        Engine::Vector3 normal{};  ///< Points out of the box.
        float distance = 0;

        float SignedDistance(Engine::Vector3 point) const { return Engine::Dot(normal, point) - distance; }
        /// A point that was moved onto the plane does not count, whichever way it was rounded.
        bool IsOutside(Engine::Vector3 point) const { return SignedDistance(point) > 1e-4f; }
    };

    /// `midPoint` is relative to the target's position, and `size` is half the box's edge.
    CDecalPlanes(Engine::Vector3 midPoint, Engine::Quaternion rotation, Engine::Quaternion victimRotation, float size);

    std::array<Plane, 6> Planes;
};

/// Cuts one decal out of the surfaces of meshes with a cube. The texture covers the cube's xy face once. The targets'
/// scale is ignored. Only `GetDecalRenderer` may run on another thread than the main one.
class CDecalMeshCutter {
public:
    /// How many corners of a triangle lie outside one plane: none, some or all.
    enum class ETriagnePosition { Left = 0, Intersact = 1, Right = 2 };

    static constexpr bool DebugEnabled = true;

    /// Copies what it needs of the targets, each of which must have a mesh renderer with a mesh.
    /// `size` is half the cube's edge, and `offset` how far the decal is lifted off the surface, in metres.
    CDecalMeshCutter(std::span<Engine::Transform* const> targets, Engine::Vector3 midPoint, Engine::Quaternion rotation,
                     std::shared_ptr<Engine::Material> material, float size, float offset);
    CDecalMeshCutter(Engine::Transform& target, Engine::Vector3 midPoint, Engine::Quaternion rotation,
                     std::shared_ptr<Engine::Material> material, float size, float offset)
        : CDecalMeshCutter(std::array{&target}, midPoint, rotation, std::move(material), size, offset) {}

    /// Sets the decal's values anew. The box that cuts the targets stays where the constructor put it.
    void Init(Engine::Vector3 point, Engine::Quaternion rotation, std::shared_ptr<Engine::Material> decalMaterial,
              float halfEdge, float lift);
    /// Does the cutting, on the copies alone.
    void GetDecalRenderer();
    /// Makes the object "Decal" that shows the result.
    Engine::SceneObject& CreateDecal() const;

private:
    using Plane = CDecalPlanes::Plane;
    using Triangle = std::array<Engine::Vector3, 3>;

    struct CDecalObject {
        std::vector<int> Indicies;  ///< Of all sub-meshes.
        std::vector<Engine::Vector3> SourceVerts;
        std::vector<Engine::Vector3> Normals;
        CDecalPlanes Planes;
        Engine::Quaternion Rotation;
        Engine::Vector3 Position;
    };

    static ETriagnePosition ProcessTriangleFirstpass(const Triangle& triangle, const Plane& plane);
    /// Adds what lies inside the planes from `firstPlane` on.
    void ProcessBorderTriangle(const CDecalObject& target, Triangle triangle, std::size_t firstPlane);
    /// Cuts a triangle that crosses that plane. Where a quadrangle is left, its other half is processed on its own.
    Triangle CheckBorderTriangle(const CDecalObject& target, Triangle triangle, std::size_t planeIndex);
    void AddTriangle(const CDecalObject& target, const Triangle& triangle);

    std::vector<CDecalObject> decalObjects;
    Engine::Vector3 midPoint{};
    Engine::Quaternion decalRotation = Engine::noRotation;
    std::shared_ptr<Engine::Material> material;
    float size = 0;
    float offset = 0;

    std::vector<Engine::Vector3> finalVerts;  ///< In world space, three for each triangle.
    std::vector<Engine::Vector2> finalUvs;
    Engine::Vector3 sumNormal{};
};

}  // namespace KorvoEngine
