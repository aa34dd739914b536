#pragma once

#include <memory>

#include "engine/core/system.h"

namespace Engine {

/// Draws the cameras and moves the particles. It needs the window's GL context to be current, and comes before the
/// systems that draw over the picture.
std::unique_ptr<System> MakeRenderSystem();

}  // namespace Engine
