#pragma once

#include "engine/ui/pointer.h"
#include "framework/audio/sound_manager_base.h"

namespace KorvoEngine {

/// Plays the hover and click sounds of the button or toggle on its object. Any of the clips may be left out.
class CUISoundBase : public Engine::Behaviour, public Engine::PointerListener {
public:
    std::shared_ptr<Audio::CAudioClipBase> clickSoundOk;
    std::shared_ptr<Audio::CAudioClipBase> clickSoundError;  ///< For a button that is not interactable.
    std::shared_ptr<Audio::CAudioClipBase> pointerEnter;

    virtual Audio::CSoundManagerBase& GetSoundManager() const = 0;

    void OnCreate() override;
    void OnPointerEnter(const Engine::PointerEvent&) override { Play(pointerEnter); }
    void OnPointerDown(const Engine::PointerEvent&) override;
    void OnPointerClick(const Engine::PointerEvent&) override;

private:
    void Play(const std::shared_ptr<Audio::CAudioClipBase>& clip);

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Audio::CSoundManagerBase> soundManager;
    bool refused = false;
};

}  // namespace KorvoEngine
