#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace Engine {

class Voice;

/// Plays sounds from where its object stands. Disabling it stops them, and it plays nothing while disabled.
/// The fields may change while it plays.
class AudioSource final : public Component {
public:
    enum class Rolloff { Logarithmic, Linear, Custom };

    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<MixerGroup> group;
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0;  ///< 0 sounds the same everywhere; 1 comes from the object and fades with distance.
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    bool ignoreListenerPause = false;

    Rolloff rolloff = Rolloff::Logarithmic;
    float minDistance = 1;    ///< Metres within which it has its full volume.
    float maxDistance = 500;  ///< Metres beyond which it gets no quieter.
    Curve customRolloff;      ///< Gain by distance, with `maxDistance` at 1.

    AudioSource();
    ~AudioSource() override;

    /// Plays `clip` from its start.
    void Play();

    /// Plays another clip on top of whatever is playing.
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1);
    void Stop();

    /// Holds what it is playing until `Resume` or `Play`.
    void Pause() { paused = true; }
    void Resume() { paused = false; }

    /// One-shots count, and so does a sound held by the listener's pause.
    bool IsPlaying() const { return !paused && (voice || !shots.empty()); }

    /// Seconds into `clip`.
    float Position() const;

    /// Plays a clip once at a place in the world, on an object that goes away afterwards.
    static void PlayAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume = 1);

    /// For the audio system: moves all sources on by `seconds`.
    static void AdvanceAll(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::unique_ptr<Voice> Start(std::shared_ptr<AudioClip> started, float volumeScale, bool looping);
    void Advance(Voice& playing, bool looping, float seconds) const;
    float GainAt(float distance) const;

    std::unique_ptr<Voice> voice;
    std::vector<std::unique_ptr<Voice>> shots;
    bool paused = false;
};

/// The ears. Without an enabled one, sounds are heard from the origin; with several, from the one enabled last.
class AudioListener final : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
