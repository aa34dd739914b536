#pragma once

#include "world/game_behaviour.h"

namespace Engine {
class Graphic;
}

namespace Vornhold {

/// Fades an image or a text in and out. Fading ends on white, so the element's own art gives the colour.
class CFadeComponentBase : public CGameBehaviour {
public:
    float fadeDuration = 1;  ///< Seconds.

    void Show();
    void Hide() { object->SetActive(false); }
    void ShowFade(float pSeconds);
    void ShowFade() { ShowFade(fadeDuration); }
    void HideFade(float pSeconds);
    void HideFade() { HideFade(fadeDuration); }

protected:
    void SetAlpha(float alpha);

private:
    virtual Engine::Graphic& Target() const = 0;
};

class CFadeImageComponent : public CFadeComponentBase {
public:
    Engine::Ref<Engine::Image> image;

    void SetImageAlpha(float pAlpha) { SetAlpha(pAlpha); }

private:
    Engine::Graphic& Target() const override;
};

class CFadeTextComponent : public CFadeComponentBase {
public:
    Engine::Ref<Engine::Text> text;

    void SetTextAlpha(float pAlpha) { SetAlpha(pAlpha); }

private:
    Engine::Graphic& Target() const override;
};

}  // namespace Vornhold
