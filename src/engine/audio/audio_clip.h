#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A sound: the resource "<path>.wav", or samples made in code. Only a mono clip can be heard from a direction.
class AudioClip {
public:
    const std::string name;

    /// `samples` holds the channels interleaved.
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate);

    /// A clip whose file is read when it is first needed.
    explicit AudioClip(std::string path) : name(std::move(path)) {}
    ~AudioClip();

    static std::shared_ptr<AudioClip> LoadResource(const std::string& path);

    /// In seconds.
    float Length();

    /// Playing loads the data too; loading ahead only avoids that delay.
    void LoadData();

    /// Frees the data of a clip that came from a file, unless it is playing.
    void UnloadData();
    bool IsDataLoaded() const { return loaded; }

private:
    friend class Voice;

    void Upload(const void* samples, size_t bytes, int channels, int sampleRate);

    unsigned buffer = 0;
    int voices = 0;
    float length = 0;
    bool loaded = false;
    bool fromFile = true;
};

}  // namespace Engine
