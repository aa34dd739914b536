#pragma once

#include <memory>

#include "engine/render/material.h"

namespace Scenes {

/// Registers "Prefabs/<model>" for every block and tool that is drawn from a model.
void RegisterBlockTemplates(const std::shared_ptr<Engine::Material>& material);

}  // namespace Scenes
