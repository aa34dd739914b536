/*
 * Fades interface elements by tinting the graphic that the derived class supplies. Showing
 * activates the object before the tint starts, and hiding deactivates it only when the tint has
 * ended.
 */
#include "shell/menus/fade_components.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tween.h"

namespace Vornhold {

using namespace Engine;

void CFadeComponentBase::Show() {
    SetAlpha(1);
    object->SetActive(true);
}

void CFadeComponentBase::ShowFade(float pSeconds) {
    SetAlpha(0);
    object->SetActive(true);
    UiTween::Tint(Target(), Color::white, pSeconds);
}

void CFadeComponentBase::HideFade(float pSeconds) {
    // Hiding at once would cut the fade short, so it is left to the end of the tween.
    UiTween::Tint(Target(), Color::white.WithAlpha(0), pSeconds).OnComplete([this] { Hide(); });
}

void CFadeComponentBase::SetAlpha(float alpha) {
    Target().SetAlpha(alpha);
}

Graphic& CFadeImageComponent::Target() const {
    return *image;
}

Graphic& CFadeTextComponent::Target() const {
    return *text;
}

}  // namespace Vornhold
