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

    meshCollider->SetTriangles(meshData.colVertices, meshData.colTriangles);
    if (onlyFullBlocks && blocksCount > kMaxUnreducedBlocks) world->chunksToReduceMesh.push_back(this);
}

void CChunk::ReduceColliderMesh() {
    // Since it was queued, the chunk may have been recycled, or have gained a block that is no cube.
    if (!object->IsActive() || !onlyFullBlocks || !meshCollider->IsEnabled()) return;
    CGreedyMeshing::ReduceMesh(*this, *sharedData);
    meshCollider->SetTriangles(sharedData->colVertices, sharedData->colTriangles);
}

}  // namespace Vornhold
