#pragma once

#include "world/shapes/block_data_base.h"

namespace Vornhold {

/// A slab: the lower half of its cell.
class C1HalfTextureBlockData : public CBlockDataBase {
public:
    /// With `bottomUV` the sides show the lower half of the tile, otherwise the upper half.
    C1HalfTextureBlockData(CPosition2 tile, CPosition2 icon, const SBlockInfo& info, bool bottomUV)
        : CBlockDataBase(tile, icon, info), bottomUV(bottomUV) {}

    void FaceDataUp(const SFaceArgs& args) const override;
    void FaceDataDown(const SFaceArgs& args) const override;
    void FaceDataNorth(const SFaceArgs& args) const override;
    void FaceDataSouth(const SFaceArgs& args) const override;
    void FaceDataEast(const SFaceArgs& args) const override;
    void FaceDataWest(const SFaceArgs& args) const override;

private:
    bool bottomUV;
};

/// A thin upright plate across its cell: bars, glass, a ladder.
class C1MidTextureBlockData : public CBlockDataBase {
public:
    C1MidTextureBlockData(CPosition2 tile, CPosition2 icon, const SBlockInfo& info, float zPos);

    /// The plate's offset from the cell's centre, kept within the cell.
    float ZPos() const { return zPos; }
    void SetZPos(float value);

    void FaceDataUp(const SFaceArgs& args) const override;
    void FaceDataNorth(const SFaceArgs& args) const override;
    void FaceDataSouth(const SFaceArgs& args) const override;

private:
    float zPos = 0.f;
};

/// A ramp that rises toward +z.
class C1ObliqueTextureBlockData : public CBlockDataBase {
public:
    C1ObliqueTextureBlockData(CPosition2 tile, CPosition2 icon, const SBlockInfo& info)
        : CBlockDataBase(tile, icon, info) {}

    void FaceDataUp(const SFaceArgs& args) const override;
    void FaceDataDown(const SFaceArgs& args) const override;
    void FaceDataSouth(const SFaceArgs& args) const override;
    void FaceDataEast(const SFaceArgs& args) const override;
    void FaceDataWest(const SFaceArgs& args) const override;
};

/// One step that rises toward +z. It collides as a ramp, so that walkers slide up it.
class C1StairTextureBlockData : public CBlockDataBase {
public:
    C1StairTextureBlockData(CPosition2 tile, CPosition2 icon, const SBlockInfo& info)
        : CBlockDataBase(tile, icon, info) {}

    void FaceDataUp(const SFaceArgs& args) const override;
    void FaceDataDown(const SFaceArgs& args) const override;
    void FaceDataNorth(const SFaceArgs& args) const override;
    void FaceDataSouth(const SFaceArgs& args) const override;
    void FaceDataEast(const SFaceArgs& args) const override;
    void FaceDataWest(const SFaceArgs& args) const override;

    void FaceDataUpCollider(const SFaceArgs& args) const override;
    void FaceDataDownCollider(const SFaceArgs& args) const override;
    void FaceDataSouthCollider(const SFaceArgs& args) const override;
    void FaceDataEastCollider(const SFaceArgs& args) const override;
    void FaceDataWestCollider(const SFaceArgs& args) const override;
};

/// A flat picture facing -z: how an item that is no building block is held. It never turns or collides.
class C1BillboardBlockData : public CBlockDataBase {
public:
    C1BillboardBlockData(CPosition2 tile, CPosition2 icon, std::int16_t maxHealth, float range)
        : CBlockDataBase(tile, icon, {.maxHealth = maxHealth, .range = range}) {}

    void FaceDataSouth(const SFaceArgs& args) const override;
};

/// A plant: two crossed planes, each seen from both sides. It never turns.
class C1DiagonalTexturesBlockData : public CBlockDataBase {
public:
    C1DiagonalTexturesBlockData(CPosition2 tile, CPosition2 icon, const SBlockInfo& info);

    void FaceDataLeftFrontDiagonal(const SFaceArgs& args) const override;
    void FaceDataLeftBackDiagonal(const SFaceArgs& args) const override;
    void FaceDataRightFrontDiagonal(const SFaceArgs& args) const override;
    void FaceDataRightBackDiagonal(const SFaceArgs& args) const override;

private:
    void EmitUnturned(const SFaceArgs& args, const Quad& plane) const;
};

/// No faces at all: the shape of the extra cells of a bed, door or flag.
class CEmptyBlockData : public CBlockDataBase {
public:
    static constexpr Engine::Rect EmptyRect{0.f, 0.f, 0.1f, 0.1f};

    CEmptyBlockData() : CBlockDataBase({}, {}, {.transparent = true}) {}

    Engine::Rect TexRect() const override { return EmptyRect; }
    Engine::Rect SpriteRect() const override { return EmptyRect; }
};

}  // namespace Vornhold
