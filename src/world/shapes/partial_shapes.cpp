/*
 * Builds the quads for block shapes that do not fill their cell: slab, thin plate, ramp, step,
 * flat picture and crossed planes. Each face method pairs corner points, measured from the middle
 * of the cell, with a matching cut of the tile and hands both to `Emit`, which takes the target
 * mesh and light from the `SFaceArgs`. The order of the corners decides from which side a quad is
 * seen, so reversing it turns the face away. The step also has collider methods with a simpler
 * outline than its drawn one, and the billboard and the plant replace the caller's rotation before
 * they emit.
 */
#include "world/shapes/partial_shapes.h"

#include <algorithm>

#include "world/shapes/corners.h"

namespace Vornhold {
namespace {

using enum EDirection;
using namespace Corners;

// Front and back stand this far to either side of `zPos`, 0.004 apart in all, so that the two
// faces never share a plane.
constexpr float kPlateHalfDepth = 0.002f;
constexpr float kPlateRimHalfDepth = 0.001f;

/// A square through the cell at depth z, seen from -z.
constexpr Quad PlateFront(float z) {
    // Starts at the lower -x corner, goes up, across to +x and down again. A quad meant to be seen
    // from the other side starts at +x instead, as in the plate's `FaceDataNorth`.
    return {{{-h, -h, z}, {-h, h, z}, {h, h, z}, {h, -h, z}}};
}

}  // namespace

void C1HalfTextureBlockData::FaceDataUp(const SFaceArgs& args) const {
    // The top lies at y = 0, halfway up the cell, but is still a full square, so it takes the
    // whole tile.
    Emit(args, Quad{{{h, 0, h}, {h, 0, -h}, {-h, 0, -h}, {-h, 0, h}}}, FaceUVs(Up));
}

void C1HalfTextureBlockData::FaceDataDown(const SFaceArgs& args) const {
    Emit(args, kDown, FaceUVs(Down));
}

// A slab is always drawn whole, so it does not matter that its north and south emitters have changed places.
void C1HalfTextureBlockData::FaceDataNorth(const SFaceArgs& args) const {
    // The sides run from y = -h to 0. Half a tile on half a face keeps the texture's proportions.
    Emit(args, Quad{{{h, -h, h}, {h, 0, h}, {-h, 0, h}, {-h, -h, h}}}, FaceHalfVerticalUVs(Front, bottomUV));
}

void C1HalfTextureBlockData::FaceDataSouth(const SFaceArgs& args) const {
    Emit(args, kLowerNorth, FaceHalfVerticalUVs(Back, bottomUV));
}

void C1HalfTextureBlockData::FaceDataEast(const SFaceArgs& args) const {
    Emit(args, Quad{{{h, -h, -h}, {h, 0, -h}, {h, 0, h}, {h, -h, h}}}, FaceHalfVerticalUVs(Right, bottomUV));
}

void C1HalfTextureBlockData::FaceDataWest(const SFaceArgs& args) const {
    Emit(args, Quad{{{-h, -h, h}, {-h, 0, h}, {-h, 0, -h}, {-h, -h, -h}}}, FaceHalfVerticalUVs(Left, bottomUV));
}

C1MidTextureBlockData::C1MidTextureBlockData(CPosition2 tile, CPosition2 icon, const SBlockInfo& info, float zPos)
    : CBlockDataBase(tile, icon, info) {
    // Goes through the setter so that a position from the constructor is clamped as well.
    SetZPos(zPos);
}

void C1MidTextureBlockData::SetZPos(float value) {
    // Only the plate's middle is clamped. At `zPos` = h the back face lies at h + 0.002, just past
    // the cell's edge.
    zPos = std::clamp(value, -h, h);
}

void C1MidTextureBlockData::FaceDataUp(const SFaceArgs& args) const {
    const float back = zPos + kPlateRimHalfDepth;
    const float front = zPos - kPlateRimHalfDepth;
    // The rim closes the top with a strip 0.002 deep, and the whole `Back` tile is squeezed into
    // it.
    Emit(args, Quad{{{h, h, back}, {h, h, front}, {-h, h, front}, {-h, h, back}}}, FaceUVs(Back));
}

void C1MidTextureBlockData::FaceDataNorth(const SFaceArgs& args) const {
    const float z = zPos + kPlateHalfDepth;
    Emit(args, Quad{{{h, -h, z}, {h, h, z}, {-h, h, z}, {-h, -h, z}}}, FaceUVs(Front));
}

void C1MidTextureBlockData::FaceDataSouth(const SFaceArgs& args) const {
    Emit(args, PlateFront(zPos - kPlateHalfDepth), FaceUVs(Back));
}

void C1ObliqueTextureBlockData::FaceDataUp(const SFaceArgs& args) const {
    // The sloping quad takes the place of a flat top. It also covers the low side, so the ramp has
    // no north face of its own.
    Emit(args, kSlope, FaceUVs(Up));
}
void C1ObliqueTextureBlockData::FaceDataDown(const SFaceArgs& args) const {
    Emit(args, kDown, FaceUVs(Down));
}
void C1ObliqueTextureBlockData::FaceDataSouth(const SFaceArgs& args) const {
    Emit(args, kSouth, FaceUVs(Back));
}

void C1ObliqueTextureBlockData::FaceDataEast(const SFaceArgs& args) const {
    // The side is a triangle, highest at +z. East and west look at it from opposite directions, so
    // `left` and `clockWise` are both flipped between the two methods, while `bottom` stays true.
    Emit(args, kSlopeEast, FaceTriangleUVs(Right, /*left=*/false, /*bottom=*/true, /*clockWise=*/false));
}

void C1ObliqueTextureBlockData::FaceDataWest(const SFaceArgs& args) const {
    Emit(args, kSlopeWest, FaceTriangleUVs(Left, /*left=*/true, /*bottom=*/true, /*clockWise=*/true));
}

// Draws the whole stepped top as three quads: the upper tread at y = h for z from 0 to h, the
// riser at z = 0, and the lower tread at y = 0 for z from -h to 0. The riser belongs here because
// it stands inside the cell, not on one of its sides. Each quad is half a cell in one direction
// and takes half of the `Up` tile.
void C1StairTextureBlockData::FaceDataUp(const SFaceArgs& args) const {
    constexpr Quad kUpperTread{{{-h, h, h}, {h, h, h}, {h, h, 0}, {-h, h, 0}}};
    constexpr Quad kRiser{{{-h, h, 0}, {h, h, 0}, {h, 0, 0}, {-h, 0, 0}}};
    constexpr Quad kLowerTread{{{-h, 0, 0}, {h, 0, 0}, {h, 0, -h}, {-h, 0, -h}}};
    Emit(args, kUpperTread, FaceHalfHorizontalUVs(Up, /*left=*/false));
    Emit(args, kRiser, FaceHalfHorizontalUVs(Up, /*left=*/true));
    Emit(args, kLowerTread, FaceHalfHorizontalUVs(Up, /*left=*/false));
}

void C1StairTextureBlockData::FaceDataDown(const SFaceArgs& args) const {
    Emit(args, kDown, FaceUVs(Down));
}

void C1StairTextureBlockData::FaceDataNorth(const SFaceArgs& args) const {
    // Only the lower half of this side lies on the cell's boundary; the riser forms the upper
    // half, further in.
    Emit(args, kLowerNorth, FaceHalfVerticalUVs(Front, /*bottom=*/true));
}

void C1StairTextureBlockData::FaceDataSouth(const SFaceArgs& args) const {
    Emit(args, kSouth, FaceUVs(Back));
}

void C1StairTextureBlockData::FaceDataEast(const SFaceArgs& args) const {
    // The stepped profile is split into two rectangles that do not overlap: the full-height half
    // behind z = 0, then the low quarter in front of it. Together they cover three quarters of the
    // side.
    Emit(args, Quad{{{h, -h, 0}, {h, h, 0}, {h, h, h}, {h, -h, h}}}, FaceHalfHorizontalUVs(Right, /*left=*/true));
    Emit(args, Quad{{{h, -h, -h}, {h, 0, -h}, {h, 0, 0}, {h, -h, 0}}},
         FaceQuarterUVs(Right, /*left=*/false, /*down=*/true));
}

void C1StairTextureBlockData::FaceDataWest(const SFaceArgs& args) const {
    Emit(args, Quad{{{-h, h, 0}, {-h, -h, 0}, {-h, -h, h}, {-h, h, h}}}, FaceHalfHorizontalUVs(Left, /*left=*/false));
    Emit(args, Quad{{{-h, 0, -h}, {-h, -h, -h}, {-h, -h, 0}, {-h, 0, 0}}},
         FaceQuarterUVs(Left, /*left=*/false, /*down=*/true));
}

void C1StairTextureBlockData::FaceDataUpCollider(const SFaceArgs& args) const {
    // One slope replaces both treads and the riser. The collider faces are those of the ramp,
    // which is why north has no collider method here.
    EmitCollider(args, kSlope);
}

void C1StairTextureBlockData::FaceDataDownCollider(const SFaceArgs& args) const {
    EmitCollider(args, kDown);
}

void C1StairTextureBlockData::FaceDataSouthCollider(const SFaceArgs& args) const {
    EmitCollider(args, kSouth);
}

void C1StairTextureBlockData::FaceDataEastCollider(const SFaceArgs& args) const {
    EmitCollider(args, kSlopeEast);
}

void C1StairTextureBlockData::FaceDataWestCollider(const SFaceArgs& args) const {
    EmitCollider(args, kSlopeWest);
}

void C1BillboardBlockData::FaceDataSouth(const SFaceArgs& args) const {
    // The arguments are rebuilt with a default rotation and with colliders off; position, mesh and
    // light pass through. The picture stands at z = 0, in the middle of the cell.
    Emit({args.pos, args.meshData, CBlockRotation(), false, args.light}, PlateFront(0.f), FaceUVs(Front));
}

C1DiagonalTexturesBlockData::C1DiagonalTexturesBlockData(CPosition2 tile, CPosition2 icon, const SBlockInfo& info)
    : CBlockDataBase(tile, icon, info) {
    // Assigned in the body because the member is inherited, and an initializer list can name only
    // the class's own members and bases.
    rebuildable = info.rebuildable;
}

void C1DiagonalTexturesBlockData::FaceDataLeftFrontDiagonal(const SFaceArgs& args) const {
    // This plane runs from (h, -h) to (-h, h) in x and z. The back method uses the same four
    // corners but starts at the other end, which makes it visible from behind.
    EmitUnturned(args, Quad{{{h, -h, -h}, {h, h, -h}, {-h, h, h}, {-h, -h, h}}});
}

void C1DiagonalTexturesBlockData::FaceDataLeftBackDiagonal(const SFaceArgs& args) const {
    EmitUnturned(args, Quad{{{-h, -h, h}, {-h, h, h}, {h, h, -h}, {h, -h, -h}}});
}

void C1DiagonalTexturesBlockData::FaceDataRightFrontDiagonal(const SFaceArgs& args) const {
    // The second plane crosses the first at the cell's centre, from (-h, -h) to (h, h) in x and z.
    EmitUnturned(args, Quad{{{h, -h, h}, {h, h, h}, {-h, h, -h}, {-h, -h, -h}}});
}

void C1DiagonalTexturesBlockData::FaceDataRightBackDiagonal(const SFaceArgs& args) const {
    EmitUnturned(args, Quad{{{-h, -h, -h}, {-h, h, -h}, {h, h, h}, {h, -h, h}}});
}

void C1DiagonalTexturesBlockData::EmitUnturned(const SFaceArgs& args, const Quad& plane) const {
    // Drops only the rotation. Unlike the billboard, it passes on the caller's choice about
    // colliders.
    Emit({args.pos, args.meshData, CBlockRotation(), args.generateColliders, args.light}, plane, FaceUVs(Front));
}

}  // namespace Vornhold
