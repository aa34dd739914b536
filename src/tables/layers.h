/*
 * Turns the names of the physics layers into numbers and combines them into bit masks, all as
 * compile-time constants.
 */
#pragma once

#include "engine/physics/layers.h"

namespace Vornhold {

/// The numbers of the physics layers that the game uses.
struct Layer {
    // These are layer numbers, not masks; a cast that expects a mask needs the entry from
    // `LayerMasks`.
    static constexpr int Default = Engine::Layers::Number("Default");
    static constexpr int UI = Engine::Layers::Number("UI");
    static constexpr int IgnoreRaycast = Engine::Layers::Number("Ignore Raycast");
    static constexpr int Chunk = Engine::Layers::Number("Chunk");
    static constexpr int NPC = Engine::Layers::Number("NPC");
    static constexpr int NPCDead = Engine::Layers::Number("NPCDead");
    static constexpr int ShootCollider = Engine::Layers::Number("ShootCollider");
    static constexpr int Player = Engine::Layers::Number("Player");
    static constexpr int Light = Engine::Layers::Number("Light");
};

/// The masks of the game's casts and overlap tests.
struct LayerMasks {
    static constexpr int ShootCollider = Engine::Layers::Mask(Layer::ShootCollider);
    static constexpr int Chunk = Engine::Layers::Mask(Layer::Chunk);
    static constexpr int NPC = Engine::Layers::Mask(Layer::NPC);
    static constexpr int Player = Engine::Layers::Mask(Layer::Player);
    static constexpr int Light = Engine::Layers::Mask(Layer::Light);

    // The NPC layer is absent, so creatures are hit here only through colliders on the
    // `ShootCollider` layer.
    static constexpr int ProjectileCollision = ShootCollider | Chunk | Player;
    static constexpr int Collidable = Chunk | NPC | Player;
    // Not the complement of `Player`: layers such as `Light` and `NPCDead` are left out too. The
    // same goes for `NotNPC`.
    static constexpr int NotPlayer = Chunk | NPC;
    static constexpr int NotNPC = Chunk | Player;
    static constexpr int Living = NPC | Player;
    static constexpr int All = Engine::Layers::All;
    // A true complement, which clears just the one bit of `Light`.
    static constexpr int WithoutLight = All & ~Light;
};

}  // namespace Vornhold
