/*
 * Chains tweens up and down: each half starts the other on completion, and the shared counter and
 * active flag decide whether the chain goes on.
 */
#include "framework/ui/scale_animation.h"

#include "engine/tween/tween.h"

namespace KorvoEngine {

using namespace Engine;

void CScaleAnimationComponent::StartPulse(int count) {
    if (count == 0 || active) return;
    if (!std::exchange(inited, true)) defaultScale = transform->LocalScale();
    Reset();
    counter = count;
    active = true;
    SwingUp();
}

void CScaleAnimationComponent::SwingUp() {
    if (!active || counter == 0) return;
    Tween::Scale(*object, pulseScale, deltaTime).SetUnscaled(ignoreTimescale).OnComplete([self = Ref(this)] {
        if (self) self->SwingDown();
    });
    // Counted at the start of a pulse: with 2, the upswings leave 1 and then 0, and the downswing
    // that finds 0 ends the chain at the resting scale.
    if (counter > 0) --counter;
}

void CScaleAnimationComponent::SwingDown() {
    const Tween swing = Tween::Scale(*object, defaultScale, deltaTime).SetUnscaled(ignoreTimescale);
    active = active && counter != 0;
    if (!active) return;
    swing.OnComplete([self = Ref(this)] {
        if (self) self->SwingUp();
    });
}

void CScaleAnimationComponent::StopPulse() {
    active = false;
    Reset();
}

void CScaleAnimationComponent::StopPulseInstant() {
    // Cancelled first, since a tween still running would write over the scale that `StopPulse`
    // restores.
    Tween::CancelAll(*object);
    StopPulse();
}

void CScaleAnimationComponent::Reset() {
    if (inited) transform->SetLocalScale(defaultScale);
}

}  // namespace KorvoEngine
