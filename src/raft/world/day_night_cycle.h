#pragma once

#include "raft/common.h"

namespace Engine {
struct Sky;
}

namespace Raft {

/// The clock. It moves the sun and the dial, swaps the sky, counts the days and offers the bed at night. Its object
/// must stay active during sleep.
class DayNightCycle : public Behaviour {
public:
    static constexpr float dayLength = 86'400;
    static inline Ref<DayNightCycle> instance;

    float time = 30'000;  ///< Game seconds into the day.
    int speed = 200;      ///< Game seconds a real second.
    int days = 1;
    bool isSleeping = true;  ///< Sleep is allowed now.

    Ref<Text> curDay;
    Ref<Transform> sunTransform;
    Ref<Light> sun;
    Ref<Transform> dayNightUI;  ///< The dial.
    std::shared_ptr<Engine::Sky> nightSky, daySky;
    Ref<SceneObject> sleepButton;
    Ref<Camera> mainCamera;

    bool IsNight() const { return time >= 72'000 || time <= 24'000; }
    /// Also shows the number.
    void SetDays(int day);

    void OnCreate() override;
    void OnUpdate() override;

private:
    void SwitchSkyAt(float mark, const std::shared_ptr<Engine::Sky>& sky);
    void AdvanceClock();
    void OfferBed();
    Routine ChangeDay();

    float earlierTime = 0;    ///< That of the last frame.
    bool musicChange = true;  ///< The sky may switch.
};

/// The sleep button: six seconds of a fast clock, seen from outside, after which all vitals are full.
class SleepSystem : public Behaviour {
public:
    Ref<SceneObject> mainCanvas, secCanvas;
    Ref<SceneObject> camSec;
    Ref<SceneObject> player;
    Ref<Text> textSleep;
    Ref<Camera> mainCamera;

    void OnStart() override;

    /// Only at night, and not again until ten seconds after waking.
    void Sleep();

private:
    Routine SleepRoutine();
    void SetAsleep(bool asleep);

    std::string awakeText;  ///< The label as authored, in the player's language, without the dots.
};

}  // namespace Raft
