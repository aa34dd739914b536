#pragma once

#include <memory>
#include <vector>

#include "engine/core/system.h"

/// The sound output as a whole. Its settings outlast scene loads.
namespace Engine::Audio {

/// From 0 to 1, over everything.
float ListenerVolume();
void SetListenerVolume(float volume);

/// Holds every source but those that ignore this pause.
bool IsListenerPaused();
void SetListenerPaused(bool paused);

/// Stops the device while the app is in the background.
void SetSuspended(bool suspended);

/// With `AppSettings::mixToMemory`: the next `seconds` of the mix, left and right interleaved.
std::vector<float> RenderMix(float seconds);

/// A machine without a sound device plays on in silence.
std::unique_ptr<System> MakeSystem(bool mixToMemory);

}  // namespace Engine::Audio
