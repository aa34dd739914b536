#pragma once

#include <memory>

#include "engine/render/material.h"

namespace Scenes {

/// The scene "MainMenu".
void BuildMainMenu();

/// A floating island that the camera circles. Gives the material that shows its blocks' atlas.
std::shared_ptr<Engine::Material> BuildMenuBackdrop();

}  // namespace Scenes
