#pragma once

#include <string_view>

#include "framework/audio/audio_clips.h"
#include "framework/core/collections.h"

namespace KorvoEngine::Audio {

/// The app's sounds by category and id, its music, its volumes and its pause. What is missing is an error in the log.
class CSoundManagerBase : public CExtendedBehaviour {
public:
    std::vector<std::shared_ptr<CAudioMusicClipBase>> musicClips;
    std::vector<Engine::Ref<CCustomAudioCurveIdBase>> customCurves;
    std::shared_ptr<Engine::AudioMixer> mixer;
    std::shared_ptr<Engine::MixerGroup> musicGroup;

    /// The holder runs the music and carries its source. Throws when a music id or a curve id comes twice.
    void Init(Engine::Behaviour& persistentHolder);
    const IntDictionary<Engine::Curve>& CustomCurvesDb() const { return customCurvesDb; }

    /// Files the clip and loads its data, unless its category and id are taken.
    void RegisterClip(std::shared_ptr<CAudioClipBase> clip);
    CAudioClipBase* GetClip(int category, int id) const;

    void PlaySound(Engine::AudioSource& source, int category, int id, bool is2D, bool loop,
                   std::optional<float> pitch = {}) const;
    /// Plays on an idle source of the manager's own.
    void PlaySound(CAudioClipBase& clip, bool is2D, bool loop, std::optional<float> pitch = {});
    /// At full volume, without the asset's settings.
    void PlaySoundAtPoint(int category, int id, Engine::Vector3 position) const;

    /// Plays that music's clips one after another without end, also while the game is paused.
    void PlayMusic(int musicId);
    void StopMusic();

    /// In decibels; 0 when the mixer has no such parameter.
    float GetVolume(std::string_view parameter) const { return mixer->Decibels(parameter).value_or(0); }
    /// From 0 to 1.
    void SetVolume(std::string_view parameter, float linear);
    static float LinearToDecibels(float linear);
    static float DecibelsToLinear(float decibels);

    void PauseAllSounds();
    void ResumeAllSounds();

    /// From its second call on: frees the data of the clips registered before the first, and forgets all clips.
    void OnLoadComplete();

private:
    struct CMusicInfo {
        IntDictionary<std::shared_ptr<CAudioMusicClipBase>> db;
        Engine::Ref<Engine::AudioSource> musicSource;
        Engine::RoutineHandle musicHandler;
        Engine::Ref<Engine::Behaviour> persistentHolder;
    };

    void InitMusicSource(Engine::Behaviour& holder);
    void InitCustomCurveTemplates();

    IntDictionary<Engine::Curve> customCurvesDb;
    CMusicInfo music;
    IntDictionary<IntDictionary<std::shared_ptr<CAudioClipBase>>> clipsDb;
    std::vector<Engine::Ref<Engine::AudioSource>> sources;
    Engine::Ref<Engine::SceneObject> sourcesHolder;
    bool firstLoaded = false;
    std::vector<std::shared_ptr<CAudioClipBase>> loadedClips;
};

/// The first source of the list that is not playing; a new one on `owner`, added to the list, when all are.
Engine::AudioSource& IdleSource(std::vector<Engine::Ref<Engine::AudioSource>>& sources, Engine::SceneObject& owner);

}  // namespace KorvoEngine::Audio
