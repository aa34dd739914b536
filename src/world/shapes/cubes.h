#pragma once

#include "world/shapes/block_data_base.h"

namespace Vornhold {

/// A unit cube. Its orientation turns the faces together with their tiles.
class CFullBlockData : public CBlockDataBase {
public:
    bool IsFullCube() const final { return true; }

    void FaceDataUp(const SFaceArgs& args) const final;
    void FaceDataDown(const SFaceArgs& args) const final;
    void FaceDataNorth(const SFaceArgs& args) const final;
    void FaceDataSouth(const SFaceArgs& args) const final;
    void FaceDataEast(const SFaceArgs& args) const final;
    void FaceDataWest(const SFaceArgs& args) const final;

protected:
    using CBlockDataBase::CBlockDataBase;
};

/// One tile on all six faces.
class C1TextureBlockData : public CFullBlockData {
public:
    C1TextureBlockData(CPosition2 tile, CPosition2 icon, const SBlockInfo& info) : CFullBlockData(tile, icon, info) {}
};

/// A front tile, and another on the other five faces.
class C2TexturesBlockData : public CFullBlockData {
public:
    C2TexturesBlockData(CPosition2 frontTex, CPosition2 other, CPosition2 icon, const SBlockInfo& info)
        : CFullBlockData(frontTex, icon, info), otherTex(other) {}

    CPosition2 TexturePosition(EDirection face) const override;

private:
    CPosition2 otherTex;
};

/// A top, a side and a bottom tile.
class C3TexturesBlockData : public CFullBlockData {
public:
    C3TexturesBlockData(CPosition2 up, CPosition2 side, CPosition2 down, CPosition2 icon, const SBlockInfo& info)
        : CFullBlockData(side, icon, info), upTex(up), downTex(down) {}

    CPosition2 TexturePosition(EDirection face) const override;

private:
    CPosition2 upTex;
    CPosition2 downTex;
};

/// A top, a bottom, a front and a side tile.
class C4TexturesBlockData : public CFullBlockData {
public:
    C4TexturesBlockData(CPosition2 up, CPosition2 down, CPosition2 frontTex, CPosition2 side, CPosition2 icon,
                        const SBlockInfo& info)
        : CFullBlockData(frontTex, icon, info), upTex(up), downTex(down), sideTex(side) {}

    CPosition2 TexturePosition(EDirection face) const override;

private:
    CPosition2 upTex;
    CPosition2 downTex;
    CPosition2 sideTex;
};

}  // namespace Vornhold
