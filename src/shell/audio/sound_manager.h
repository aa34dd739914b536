#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "framework/audio/audio_handle_base.h"
#include "framework/core/debug.h"
#include "shell/audio/sound_ids.h"

namespace Vornhold {

class CSoundManager;

/// The sound manager of the root object.
CSoundManager& Sounds();

/// Plays the game's sounds on one object.
class CAudioHandle : public KorvoEngine::Audio::CAudioHandleBase {
public:
    explicit CAudioHandle(Engine::SceneObject& owner) : CAudioHandleBase(owner) {}

    /// `id` is an `EPlayerSound`, `ENpcType`, `EAmbientSound`, `EWeaponType` or `EOthersSound`.
    template <class Id>
    Engine::AudioSource& PlaySound(Id id, bool pLoop, bool pIs2D) {
        if (Debug()) KorvoEngine::CDebug::Log("Play ", id, soundSource);
        return CAudioHandleBase::PlaySound(SoundCategory(id), static_cast<int>(id), pLoop, pIs2D);
    }

    KorvoEngine::Audio::CSoundManagerBase& GetManager() const override;
    static bool Debug();
};

class CSoundManager : public KorvoEngine::Audio::CSoundManagerBase {
public:
    static constexpr std::string_view masterVolumeName = "MasterVolume";

    bool Debug = false;

    /// For sounds that belong to no object in a scene.
    CAudioHandle& AudioHandle();
    void PlayMusic(EMusic pMusic);

    /// Linear, from 0 to 1. A change takes effect one frame later.
    float MasterVolume() const { return DecibelsToLinear(GetVolume(masterVolumeName)); }
    void SetMasterVolume(float volume) { StartRoutine(SetVolumeNextFrame(volume)); }

private:
    Engine::Routine SetVolumeNextFrame(float volume);

    std::optional<CAudioHandle> audioHandle;
};

}  // namespace Vornhold
