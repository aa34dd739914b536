#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

/// Tweens of UI components. Each belongs to the component's object.
namespace Engine::UiTween {

inline Tween Alpha(Ref<Graphic> graphic, float to, float seconds) {
    return Tween::To(
        *graphic->object, to, seconds, [=] { return graphic->Alpha(); },
        [=](float alpha) { graphic->SetAlpha(alpha); });
}

inline Tween Tint(Ref<Graphic> graphic, Color to, float seconds) {
    return Tween::To(
        *graphic->object, to, seconds, [=] { return graphic->GetColor(); },
        [=](Color color) { graphic->SetColor(color); });
}

}  // namespace Engine::UiTween
