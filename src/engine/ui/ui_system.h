#pragma once

#include <memory>

#include "engine/core/system.h"

namespace Engine {

/// Routes touches at the start of a frame, lays the canvases out at its end, and draws the screen canvases. It comes
/// after the renderer in the list of systems.
std::unique_ptr<System> MakeUiSystem();

}  // namespace Engine
