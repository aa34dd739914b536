/*
 * Keeps audio sources in a table by category and id, so that a repeated sound can take one that
 * has gone quiet. The handle owns the table, and the cleanup component sees it through a weak
 * pointer. A disabled source stays in the table to be found again.
 */
#include "framework/audio/audio_handle_base.h"

namespace KorvoEngine::Audio {

using Engine::AudioSource;
using Engine::Time;

CAudioHandleBase::CAudioHandleBase(Engine::SceneObject& owner, std::optional<float> cleanupPeriod)
    : soundSource(owner) {
    // Init copies `sources`, which its default initializer has filled before this body runs.
    if (cleanupPeriod) owner.AddComponent<CAudioCleanup>().Init(*this, *cleanupPeriod);
}

AudioSource& CAudioHandleBase::PlaySound(int category, int id, bool loop, bool is2D, std::optional<float> pitch) {
    AudioSource& source = IdleSource((*sources)[category][id], *soundSource);
    PlaySound(source, category, id, is2D, loop, pitch);
    return source;
}

void CAudioCleanup::Init(const CAudioHandleBase& handle, float interval) {
    sources = handle.sources;
    cleanupInterval = interval;
    cleanupTime = Time::UnscaledNow() + interval;
}

void CAudioCleanup::OnUpdate() {
    if (Time::UnscaledNow() <= cleanupTime) return;
    CleanUp();
    // Counted from now, not from the time that was due: with an interval of 5, due at 10 and
    // reached at 10.4, the next is 15.4.
    cleanupTime = Time::UnscaledNow() + cleanupInterval;
}

void CAudioCleanup::CleanUp() {
    const auto table = sources.lock();
    // The component can outlive the handle, and the table goes with the handle.
    if (!table) return;
    for (const auto& [category, ofCategory] : *table) {
        for (const auto& [id, ofSound] : ofCategory) {
            for (AudioSource* source : ofSound) {
                if (source && !source->IsPlaying()) source->SetEnabled(false);
            }
        }
    }
}

}  // namespace KorvoEngine::Audio
