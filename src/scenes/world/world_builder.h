#pragma once

#include <vector>

#include "world/chunks/chunk_recycler.h"
#include "world/chunks/world.h"
#include "world/meshing/in_hand_chunk.h"
#include "world/meshing/outline_cube.h"
#include "world/textures/sprite_cache.h"
#include "world/textures/texture_pack_manager.h"

namespace Scenes {

struct BlockWorld {
    Vornhold::CWorld& world;
    Vornhold::CChunkRecycler& chunkRecycler;
    Vornhold::CSpriteCache& spriteCache;  ///< Also holds the chunk materials, whose light map the day clock moves.
};

/// Builds an empty block world with its streamer, materials and torch lights, to be streamed around `player`.
/// The scene then sets `world.store` and `world.host`, chooses a texture pack and sets the streamer's radius.
BlockWorld BuildWorld(Engine::Transform& player);

/// The held-block view, at the lower right of a camera's picture.
Vornhold::CInHandChunk& BuildHeldBlockView(Engine::SceneObject& camera, const Vornhold::CSpriteCache& spriteCache);

/// The frame around the aimed cell. It starts hidden.
Vornhold::COutlineCube& BuildOutlineCube();

/// All texture packs with their previews, in carousel order.
std::vector<Vornhold::CTexturePack> TexturePacksOnOffer();

}  // namespace Scenes
