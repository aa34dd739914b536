/*
 * Drives the whole app with seeded random input, once from each of three starting scenes, until a
 * budget of game time is spent. A loop draws one action at a time: a tap, a drag, a held key or
 * finger, a mishap or a plain wait. One generator feeds every draw, so an added or removed draw
 * changes all that follows for the same seed. When an action makes the app quit, it is restarted
 * and launched again. The test states no expectation itself, so a failure has to come from the
 * code it calls.
 */
#include <cstdlib>
#include <random>

#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "fixtures/launched_test.h"
#include "player/player_manager.h"
#include "shell/root/game_controller.h"
#include "tables/config_debug.h"

namespace Testing {
namespace {

using namespace Engine;
using Vornhold::CGameController;
using Vornhold::Game;

/// Plays at random. SOAK_MINUTES sets the game time of each run, and SOAK_SEED another sequence.
class Soak : public LaunchedTest, public testing::WithParamInterface<const char*> {
protected:
    // An unset variable gives the fallback, but text that is no number gives 0, which for
    // SOAK_MINUTES means that no action is played.
    static int Setting(const char* name, int fallback) {
        const char* value = std::getenv(name);
        return value ? std::atoi(value) : fallback;
    }

    int Roll(int sides) { return static_cast<int>(dice() % sides); }
    // The braces fix the order of the two draws, x before y, which the arguments of an ordinary
    // call would leave open.
    Vector2 Anywhere() { return Vector2{Roll(Screen::Width()), Roll(Screen::Height())}; }

    void Launch() {
        auto& debug = Vornhold::CConfigDebug::Instance();
        debug.dayNight.enabled = debug.dayNight.quickDay = true;
        options.scene = GetParam();
        Launcher::OpenFirstScene(options);
        RunFrames();
    }

    void TapSomeControl() {
        const std::vector<Control*> controls = Scene::FindAll<Control>();
        if (!controls.empty())
            TapAt(controls[Roll(std::ssize(controls))]->rectTransform->ScreenRect().Center(), Roll(2));
    }

    void Mishap() {
        constexpr glm::ivec2 sizes[] = {{640, 360}, {512, 384}, {780, 360}, {360, 640}};
        switch (Roll(6)) {
            case 0: {
                const glm::ivec2 size = sizes[Roll(std::size(sizes))];
                return TheApp().Resize(size.x, size.y);
            }
            case 1: return Input::Feed::LoseFocus();
            case 2: TheApp().SetPaused(true); return TheApp().SetPaused(false);
            case 3:
                if (!CGameController::IsNull() && !Game().paused()) Game().playerManager->GetDamage(1000);
                return;
            case 4: return Input::Feed::Type(Roll(2) ? "世界" : "../x");
            default:
                // Reached by one roll in six and passed by one in four, so a mishap quits the app
                // once in 24 times on average.
                if (Roll(4) == 0) App::Quit();
        }
    }

    void Act() {
        constexpr Key keys[] = {Key::W, Key::W, Key::A, Key::S, Key::D, Key::Space, Key::F};
        // The limits add up: 0 to 17 taps a control, 18 to 39 taps anywhere, and 88 to 99 only
        // lets time pass.
        const int action = Roll(100);
        if (action < 18) return TapSomeControl();
        if (action < 40) return TapAt(Anywhere());
        if (action < 55) {
            const Vector2 from = Anywhere();
            return Drag(from, Anywhere(), .3f, Roll(2));
        }
        if (action < 60) return PressFinger(Anywhere(), 2);
        if (action < 66) return LiftFinger(2);
        if (action < 82) {
            const Key key = keys[Roll(std::size(keys))];
            return Input::IsHeld(key) ? ReleaseKey(key) : HoldKey(key);
        }
        if (action < 85) return PressKey(Key::Back);
        if (action < 88) return Mishap();
        RunFor(.8f);
    }

    std::mt19937 dice{static_cast<unsigned>(Setting("SOAK_SEED", 1))};
};

TEST_P(Soak, RandomPlayRaisesNoError) {
    frameTime = 1.f / 30;
    settings.seed = dice();
    Launch();
    for (double left = 60.0 * Setting("SOAK_MINUTES", 2); left > 0;) {
        const double before = Time::Realtime();
        Act();
        // Charges the action alone; a restart and launch come after this and cost nothing of the
        // budget.
        left -= Time::Realtime() - before;
        if (!App::IsQuitting()) continue;
        RestartApp();
        Launch();
    }
}

INSTANTIATE_TEST_SUITE_P(From, Soak, testing::Values("health", "MainGame", "Game"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace Testing
