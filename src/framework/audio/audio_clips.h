#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "framework/core/extended_behaviour.h"
#include "framework/core/utils.h"

namespace KorvoEngine::Audio {

class CSoundManagerBase;

/// A data asset that holds the variants of one sound.
class CAudioClipRoot {
public:
    std::vector<std::shared_ptr<Engine::AudioClip>> clips;

    virtual ~CAudioClipRoot() = default;

    /// A random variant, never the same one twice in a row. Throws when there is none.
    std::shared_ptr<Engine::AudioClip> GetClip() { return CExtensionForCollections::NextUnrepeated(clips); }
};

/// A sound effect and how it is played. It is silent until `volume` and `pitch` are given.
class CAudioClipBase : public CAudioClipRoot {
public:
    RangedFloat volume;
    RangedFloat pitch;
    bool useReverb = true;     ///< Has no effect as long as the engine has no reverb.
    bool ignorePause = false;  ///< Is heard while the game is paused, as the sounds of menus must be.
    std::shared_ptr<Engine::MixerGroup> group;

    virtual int GetId() const = 0;
    virtual int GetCategory() const = 0;
    virtual CSoundManagerBase& GetManager() const = 0;
    /// 0 leaves a source its own roll-off.
    virtual int GetCustomCurveId() const = 0;

    /// Sets the source up for the next variant and plays it. Does nothing without variants.
    void Play(Engine::AudioSource& source, bool play2D, bool loop, std::optional<float> overridePitch = {});
    /// Gives the source the manager's roll-off curve of that id.
    void CopyAudioSource(int curveId, Engine::AudioSource& source) const;
    void PreloadData();
};

class CAudioMusicClipBase : public CAudioClipRoot {
public:
    virtual int GetMusicId() const = 0;
};

/// Registers its clips with the sound manager when it is created.
class CAudioObserverBase : public CExtendedBehaviour {
public:
    std::vector<std::shared_ptr<CAudioClipBase>> clips;

    virtual CSoundManagerBase& GetManager() const = 0;
    const std::vector<std::shared_ptr<CAudioClipBase>>& GetClips() const { return clips; }

    void OnCreate() override;
};

/// Gives an id to the custom roll-off curve of the audio source on its object. Only the curve is copied to the sources
/// that play, so its time 1 stands for their `maxDistance`, 500 m unless they were given another.
class CCustomAudioCurveIdBase : public CExtendedBehaviour {
public:
    virtual int GetCurveId() const = 0;
};

}  // namespace KorvoEngine::Audio
