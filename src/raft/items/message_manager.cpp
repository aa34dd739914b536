/*
 * Plays queued notices singly, each fading in, staying and fading out. OnUpdate starts a routine
 * when the queue has an entry and none is showing, and the routine removes its entry at the end.
 */
#include "raft/items/message_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "raft/menu/settings.h"

namespace Raft {

using namespace Engine;

void MessageManager::OnStart() {
    if (Settings::IsMusicOff()) source->mute = true;
}

void MessageManager::OnUpdate() {
    if (canShowMsg && !messeges.empty()) StartRoutine(ShowFirst());
}

Routine MessageManager::ShowFirst() {
    constexpr float fadeSpeed = 2;
    // Keeps OnUpdate from starting a second routine on the same panel during the waits below.
    canShowMsg = false;
    msgPanel->object->SetActive(true);
    msgText->SetText(messeges.front().text);
    itemImage->SetSprite(messeges.front().itemSprite);

    // At a speed of 2 the fade takes half a second, whatever the frame rate.
    for (float alpha = 0; alpha < 1; alpha += fadeSpeed * Time::Delta()) {
        SetAlpha(alpha);
        co_await NextFrame();
    }
    SetAlpha(1);
    co_await Wait(messeges.front().timer);
    for (float alpha = 1; alpha > 0; alpha -= fadeSpeed * Time::Delta()) {
        SetAlpha(alpha);
        co_await NextFrame();
    }
    SetAlpha(0);

    msgPanel->object->SetActive(false);
    canShowMsg = true;
    messeges.pop_front();
}

void MessageManager::SetAlpha(float alpha) {
    msgPanel->SetColor({.1f, .1f, .1f, alpha});
    const Color white = Color::white.WithAlpha(alpha);
    itemImage->SetColor(white);
    msgText->SetColor(white);
    msgTextPlus->SetColor(white);
}

}  // namespace Raft
