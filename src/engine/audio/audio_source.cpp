/*
 * Starts voices for sources and works out how each one sounds from its source's fields, the
 * listener and the global settings. Start enters the source in `busySources`; AdvanceAll then
 * updates its voices, drops those that have ended, and takes the source off the list once it has
 * none.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"
#include "engine/core/run_local.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

RunLocal<std::vector<Ref<AudioSource>>> busySources;
RunLocal<std::vector<const Transform*>> listeners;

// Without a listener the world position is used as it is, as if heard from an unturned head at the
// origin.
Vector3 InListenerSpace(Vector3 point) {
    if (listeners->empty()) return point;
    const Transform& ears = *listeners->back();
    return ears.InverseTransformDirection(point - ears.Position());
}

}  // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

// The pause is lifted first because Start already applies it to the new voice. The former voice
// ends even if nothing new can start.
void AudioSource::Play() {
    paused = false;
    voice = Start(clip, 1, loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    // Null is not kept, so AdvanceAll can use each shot unchecked.
    if (auto started = Start(std::move(shot), volumeScale, false)) shots.push_back(std::move(started));
}

void AudioSource::Stop() {
    voice.reset();
    shots.clear();
    paused = false;
}

float AudioSource::Position() const {
    return voice ? voice->Position() : 0;
}

void AudioSource::PlayAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume) {
    if (!clip) return;
    SceneObject& speaker = SceneObject::Create("One-shot sound");
    speaker.transform->SetPosition(position);
    // Reads the length, loading the file if need be, before `clip` is moved away below.
    speaker.Destroy(clip->Length());
    auto& source = speaker.AddComponent<AudioSource>();
    source.spatialBlend = 1;
    source.PlayOneShot(std::move(clip), volume);
}

void AudioSource::AdvanceAll(float seconds) {
    std::erase_if(*busySources, [seconds](AudioSource* source) {
        if (!source) return true;
        if (source->voice) source->Advance(*source->voice, source->loop, seconds);
        if (source->voice && source->voice->HasEnded()) source->voice.reset();
        for (const auto& shot : source->shots) source->Advance(*shot, false, seconds);
        std::erase_if(source->shots, [](const auto& shot) { return shot->HasEnded(); });
        return !source->voice && source->shots.empty();
    });
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

std::unique_ptr<Voice> AudioSource::Start(std::shared_ptr<AudioClip> started, float volumeScale, bool looping) {
    if (!started || !IsEnabled() || !object->IsActive()) return nullptr;
    // A second entry would advance the source's voices twice in one frame.
    if (std::ranges::find(*busySources, this, &Ref<AudioSource>::Get) == busySources->end())
        busySources->push_back(this);
    auto made = std::make_unique<Voice>(std::move(started), volumeScale);
    // Sets gain and direction before the first sample is heard, without moving time.
    Advance(*made, looping, 0);
    return made;
}

void AudioSource::Advance(Voice& playing, bool looping, float seconds) const {
    Voice::Mix mix{.gain = mute ? 0 : Clamp01(volume) * playing.volumeScale * Audio::ListenerVolume(),
                   .pitch = std::max(pitch, .01f),
                   .loop = looping,
                   .paused = paused || (Audio::IsListenerPaused() && !ignoreListenerPause)};
    if (group) mix.gain *= group->Gain();
    if (spatialBlend > 0) {
        const Vector3 offset = InListenerSpace(transform->Position());
        // With a distance gain of .25, a blend of .5 gives .625. Below that blend the direction
        // stays zero, so the sound fades with distance but comes from no side.
        mix.gain *= Lerp(1, GainAt(Length(offset)), spatialBlend);
        if (spatialBlend >= .5f) mix.direction = Normalized(offset);
    }
    playing.Advance(mix, seconds);
}

// For distance 3, linear from 1 to 5 gives .5. Logarithmic halves with each doubling: a minimum of
// 2 gives .5 at 4 and .25 at 8.
float AudioSource::GainAt(float distance) const {
    if (rolloff == Rolloff::Custom) return customRolloff.Evaluate(distance / maxDistance);
    if (rolloff == Rolloff::Linear) return 1 - InverseLerp(minDistance, maxDistance, distance);
    return distance <= minDistance ? 1 : minDistance / std::min(distance, maxDistance);
}

void AudioListener::OnEnable() {
    listeners->push_back(transform);
}

// Hearing falls back to the listener enabled before, if one is left.
void AudioListener::OnDisable() {
    std::erase(*listeners, transform);
}

}  // namespace Engine
