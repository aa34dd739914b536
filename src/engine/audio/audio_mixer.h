#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A volume control for the sources that play through it and for the groups below it.
struct MixerGroup {
    static constexpr float silence = -80;

    std::shared_ptr<MixerGroup> parent;
    float decibels = 0;

    float Gain() const {
        return (decibels <= silence ? 0 : std::pow(10.f, decibels / 20)) * (parent ? parent->Gain() : 1);
    }
};

/// Mixer groups whose volumes are reached by name.
class AudioMixer {
public:
    std::shared_ptr<MixerGroup> AddGroup(std::string volumeName, std::shared_ptr<MixerGroup> parent = nullptr) {
        return groups[std::move(volumeName)] = std::make_shared<MixerGroup>(MixerGroup{std::move(parent)});
    }

    /// Null when there is none.
    std::shared_ptr<MixerGroup> FindGroup(std::string_view volumeName) const {
        const auto group = groups.find(volumeName);
        return group == groups.end() ? nullptr : group->second;
    }

    /// False when no group has that name.
    bool SetDecibels(std::string_view volumeName, float decibels) {
        const auto group = FindGroup(volumeName);
        if (group) group->decibels = decibels;
        return group != nullptr;
    }

    std::optional<float> Decibels(std::string_view volumeName) const {
        const auto group = FindGroup(volumeName);
        return group ? std::optional(group->decibels) : std::nullopt;
    }

private:
    std::map<std::string, std::shared_ptr<MixerGroup>, std::less<>> groups;
};

}  // namespace Engine
