#pragma once

#include "framework/audio/sound_manager_base.h"

namespace KorvoEngine::Audio {

class CAudioCleanup;

/// Plays the sounds of one object on audio sources of that object, reusing an idle one of the same sound.
class CAudioHandleBase {
public:
    using SourceTable = IntDictionary<IntDictionary<std::vector<Engine::Ref<Engine::AudioSource>>>>;

    /// With a period, in seconds, idle sources are disabled that often.
    explicit CAudioHandleBase(Engine::SceneObject& owner, std::optional<float> cleanupPeriod = {});
    virtual ~CAudioHandleBase() = default;

    virtual CSoundManagerBase& GetManager() const = 0;

    /// Gives the source used, which stays silent when the manager has no such clip.
    Engine::AudioSource& PlaySound(int category, int id, bool loop, bool is2D, std::optional<float> pitch = {});
    void PlaySound(Engine::AudioSource& source, int category, int id, bool is2D, bool loop,
                   std::optional<float> pitch = {}) {
        GetManager().PlaySound(source, category, id, is2D, loop, pitch);
    }
    Engine::AudioSource& GetNewSource() { return soundSource->AddComponent<Engine::AudioSource>(); }

    /// By category and id.
    const SourceTable& Sources() const { return *sources; }

protected:
    Engine::Ref<Engine::SceneObject> soundSource;

private:
    friend class CAudioCleanup;

    std::shared_ptr<SourceTable> sources = std::make_shared<SourceTable>();
};

/// Disables the idle sources of a handle from time to time. Playing enables them again.
class CAudioCleanup : public CExtendedBehaviour {
public:
    /// The interval is in unscaled seconds.
    void Init(const CAudioHandleBase& handle, float interval);
    void CleanUp();

    void OnUpdate() override;

private:
    float cleanupInterval = 0;
    float cleanupTime = 0;
    std::weak_ptr<const CAudioHandleBase::SourceTable> sources;
};

}  // namespace KorvoEngine::Audio
