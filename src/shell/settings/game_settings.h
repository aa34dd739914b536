#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "framework/core/preferences.h"

namespace Vornhold {

/// A value that is read from the preference store once and written back at every change. What is read is brought
/// into the range that the game can use, since the store may have been written by anyone.
template <class T>
class CPersistentField {
public:
    using LoadFunc = T (*)(std::string_view key, T defaultValue);
    using SaveFunc = bool (*)(std::string_view key, T value);

    CPersistentField(std::string key, LoadFunc load, SaveFunc save, T defaultValue,
                     T lowest = std::numeric_limits<T>::lowest(), T highest = std::numeric_limits<T>::max())
        : prefsName(std::move(key)),
          saveFunc(save),
          value(load ? std::clamp(load(prefsName, defaultValue), lowest, highest) : T{}) {}

    T Value() const { return value; }

    void SetValue(T newValue) {
        value = newValue;
        saveFunc(prefsName, value);
    }

private:
    std::string prefsName;
    SaveFunc saveFunc;
    T value;
};

struct CPersistentBool : CPersistentField<bool> {
    CPersistentBool(std::string key, bool defaultValue)
        : CPersistentField(std::move(key), KorvoEngine::CPreferences::GetBool, KorvoEngine::CPreferences::SetBool,
                           defaultValue) {}
};

struct CPersistentFloat : CPersistentField<float> {
    CPersistentFloat(std::string key, float defaultValue, float lowest, float highest)
        : CPersistentField(std::move(key), KorvoEngine::CPreferences::GetFloat, KorvoEngine::CPreferences::SetFloat,
                           defaultValue, lowest, highest) {}
};

struct CPersistentInt : CPersistentField<int> {
    CPersistentInt(std::string key, int defaultValue, int lowest, int highest)
        : CPersistentField(std::move(key), KorvoEngine::CPreferences::GetInt, KorvoEngine::CPreferences::SetInt,
                           defaultValue, lowest, highest) {}
};

/// The player's settings. Changing one stores it; whoever changes it also applies it.
class CGameSettings {
public:
    static constexpr int customQuality = -1;
    static constexpr int highQuality = 2;
    /// The ranges of the options' sliders, in metres and as the sensitivity's own number.
    static constexpr float minRenderDistance = 30, maxRenderDistance = 140;
    static constexpr float minTouchSensitivity = 1, maxTouchSensitivity = 60;

    /// Metres.
    float RenderDistance() const { return renderDistance.Value(); }
    void SetRenderDistance(float value) { renderDistance.SetValue(value); }

    float TouchSensitivity() const { return touchSensitivity.Value(); }
    void SetTouchSensitivity(float value) { touchSensitivity.SetValue(value); }

    /// Linear, from 0 to 1.
    float MasterVolume() const { return masterVolume.Value(); }
    void SetMasterVolume(float value) { masterVolume.SetValue(value); }

    bool BloodEnabled() const { return bloodEnabled.Value(); }
    void SetBloodEnabled(bool value) { bloodEnabled.SetValue(value); }

    /// Rain and snow.
    bool ParticlesEnabled() const { return particlesEnabled.Value(); }
    void SetParticlesEnabled(bool value) { particlesEnabled.SetValue(value); }

    /// The preset of the render distance: 0 low, 1 medium, 2 high, or `customQuality`.
    int Quality() const { return quality.Value(); }
    void SetQuality(int value) { quality.SetValue(value); }

private:
    CPersistentFloat renderDistance{"RenderDistance", 30, minRenderDistance, maxRenderDistance};
    CPersistentFloat touchSensitivity{"Sensitivity", 20, minTouchSensitivity, maxTouchSensitivity};
    CPersistentFloat masterVolume{"MasterVolume", .5f, 0, 1};
    CPersistentBool bloodEnabled{"BloodEnabled", true};
    CPersistentBool particlesEnabled{"ParticlesEnabled", true};
    CPersistentInt quality{"QualityGFX", 0, customQuality, highQuality};
};

}  // namespace Vornhold
