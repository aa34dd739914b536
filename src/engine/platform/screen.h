#pragma once

#include "engine/math/math.h"

/// The window's drawing area, in pixels. It changes only between frames.
namespace Engine::Screen {

int Width();
int Height();
inline Vector2 Size() {
    return {Width(), Height()};
}

/// Pixels an inch; 0 when unknown.
float Dpi();

}  // namespace Engine::Screen
