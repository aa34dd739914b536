/*
 * Animates menu bubbles and buttons and plays the button sound. BubbleSystem places each bubble as
 * it makes it, and the bubble then moves and destroys itself.
 */
#include "raft/effects/ui_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace Raft {

using namespace Engine;

void Bubble::OnStart() {
    speed = Random::Range(200.f, 400.f);
    // A random phase keeps the bubbles from swaying in step.
    timer = Random::Range(0.f, 100.f);
    // This is the middle of the sway, which reaches 100 units to either side.
    x = RectTransform::Of(*object).AnchoredPosition().x;
    object->Destroy(3);
}

void Bubble::OnUpdate() {
    timer += 3 * Time::Delta();
    RectTransform& rect = RectTransform::Of(*object);
    rect.SetAnchoredPosition({x + std::sin(timer) * 100, rect.AnchoredPosition().y + speed * Time::Delta()});
}

void BubbleSystem::OnUpdate() {
    if (!CountDown(timer)) return;
    timer = 2;
    for (int i = 0; i < 4; ++i)
        RectTransform::Of(Instantiate(bubble, mainCanvas))
            .SetAnchoredPosition({Random::Range(0, 1280), Random::Range(-200.f, 0.f)});
}

void ButtonScaling::OnUpdate() {
    // With the defaults the scale swings between .95 and 1.05.
    transform->SetLocalScale(Axis::one * (1 + maxSize * std::sin(Time::Now() * speed)));
}

void ButtonShowTween::OnDisable() {
    // This also stops a pop that is still waiting for its delay.
    Tween::CancelAll(*object);
    transform->SetLocalScale(Axis::zero);
}

void PlayButtonSound::PlaySound() {
    btnSource->PlayOneShot(clip);
}

}  // namespace Raft
