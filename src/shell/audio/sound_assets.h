/*
 * Connects the framework's sound classes to the game by overriding their virtual getters. Typed
 * enum fields are turned into the plain integers that the framework works with, and the manager is
 * fetched through Sounds() at each call, so no object here stores a pointer to it.
 */
#pragma once

#include "framework/ui/ui_sound_base.h"
#include "shell/audio/sound_manager.h"
#include "world/game_behaviour.h"

/// The framework's sound assets and components, with the game's ids and its sound manager.
namespace Vornhold {

class CAudioClip : public KorvoEngine::Audio::CAudioClipBase {
public:
    ECustomCurveId id = ECustomCurveId::None;

    CSoundManager& GetManager() const override { return Sounds(); }
    int GetCustomCurveId() const override { return static_cast<int>(id); }
};

// Ids of different enums can have the same number, so an id identifies a sound only together with
// its category. `Id` selects the SoundCategory() call at compile time; a new family needs one that
// accepts its enum.
template <class Id>
class CSoundClipOf : public CAudioClip {
public:
    // The braces set it to zero, so a clip that was never given a sound still reports a defined
    // id, 0.
    Id soundType{};

    int GetId() const override { return static_cast<int>(soundType); }
    int GetCategory() const override { return SoundCategory(soundType); }
};

using CPlayerSoundClip = CSoundClipOf<EPlayerSound>;
using CNpcSoundClip = CSoundClipOf<ENpcType>;
using CAmbientSoundClip = CSoundClipOf<EAmbientSound>;
using CWeaponSoundClip = CSoundClipOf<EWeaponType>;
using COthersSoundClip = CSoundClipOf<EOthersSound>;

class CAudioMusicClip : public KorvoEngine::Audio::CAudioMusicClipBase {
public:
    EMusic music = EMusic::None;

    int GetMusicId() const override { return static_cast<int>(music); }
};

class CAudioObserver : public KorvoEngine::Audio::CAudioObserverBase {
public:
    CSoundManager& GetManager() const override { return Sounds(); }
};

class CCustomAudioCurveId : public KorvoEngine::Audio::CCustomAudioCurveIdBase {
public:
    ECustomCurveId id = ECustomCurveId::None;

    int GetCurveId() const override { return static_cast<int>(id); }
};

class CPlayClickSound : public CGameBehaviour {
public:
    // Takes no arguments, so it can be bound directly as a button's click handler.
    void PlayButtonSound() { Sounds().AudioHandle().PlaySound(EOthersSound::ButtonClick, false, true); }
};

class CUISound : public KorvoEngine::CUISoundBase {
public:
    CSoundManager& GetSoundManager() const override { return Sounds(); }
};

}  // namespace Vornhold
