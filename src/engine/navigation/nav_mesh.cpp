/*
 * Builds a walkable mesh from the colliders below an object and answers queries on it. `OnCreate`
 * gathers triangles, `Builder` runs them through Recast's stages, and Detour receives the polygons
 * as a single tile. The result is stored in `Data` together with the query object and filter that
 * `Nearest` and `FindPath` use. Until a build has succeeded both return nothing. A failed step
 * throws through `Require`.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float CellHeight = 0.1f;
constexpr float StartReach = 2.f;  // How far from the mesh a way may begin,
constexpr float GoalReach = 30.f;  // and how far from it a goal still draws an agent to the rim.
// The most polygons that one path may cross; a longer way is cut off there.
constexpr int MaxPolygons = 256;
constexpr int MaxSearchNodes = 2048;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool done, const char* step) {
    if (!done) throw std::runtime_error(std::string("cannot build the navigation mesh: ") + step);
}

/// Triangles in world space.
struct Geometry {
    template <class ToWorld>
    void Add(std::span<const Vector3> corners, std::span<const int> triangles, ToWorld toWorld) {
        // Indices go first because the vertex count before the new corners are added is their
        // offset: with 8 vertices stored, index 2 becomes 10.
        for (int index : triangles) indices.push_back(static_cast<int>(vertices.size()) + index);
        for (Vector3 corner : corners) vertices.push_back(toWorld(corner));
    }

    std::vector<Vector3> vertices;
    std::vector<int> indices;
};

// Turns each solid collider into world-space triangles. Disabled colliders and triggers block
// nothing, and the colliders of agents are left out because agents move and would leave holes
// where they stood during the build.
Geometry GatherGeometry(SceneObject& root) {
    const std::shared_ptr<Mesh> cube = Primitives::Cube();
    Geometry geometry;
    for (Collider* collider : root.GetComponentsInChildren<Collider>()) {
        if (!collider->IsEnabled() || collider->IsTrigger() || collider->object->GetComponentInParent<NavAgent>())
            continue;
        const Transform& place = *collider->transform;
        if (const auto* mesh = dynamic_cast<MeshCollider*>(collider)) {
            geometry.Add(mesh->Vertices(), mesh->Triangles(), [&](Vector3 v) { return place.TransformPoint(v); });
        } else if (const auto* box = dynamic_cast<BoxCollider*>(collider)) {
            // The box's centre and size are local, so they are applied before the transform, which
            // then adds rotation and scale.
            geometry.Add(cube->Vertices(), cube->Triangles(),
                         [&](Vector3 v) { return place.TransformPoint(box->Center() + v * box->Size()); });
        } else {
            // Other shapes are replaced by their bounding box. It is already in world space, so
            // the transform is not applied again.
            const Bounds bounds = collider->GetBounds();
            geometry.Add(cube->Vertices(), cube->Triangles(),
                         [&](Vector3 v) { return bounds.Center() + v * bounds.Size(); });
        }
    }
    return geometry;
}

/// The stages of Recast, from triangles to the polygons that Detour walks on.
class Builder {
public:
    // The stages must run in this order, as each reads what the one before left in the members.
    // `settings` is kept by reference and has to outlive the builder.
    Builder(const NavSettings& navSettings, const Geometry& geometry) : settings(navSettings) {
        Rasterize(geometry);
        FindWalkableCells();
        MakePolygons();
    }

    /// Null when no ground is walkable.
    Owned<dtNavMesh> Finish() {
        if (polygons->npolys == 0) return {nullptr, dtFreeNavMesh};
        std::fill_n(polygons->flags, polygons->npolys, 1);  // Detour skips polygons without flags.

        dtNavMeshCreateParams tile{};
        tile.verts = polygons->verts;
        tile.vertCount = polygons->nverts;
        tile.polys = polygons->polys;
        tile.polyAreas = polygons->areas;
        tile.polyFlags = polygons->flags;
        tile.polyCount = polygons->npolys;
        tile.nvp = polygons->nvp;
        // The detail mesh carries the finer heights, so that points on a large polygon follow the
        // ground instead of a flat face.
        tile.detailMeshes = detail->meshes;
        tile.detailVerts = detail->verts;
        tile.detailVertsCount = detail->nverts;
        tile.detailTris = detail->tris;
        tile.detailTriCount = detail->ntris;
        // These are in world units, unlike the cell counts that the Recast stages take.
        tile.walkableHeight = settings.agentHeight;
        tile.walkableRadius = settings.agentRadius;
        tile.walkableClimb = settings.maxStep;
        rcVcopy(tile.bmin, polygons->bmin);
        rcVcopy(tile.bmax, polygons->bmax);
        tile.cs = settings.cellSize;
        tile.ch = CellHeight;

        unsigned char* bytes = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&tile, &bytes, &size), "too many polygons");
        Owned<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
        // With `DT_TILE_FREE_DATA` the mesh takes over `bytes` once `init` succeeds and frees them
        // with itself.
        Require(dtStatusSucceed(mesh->init(bytes, size, DT_TILE_FREE_DATA)), "the tile is not accepted");
        return mesh;
    }

private:
    // Rounded up so that an agent never gets less headroom than it needs: 1.85 m takes 19 cells of
    // 0.1 m.
    int HeightCells() const { return static_cast<int>(std::ceil(settings.agentHeight / CellHeight)); }
    int StepCells() const { return static_cast<int>(std::round(settings.maxStep / CellHeight)); }

    // Fills the height field with columns of solid spans. Needs at least one vertex, which
    // `OnCreate` ensures by rejecting empty geometry.
    void Rasterize(const Geometry& geometry) {
        // Recast reads the vertices as one run of floats, x, y, z for each.
        const float* vertices = &geometry.vertices.front().x;
        const int vertexCount = static_cast<int>(geometry.vertices.size());
        const int triangleCount = static_cast<int>(geometry.indices.size() / 3);
        Vector3 low, high;
        rcCalcBounds(vertices, vertexCount, &low.x, &high.x);
        // Leaves a cell below the lowest point and an agent's height above the highest one.
        low.y -= CellHeight;
        high.y += settings.agentHeight;
        int width = 0, depth = 0;
        rcCalcGridSize(&low.x, &high.x, settings.cellSize, &width, &depth);
        Require(rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, settings.cellSize, CellHeight),
                "height field");

        // Triangles start as unwalkable and only those within `maxSlope` are marked. The steep
        // ones are still rasterised, so they block the way as walls.
        std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
        rcMarkWalkableTriangles(&context, settings.maxSlope, vertices, vertexCount, geometry.indices.data(),
                                triangleCount, areas.data());
        Require(rcRasterizeTriangles(&context, vertices, vertexCount, geometry.indices.data(), areas.data(),
                                     triangleCount, *solid, StepCells()),
                "rasterising");
    }

    void FindWalkableCells() {
        // The order matters: low obstacles first become walkable where an agent can step onto
        // them, then ledges and spots without headroom are taken out again, including ones just
        // allowed.
        rcFilterLowHangingWalkableObstacles(&context, StepCells(), *solid);
        rcFilterLedgeSpans(&context, HeightCells(), StepCells(), *solid);
        rcFilterWalkableLowHeightSpans(&context, HeightCells(), *solid);
        Require(rcBuildCompactHeightfield(&context, HeightCells(), StepCells(), *solid, *open), "open space");
        // Moves the border inwards by the agent's radius, so that its centre can follow the mesh's
        // rim without the body entering a wall. A radius of 0.5 with cells of 0.2 gives 2.5,
        // rounded up to 3.
        const int radiusCells = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
        Require(rcErodeWalkableArea(&context, radiusCells, *open), "erosion");
        // Takes out the ground below `minHeight` by clearing a box that spans the whole field up
        // to that level. When the field starts at or above it there is nothing to clear.
        if (settings.minHeight > open->bmin[1]) {
            const float shoreLine[] = {open->bmax[0], settings.minHeight, open->bmax[2]};
            rcMarkBoxArea(&context, open->bmin, shoreLine, RC_NULL_AREA, *open);
        }
    }

    // Groups open cells into regions, traces their outlines, cuts these into convex polygons and
    // samples heights for them. The distance field comes first because the regions grow from it.
    void MakePolygons() {
        constexpr int SmallestRegion = 64, MergedRegion = 400, LongestEdge = 24;  // In cells.
        constexpr float OutlineError = 1.3f, SampleSpacing = 4.f;
        Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        Require(rcBuildDistanceField(&context, *open), "distance field");
        Require(rcBuildRegions(&context, *open, 0, SmallestRegion, MergedRegion), "regions");
        Require(rcBuildContours(&context, *open, OutlineError, LongestEdge, *outlines), "outlines");
        // With no outlines `polygons` stays empty, which `Finish` reports as null.
        if (outlines->nconts == 0) return;
        // The constant is Detour's own limit of vertices in a polygon, so it can take these
        // polygons as they are.
        Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons), "polygons");
        Require(
            rcBuildPolyMeshDetail(&context, *polygons, *open, SampleSpacing * settings.cellSize, CellHeight, *detail),
            "heights");
    }

    const NavSettings& settings;
    rcContext context{false};
    // `solid` holds the filled spans of each column, `open` the free space above them, on which
    // the later stages work.
    Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

struct NavMesh::Data {
    struct Spot {
        dtPolyRef polygon = 0;
        Vector3 point{0.f};
    };

    // Searches a box that extends `reach` to each side on every axis, not a sphere, so a spot near
    // a corner of the box may be farther away than `reach`. Polygon 0 is Detour's null reference
    // and means that nothing was found.
    std::optional<Spot> Find(Vector3 position, float reach) const {
        const Vector3 halfExtents(reach);
        Spot spot;
        query->findNearestPoly(&position.x, &halfExtents.x, &filter, &spot.polygon, &spot.point.x);
        return spot.polygon ? std::optional(spot) : std::nullopt;
    }

    // Declared before `query`, which points into it: members are destroyed in reverse, so the
    // query goes first.
    Owned<dtNavMesh> mesh;
    Owned<dtNavMeshQuery> query{dtAllocNavMeshQuery(), dtFreeNavMeshQuery};
    dtQueryFilter filter = {};
};

// Defined below `Data`, where that type is complete and its owner can destroy it.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::OnCreate() {
    const Geometry geometry = GatherGeometry(*object);
    Require(!geometry.indices.empty(), "there are no colliders");
    // Built in a local and moved into `data` last, so an exception on the way leaves `data` as it
    // was. The query is set up only after `Data` has its final place on the heap.
    auto built = std::make_unique<Data>(Data{Builder(settings, geometry).Finish()});
    Require(built->mesh != nullptr, "no ground is walkable");
    Require(dtStatusSucceed(built->query->init(built->mesh.get(), MaxSearchNodes)), "search");
    data = std::move(built);
}

std::optional<Vector3> NavMesh::Nearest(Vector3 position, float reach) const {
    const std::optional<Data::Spot> spot = data ? data->Find(position, reach) : std::nullopt;
    return spot ? std::optional(spot->point) : std::nullopt;
}

// Returns the corners from the start to the end, both included and both on the mesh. The result is
// empty when `from` is too far from the mesh, and just the start when no goal is near enough.
std::vector<Vector3> NavMesh::FindPath(Vector3 from, Vector3 to) const {
    const std::optional<Data::Spot> start = data ? data->Find(from, StartReach) : std::nullopt;
    if (!start) return {};
    std::optional<Data::Spot> goal = data->Find(to, StartReach);
    // The wide search is for goals off the mesh, such as one 10 m beyond its rim, and runs only
    // when the near one fails.
    if (!goal) goal = data->Find(to, GoalReach);
    if (!goal) return {start->point};

    std::array<dtPolyRef, MaxPolygons> corridor;
    int length = 0;
    // If the goal cannot be reached, Detour's corridor leads to the polygon that came nearest to
    // it. Only the first `length` entries are filled.
    data->query->findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &data->filter,
                          corridor.data(), &length, MaxPolygons);
    if (length == 0) return {start->point};

    // The straight path ends on the corridor's last polygon, also when that is not the goal's.
    std::vector<Vector3> corners(length + 2);
    int count = 0;
    data->query->findStraightPath(&start->point.x, &goal->point.x, corridor.data(), length, &corners.front().x, nullptr,
                                  nullptr, &count, static_cast<int>(corners.size()));
    corners.resize(count);
    return corners;
}

}  // namespace Engine
