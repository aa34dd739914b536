/*
 * Joins the audio handles on scene objects to the one manager of the root object, which also
 * starts the music and sets the master volume.
 */
#include "shell/audio/sound_manager.h"

#include "shell/root/vornhold.h"

namespace Vornhold {

CSoundManager& Sounds() {
    return *CVornhold::Instance()->soundManager;
}

KorvoEngine::Audio::CSoundManagerBase& CAudioHandle::GetManager() const {
    return Sounds();
}

bool CAudioHandle::Debug() {
    return Sounds().Debug;
}

// The handle is built on the manager's own object at the first call and reused after that.
CAudioHandle& CSoundManager::AudioHandle() {
    return audioHandle ? *audioHandle : audioHandle.emplace(*object);
}

void CSoundManager::PlayMusic(EMusic pMusic) {
    if (Debug) KorvoEngine::CDebug::Log("Play ", pMusic);
    CSoundManagerBase::PlayMusic(static_cast<int>(pMusic));
}

Engine::Routine CSoundManager::SetVolumeNextFrame(float volume) {
    co_await Engine::NextFrame();
    SetVolume(masterVolumeName, volume);
}

}  // namespace Vornhold
