#pragma once

#include <memory>
#include <string>

#include "engine/math/math.h"
#include "shell/menus/menus.h"
#include "world/game_behaviour.h"
#include "world/world_types.h"

namespace Engine {
struct Material;
}

namespace KorvoEngine {
class CScaleAnimationComponent;
}

/// The main menu's first screen and its new-world screen.
namespace Vornhold {

class CTexturePackManager;
class CUILoadingScreen;

class CUIBaseMenu : public CGameBehaviour {
public:
    Engine::Ref<Engine::SceneObject> lockPanel;  ///< Shown while a texture pack is still locked.

    void GotoHome();
    void ButtonCreateNewWorldAction() { Open(EGameMenuId::MainMenu_NewGame); }
    void ButtonOptionsAction() { Open(EGameMenuId::Options); }
    void button_LoadGame() { Open(EGameMenuId::LoadGame); }
    void ButtonRate();
    void button_ExitApp();

    void OnEnable() override;

private:
    static void Open(EGameMenuId menu);
};

/// Pulses the carousel's arrow until it has been used once, and the start button from then on.
class CHelperMenuController : public KorvoEngine::CExtendedBehaviour {
public:
    Engine::Ref<KorvoEngine::CScaleAnimationComponent> arrowRightScaleAnim;
    Engine::Ref<KorvoEngine::CScaleAnimationComponent> buttonNewGameAnim;

    void DeactiveCreateNewGameArrowHelp();

    void OnCreate() override;
};

class CUICreateNewWorld : public CMenuBaseVH {
public:
    Engine::Ref<Engine::SceneObject> showlockPanel;  ///< Offers the next pack for a video.
    Engine::Ref<Engine::Toggle> toggleCreative;
    Engine::Ref<Engine::Toggle> toggleSurvival;
    Engine::Ref<Engine::Text> worldNamePlaceholder;  ///< Shows the suggested name, which the world gets.
    Engine::Ref<CUILoadingScreen> loadingScreen;
    Engine::Ref<CTexturePackManager> texturePackManager;

    EGameMode selectedGameMode() const;
    static bool HasWorldName(const std::string& name);

    void ButtonNewGameAction();
    void ButtonBackAction() { CloseCurrentMenu(); }

    // The buttons of the offer.
    void confirm();
    void noconfirm() { showlockPanel->SetActive(false); }

    void OnEnable() override;
    void OnClose(bool closeInterupted) override;

private:
    void StartWorld(const std::string& name, ETexturePack pack);
};

/// The carousel of texture packs: three pictures in a row, which slides by one and is then put back.
class CUITexturePack : public CGameBehaviour {
public:
    Engine::Ref<Engine::SceneObject> arrowRight;
    Engine::Ref<Engine::SceneObject> arrowLeft;
    Engine::Ref<Engine::Image> imageIlustration;
    Engine::Ref<Engine::Image> imageIlustrationNext;
    Engine::Ref<Engine::Image> imageIlustrationPrev;
    Engine::Ref<Engine::Text> textIlustration;
    Engine::Ref<Engine::SceneObject> containerIlustration;
    std::shared_ptr<Engine::Material> menuMaterial;  ///< Of the backdrop, which shows the pack's blocks.
    Engine::Ref<Engine::SceneObject> obj_Locked;
    Engine::Ref<Engine::SceneObject> obj_Video;

    void button_Left();
    void button_Right();
    void SetPreviewTexturePack(ETexturePack pack);
    void ReloadIlustartionImage();

    void OnCreate() override;

private:
    void Slide(float distance);

    Engine::Ref<CTexturePackManager> texturePackManager;
    bool nowAnimated = false;
    Engine::Vector3 defaultImageIlustration{};
    float defaultImageWidth = 0;
};

}  // namespace Vornhold
