/*
 * Handles the buttons of the pause, death, help and rename screens in the game scene. Most of them
 * pass the work on to the menu manager, the player manager or the storage. Rewards are given in
 * the callback of a video, which may come when the screen has gone or the player is alive again,
 * so callbacks check this first. The help pack draws its items when it is enabled and hands them
 * over once.
 */
#include "shell/menus/game_menus.h"

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/ui/tooltip_controller.h"
#include "player/player_manager.h"
#include "publisher/bridge/constant.h"
#include "shell/menus/menu_managers.h"
#include "shell/root/game_controller.h"
#include "shell/root/vornhold.h"
#include "shell/saves/storage.h"
#include "world/blocks/config_blocks.h"
#include "world/chunks/world.h"

namespace Vornhold {
namespace {

constexpr int statePlaying = 5;

// Both ways out of the help pack, with and without the reward, come through here, so each records
// the time in PackTiming.
void CloseHelpPack() {
    Game().menuManager->CloseCurrentMenu();
    Game().menuManager->PackTiming = Engine::Time::Now();
}

}  // namespace

void CUIPausaMenu::ButtonBackToGameAction() {
    Constant::Instance()->changeState(statePlaying);
    CloseCurrentMenu();
}

void CUIPausaMenu::ButtonBackToMainMenuAction() {
    Game().GoToMainMenu();
}

void CUIDeathMenu::ButtonRespawnAction() {
    // A second tap finds the player alive and does nothing.
    if (!Game().playerManager->Dead()) return;
    Game().playerManager->Respawn();
    Game().menuManager->CloseCurrentMenu();
}

void CUIDeathMenu::ButtonRewardAction() {
    // The player's state is tested again inside the callback, because it can change between the
    // tap and the end of the video.
    Constant::Instance()->openVideo([menu = Engine::Ref(*this)] {
        if (!menu || !Game().playerManager->Dead()) return;
        Engine::Log::Info("强力重生激励");
        Game().playerManager->RewardRespawn();
        Game().menuManager->CloseCurrentMenu();
    });
}

void CUIDeathMenu::ButtonLoadGameMenuAction() {
    Game().menuManager->OpenMenu(EGameMenuId::LoadGame, false);
}

void CUIDeathMenu::ButtonBackToMainMenuAction() {
    Game().GoToMainMenu();
}

void CUIStartHelp::ShowIfDue() {
    if (!CVornhold::Instance()->firstStartHelpShown) OpenOther(id, false);
}

void CUIStartHelp::OnClose(bool closeInterupted) {
    // The help counts as seen when it is closed, so ShowIfDue leaves it shut from then on.
    CVornhold::Instance()->SetFirstStartHelpShown();
    CMenuBaseVH::OnClose(closeInterupted);
}

void CUIHelpPack::LoadItems() {
    // Items left from an earlier showing are dropped, so that only what the slots now display can
    // be collected.
    items.clear();
    for (const SSlot& slot : slots) {
        const EBlockType type = slot.itemsBlockType == EBlockType::None
                                    ? CConfigBlocks::GetRandomBlock(slot.itemsBlockCategory)
                                    : slot.itemsBlockType;
        // The draw is cut down to a whole number: with 2 and 5, a draw of 4.7 gives 4. The lower
        // limit is applied again afterwards, so a maximum set below the minimum still yields at
        // least the minimum.
        const float drawn =
            Engine::Random::Range(static_cast<float>(slot.itemsMinAmount), static_cast<float>(slot.itemsMaxAmount));
        const SResource& item =
            items.emplace_back(SResource{type, std::max(slot.itemsMinAmount, static_cast<int>(drawn))});
        slot.itemsImage->SetSprite(CConfigBlocks::GetBlockSprite(type));
        slot.itemsAmount->SetText(fmt::format("{}x", item.amount));
    }
}

void CUIHelpPack::AddItems() {
    // Once only: the button can be tapped again while the popup fades.
    for (const SResource& item : std::exchange(items, {}))
        Game().playerManager->AddItem(item.blockType, item.amount, true);
}

void CUIHelpPack::OkButton() {
    Constant::Instance()->openVideo([pack = Engine::Ref(*this)] {
        if (!pack) return;
        // The items go to the player before the pack closes and its closing time is noted.
        pack->AddItems();
        CloseHelpPack();
        Game().tooltipController->AddTooltip("你已成功领取奖励", 2);
    });
}

void CUIHelpPack::NoButton() {
    Constant::Instance()->changeState(statePlaying);
    CloseHelpPack();
}

void CUIRenameMenu::OnEnable() {
    // The field starts with the present name, which the rename accepts although a world of that
    // name exists.
    inputField->SetText(Game().world->worldName);
    refusedNotice->SetActive(false);
}

void CUIRenameMenu::ButtonRenameGameAction() {
    const std::string& name = inputField->GetText();
    CStorage& storage = *Game().storage;
    // Only saves can be renamed, and one with a map's name would hide that map from the list.
    const bool mayRename = Game().world->ChunkFolder().isSave &&
                           (name == Game().world->worldName || !storage.WorldExistOnDisk(name, false));
    // The storage is asked to rename only if the checks have passed. A refusal and a failed rename
    // look the same to the player: the notice appears and the menu stays open.
    const bool renamed = mayRename && storage.SetNewWorldName(name);
    refusedNotice->SetActive(!renamed);
    if (!renamed) return;
    // The running world and the root object each hold the name, and both must match the renamed
    // save.
    Game().world->worldName = CVornhold::Instance()->worldName = name;
    CloseMenu();
}

void CUIRenameMenu::CloseMenu() {
    Game().menuManager->CloseCurrentMenu();
}

}  // namespace Vornhold
