#include "framework/ui/ui_sound_base.h"

#include "engine/ui/button.h"

namespace KorvoEngine {

void CUISoundBase::OnCreate() {
    soundManager = GetSoundManager();
    button = object->GetComponent<Engine::Button>();
    toggle = object->GetComponent<Engine::Toggle>();
}

void CUISoundBase::OnPointerDown(const Engine::PointerEvent&) {
    // Asked now, because by the time of the click the button's own action may have disabled it.
    refused = button && !button->Interactable();
}

void CUISoundBase::OnPointerClick(const Engine::PointerEvent&) {
    if (button) Play(refused ? clickSoundError : clickSoundOk);
    if (toggle) Play(clickSoundOk);
}

void CUISoundBase::Play(const std::shared_ptr<Audio::CAudioClipBase>& clip) {
    if (clip) soundManager->PlaySound(*clip, true, false);
}

}  // namespace KorvoEngine
