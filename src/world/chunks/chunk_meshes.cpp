#include <cstring>
#include <span>

#include "engine/core/run_local.h"
#include "engine/physics/collider.h"
#include "world/chunks/chunk.h"
#include "world/chunks/world.h"
#include "world/meshing/chunk_mesher.h"
#include "world/meshing/chunk_shading.h"
#include "world/meshing/greedy_meshing.h"

namespace Vornhold {
namespace {

/// A collider of no more cubes than this is not worth reducing.
constexpr int kMaxUnreducedBlocks = 20;

/// The one buffer in which all chunks are meshed, one at a time.
Engine::RunLocal<CMeshData> sharedData;

template <class T>
bool SameBits(std::span<const T> a, std::span<const T> b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

/// Hands the triangles to the collider only when they differ from what it has, so that a chunk that is meshed again
/// for a new light or a neighbour's change keeps the search tree that the physics engine has built for it.
void Load(Engine::MeshCollider& collider, const CMeshData& meshData) {
    if (SameBits<Engine::Vector3>(collider.Vertices(), meshData.colVertices) &&
        SameBits<int>(collider.Triangles(), meshData.colTriangles))
        return;
    collider.SetTriangles(meshData.colVertices, meshData.colTriangles);
}

}  // namespace

void CChunk::UpdateMesh() {
    // A hidden chunk has nothing to draw, and must keep its box and leave its creatures parked.
    if (!std::exchange(registeredToUpdate, false) || hidden) return;

    CChunkMesher mesher(*this, *sharedData);
    if (Solid()) {
        mesher.FillBlocksOnSides();
    } else {
        mesher.FillAllBlocks();
    }
    SetMesh(*sharedData, true);
    SetColliders(*sharedData);
    visible = true;
    shading->OnMeshed(firstUpdate);

    if (std::exchange(firstUpdate, false)) world->Host().OnChunkLoaded(position);
}

void CChunk::SetColliders(const CMeshData& meshData) {
    mainBoxCollider->SetEnabled(Solid());
    meshCollider->SetEnabled(!Solid());
    if (Solid()) return;

    Load(*meshCollider, meshData);
    if (onlyFullBlocks && blocksCount > kMaxUnreducedBlocks) world->chunksToReduceMesh.push_back(this);
}

void CChunk::ReduceColliderMesh() {
    // Since it was queued, the chunk may have been recycled, or have gained a block that is no cube.
    if (!object->IsActive() || !onlyFullBlocks || !meshCollider->IsEnabled()) return;
    CGreedyMeshing::ReduceMesh(*this, *sharedData);
    Load(*meshCollider, *sharedData);
}

}  // namespace Vornhold
