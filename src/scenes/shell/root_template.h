#pragma once

#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/scene/scene_object.h"

namespace Scenes {

/// Registers "Singletons/#CVornhold", with the mixer, the music and the roll-off curves.
void RegisterRootTemplate();

/// Gives a scene of the main game what it needs before anything else runs: the root object, the language that was
/// chosen in the publisher's shell, and the sound clips.
void AddSceneServices(Engine::SceneObject& host);

/// For audio sources that play their clips themselves, such as footsteps, so that the master volume acts on them.
std::shared_ptr<Engine::MixerGroup> EffectsMixerGroup();

}  // namespace Scenes
