#pragma once

#include <string>
#include <string_view>

#include "framework/core/preferences.h"

namespace Vornhold {

/// A value that is read from the preference store once and written back at every change.
template <class T>
class CPersistentField {
public:
    using LoadFunc = T (*)(std::string_view key, T defaultValue);
    using SaveFunc = bool (*)(std::string_view key, T value);

    CPersistentField(std::string key, LoadFunc load, SaveFunc save, T defaultValue)
        : prefsName(std::move(key)), saveFunc(save), value(load ? load(prefsName, defaultValue) : T{}) {}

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
    CPersistentFloat(std::string key, float defaultValue)
        : CPersistentField(std::move(key), KorvoEngine::CPreferences::GetFloat, KorvoEngine::CPreferences::SetFloat,
                           defaultValue) {}
};

struct CPersistentInt : CPersistentField<int> {
    CPersistentInt(std::string key, int defaultValue)
        : CPersistentField(std::move(key), KorvoEngine::CPreferences::GetInt, KorvoEngine::CPreferences::SetInt,
                           defaultValue) {}
};

/// The player's settings. Changing one stores it; whoever changes it also applies it.
class CGameSettings {
public:
    static constexpr int customQuality = -1;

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
    CPersistentFloat renderDistance{"RenderDistance", 30};
    CPersistentFloat touchSensitivity{"Sensitivity", 20};
    CPersistentFloat masterVolume{"MasterVolume", .5f};
    CPersistentBool bloodEnabled{"BloodEnabled", true};
    CPersistentBool particlesEnabled{"ParticlesEnabled", true};
    CPersistentInt quality{"QualityGFX", 0};
};

}  // namespace Vornhold
