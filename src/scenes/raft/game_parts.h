#pragma once

#include "raft/building/building.h"
#include "raft/effects/ui_effects.h"
#include "raft/items/backpack_system.h"
#include "raft/items/message_manager.h"
#include "raft/loot/hook_system.h"
#include "raft/menu/menu_manager.h"
#include "raft/player/first_person_controller.h"
#include "raft/player/player_attack.h"
#include "raft/player/player_vitals.h"
#include "raft/progress/experience_controller.h"
#include "raft/progress/mission_manager.h"
#include "raft/progress/rescue.h"
#include "raft/progress/save_load.h"
#include "raft/progress/shop_system.h"
#include "raft/world/day_night_cycle.h"
#include "raft/world/raycast_items.h"
#include "raft/world/treasure.h"
#include "scenes/raft/kit.h"

/// The play scene is built in steps, each of which wires what it makes to these behaviours.
namespace Scenes::RaftGame {

struct Game {
    Engine::SceneObject& player = Engine::SceneObject::Create("Player");
    Engine::SceneObject& head = player.AddChild("Camera");
    Engine::SceneObject& rules = Engine::SceneObject::Create("Rules");  ///< Stays active while the player sleeps.

    Raft::FirstPersonController& controller = player.AddComponent<Raft::FirstPersonController>();
    Raft::BackpackSystem& backpack = player.AddComponent<Raft::BackpackSystem>();
    Raft::PlayerAttack& attack = player.AddComponent<Raft::PlayerAttack>();
    Raft::ArrowIndicator& compass = player.AddComponent<Raft::ArrowIndicator>();
    Raft::RaycastItems& look = head.AddComponent<Raft::RaycastItems>();

    Raft::PlayerVitals& vitals = rules.AddComponent<Raft::PlayerVitals>();
    Raft::MessageManager& notices = rules.AddComponent<Raft::MessageManager>();
    Raft::ExperienceController& experience = rules.AddComponent<Raft::ExperienceController>();
    Raft::MissionManager& missions = rules.AddComponent<Raft::MissionManager>();
    Raft::ShopSystem& shop = rules.AddComponent<Raft::ShopSystem>();
    Raft::Ads& ads = rules.AddComponent<Raft::Ads>();
    Raft::HookSystem& hook = rules.AddComponent<Raft::HookSystem>();
    Raft::Building& building = rules.AddComponent<Raft::Building>();
    Raft::DayNightCycle& clock = rules.AddComponent<Raft::DayNightCycle>();
    Raft::SleepSystem& sleep = rules.AddComponent<Raft::SleepSystem>();
    Raft::Rescue& rescue = rules.AddComponent<Raft::Rescue>();
    Raft::MenuManager& menu = rules.AddComponent<Raft::MenuManager>();
    Raft::SaveLoad& saves = rules.AddComponent<Raft::SaveLoad>();
};

/// The panels that buttons of the HUD open.
struct Panels {
    Engine::Ref<Engine::SceneObject> backpack, shop, menu, workbench, furnace, cauldron;
};

/// Body, camera, hands, hook and flare gun.
void BuildPlayer(Game& game);
void BuildHud(Game& game, const Widgets::Node& layer, const Panels& panels);
Panels BuildPanels(Game& game, const Widgets::Node& layer);

/// The sign on a button that is paid for by watching a video.
Widgets::Node AddVideoBadge(const Widgets::Node& button);
/// An item's icon with a count at its foot.
Widgets::Widget<Engine::Text> AddStack(const Widgets::Node& row, Raft::ItemStack stack, float size);

}  // namespace Scenes::RaftGame
