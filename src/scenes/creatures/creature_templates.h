#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace Scenes {

/// One pooled template for each kind of creature.
std::vector<Engine::Template> CreatureTemplates();

}  // namespace Scenes
