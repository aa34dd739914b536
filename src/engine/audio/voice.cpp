/*
 * Counts a clip's playing time by itself and passes each mix on to an OpenAL source, if it got
 * one. Its end comes from the counted time, not from OpenAL.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <utility>

namespace Engine {

Voice::Voice(std::shared_ptr<AudioClip> played, float volumeScale) : volumeScale(volumeScale), clip(std::move(played)) {
    // Must come first: it fills the buffer and the length used from here on.
    clip->LoadData();
    ++clip->voices;

    // When the device has no source left, the voice runs its course unheard.
    if (clip->buffer) alGenSources(1, &source);
    if (!source) return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(clip->buffer));
    // The mix's direction is already in the listener's space.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice() {
    --clip->voices;
    if (source) alDeleteSources(1, &source);
}

bool Voice::HasDevice() {
    return alcGetCurrentContext() != nullptr;
}

void Voice::Advance(const Mix& mix, float seconds) {
    if (!mix.paused) position += seconds * mix.pitch;
    // 2.5 seconds into a 2 second loop become .5. A clip of no length is left out, as fmod by zero
    // gives no number, and ends at once.
    if (mix.loop && clip->length > 0) position = std::fmod(position, clip->length);
    ended = position >= clip->length;
    if (!source) return;

    alSourcef(source, AL_GAIN, mix.gain);
    alSourcef(source, AL_PITCH, mix.pitch);
    alSourcei(source, AL_LOOPING, mix.loop);
    // OpenAL's listener looks along -z.
    alSource3f(source, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    // Calls OpenAL only when the state changes, because playing a source that already plays would
    // restart it.
    if (std::exchange(sounding, !mix.paused) == mix.paused) mix.paused ? alSourcePause(source) : alSourcePlay(source);
}

}  // namespace Engine
