#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/math/math.h"

namespace Engine {
class Light;
class ParticleSystem;
class SceneObject;
class Transform;
class WaterSurface;
struct Sky;
}  // namespace Engine

/// What the raft game's scenes look like: sea, sky, islands and effects. It knows nothing of the game's rules.
/// The models and pictures are listed in docs/raft-art.md.
namespace Scenes::RaftScenery {

struct Seascape {
    Engine::Transform* sun = nullptr;
    Engine::Light* sunLight = nullptr;
    /// Either may be made the scene's sky at any moment: both go through dusk and dawn with the sun.
    std::shared_ptr<Engine::Sky> daySky;
    std::shared_ptr<Engine::Sky> nightSky;
    Engine::WaterSurface* water = nullptr;
};

/// The sea at height 0, its bed about 15 m down with a collider, fog, and a forenoon sun. From then on the colours of
/// light, sky and water follow the sun, the rain and a diving camera.
Seascape BuildSeascape();

/// Where the things that the player can take belong. All are world positions on the ground, unless told otherwise.
struct IslandLayout {
    /// The centre of each ore block, and the value of the item kind that it yields (WOOD to SAND).
    std::vector<std::pair<Engine::Vector3, int>> ores;
    std::vector<Engine::Vector3> seaweed;
    std::vector<Engine::Vector3> lootChests;
    std::vector<Engine::Vector3> animals;
    Engine::Vector3 treasure{};
    Engine::Vector3 key{};
};

/// The islands with their palms, rocks and reefs, colliders (ground: tag "Terrain", layer 10) and navigation meshes.
IslandLayout BuildIslands();

// Each effect makes `object` its carrier.

/// Rain around the object. It starts with `intensity` 0, and the sky clouds over as that rises to 1.
Engine::ParticleSystem& AddRain(Engine::SceneObject& object);
/// A camp fire's flames, without a light.
Engine::ParticleSystem& AddFlame(Engine::SceneObject& object);
/// The red trail of a burning flare; its glare is a child.
Engine::ParticleSystem& AddFlareSmoke(Engine::SceneObject& object);
/// Plays once, within 1.5 s, along the object's +z.
void AddSplash(Engine::SceneObject& object);
/// Plays once, within 1 s, along the object's +z.
void AddMuzzleFlash(Engine::SceneObject& object);
/// One of three bolts (0 to 2), from the clouds down to 7 m below the object. Its renderer has a material of its own.
void AddLightning(Engine::SceneObject& object, int variant);

struct CameraPose {
    Engine::Vector3 position{};
    Engine::Vector3 eulerAngles{};
};

/// A whole seascape with a settled raft before the islands. From the returned pose the raft is right of the middle.
CameraPose BuildMenuBackdrop();

}  // namespace Scenes::RaftScenery
