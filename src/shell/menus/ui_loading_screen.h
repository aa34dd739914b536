#pragma once

#include <string_view>

#include "world/game_behaviour.h"

namespace Vornhold {

class CUILoadingScreen : public CGameBehaviour {
public:
    Engine::Ref<Engine::Text> progressText;

    void Show() { object->SetActive(true); }
    void Hide() { object->SetActive(false); }
    void SetProgress(float percent);
    void SetText(std::string_view text);
    void SetText(float percent) { SetProgress(percent); }

    void OnCreate() override;

private:
    int lastProgress = 0;
};

/// A screen for a timed break, with a countdown. It pauses the game, and does nothing outside the game scene.
class CUICommercialBreak : public CGameBehaviour {
public:
    Engine::Ref<Engine::Text> numberText;

    void Show();
    void SetText(int number);
    void Hide();
};

}  // namespace Vornhold
