#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/math/math.h"

namespace Engine {

/// One playing of a clip. It keeps time by the frame clock, so games behave the same with and without a sound device.
class Voice {
public:
    /// How it sounds just now.
    struct Mix {
        float gain = 1;
        float pitch = 1;
        Vector3 direction{};  ///< From the listener, in its space; zero is inside the head.
        bool loop = false;
        bool paused = false;
    };

    const float volumeScale;

    Voice(std::shared_ptr<AudioClip> clip, float volumeScale);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    static bool HasDevice();

    void Advance(const Mix& mix, float seconds);
    bool HasEnded() const { return ended; }

    /// Seconds into the clip.
    float Position() const { return position; }

private:
    std::shared_ptr<AudioClip> clip;
    unsigned source = 0;
    float position = 0;
    bool sounding = false;
    bool ended = false;
};

}  // namespace Engine
