#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "framework/core/extended_behaviour.h"

namespace Engine {
struct AnimatorController;
}

namespace KorvoEngine {

class CMenuManager;

/// One screen of the UI. It never opens or closes itself: its `CMenuManager` does, and is told when that has finished.
class CMenuBase : public CExtendedBehaviour {
public:
    enum class EMenuState { Opened = 0, Closed = 1, Opening = 2, Closing = 3 };

    Engine::Event<> OnMenuOpen;        ///< An opening begins; the menu is about to be shown.
    Engine::Event<> OnBeforeMenuOpen;  ///< The menu is next in line while another one closes.
    Engine::Event<> OnMenuClose;       ///< A closing has ended; the menu is about to be hidden.

    bool useSetActive = true;           ///< Hidden by deactivating its object; otherwise by disabling its canvas.
    bool setLastSibling = true;         ///< Opening brings it in front of its siblings.
    bool enabledByDefault = false;      ///< Open from the start.
    bool allowCloseCurrentMenu = true;  ///< The back action may close it.
    bool isEscapable = false;
    /// With the states "Open", "Close" and "Empty". A menu without one opens and closes at once.
    std::shared_ptr<const Engine::AnimatorController> overrideController;

    /// Unique within its manager.
    virtual int GetMenuId() const = 0;
    /// The screen's name in reports.
    virtual std::string GetMenuString() const = 0;

    EMenuState MenuState() const { return menuState; }
    void SetMenuState(EMenuState state) { menuState = state; }
    bool IsActive() const { return menuState == EMenuState::Opened || menuState == EMenuState::Opening; }
    virtual bool IsLiveMenu() const { return menuState == EMenuState::Opening || menuState == EMenuState::Closing; }

    /// Asks the manager to close this menu, animated.
    void CloseThisMenu();
    /// Asks the manager to close the current menu.
    virtual void OnEscape();

    // For the manager, and for subclasses to extend. Overrides call the base version.

    /// Gives the menu itself when it is open from the start; otherwise hides it and gives null.
    virtual CMenuBase* Init(CMenuManager& owner);
    void EnableMenu(bool playAnim);
    void DisableMenu(bool playAnim);
    void SetMenuActive(bool state, bool sendEvents);
    void TryExecuteOnBeforeOpen() { OnBeforeMenuOpen.Raise(); }

    /// False refuses the request to open, or to close.
    virtual bool OnBeforeActivate() { return true; }
    virtual bool OnBeforeDeactivate() { return true; }
    virtual Engine::Routine Open(bool playAnim);
    virtual Engine::Routine Close(bool closeInterupted, bool playAnim);
    /// The opening, or the closing, has finished.
    virtual void OnOpen();
    virtual void OnClose(bool closeInterupted);

protected:
    Engine::Ref<CMenuManager> manager;

private:
    void SetCanvasActive(bool state);
    Engine::Routine TryPlayAnimatorState(bool open, bool playAnim);

    EMenuState menuState = EMenuState::Opened;
    Engine::Ref<Engine::Animator> animatorComponent;
    Engine::RoutineHandle currentRoutine;
};

/// A menu that waits in its manager's popup queue. Close it with `CMenuManager::CloseCurrentMenu` or `DisableMenu`.
class CMenuPopup : public CMenuBase {
public:
    int priority = 0;  ///< Higher is shown first.

    void OnOpen() override {}
    void OnClose(bool closeInterupted) override;
};

/// A text with ok, no and close buttons. Open it through its manager, then give it its content.
class CMenuConfirmDialog : public CMenuBase {
public:
    using Action = std::function<void()>;

    Engine::Ref<Engine::SceneObject> okButton;
    Engine::Ref<Engine::SceneObject> noButton;
    Engine::Ref<Engine::SceneObject> closeButton;  ///< Optional.
    Engine::Ref<Engine::Text> content;

    void InitAsInfo(std::string_view message, Action closed = nullptr);
    /// One of the two runs when the dialog starts closing: `declined` however it is closed but by the ok button.
    void InitAsConfirm(std::string_view message, Action confirmed, Action declined = nullptr);

    void button_Ok();
    void button_Close();

    using CMenuBase::Init;
    Engine::Routine Close(bool closeInterupted, bool playAnim) override;

private:
    void Init();
    void Show(std::string_view message, bool asksQuestion);

    Action onClose;
    Action onOk;
    const Action* selectedAction = &onClose;
    bool isInited = false;
};

}  // namespace KorvoEngine
