#pragma once

#include "creatures/npc_manager.h"
#include "fixtures/hands_on_test.h"
#include "framework/core/countdowns.h"
#include "shell/daycycle/day_controller.h"
#include "shell/saves/save_records.h"

namespace Vornhold {

class CreatureTest : public Testing::HandsOnTest {
protected:
    static constexpr float towardPlayer = 180.f;  ///< The heading, for a creature ahead of the player.

    static CNpcManager& Npcs() { return *Game().npcManager; }

    /// The lawn, on which no creature appears but those that the test asks for.
    void StartEmptyLawn() {
        StartOnLawn();
        CConfigDebug::Instance().noGenerateEnemies = false;
    }

    static Engine::Vector3 FloorOf(CPosition3 cell) { return cell.ToVector3() + Engine::Axis::down * 0.48f; }

    /// A creature that stands in the cell. The heading is in degrees, clockwise from the way that the player faces.
    template <class Npc = CNpcBase>
    static Npc& Put(ENpcType type, CPosition3 cell, float heading = towardPlayer) {
        auto* npc = dynamic_cast<Npc*>(Npcs().GenerateNPC({.type = type,
                                                           .state = EMovingState::Standing,
                                                           .position = FloorOf(cell),
                                                           .rotation = Engine::Euler(0, heading, 0)}));
        if (!npc) throw std::runtime_error("No room for a " + ToString(type));
        return *npc;
    }

    static DamageInfo PlayersBlow(int damage) {
        return {damage, EWeaponType::Sword, 0.15f, {Player().transform, &Player()}};
    }

    /// For long stretches of play: few pictures, and no rating prompt to pause it.
    void PlayFast(float secondsPerFrame) {
        frameTime = secondsPerFrame;
        drawInterval = 20'000;
        Game().rateController->StopAllRoutines();
    }

    /// Sets the clock to just before the hour and plays past it.
    void RunIntoHour(float hour) {
        CDayController& clock = *Game().dayController;
        const bool wasDay = clock.isDay;
        clock.seconds = clock.totalSeconds * hour / 24.f - 0.05f;
        ASSERT_TRUE(RunUntil([&] { return clock.isDay != wasDay; }, 1));
    }

    [[nodiscard]] bool RunUntilPlayerIsHurt(float seconds) {
        return RunUntil([] { return Player().Health() < Player().MaxHealth(); }, seconds);
    }
};

}  // namespace Vornhold
