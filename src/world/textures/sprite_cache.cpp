/*
 * Loads the two atlases of a texture pack, hands the block atlas to four shared materials, and
 * turns rectangles given as fractions into textures or sprites. `SetTexturePack` has to run first,
 * with the materials already assigned, because the cutting methods return null until an atlas is
 * there.
 */
#include "world/textures/sprite_cache.h"

#include "engine/core/run_local.h"
#include "engine/resources/resources.h"

namespace Vornhold {
namespace {

Engine::RunLocal<Engine::Ref<CSpriteCache>> current;

Engine::Rect ToPixels(Engine::Rect tile, const Engine::Texture& atlas) {
    const Engine::Vector2 size = atlas.Size();
    // On an atlas 1024 pixels wide, x = 0.25 becomes pixel 256.
    return {tile.x * size.x, tile.y * size.y, tile.width * size.x, tile.height * size.y};
}

}  // namespace

CSpriteCache* CSpriteCache::Current() {
    return *current;
}

void CSpriteCache::SetTexturePack(ETexturePack pack) {
    // The pack starts as `None`, so the first real pack always gets past this check.
    if (pack == actualTexturePack) return;

    const std::string folder = "TexturePacks/" + Vornhold::ToString(pack);
    atlasTexture = Engine::Resources::Load<Engine::Texture>(folder + "/AtlasBlocks");
    atlasSpriteTexture = Engine::Resources::Load<Engine::Texture>(folder + "/AtlasIcons");
    // Recorded after both loads, so that a load that throws does not make a second attempt return
    // early.
    actualTexturePack = pack;
    *current = this;

    for (const auto& material : {chunkMaterialNonTransparent, chunkMaterialTransparent, inHandMaterialNonTransparent,
                                 inHandMaterialTransparent}) {
        if (!material) throw std::logic_error("The sprite cache lacks one of its four materials");
        material->texture = atlasTexture;
    }
}

std::shared_ptr<Engine::Texture> CSpriteCache::GetTexture(Engine::Rect tile, bool useIconAtlas) const {
    const auto& atlas = useIconAtlas ? atlasSpriteTexture : atlasTexture;
    if (!atlas) return nullptr;
    const Engine::Rect pixels = ToPixels(tile, *atlas);
    // The casts cut off fractions of a pixel.
    return atlas->Cut(static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
                      static_cast<int>(pixels.height));
}

std::shared_ptr<Engine::Sprite> CSpriteCache::GetSprite(Engine::Rect tile) const {
    if (!atlasSpriteTexture) return nullptr;
    return std::make_shared<Engine::Sprite>(atlasSpriteTexture, ToPixels(tile, *atlasSpriteTexture));
}

}  // namespace Vornhold
