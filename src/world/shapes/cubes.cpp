/*
 * Draws the six faces of a unit cube by pairing fixed corners with the tile of the matching
 * direction. `Emit` turns the corners only afterwards, so a direction here means a face of the
 * unturned cube. The multi-tile types change nothing but `TexturePosition`, which the emitters
 * reach through `FaceUVs`.
 */
#include "world/shapes/cubes.h"

#include "world/shapes/corners.h"

namespace Vornhold {

using enum EDirection;

void CFullBlockData::FaceDataUp(const SFaceArgs& args) const {
    Emit(args, Corners::kUp, FaceUVs(Up));
}
void CFullBlockData::FaceDataDown(const SFaceArgs& args) const {
    Emit(args, Corners::kDown, FaceUVs(Down));
}
// North is the side at z = -0.5 and takes the `Front` tile.
void CFullBlockData::FaceDataNorth(const SFaceArgs& args) const {
    Emit(args, Corners::kNorth, FaceUVs(Front));
}
void CFullBlockData::FaceDataSouth(const SFaceArgs& args) const {
    Emit(args, Corners::kSouth, FaceUVs(Back));
}
void CFullBlockData::FaceDataEast(const SFaceArgs& args) const {
    Emit(args, Corners::kEast, FaceUVs(Right));
}
void CFullBlockData::FaceDataWest(const SFaceArgs& args) const {
    Emit(args, Corners::kWest, FaceUVs(Left));
}

CPosition2 C2TexturesBlockData::TexturePosition(EDirection face) const {
    return face == Front ? texPos : otherTex;
}

CPosition2 C3TexturesBlockData::TexturePosition(EDirection face) const {
    switch (face) {
        case Up: return upTex;
        case Down: return downTex;
        // The four upright faces.
        default: return texPos;
    }
}

CPosition2 C4TexturesBlockData::TexturePosition(EDirection face) const {
    switch (face) {
        case Up: return upTex;
        case Down: return downTex;
        case Front: return texPos;
        // `Back`, `Left` and `Right`.
        default: return sideTex;
    }
}

}  // namespace Vornhold
