#pragma once

#include "raft/building/building.h"

namespace Scenes::RaftGame {

inline constexpr float tileSize = 3;  ///< Metres: the side of a floor, and the height of a storey.
inline constexpr float deckTop = .1f;

/// Everything that can be built, with its ghost, by object index.
std::vector<Raft::BuildObjects> Buildables();

/// Makes `object` something that one can build on, and mine for one item.
void MakeMinable(Engine::SceneObject& object, Raft::ItemType yield);

}  // namespace Scenes::RaftGame
