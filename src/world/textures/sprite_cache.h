#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "world/game_behaviour.h"
#include "world/world_types.h"

namespace Vornhold {

/// Holds the two atlases of the game scene's texture pack, puts the block atlas on the materials of chunks and of the
/// held block, and cuts pictures out of the atlases for the block shapes, which keep them.
class CSpriteCache : public CGameBehaviour {
public:
    std::shared_ptr<Engine::Texture> atlasTexture;        ///< The block atlas.
    std::shared_ptr<Engine::Texture> atlasSpriteTexture;  ///< The icon atlas.
    std::shared_ptr<Engine::Material> chunkMaterialNonTransparent;
    std::shared_ptr<Engine::Material> chunkMaterialTransparent;
    std::shared_ptr<Engine::Material> inHandMaterialNonTransparent;
    std::shared_ptr<Engine::Material> inHandMaterialTransparent;

    /// The cache that was last given a pack, while its scene lasts; else null.
    static CSpriteCache* Current();

    ETexturePack ActualTexturePack() const { return actualTexturePack; }
    /// Every mesh shows the new pack at once. Pictures that were cut before keep their pixels.
    void SetTexturePack(ETexturePack pack);

    /// A copy of a rectangle of an atlas, given in fractions of it. Null without that atlas.
    std::shared_ptr<Engine::Texture> GetTexture(Engine::Rect tile, bool useIconAtlas) const;
    /// A sprite over a rectangle of the icon atlas. Null without that atlas.
    std::shared_ptr<Engine::Sprite> GetSprite(Engine::Rect tile) const;

private:
    ETexturePack actualTexturePack = ETexturePack::None;
};

}  // namespace Vornhold
