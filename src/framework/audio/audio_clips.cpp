/*
 * Carries a clip asset's settings over to an audio source and starts it. The roll-off curve is
 * looked up in the manager by id, while the other settings come from the asset and the call.
 * Observers hand their clips to the manager on creation.
 */
#include "framework/audio/audio_clips.h"

#include "engine/core/log.h"
#include "framework/audio/sound_manager_base.h"

namespace KorvoEngine::Audio {

using Engine::AudioSource;

void CAudioClipBase::Play(AudioSource& source, bool play2D, bool loop, std::optional<float> overridePitch) {
    if (clips.empty()) return;
    CopyAudioSource(GetCustomCurveId(), source);
    // CAudioCleanup may have disabled this source while it was idle.
    source.SetEnabled(true);
    source.group = group;
    source.spatialBlend = play2D ? 0 : 1;
    source.loop = loop;
    source.clip = GetClip();
    source.playOnEnable = false;
    // Drawn anew at each play; an override replaces only the pitch.
    source.volume = volume.Random();
    source.pitch = overridePitch ? *overridePitch : pitch.Random();
    source.ignoreListenerPause = ignorePause;
    source.Play();
}

void CAudioClipBase::CopyAudioSource(int curveId, AudioSource& source) const {
    if (curveId == 0) return;
    const auto& curves = GetManager().CustomCurvesDb();
    const auto found = curves.find(curveId);
    // The source then keeps the roll-off it has, and Play goes on.
    if (found == curves.end()) return Engine::Log::Error("Nepodařilo se načíst custom kurvu s id {}", curveId);
    source.rolloff = AudioSource::Rolloff::Custom;
    source.customRolloff = found->second;
}

void CAudioClipBase::PreloadData() {
    for (const auto& clip : clips) {
        if (clip && !clip->IsDataLoaded()) clip->LoadData();
    }
}

void CAudioObserverBase::OnCreate() {
    for (const auto& clip : clips) GetManager().RegisterClip(clip);
}

}  // namespace KorvoEngine::Audio
