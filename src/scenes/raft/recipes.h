#pragma once

#include "raft/building/recept_manager.h"

/// What each station makes, in the order of its panel. A drifting box holds less than one wood on average, so what the
/// first missions need is cheap; the flare gun, which ends the game, takes the furnace and a good store.
namespace Scenes::RaftGame {

std::vector<Raft::Recipe> WorkbenchRecipes();
std::vector<Raft::Recipe> FurnaceRecipes();
std::vector<Raft::Recipe> CauldronRecipes();

}  // namespace Scenes::RaftGame
