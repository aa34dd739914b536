#pragma once

class Constant;

namespace Scenes {

/// Gives the bridge the question that the Delete key asks before it erases every preference: the game's
/// confirmation dialog, on a canvas of the bridge's own object, so that it shows over every scene.
void InstallResetPrompt(Constant& bridge);

}  // namespace Scenes
