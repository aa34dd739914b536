#include "scenes/publisher/reset_prompt.h"

#include "engine/input/input.h"
#include "framework/ui/menu_manager.h"
#include "framework/ui/translation.h"
#include "publisher/bridge/constant.h"
#include "scenes/common/menus.h"

namespace Scenes {

using namespace Engine;
using namespace Widgets;

namespace {

constexpr int promptSortOrder = 9500;  ///< Over every scene's UI and over the host's toasts.
constexpr int dialogId = 2;

class ResetDialog final : public KorvoEngine::CMenuConfirmDialog {
public:
    int GetMenuId() const override { return dialogId; }
    std::string GetMenuString() const override { return "ResetPrompt"; }
};

/// Holds the dialog alone, and has no base menu. The back key answers no.
class ResetMenus final : public KorvoEngine::CMenuManager {
public:
    int GetBaseMenuId() const override { return -1; }
    void OnUpdate() override {
        if (Input::WasPressed(Key::Back) && GetActualMenu()) CloseCurrentMenu();
    }
};

/// Made at the first question only, so that a run in which the key is never pressed has none of it.
struct ResetPrompt {
    Ref<Behaviour> home;
    Ref<ResetMenus> menus;
    Ref<ResetDialog> dialog;

    void Build() {
        BuildWhole([&] {
            const Node canvas = MakeCanvas("Reset prompt", {.translate = Translate}, promptSortOrder, home->transform);
            const Node screen = canvas.Group("ResetPrompt");
            menus = canvas.Add<ResetMenus>();
            dialog = screen.Add<ResetDialog>();
            BuildConfirmDialog(screen, *dialog);
            menus->menus.push_back(dialog);
        });
        menus->Init();
    }

    void Ask(std::function<void()> erase) {
        if (!home) return;
        if (!menus || !dialog) Build();
        if (dialog->IsActive()) return;
        menus->OpenMenu(dialogId, false, true);
        dialog->InitAsConfirm(KorvoEngine::Translated("Prefs.EraseAll"), std::move(erase));
    }
};

}  // namespace

void InstallResetPrompt(Constant& bridge) {
    auto prompt = std::make_shared<ResetPrompt>();
    prompt->home = &bridge;
    bridge.askToErase = [prompt](std::function<void()> erase) { prompt->Ask(std::move(erase)); };
}

}  // namespace Scenes
