#pragma once

#include <vector>

#include "engine/math/math.h"

namespace Engine {

class SceneObject;

/// Questions about the UI as a whole. Positions are screen pixels, y up.
namespace Ui {

/// Every UI object that catches touches at a position, topmost first.
std::vector<SceneObject*> RaycastAll(Vector2 screenPosition);
/// The topmost of them, or null.
SceneObject* Raycast(Vector2 screenPosition);
/// Whether a finger of this frame's touches is on something that catches touches.
bool IsPointerOverUi(int fingerId);
/// Whether a finger of this frame's touches came down on something that caught it, of what it could have seen then.
bool TouchBeganOnUi(int fingerId);

}  // namespace Ui
}  // namespace Engine
