#pragma once

namespace Vornhold {
class CLevelGenerator;
class CWorld;
}  // namespace Vornhold

namespace Scenes {

/// Builds the level generator of a world, with the four border walls, the editor guides and the ground plate.
Vornhold::CLevelGenerator& BuildLevelGenerator(Vornhold::CWorld& world);

}  // namespace Scenes
