#include "framework/fx/decal_mesh_cutter.h"

#include <algorithm>
#include <numeric>

#include "engine/render/renderer.h"

namespace KorvoEngine {

using namespace Engine;

namespace {

Vector3 GetIntersactPoint(const CDecalPlanes::Plane& plane, Vector3 outside, Vector3 inside) {
    const float from = plane.SignedDistance(outside);
    return Lerp(outside, inside, from / (from - plane.SignedDistance(inside)));
}

}  // namespace

CDecalPlanes::CDecalPlanes(Vector3 midPoint, Quaternion rotation, Quaternion victimRotation, float size) {
    const Quaternion toTarget = Inverse(victimRotation);
    const Vector3 center = toTarget * midPoint;
    constexpr std::array faces{Axis::forward, Axis::right, Axis::left, Axis::up, Axis::down, Axis::back};
    std::ranges::transform(faces, Planes.begin(), [&](Vector3 face) {
        const Vector3 normal = toTarget * rotation * face;
        return Plane{normal, Dot(normal, center) + size};
    });
}

CDecalMeshCutter::CDecalMeshCutter(std::span<Transform* const> targets, Vector3 midPoint, Quaternion rotation,
                                   std::shared_ptr<Material> material, float size, float offset) {
    Init(midPoint, rotation, std::move(material), size, offset);
    for (const Transform* target : targets) {
        const auto& mesh = target->object->Require<MeshRenderer>().mesh;
        if (!mesh) throw std::invalid_argument(target->object->name + " has no mesh to put a decal on");
        std::vector<int> indices;
        for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
            std::ranges::copy(mesh->Triangles(subMesh), std::back_inserter(indices));
        }
        const CDecalPlanes planes(midPoint - target->Position(), rotation, target->Rotation(), size);
        decalObjects.push_back(
            {std::move(indices), mesh->Vertices(), mesh->Normals(), planes, target->Rotation(), target->Position()});
    }
}

void CDecalMeshCutter::Init(Vector3 point, Quaternion rotation, std::shared_ptr<Material> decalMaterial, float halfEdge,
                            float lift) {
    midPoint = point;
    decalRotation = rotation;
    material = std::move(decalMaterial);
    size = halfEdge;
    offset = lift;
}

void CDecalMeshCutter::GetDecalRenderer() {
    for (const CDecalObject& target : decalObjects) {
        for (std::size_t i = 0; i + 2 < target.Indicies.size(); i += 3) {
            const int a = target.Indicies[i], b = target.Indicies[i + 1], c = target.Indicies[i + 2];
            const Triangle triangle{target.SourceVerts[a], target.SourceVerts[b], target.SourceVerts[c]};
            const std::size_t verticesBefore = finalVerts.size();
            ProcessBorderTriangle(target, triangle, 0);
            if (finalVerts.size() == verticesBefore) continue;

            const Vector3 normal = target.Normals.empty() ? Cross(triangle[1] - triangle[0], triangle[2] - triangle[0])
                                                          : target.Normals[a] + target.Normals[b] + target.Normals[c];
            sumNormal += target.Rotation * Normalized(normal);
        }
    }
}

CDecalMeshCutter::ETriagnePosition CDecalMeshCutter::ProcessTriangleFirstpass(const Triangle& triangle,
                                                                              const Plane& plane) {
    const auto isOutside = [&plane](Vector3 corner) { return plane.IsOutside(corner); };
    if (std::ranges::all_of(triangle, isOutside)) return ETriagnePosition::Right;
    return std::ranges::any_of(triangle, isOutside) ? ETriagnePosition::Intersact : ETriagnePosition::Left;
}

void CDecalMeshCutter::ProcessBorderTriangle(const CDecalObject& target, Triangle triangle, std::size_t firstPlane) {
    for (std::size_t index = firstPlane; index < target.Planes.Planes.size(); ++index) {
        const ETriagnePosition position = ProcessTriangleFirstpass(triangle, target.Planes.Planes[index]);
        if (position == ETriagnePosition::Right) return;
        if (position == ETriagnePosition::Intersact) triangle = CheckBorderTriangle(target, triangle, index);
    }
    AddTriangle(target, triangle);
}

CDecalMeshCutter::Triangle CDecalMeshCutter::CheckBorderTriangle(const CDecalObject& target, Triangle triangle,
                                                                 std::size_t planeIndex) {
    const Plane& plane = target.Planes.Planes[planeIndex];
    const auto isOutside = [&plane](Vector3 corner) { return plane.IsOutside(corner); };
    const bool oneOutside = std::ranges::count_if(triangle, isOutside) == 1;

    // The corner that is alone on its side goes first. Rotating the corners keeps the side that the triangle faces.
    const auto isAlone = [&](Vector3 corner) { return isOutside(corner) == oneOutside; };
    std::rotate(triangle.begin(), std::ranges::find_if(triangle, isAlone), triangle.end());
    const auto [alone, second, third] = triangle;
    if (!oneOutside) return {alone, GetIntersactPoint(plane, second, alone), GetIntersactPoint(plane, third, alone)};

    const Vector3 crossing = GetIntersactPoint(plane, alone, second);
    ProcessBorderTriangle(target, {crossing, third, GetIntersactPoint(plane, alone, third)}, planeIndex + 1);
    return {crossing, second, third};
}

void CDecalMeshCutter::AddTriangle(const CDecalObject& target, const Triangle& triangle) {
    for (const Vector3 corner : triangle) {
        const Vector3 world = finalVerts.emplace_back(target.Rotation * corner + target.Position);
        finalUvs.push_back(Vector2(Inverse(decalRotation) * (world - midPoint)) / (2 * size) + 0.5f);
    }
}

SceneObject& CDecalMeshCutter::CreateDecal() const {
    std::vector<int> finalIndicies(finalVerts.size());
    std::iota(finalIndicies.begin(), finalIndicies.end(), 0);
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(finalVerts);
    mesh->SetUvs(finalUvs);
    mesh->SetTriangles(finalIndicies);
    mesh->RecalculateNormals();

    SceneObject& decal = SceneObject::Create("Decal");
    decal.transform->SetPosition(Normalized(sumNormal) * offset);
    decal.AddComponent<MeshRenderer>().Set(std::move(mesh), material);
    return decal;
}

}  // namespace KorvoEngine
