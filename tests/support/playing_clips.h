#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"

namespace Testing {

/// The names of the clips that sources are playing, of those that begin with `prefix`.
inline std::vector<std::string> PlayingClips(std::string_view prefix = {}) {
    std::vector<std::string> names;
    for (const Engine::AudioSource* source : Engine::Scene::FindAll<Engine::AudioSource>()) {
        if (source->IsPlaying() && source->clip && source->clip->name.starts_with(prefix)) {
            names.push_back(source->clip->name);
        }
    }
    return names;
}

}  // namespace Testing
