#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/geometry.h"
#include "world/blocks/block_rotation.h"
#include "world/meshing/mesh_data.h"

namespace Engine {
class Texture;
struct Sprite;
}  // namespace Engine

namespace Vornhold {

/// The edge of one tile in texture coordinates. Both atlases are 16 by 16 tiles with row 0 at the bottom.
inline constexpr float kTileSize = 1.f / 16.f;

/// The rectangle of a tile in fractions of its atlas.
Engine::Rect TileRect(CPosition2 tile);
/// A tile's corners: lower left, upper left, upper right, lower right.
QuadUVs TileUVs(CPosition2 tile);

/// The cell that a face emitter draws, and where to.
struct SFaceArgs {
    Engine::Vector3 pos;  ///< The cell's centre in the mesh.
    CMeshData& meshData;
    CBlockRotation rotation;
    bool generateColliders = false;
    float light = 0.f;
};

/// The shape and the fixed properties of one block type. The block table owns one for each type, and all cells of the
/// type share it. A shape is drawn through its face emitters; it leaves empty those for which it has no face.
class CBlockDataBase {
public:
    /// The settings of one row of the block table.
    struct SBlockInfo {
        std::int16_t maxHealth = 0;
        bool hasBoxCollider = false;
        bool hasMeshCollider = false;
        bool hasSameColliderGeometry = true;
        bool transparent = false;  ///< Becomes `hasEmptySpaces`.
        bool rebuildable = false;  ///< Only crossed plants take it over.
        bool containsAlpha = false;
        float range = 9.f;
    };

    using Emitter = void (CBlockDataBase::*)(const SFaceArgs&) const;

    EBlockType type = EBlockType::None;
    EBlockCategory category = EBlockCategory::None;
    std::int16_t maxHealth = 0;
    bool hasEmptySpaces = false;          ///< Does not fill its cell: it hides no face, and none of its own is hidden.
    bool hasBoxCollider = false;          ///< The cell gets a box of its own, so that all of it can be aimed at.
    bool hasMeshCollider = false;         ///< The faces also go into the chunk's collider.
    bool hasSameColliderGeometry = true;  ///< When false, the collider emitters give the collider.
    bool containsAlpha = false;           ///< Drawn with the blended material.
    bool rebuildable = false;             ///< Building onto such a cell replaces it.
    float range = 9.f;                    ///< Metres of reach against creatures while this item is held.

    CBlockDataBase(const CBlockDataBase&) = delete;
    CBlockDataBase& operator=(const CBlockDataBase&) = delete;
    virtual ~CBlockDataBase() = default;

    /// For the block table, once.
    void SetType(EBlockType newType, EBlockCategory newCategory);

    /// The main tile in the block atlas and the icon in the icon atlas, in fractions of the atlas.
    virtual Engine::Rect TexRect() const { return TileRect(texPos); }
    virtual Engine::Rect SpriteRect() const { return TileRect(spritePos); }
    /// The tile on the face with that code.
    virtual CPosition2 TexturePosition(EDirection /*face*/) const { return texPos; }
    QuadUVs FaceUVs(EDirection face) const { return TileUVs(TexturePosition(face)); }

    virtual bool IsFullCube() const { return false; }
    /// Whether this is a `CObjectBlockData`, which is drawn from a model.
    virtual bool IsObject() const { return false; }

    virtual void FaceDataUp(const SFaceArgs&) const {}
    virtual void FaceDataDown(const SFaceArgs&) const {}
    virtual void FaceDataNorth(const SFaceArgs&) const {}
    virtual void FaceDataSouth(const SFaceArgs&) const {}
    virtual void FaceDataEast(const SFaceArgs&) const {}
    virtual void FaceDataWest(const SFaceArgs&) const {}

    // The two sides of each plane along the cell's diagonals.
    virtual void FaceDataLeftFrontDiagonal(const SFaceArgs&) const {}
    virtual void FaceDataLeftBackDiagonal(const SFaceArgs&) const {}
    virtual void FaceDataRightFrontDiagonal(const SFaceArgs&) const {}
    virtual void FaceDataRightBackDiagonal(const SFaceArgs&) const {}
    /// All four of them.
    void FaceDataDiagonals(const SFaceArgs& args) const;

    // The collider of a shape without `hasSameColliderGeometry`.
    virtual void FaceDataUpCollider(const SFaceArgs&) const {}
    virtual void FaceDataDownCollider(const SFaceArgs&) const {}
    virtual void FaceDataNorthCollider(const SFaceArgs&) const {}
    virtual void FaceDataSouthCollider(const SFaceArgs&) const {}
    virtual void FaceDataEastCollider(const SFaceArgs&) const {}
    virtual void FaceDataWestCollider(const SFaceArgs&) const {}

    /// Parts of the tile on a face, in the corner order of `TileUVs`.
    QuadUVs FaceHalfVerticalUVs(EDirection face, bool bottom) const;
    QuadUVs FaceHalfHorizontalUVs(EDirection face, bool left) const;
    QuadUVs FaceQuarterUVs(EDirection face, bool left, bool down) const;
    /// The half of the tile whose right angle lies in the named corner.
    TriangleUVs FaceTriangleUVs(EDirection face, bool left, bool bottom, bool clockWise) const;

    /// Pictures cut from the scene's texture pack on first use and kept until `ClearCache`. Null without a pack.
    std::shared_ptr<Engine::Texture> Texture() const;
    std::shared_ptr<Engine::Texture> TextureIcon() const;
    std::shared_ptr<Engine::Sprite> Sprite() const;
    void ClearCache() const;

protected:
    CBlockDataBase(CPosition2 texPos, CPosition2 spritePos, const SBlockInfo& info);

    /// Turns the corner offsets, moves them to the cell and appends the face.
    template <std::size_t N>
    void Emit(const SFaceArgs& args, const std::array<Engine::Vector3, N>& offsets,
              const std::array<Engine::Vector2, N>& uvs) const {
        args.meshData.AddFace(Place(args, offsets), uvs, args.light, args.generateColliders, containsAlpha);
    }

    /// The same for the collider alone.
    template <std::size_t N>
    static void EmitCollider(const SFaceArgs& args, const std::array<Engine::Vector3, N>& offsets) {
        if (args.generateColliders) args.meshData.AddColliderFace(Place(args, offsets));
    }

    template <std::size_t N>
    static std::array<Engine::Vector3, N> Place(const SFaceArgs& args, std::array<Engine::Vector3, N> corners) {
        for (Engine::Vector3& corner : corners) corner = args.rotation.RotateWithOffset(corner, args.pos);
        return corners;
    }

    CPosition2 texPos;     ///< The main tile.
    CPosition2 spritePos;  ///< The icon's tile.
};

}  // namespace Vornhold
