#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "shell/menus/menus.h"
#include "shell/saves/storage.h"
#include "world/game_behaviour.h"

namespace Engine {
class Scrollbar;
}

/// The list of saved worlds, in the main menu and in the game.
namespace Vornhold {

class CUILoadGameButton;

/// Played worlds before editor maps, and the newest first.
struct SFileInfoComparer {
    bool operator()(const CStorage::SFileInfo& a, const CStorage::SFileInfo& b) const {
        return a.isSave != b.isSave ? a.isSave : a.lastModified > b.lastModified;
    }
};

class CUILoadGame : public CMenuBaseVH {
public:
    using Action = std::function<void()>;

    void button_Back() { CloseThisMenu(); }
    void ShowDialog(std::string_view translationKey, Action yes, Action no);
    void ShowDialog(Action yes, Action no, std::string_view message);

    void OnClose(bool closeInterupted) override;
};

/// The entries, which are made whenever the list is shown.
class CUILoadingBlockMenu : public CGameBehaviour {
public:
    Engine::Template loadButtonPrefab;
    Engine::Ref<Engine::Transform> containerTransform;
    Engine::Ref<Engine::Scrollbar> listScrollBar;
    Engine::Ref<Engine::SceneObject> emptyInfoBlock;
    Engine::Ref<CUILoadGame> loadGameController;

    void TestInfoBlock(int count) { emptyInfoBlock->SetActive(count <= 0); }
    void SetClickedButton(CUILoadGameButton& entry);

    /// Deletes the world of the entry that was clicked last. The entry stays when that fails.
    void RemoveSave();
    void CloseMenu() { loadGameController->CloseCurrentMenu(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateButton(const std::string& name, bool isSave, int index);

    std::vector<Engine::Ref<Engine::SceneObject>> buttons;
    Engine::Ref<CUILoadGameButton> lastClickedButton;
};

/// One entry: a tap loads its world.
class CUILoadGameButton : public CGameBehaviour {
public:
    Engine::Ref<Engine::Text> worldNameText;
    Engine::Ref<Engine::SceneObject> deleteButton;  ///< Hidden for the world that is being played.
    int ButtonIndex = 0;

    void Set(std::string name, CUILoadingBlockMenu& parent, int index, bool isPlayedWorld);
    void SetLoadGameController(CUILoadGame& controller) { loadGameController = controller; }

    void ButtonClick();

    /// Asks whether to delete the world.
    void ShowDialog();

    /// False when the world is still there.
    bool RemoveSaveMap();

private:
    static void OnAdShown(const std::string& name);
    bool IsRunningWorld() const;

    Engine::Ref<CUILoadGame> loadGameController;
    Engine::Ref<CUILoadingBlockMenu> parentUI;
    std::string worldName;
    bool isSave = true;
};

/// Moves a scroll bar by a tenth.
class CScrollbarButton : public CGameBehaviour {
public:
    Engine::Ref<Engine::Scrollbar> scrollBar;

    void OnScrollButtonClick(bool down);
};

}  // namespace Vornhold
