/*
 * Opens the sound device and moves the audio sources on twice a frame. AudioSystem makes its
 * context the current one, and the free functions find the device through that context, so without
 * one they do nothing or give silence. Volume and pause are only stored here; sources read them
 * whenever they advance.
 */
#include "engine/audio/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/time.h"

namespace Engine::Audio {
namespace {

// RenderMix counts its frames by the same rate that the loopback context is created with.
constexpr int memorySampleRate = 44100;

struct Settings {
    float volume = 1;
    bool paused = false;
};

RunLocal<Settings> settings;

ALCdevice* CurrentDevice() {
    ALCcontext* context = alcGetCurrentContext();
    return context ? alcGetContextsDevice(context) : nullptr;
}

class AudioSystem final : public System {
public:
    explicit AudioSystem(bool mixToMemory)
        : device(mixToMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr)) {
        constexpr ALCint memoryFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                           ALC_STEREO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,
                                           ALC_FREQUENCY,
                                           memorySampleRate,
                                           0};
        if (device) context = alcCreateContext(device, mixToMemory ? memoryFormat : nullptr);
        if (!context) {
            Log::Info("No sound device; playing in silence");
            return;
        }
        // From here on Voice::HasDevice is true, and clips and voices start to make OpenAL
        // objects.
        alcMakeContextCurrent(context);
        // Sources apply their own roll-off.
        alDistanceModel(AL_NONE);
    }

    // The order matters: a context must not be current when it is destroyed, and a device closes
    // only once its contexts are gone.
    ~AudioSystem() override {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

private:
    // Time passes before the game's hooks, and what they change is heard after them.
    void BeginFrame() override { AudioSource::AdvanceAll(Time::UnscaledDelta()); }
    // Zero seconds move no playing position, but gain, pitch, direction and pause are passed on
    // again.
    void EndFrame() override { AudioSource::AdvanceAll(0); }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

}  // namespace

float ListenerVolume() {
    return settings->volume;
}
void SetListenerVolume(float volume) {
    settings->volume = Clamp01(volume);
}
bool IsListenerPaused() {
    return settings->paused;
}
void SetListenerPaused(bool paused) {
    settings->paused = paused;
}

void SetSuspended(bool suspended) {
    if (ALCdevice* device = CurrentDevice()) suspended ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

// Half a second is 22050 frames, or 44100 floats. The list starts out as zeros, so without a
// device the result is silence of the same length.
std::vector<float> RenderMix(float seconds) {
    const int frames = RoundToInt(seconds * memorySampleRate);
    std::vector<float> samples(2 * static_cast<size_t>(frames));
    if (ALCdevice* device = CurrentDevice()) alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

std::unique_ptr<System> MakeSystem(bool mixToMemory) {
    return std::make_unique<AudioSystem>(mixToMemory);
}

}  // namespace Engine::Audio
