#pragma once

#include <string>

#include "raft/items/item.h"

/// What comes and goes at sea and on the islands.
namespace Scenes::RaftGame::Templates {

Engine::Template DriftingBox();
Engine::Template AirBox();
Engine::Template Splash();
Engine::Template Plane();
Engine::Template Flare();
Engine::Template MuzzleFlash();
/// One of three, from 0.
Engine::Template Lightning(int variant);
Engine::Template Bubble();

Engine::Template Ore(Raft::ItemType yield);
Engine::Template Seaweed();
Engine::Template LootChest();
Engine::Template TreasureChest();
Engine::Template TreasureKey();

Engine::Template Shark();
Engine::Template Boar();
Engine::Template Crab();

}  // namespace Scenes::RaftGame::Templates
