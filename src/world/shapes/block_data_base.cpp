/*
 * Turns tile positions into atlas rectangles and texture coordinates for the face emitters, and
 * keeps the pictures cut for each block type. The face helpers start from the tile that the
 * virtual `TexturePosition` names, so a shape changes its tiles by overriding that alone. The
 * picture getters share one table indexed by `type`, which is why `SetType` has to run before
 * them: until then a shape uses the entry of `None`.
 */
#include "world/shapes/block_data_base.h"

#include <array>

#include "engine/core/run_local.h"
#include "framework/core/debug.h"
#include "world/textures/sprite_cache.h"

namespace Vornhold {
namespace {

using Engine::Vector2;

constexpr float kHalfTile = kTileSize / 2.f;

// Each pointer stays null until its own getter first succeeds; the three are filled independently.
struct SPictures {
    std::shared_ptr<Engine::Texture> texture;
    std::shared_ptr<Engine::Texture> textureIcon;
    std::shared_ptr<Engine::Sprite> sprite;
};

/// Kept apart from the shapes, which outlive the graphics device.
SPictures& PicturesOf(EBlockType type) {
    static Engine::RunLocal<std::array<SPictures, 256>> pictures;
    // The index is not checked, so the value of a type must stay below 256.
    return (*pictures)[static_cast<std::size_t>(type)];
}

/// A picture that cannot be cut is reported with `complaint`, and tried again at the next call.
template <class Picture, class Cut>
std::shared_ptr<Picture> Cached(EBlockType type, std::shared_ptr<Picture> SPictures::*kind, const char* complaint,
                                Cut cut) {
    // A reference into the table, so that the assignment below is what fills the cache.
    std::shared_ptr<Picture>& picture = PicturesOf(type).*kind;
    if (picture) return picture;
    if (const CSpriteCache* cache = CSpriteCache::Current()) picture = cut(*cache);
    if (!picture) KorvoEngine::CDebug::LogError(type, complaint, " (no atlas)");
    return picture;
}

// Clockwise from the lower left, the order in which the upright faces list their corners; another
// order would turn or mirror the tile.
QuadUVs Corners(Vector2 low, Vector2 size) {
    const Vector2 high = low + size;
    return {low, Vector2(low.x, high.y), high, Vector2(high.x, low.y)};
}

// Tile (3, 2) starts at (0.1875, 0.125).
Vector2 LowerLeft(CPosition2 tile) {
    return tile.ToVector2() * kTileSize;
}

}  // namespace

Engine::Rect TileRect(CPosition2 tile) {
    return {LowerLeft(tile).x, LowerLeft(tile).y, kTileSize, kTileSize};
}

QuadUVs TileUVs(CPosition2 tile) {
    return Corners(LowerLeft(tile), Vector2(kTileSize));
}

// `rebuildable` is not copied from `info`, and stays false unless a derived shape sets it.
CBlockDataBase::CBlockDataBase(CPosition2 texPos, CPosition2 spritePos, const SBlockInfo& info)
    : maxHealth(info.maxHealth),
      hasEmptySpaces(info.transparent),
      hasBoxCollider(info.hasBoxCollider),
      hasMeshCollider(info.hasMeshCollider),
      hasSameColliderGeometry(info.hasSameColliderGeometry),
      containsAlpha(info.containsAlpha),
      range(info.range),
      texPos(texPos),
      spritePos(spritePos) {}

void CBlockDataBase::SetType(EBlockType newType, EBlockCategory newCategory) {
    type = newType;
    category = newCategory;
}

void CBlockDataBase::FaceDataDiagonals(const SFaceArgs& args) const {
    FaceDataLeftFrontDiagonal(args);
    FaceDataLeftBackDiagonal(args);
    FaceDataRightFrontDiagonal(args);
    FaceDataRightBackDiagonal(args);
}

// The full width and half the height: for tile (0, 0) the upper half spans v from 0.03125 to
// 0.0625.
QuadUVs CBlockDataBase::FaceHalfVerticalUVs(EDirection face, bool bottom) const {
    return Corners(LowerLeft(TexturePosition(face)) + Vector2(0.f, bottom ? 0.f : kHalfTile), {kTileSize, kHalfTile});
}

QuadUVs CBlockDataBase::FaceHalfHorizontalUVs(EDirection face, bool left) const {
    return Corners(LowerLeft(TexturePosition(face)) + Vector2(left ? 0.f : kHalfTile, 0.f), {kHalfTile, kTileSize});
}

QuadUVs CBlockDataBase::FaceQuarterUVs(EDirection face, bool left, bool down) const {
    const Vector2 offset(left ? 0.f : kHalfTile, down ? 0.f : kHalfTile);
    return Corners(LowerLeft(TexturePosition(face)) + offset, Vector2(kHalfTile));
}

// Builds the right angle at `corner` and the two ends of the long side at `alongU` and `alongV`.
// For the upper left of tile (0, 0), `inset` is (0, 0.0625), which gives the corner (0, 0.0625)
// and the ends (0.0625, 0.0625) and (0, 0).
TriangleUVs CBlockDataBase::FaceTriangleUVs(EDirection face, bool left, bool bottom, bool clockWise) const {
    const Vector2 low = LowerLeft(TexturePosition(face));
    const Vector2 inset(left ? 0.f : kTileSize, bottom ? 0.f : kTileSize);
    const Vector2 corner = low + inset;
    const Vector2 opposite = low + kTileSize - inset;
    const Vector2 alongU(opposite.x, corner.y);
    const Vector2 alongV(corner.x, opposite.y);
    // The flag reverses the order: the right angle comes last when it is set and first otherwise.
    // The caller's corners must be listed to match, since they are paired by index.
    return clockWise ? TriangleUVs{alongV, alongU, corner} : TriangleUVs{corner, alongU, alongV};
}

std::shared_ptr<Engine::Texture> CBlockDataBase::Texture() const {
    return Cached(type, &SPictures::texture, " ma zle definovanu texturu",
                  [&](auto& cache) { return cache.GetTexture(TexRect(), false); });
}

std::shared_ptr<Engine::Texture> CBlockDataBase::TextureIcon() const {
    return Cached(type, &SPictures::textureIcon, " ma zle definovanu texturu icon",
                  [&](auto& cache) { return cache.GetTexture(SpriteRect(), true); });
}

std::shared_ptr<Engine::Sprite> CBlockDataBase::Sprite() const {
    return Cached(type, &SPictures::sprite, " ma zle definovany sprite",
                  [&](auto& cache) { return cache.GetSprite(SpriteRect()); });
}

// Can be const because the pictures lie outside the shape. Holders of a picture keep theirs; the
// next getter cuts a new one.
void CBlockDataBase::ClearCache() const {
    PicturesOf(type) = {};
}

}  // namespace Vornhold
