#pragma once

#include <vector>

#include "shell/menus/menus.h"
#include "tables/items.h"
#include "world/game_behaviour.h"

namespace Engine {
class InputField;
}

/// The small screens of the game scene.
namespace Vornhold {

class CUIPausaMenu : public CMenuBaseVH {
public:
    void ButtonBackToGameAction();
    void ButtonOptionsMenuAction() { OpenOther(EGameMenuId::Options, false); }
    void ButtonLoadGameMenuAction() { OpenOther(EGameMenuId::LoadGame, false); }
    void ButtonRenameGameMenuAction() { OpenOther(EGameMenuId::InGame_SaveRename, false); }
    void ButtonBackToMainMenuAction();
};

class CUIDeathMenu : public CGameBehaviour {
public:
    void ButtonRespawnAction();
    void ButtonRewardAction();
    void ButtonLoadGameMenuAction();
    void ButtonBackToMainMenuAction();
};

/// Explains the controls at the start of a new world.
class CUIStartHelp : public CMenuBaseVH {
public:
    /// Opens it unless it has been seen since this world was chosen.
    void ShowIfDue();
    void ButtonOK() { CloseCurrentMenu(); }

    void OnClose(bool closeInterupted) override;
};

/// Offers a few items, drawn anew at each showing, for a rewarded video.
class CUIHelpPack : public Engine::Behaviour {
public:
    struct SSlot {
        Engine::Ref<Engine::Image> itemsImage;
        Engine::Ref<Engine::Text> itemsAmount;
        int itemsMinAmount = 1;
        int itemsMaxAmount = 1;
        EBlockType itemsBlockType = EBlockType::None;  ///< None: a random one of the category.
        EBlockCategory itemsBlockCategory = EBlockCategory::Block;
    };

    std::vector<SSlot> slots;
    std::vector<SResource> items;  ///< What the slots offer now.

    void LoadItems();
    void AddItems();
    void OkButton();
    void NoButton();

    void OnEnable() override { LoadItems(); }
};

/// Gives the world that is being played a new name.
class CUIRenameMenu : public Engine::Behaviour {
public:
    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<Engine::SceneObject> refusedNotice;

    void ButtonRenameGameAction();
    void ButtonBackToGameAction() { CloseMenu(); }
    void CloseMenu();

    void OnEnable() override;
};

}  // namespace Vornhold
