/*
 * Changes values over time on behalf of scene objects. Every factory ends in Progress, which
 * stores a shared State in `tweens` and returns a handle with a weak pointer to it. Animate
 * advances the live states and then erases those that ended or lost their owner, so a handle may
 * outlive its tween and then does nothing.
 */
#include "engine/tween/tween.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/time.h"

namespace Engine {

struct Tween::State {
    Ref<SceneObject> owner;
    float seconds = 0;
    std::function<void(float)> apply;
    std::function<void()> complete;
    Ease ease = Ease::Linear;
    float delay = 0;
    float elapsed = 0;
    bool unscaled = false;
    bool ended = false;

    bool IsLive() const { return !ended && owner; }

    void Advance() {
        elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (elapsed < delay) return;
        // The delay is part of `elapsed`: with a delay of 0.5 and 2 seconds to run, an elapsed 1.5
        // is halfway. The lower bound keeps a zero duration from dividing by zero.
        const float travelled = (elapsed - delay) / std::max(seconds, 1e-6f);
        // The tolerance takes in summed frame times that round to just below 1. The last call then
        // gets exactly 1, so To lands on its target.
        ended = travelled >= 1 - 1e-5f;
        apply(ended ? 1.f : Eased(ease, travelled));
        if (ended && complete) complete();
    }
};

namespace {

RunLocal<std::vector<std::shared_ptr<Tween::State>>> tweens;

class TweenSystem final : public System {
    void Animate() override {
        // Callbacks may add tweens and make the vector move its elements, so the loop goes by
        // index and refers to the State, which stays put. `count` is taken beforehand: added
        // tweens wait for the next step.
        for (size_t i = 0, count = tweens->size(); i < count; ++i) {
            Tween::State& tween = *(*tweens)[i];
            if (!tween.IsLive()) continue;
            try {
                tween.Advance();
            } catch (const std::exception& error) {
                Log::Error("{} (in a tween)", error.what());
                // A callback that throws ends its own tween and lets the others go on.
                tween.ended = true;
            }
        }
        std::erase_if(*tweens, [](const auto& tween) { return !tween->IsLive(); });
    }
};

// The bound raw Transform pointers are used only after IsLive has found the owner.
Tween TweenTransform(SceneObject& object, Vector3 to, float seconds, Vector3 (Transform::*get)() const,
                     void (Transform::*set)(Vector3)) {
    return Tween::To(object, to, seconds, std::bind_front(get, object.transform),
                     std::bind_front(set, object.transform));
}

}  // namespace

float Eased(Ease ease, float t) {
    // Makes the ends exact; the elastic formula alone would give about 1.0005 at 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InOutQuad: return t < .5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        // Swings around 1 with a period of 0.3 while dying away: about 1.35 at 0.15.
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / .3f);
    }
    return t;
}

Tween Tween::Progress(SceneObject& owner, float seconds, std::function<void(float)> apply) {
    Tween tween;
    tween.state = tweens->emplace_back(std::make_shared<State>(State{owner, seconds, std::move(apply)}));
    return tween;
}

Tween Tween::Move(SceneObject& object, Vector3 to, float seconds) {
    return TweenTransform(object, to, seconds, &Transform::Position, &Transform::SetPosition);
}

Tween Tween::MoveLocal(SceneObject& object, Vector3 to, float seconds) {
    return TweenTransform(object, to, seconds, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

Tween Tween::Scale(SceneObject& object, Vector3 to, float seconds) {
    return TweenTransform(object, to, seconds, &Transform::LocalScale, &Transform::SetLocalScale);
}

Tween Tween::MoveLocalAxis(SceneObject& object, int axis, float to, float seconds) {
    Transform* const transform = object.transform;
    const auto set = [=](float value) {
        // Reads the position afresh at each step, so tweens on other axes can run at the same
        // time.
        Vector3 position = transform->LocalPosition();
        position[axis] = value;
        transform->SetLocalPosition(position);
    };
    return To(
        object, to, seconds, [=] { return transform->LocalPosition()[axis]; }, set);
}

Tween Tween::RotateLocal(SceneObject& object, Vector3 angles, float seconds) {
    Transform* const transform = object.transform;
    const auto nearestStart = [=] {
        Vector3 start = transform->LocalEulerAngles();
        // Moves the start to the equal angle nearest the target: from 350 to 10 the difference is
        // 20, so it starts at -10.
        for (int axis = 0; axis < 3; ++axis) start[axis] = angles[axis] - DeltaAngle(start[axis], angles[axis]);
        return start;
    };
    return To(object, angles, seconds, nearestStart, std::bind_front(&Transform::SetLocalEulerAngles, transform));
}

void Tween::CancelAll(const SceneObject& owner) {
    // Only marks them and leaves the erasing to Animate, so a callback can call this without
    // upsetting the loop there.
    for (const auto& tween : *tweens)
        if (tween->owner == &owner) tween->ended = true;
}

template <class Change>
Tween Tween::With(Change change) const {
    // An empty handle or an erased tween is passed over silently.
    if (const auto live = state.lock()) change(*live);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](State& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](State& tween) { tween.delay = seconds; });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With([&](State& tween) { tween.unscaled = unscaled; });
}

Tween Tween::OnComplete(std::function<void()> call) const {
    return With([&](State& tween) { tween.complete = std::move(call); });
}

void Tween::Cancel() const {
    With([](State& tween) { tween.ended = true; });
}

bool Tween::IsRunning() const {
    const auto live = state.lock();
    return live && live->IsLive();
}

std::unique_ptr<System> Tween::MakeSystem() {
    return std::make_unique<TweenSystem>();
}

}  // namespace Engine
