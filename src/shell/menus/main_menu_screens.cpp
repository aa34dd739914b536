/*
 * Runs the main menu: the first screen, the form for a new world and the carousel of texture
 * packs. The carousel and the form share the texture pack manager, whose chosen pack and locked
 * flag decide whether a world starts at once or after a video. A slide changes the chosen pack
 * first, then moves the pictures, and finally reloads them around the new choice. Starting a world
 * stores the mode, name and pack in the root object before the game scene is loaded.
 */
#include "shell/menus/main_menu_screens.h"

#include "engine/core/log.h"
#include "engine/platform/app.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/utils.h"
#include "framework/ui/scale_animation.h"
#include "framework/ui/tooltip_controller.h"
#include "framework/ui/translation.h"
#include "publisher/bridge/constant.h"
#include "shell/menus/menu_managers.h"
#include "shell/menus/ui_loading_screen.h"
#include "shell/root/main_menu_controller.h"
#include "shell/root/vornhold.h"
#include "shell/saves/storage.h"
#include "tables/config_debug.h"
#include "world/textures/texture_pack_manager.h"

namespace Vornhold {
namespace {

using namespace Engine;
using KorvoEngine::CPreferences;

constexpr std::string_view arrowHintUsedKey = "1";
constexpr float slideSeconds = .5f;

/// Null when every pack is unlocked.
std::optional<ETexturePack> NextLockedPack() {
    // The order matters: the unlock offer takes the first locked pack of this list, whichever one
    // the carousel shows.
    for (const ETexturePack pack : {ETexturePack::Realistic, ETexturePack::Savanna})
        if (!CTexturePackManager::IsUnlocked(pack)) return pack;
    return std::nullopt;
}

const char* LabelOf(ETexturePack pack) {
    switch (pack) {
        case ETexturePack::Normal: return "玛 雅";
        case ETexturePack::Realistic: return "现 代";
        case ETexturePack::Savanna: return "金字塔";
        // A pack without a label is treated as locked by the carousel.
        default: return nullptr;
    }
}

}  // namespace

// The first screen

void CUIBaseMenu::OnEnable() {
    // The panel is shown as long as there is a pack left to unlock.
    lockPanel->SetActive(NextLockedPack().has_value());
}

void CUIBaseMenu::GotoHome() {
    Scene::Load("Select");
}

void CUIBaseMenu::ButtonRate() {
    App::OpenUrl(KorvoEngine::CKorvoEngine::GetGooglePlayURL());
}

void CUIBaseMenu::button_ExitApp() {
    KorvoEngine::CKorvoEngine::ExitApp();
}

void CUIBaseMenu::Open(EGameMenuId menu) {
    CMainMenuController::Instance()->menuManager->OpenMenu(menu, true);
}

void CHelperMenuController::OnCreate() {
    // The arrow draws attention until it has been used once; from then on the button for a new
    // game is animated instead.
    const bool used = CPreferences::GetBool(arrowHintUsedKey, false);
    arrowRightScaleAnim->SetEnabled(!used);
    if (used) buttonNewGameAnim->SetEnabled(true);
}

// Called at each step to the right, not just the first; repeating it changes nothing more.
void CHelperMenuController::DeactiveCreateNewGameArrowHelp() {
    CPreferences::SetBool(arrowHintUsedKey, true);
    arrowRightScaleAnim->SetEnabled(false);
    arrowRightScaleAnim->StopPulse();
    buttonNewGameAnim->SetEnabled(true);
}

// The new-world screen

void CUICreateNewWorld::OnEnable() {
    const std::string base = KorvoEngine::Translated("CreateNewGameMenu.DefaultWorld");
    std::string name = base;
    // Takes the first free name: if the base name and the one ending in 1 exist, the suggestion
    // ends in 2.
    for (int number = 1; HasWorldName(name); ++number) name = base + std::to_string(number);
    worldNamePlaceholder->SetText(name);
}

void CUICreateNewWorld::OnClose(bool closeInterupted) {
    noconfirm();
    OpenOther(menuOnClose, true);
    CMenuBaseVH::OnClose(closeInterupted);
}

EGameMode CUICreateNewWorld::selectedGameMode() const {
    return toggleSurvival->IsOn() ? EGameMode::SurvivalMode : EGameMode::CreativeMode;
}

bool CUICreateNewWorld::HasWorldName(const std::string& name) {
    // Counts saved worlds whose name is equal to the given one, so a difference in case makes
    // another name.
    return std::ranges::count(CVornhold::Instance()->storage->GetSavedWorlds(), name, &CStorage::SFileInfo::name) > 0;
}

void CUICreateNewWorld::ButtonNewGameAction() {
    const std::string name = worldNamePlaceholder->GetText();
    // A name that is already taken ends the action here, before a video is offered or anything is
    // stored.
    if (HasWorldName(name)) return CMainMenuController::Instance()->tooltipController->AddTooltip("世界名称已存在!", 2);

    // With no pack chosen, the world gets the normal one.
    const CTexturePack* chosen = texturePackManager->GetActualTexturePack(0);
    const ETexturePack pack = chosen ? chosen->namePack : ETexturePack::Normal;
    if (!texturePackManager->locked) return StartWorld(name, pack);

    // Name and pack are captured at the tap, so the pack that is unlocked and the one the world
    // starts with are the same, even if the carousel moves during the video. Nothing happens if
    // the screen has gone by then.
    Constant::Instance()->openVideo([screen = Ref(*this), name, pack] {
        if (!screen) return;
        screen->texturePackManager->UnlockTexturePack(pack);
        screen->StartWorld(name, pack);
    });
}

void CUICreateNewWorld::StartWorld(const std::string& name, ETexturePack pack) {
    Log::Info("ButtonNewGameAction:{},{}", name, ToString(pack));
    // The choices must be stored before the scene is loaded, and the loading screen is put up in
    // between to cover the wait.
    CVornhold::Instance()->SetNewGame(selectedGameMode(), name, pack);
    loadingScreen->Show();
    CVornhold::Instance()->LoadGameScene();
}

void CUICreateNewWorld::confirm() {
    Constant::Instance()->openVideo([screen = Ref(*this)] {
        if (!screen) return;
        // The next locked pack is looked up when the video has ended, so an unlock made in the
        // meantime is taken into account.
        if (const auto pack = NextLockedPack()) screen->texturePackManager->UnlockTexturePack(*pack);
        Constant::Instance()->showTip("已解锁新地图");
        screen->noconfirm();
        // The pack in the middle may be the one that has just been unlocked.
        screen->texturePackManager->object->Require<CUITexturePack>().ReloadIlustartionImage();
    });
}

// The carousel

void CUITexturePack::OnCreate() {
    texturePackManager = object->Require<CTexturePackManager>();
    // Without packs there is nothing to show, and the reload below would follow a null pointer.
    if (texturePackManager->GetTextureCount() == 0) return object->SetActive(false);
    if (texturePackManager->GetTextureCount() == 1) {
        arrowLeft->SetActive(false);
        arrowRight->SetActive(false);
    }
    // The resting place is noted before the first slide. Later slides are measured from it, so
    // they do not add up to a drift.
    defaultImageIlustration = containerIlustration->transform->LocalPosition();
    defaultImageWidth = imageIlustration->rectTransform->Width();
    ReloadIlustartionImage();
}

void CUITexturePack::button_Left() {
    // A tap during a slide is ignored; otherwise the choice would run ahead of the pictures.
    if (nowAnimated) return;
    texturePackManager->ActualPackPrev();
    // Moving the strip right by one picture width brings the previous picture to the middle. The
    // other button moves it left by the same amount.
    Slide(defaultImageWidth);
}

void CUITexturePack::button_Right() {
    if (nowAnimated) return;
    texturePackManager->ActualPackNext();
    Slide(-defaultImageWidth);
    CMainMenuController::Instance()->helpController->DeactiveCreateNewGameArrowHelp();
}

void CUITexturePack::Slide(float distance) {
    nowAnimated = true;
    // Starting a world in mid-slide must not take a locked pack for the unlocked one that is sliding out.
    texturePackManager->locked =
        !CTexturePackManager::IsUnlocked(texturePackManager->GetActualTexturePack(0)->namePack);
    // When the strip arrives, the reload puts it back to its resting place and gives the middle
    // picture the new sprite, so the player sees no jump.
    Tween::MoveLocalAxis(*containerIlustration, 0, defaultImageIlustration.x + distance, slideSeconds)
        .SetEase(Ease::InOutQuad)
        .OnComplete([this] { ReloadIlustartionImage(); });
}

void CUITexturePack::SetPreviewTexturePack(ETexturePack pack) {
    menuMaterial->texture = Resources::Load<Texture>("TexturePacks/" + ToString(pack) + "/AtlasBlocks");
}

void CUITexturePack::ReloadIlustartionImage() {
    if (CConfigDebug::Instance().texturePack != ETexturePack::None) return;

    const CTexturePack& pack = *texturePackManager->GetActualTexturePack(0);
    SetPreviewTexturePack(pack.namePack);
    // Position and sprites change together: the strip jumps back by one width while the picture
    // that slid in takes the middle.
    containerIlustration->transform->SetLocalPosition(defaultImageIlustration);
    imageIlustration->SetSprite(pack.ilustration);
    // The root object keeps the pack now in the middle as the selected one.
    CVornhold::Instance()->selectedTexturePack = pack.namePack;
    imageIlustrationNext->SetSprite(texturePackManager->GetActualTexturePack(1)->ilustration);
    imageIlustrationPrev->SetSprite(texturePackManager->GetActualTexturePack(-1)->ilustration);

    // The buttons work again only from here, with the strip at rest.
    nowAnimated = false;
    const char* label = LabelOf(pack.namePack);
    // The lock state is worked out afresh, which also shows an unlock made since the last slide. A
    // pack without a label stays locked, and the label and lock signs are then left as they were.
    texturePackManager->locked = !label || !CTexturePackManager::IsUnlocked(pack.namePack);
    if (!label) return;
    obj_Video->SetActive(texturePackManager->locked);
    obj_Locked->SetActive(texturePackManager->locked);
    textIlustration->SetText(label);
}

}  // namespace Vornhold
