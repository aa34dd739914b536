#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine

/// One of the publisher's buttons, which shows only on the channels that want it.
class ButtonMgr : public Engine::Behaviour {
public:
    enum class BTN {
        REWARD = 0,
        MOREGAME = 2,
        YINSI = 3,  ///< Privacy.
        KEFU = 4,   ///< Customer service.
        EXIT = 5,
        AGE = 6,
        LANG = 7,
        INSTALL = 8,
        NATIVEICON = 9,
    };

    BTN name = BTN::REWARD;

    // The scene binds these two; the other kinds bind their own click.
    void clickReward();
    /// From Chinese to English, and back.
    void changeLang();

    void OnCreate() override;
    void OnStart() override;

private:
    bool IsWanted() const;
    void Click();

    Engine::Ref<Engine::Button> btn;  ///< May be missing.
};

/// The switch for all sound, kept in the preference "music" (`Publisher::SoundPreference`).
class MusicManager : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> music_on, music_off;

    /// 1 is on and 0 is off.
    void setMusic(int state);

    void OnCreate() override;
    void OnUpdate() override;
};

/// Makes its object pulse: in steps of its own at normal speed, and through an animator at any other time scale.
class ButtonScaleEff : public Engine::Behaviour {
public:
    static constexpr std::string_view controllerPath = "My/Animations/Controller/ButtonScale";

    float pulseStartValue = 1;
    float pulseEndValue = 1.4f;
    float pulseStepDelay = .015f;  ///< Seconds between steps of 0.01.

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnPhysicsStep() override;

private:
    Engine::Routine Pulse();

    Engine::Ref<Engine::Animator> animator;
    bool isAdd = true;
};

/// A prop that any of some buttons takes away for half a minute.
class GameReward : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Button>> btns;
    Engine::Ref<Engine::SceneObject> RewardProps;

    void OnStart() override;
    void OnUpdate() override;

private:
    void TakeAway();

    float time = 0;
    bool isShow = false;  ///< The prop is waiting to be shown again.
};
