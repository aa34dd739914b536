/*
 * Writes a chunk's blocks into a mesh buffer as vertices, triangles, UVs and collider geometry.
 * The constructor prepares the buffer, the chunks beside and the nearby lights; a fill method then
 * tabulates what each cell hides and sends cells one by one through `SetBlockData`. That either
 * imports an object's model or emits the visible faces of a plain block, and adds a box collider
 * where one is due. Cover is read from the table inside the chunk, and from the chunk beside
 * across a border.
 */
#include "world/meshing/chunk_mesher.h"

#include <array>

#include "engine/physics/physics.h"
#include "tables/layers.h"
#include "world/blocks/config_blocks.h"
#include "world/chunks/chunk.h"
#include "world/chunks/world.h"
#include "world/meshing/torch_light.h"
#include "world/shapes/object_model_component.h"
#include "world/utility.h"

namespace Vornhold {
namespace {

using Engine::Vector3;

constexpr int kSize = CChunk::CHUNK_SIZE;
constexpr int kLast = CChunk::LAST_BLOCK;
constexpr float kLightSearchRadius = 13.f;  ///< Around the chunk's centre; a light's own trigger reaches further.
constexpr std::size_t kMaxLights = 100;
constexpr float kTorchWallShift = 0.25f;

struct SFace {
    CPosition3 side;
    EDirection code;
    CBlockDataBase::Emitter emit;
    CBlockDataBase::Emitter emitCollider;
};

// The z sides are crossed: `back` goes with Front and North, `forward` with Back and South. The
// cover test uses `side` and the drawing uses `emit`, so a mismatched row would drop a visible
// face and keep a hidden one.
constexpr SFace kFaces[] = {
    {CPosition3::up, EDirection::Up, &CBlockDataBase::FaceDataUp, &CBlockDataBase::FaceDataUpCollider},
    {CPosition3::down, EDirection::Down, &CBlockDataBase::FaceDataDown, &CBlockDataBase::FaceDataDownCollider},
    {CPosition3::back, EDirection::Front, &CBlockDataBase::FaceDataNorth, &CBlockDataBase::FaceDataNorthCollider},
    {CPosition3::forward, EDirection::Back, &CBlockDataBase::FaceDataSouth, &CBlockDataBase::FaceDataSouthCollider},
    {CPosition3::right, EDirection::Right, &CBlockDataBase::FaceDataEast, &CBlockDataBase::FaceDataEastCollider},
    {CPosition3::left, EDirection::Left, &CBlockDataBase::FaceDataWest, &CBlockDataBase::FaceDataWestCollider},
};

constexpr int IndexOf(int x, int y, int z) {
    return (x * kSize + y) * kSize + z;
}

/// Whether the neighbour, which may be null, hides the face that the block turns to it.
bool IsCoveredBy(const CBlock& block, const CBlock* neighbour) {
    // A missing neighbour hides nothing, so faces toward a chunk that is not loaded are drawn.
    // Water hides only water: the ground under it stays visible, and no faces arise between two
    // water cells.
    if (!neighbour || neighbour->HasEmptySpaces()) return false;
    return neighbour->type != EBlockType::Water01 || block.type == EBlockType::Water01;
}

/// Moves a leaning torch toward its wall.
Vector3 TorchShift(const SDirectionInfo& directions) {
    const auto shift = [](ERotation tilt) {
        return tilt == ERotation::R45 ? kTorchWallShift : tilt == ERotation::R315 ? -kTorchWallShift : 0.f;
    };
    // A tilt about z moves the torch along x; a tilt about x moves it along z with the sign
    // turned, so R45 in `blockRotationX` gives (0, 0, -0.25).
    return {shift(directions.blockRotationZ), 0.f, -shift(directions.blockRotationX)};
}

}  // namespace

CChunkMesher::CChunkMesher(CChunk& chunk, CMeshData& meshData) : chunk(chunk), meshData(meshData) {
    GetChunkNeighbours();
    meshData.Clear();
    meshData.currentChunk = chunk.position.ToVector3();
    // Torches are few, and most chunks lie far from all of them: a search would go through the triggers around.
    if (!CTorchLight::AnyMayReach(chunk.Center(), kLightSearchRadius)) {
        Engine::Physics::SyncColliders();
        return;
    }
    std::array<Engine::Collider*, kMaxLights> buffer;
    for (const Engine::Collider* light :
         Engine::Physics::OverlapSphere(chunk.Center(), kLightSearchRadius, buffer, {LayerMasks::Light})) {
        meshData.nearLights.push_back(light->transform->Position());
    }
}

void CChunkMesher::GetChunkNeighbours() {
    const auto beside = [&](CPosition3 side) { return chunk.World().GetChunkByChunkPosition(chunk.position, side); };
    neighbours = {beside(CPosition3::left), beside(CPosition3::right),   beside(CPosition3::up),
                  beside(CPosition3::down), beside(CPosition3::forward), beside(CPosition3::back)};
}

// Must give the same answers as `IsCoveredBy`, or faces at a border would be treated unlike those
// inside. It must also run before the first `SetBlockData`: the table starts as None, under which
// no face inside the chunk counts as hidden.
void CChunkMesher::FindClosedCells() {
    for (int x = 0; x < kSize; ++x) {
        for (int y = 0; y < kSize; ++y) {
            for (int z = 0; z < kSize; ++z) {
                const CBlock& block = chunk.blocks[x][y][z];
                covers[IndexOf(x, y, z)] = block.HasEmptySpaces()              ? ECover::None
                                           : block.type == EBlockType::Water01 ? ECover::Water
                                                                               : ECover::All;
            }
        }
    }
}

// Layers go from the bottom up because the corner memo of the chunk's shading keeps just two
// layers by height. In another order the colours would stay the same, but crowds would be counted
// again more often.
void CChunkMesher::FillAllBlocks() {
    FindClosedCells();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            for (CBlock& block : chunk.blocks[x][y]) {
                if (!block.IsEmpty()) SetBlockData(block);
            }
        }
    }
}

void CChunkMesher::FillBlocksOnSides() {
    FindClosedCells();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool wholeRow = x == 0 || x == kLast || y == 0 || y == kLast;
            // Rows on the rim are walked whole, the others only at z = 0 and 9: 36 * 10 + 64 * 2 =
            // 488 cells. Empty cells are not skipped, since a solid chunk has none.
            for (int z = 0; z < kSize; z += wholeRow ? 1 : kLast) SetBlockData(chunk.blocks[x][y][z]);
        }
    }
}

void CChunkMesher::SetBlockData(CBlock& block) {
    const CBlockDataBase& shape = *block.blockData;
    bool wantsBox = shape.hasBoxCollider;
    bool isTrigger = true;

    // A cell with a parent block adds no geometry of its own; it only takes over the parent's wish
    // for a box.
    if (const CBlock* parent = block.ParentBlock()) {
        wantsBox = parent->blockData->hasBoxCollider;
    } else if (shape.IsObject()) {
        ImportDataFromModel(block);
        isTrigger = shape.hasMeshCollider;  // Spikes have nothing but their box to stand on.
    } else {
        CreateGraphicsData(block);
    }

    // The order of the tests matters: the flag is set only when a box is wanted, and its old value
    // keeps a later pass from adding a second one.
    if (wantsBox && !std::exchange(block.hasBoxCollider, true))
        chunk.CreateBoxCollider(block.LocalPosition(), isTrigger);
}

void CChunkMesher::CreateGraphicsData(CBlock& block) {
    const CBlockDataBase& shape = *block.blockData;
    // When the collider shares the drawn geometry, the same emitters serve both, and a hidden face
    // gets no collider either. Otherwise the last loop calls the collider emitters for all six
    // sides, covered or not.
    SFaceArgs args{block.LocalVector(), meshData, CBlockRotation(block.directions),
                   shape.hasMeshCollider && shape.hasSameColliderGeometry};

    // Inside the chunk, a neighbour is looked up by its place in the chunk.
    const CPosition3 at = block.LocalPosition();
    const bool isWater = block.type == EBlockType::Water01;
    const auto isCovered = [&](const SFace& face) {
        if (shape.hasEmptySpaces) return false;
        const CPosition3 cell = at + args.rotation * face.side;
        if (!CChunk::IsLocal(cell)) return IsCoveredBy(block, GetBlockWithRotation(block, face.side, args.rotation));
        const ECover cover = covers[IndexOf(cell.x, cell.y, cell.z)];
        return cover == ECover::All || (cover == ECover::Water && isWater);
    };

    bool lit = false;
    for (const SFace& face : kFaces) {
        if (isCovered(face)) continue;
        // Light is worked out at the first face that shows, so a buried block costs none. A shape
        // with empty spaces has no covered face, so its diagonals find the light already set.
        if (!std::exchange(lit, true)) args.light = LightAt(block);
        block.directions.textureDirection = face.code;
        (shape.*face.emit)(args);
    }

    if (shape.hasEmptySpaces) shape.FaceDataDiagonals(args);
    if (!shape.hasSameColliderGeometry) {
        args.generateColliders = shape.hasMeshCollider;
        for (const SFace& face : kFaces) (shape.*face.emitCollider)(args);
    }
}

const CBlock* CChunkMesher::GetBlockWithRotation(const CBlock& block, CPosition3 side,
                                                 const CBlockRotation& rotation) const {
    const CPosition3 cell = block.LocalPosition() + rotation * side;
    if (CChunk::IsLocal(cell)) return &chunk.At(cell);

    // The chunks beside do not overlap: only the one across the border that the cell has passed can hold it, and none
    // holds a cell that has passed two.
    const CChunk* other = cell.x < 0       ? neighbours.left
                          : cell.x > kLast ? neighbours.right
                          : cell.y < 0     ? neighbours.down
                          : cell.y > kLast ? neighbours.up
                          : cell.z < 0     ? neighbours.back
                                           : neighbours.forward;
    if (!other) return nullptr;
    const CPosition3 otherCell = other->GetLocalBlockPosition(chunk.position + cell);
    // Cell (10, 10, 5) is looked for in the right chunk, where its y is still out of range; the
    // answer is null and the face is drawn.
    return CChunk::IsLocal(otherCell) ? &other->At(otherCell) : nullptr;
}

float CChunkMesher::LightAt(const CBlock& block) const {
    return CUtility::ComputeLight(block.LocalVector(), meshData.currentChunk, meshData.nearLights);
}

void CChunkMesher::ImportDataFromModel(const CBlock& block) {
    const CObjectModelComponent* model = block.ModelComponent();
    if (!model) return;

    const auto& shape = static_cast<const CObjectBlockData&>(*block.blockData);
    const bool isTorch = block.type == EBlockType::Torch;
    const bool isOpen = CConfigBlocks::IsBlockDoor(block.type) && block.IsDoorOpen();
    const auto* openDoor = isOpen ? dynamic_cast<const CObjectModelDoor*>(model) : nullptr;
    const Vector3 shift = isTorch ? TorchShift(block.directions) : Engine::Axis::zero;
    // An object's `textureDirection` is its model's facing. `CreateGraphicsData` overwrites that
    // field, but objects never pass through it.
    const CBlockRotation ownFacing{SDirectionInfo(block.directions.textureDirection)};
    const CBlockRotation orientation(block.directions);
    // The shading takes a light of 1 or more as the mark of a torch and leaves those vertices
    // unshaded.
    const float light = isTorch ? 1.f : LightAt(block);

    const Vector3 cell = block.LocalVector();
    CMeshList<Vector3>& vertices = meshData.opaque.vertices;
    CMeshList<int>& triangles = meshData.opaque.triangles;
    for (int i = 0; i < model->NumOfMeshes(); ++i) {
        const Engine::Mesh& mesh = *model->GetSharedMesh(i);
        const std::size_t first = vertices.size();
        const Vector3 offset = model->GetPosOffset(i) + shift;

        // Most models stand unturned; their vertices are only moved.
        const auto place = [&](auto turn) {
            for (Vector3 vertex : mesh.Vertices()) {
                vertex += offset;
                // Turned about the model's own origin first, then moved to the cell; the other way
                // round, the vertex would swing about the chunk's origin.
                vertices.push_back(cell + turn(vertex));
            }
        };
        if (openDoor) {
            place([&](Vector3 vertex) {
                // The door swings on its hinge before the other turns, while the vertex is still
                // in the model's space, as the pivot is.
                vertex = CUtility::RotateVectorAroundPivot(vertex, openDoor->pivot, CUtility::rotateYPlus90);
                return orientation * (ownFacing * vertex);
            });
        } else if (orientation.IsIdentity() && ownFacing.IsIdentity()) {
            place([](Vector3 vertex) { return vertex; });
        } else {
            place([&](Vector3 vertex) { return orientation * (ownFacing * vertex); });
        }
        // A mesh counts its vertices from 0: index 2 becomes 122 when the buffer already held 120.
        for (const int index : mesh.Triangles()) triangles.push_back(static_cast<int>(first) + index);

        if (shape.hasMeshCollider) {
            // The collider lists need their own base, as not every block adds to them. The
            // vertices are copied already placed, from `first` to the end, so nothing else may be
            // appended in between.
            const auto firstOfCollider = static_cast<int>(meshData.colVertices.size());
            meshData.colVertices.Append(std::span(vertices).subspan(first));
            for (const int index : mesh.Triangles()) meshData.colTriangles.push_back(firstOfCollider + index);
        }
        meshData.AddUVs(mesh.Uvs(), shape.GetUVOffset(i), false, light);
    }
}

}  // namespace Vornhold
