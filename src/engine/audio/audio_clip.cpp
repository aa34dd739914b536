/*
 * Holds a sound's length and its OpenAL buffer, filled from given samples at once or from a WAV
 * file on first need. Voices count themselves in `voices`, which keeps the buffer alive while they
 * use it.
 */
#include "engine/audio/audio_clip.h"

#include <AL/al.h>
#include <SDL_audio.h>

#include "engine/audio/voice.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace Engine {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate)
    : name(std::move(name)), fromFile(false) {
    Upload(samples.data(), samples.size() * sizeof(int16_t), channels, sampleRate);
}

AudioClip::~AudioClip() {
    if (buffer && Voice::HasDevice()) alDeleteBuffers(1, &buffer);
}

std::shared_ptr<AudioClip> AudioClip::LoadResource(const std::string& path) {
    if (!std::filesystem::exists(Resources::Folder() / (path + ".wav"))) return nullptr;
    return std::make_shared<AudioClip>(path);
}

// Unloading keeps the length, so asking again does not read the file again.
float AudioClip::Length() {
    if (length == 0) LoadData();
    return length;
}

void AudioClip::LoadData() {
    // Set before reading, so a bad file is tried and reported once, not at every play.
    if (std::exchange(loaded, true)) return;
    const std::string file = Resources::ReadFile(name + ".wav").value_or("");
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &format, &samples, &bytes);
    // Frees SDL's samples on both ways out; OpenAL has made its own copy by then.
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(samples, SDL_FreeWAV);
    if (!samples || format.format != AUDIO_S16SYS || format.channels > 2)
        return Log::Error("The sound \"{}\" is not a 16-bit mono or stereo WAV file", name);
    Upload(samples, bytes, format.channels, format.freq);
}

void AudioClip::UnloadData() {
    // Samples made in code could not be read again, and OpenAL refuses to delete a buffer that a
    // source still uses.
    if (!fromFile || voices > 0) return;
    if (buffer) alDeleteBuffers(1, &buffer);
    buffer = 0;
    loaded = false;
}

// The length is set even without a device, as voices keep time by it. At 44100 Hz, 176400 bytes of
// stereo are 44100 frames, or one second.
void AudioClip::Upload(const void* samples, size_t bytes, int channels, int sampleRate) {
    loaded = true;
    const size_t frames = bytes / sizeof(int16_t) / channels;
    length = static_cast<float>(frames) / static_cast<float>(sampleRate);
    if (!Voice::HasDevice()) return;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples, static_cast<ALsizei>(bytes),
                 sampleRate);
}

}  // namespace Engine
