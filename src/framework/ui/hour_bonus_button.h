#pragma once

#include "framework/core/countdowns.h"
#include "framework/ui/scale_animation.h"
#include "framework/ui/translation.h"

namespace KorvoEngine {

/// A button that shows the time left to a bonus, and pulses and can be clicked once that has run out.
/// With an empty `eventTimeData` its preference key is "hourButton".
class CHourBonusButton : public CEventController {
public:
    Engine::Ref<Engine::Button> thisButton;
    Engine::Ref<Engine::Text> timeText;
    std::string finalTextId;                               ///< Translation key of what it says when the bonus is due.
    Engine::Ref<CScaleAnimationComponent> scaleAnimation;  ///< When empty, the one on its object.
    bool showHours = true;
    bool showMinutes = true;
    bool showSeconds = true;

    virtual void OnCountdownFinished();
    /// For the button's click: starts the next countdown.
    void ResetClickAction();
    void UpdateText();
    void OnLanguageChanged(CTranslation& translation);
    void StartAnimation();
    void StopAnimation();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { UpdateText(); }

private:
    void SetClaimable(bool claimable);
    void StartCountdown();
    Engine::Routine TextRoutine();

    std::string finalText;
    Engine::RoutineHandle textRoutine;
};

}  // namespace KorvoEngine
