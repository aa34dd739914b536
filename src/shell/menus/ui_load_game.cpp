/*
 * Lists the saved worlds and loads or deletes the one that is picked. The list builds its entries
 * when it is enabled and destroys them when it is disabled, so reopening it reads the storage
 * again. A tap shows the loading screen and starts the load after a delay. Deleting goes from the
 * entry through the confirm dialog to the list, which remembers the clicked entry until the answer
 * comes.
 */
#include "shell/menus/ui_load_game.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/ui/translation.h"
#include "shell/menus/ui_loading_screen.h"
#include "shell/root/game_controller.h"
#include "shell/root/main_menu_controller.h"
#include "shell/root/vornhold.h"
#include "world/chunks/world.h"

namespace Vornhold {
namespace {

constexpr int shownNameLength = 10;
constexpr float loadDelay = .5f;

/// Counts UTF-8 characters, not bytes.
std::string Shortened(const std::string& name) {
    int characters = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const bool continuesCharacter = (name[i] & 0xC0) == 0x80;
        // Cuts at the first byte of the eleventh character, so no character is split. A name of 10
        // characters stays whole, while "abcdefghijkl" becomes "abcdefghij...".
        if (!continuesCharacter && ++characters > shownNameLength) return name.substr(0, i) + "...";
    }
    return name;
}

}  // namespace

void CUILoadGame::ShowDialog(std::string_view translationKey, Action yes, Action no) {
    ShowDialog(std::move(yes), std::move(no), KorvoEngine::Translated(translationKey));
}

void CUILoadGame::ShowDialog(Action yes, Action no, std::string_view message) {
    // The cast gives null if no confirm dialog was opened, and then neither action is set up. The
    // list stays open beneath the dialog.
    if (auto* dialog = dynamic_cast<CMenuConfirmDialogVH*>(OpenOther(EGameMenuId::ConfirmDialog, false)))
        dialog->InitAsConfirm(message, std::move(yes), std::move(no));
}

void CUILoadGame::OnClose(bool closeInterupted) {
    // In the main menu this brings the first screen back; in the game there is no base menu to
    // reopen.
    if (BaseMenuId() != EGameMenuId::None) OpenOther(BaseMenuId(), true);
    CMenuBaseVH::OnClose(closeInterupted);
}

void CUILoadingBlockMenu::OnEnable() {
    std::vector<CStorage::SFileInfo> worlds = CVornhold::Instance()->storage->GetSavedWorlds();
    TestInfoBlock(static_cast<int>(worlds.size()));
    // Played worlds modified at 5 and 9 and an editor map at 20 are listed as 9, 5, 20.
    std::ranges::sort(worlds, SFileInfoComparer());
    for (int index = 0; const CStorage::SFileInfo& world : worlds) CreateButton(world.name, world.isSave, index++);
    listScrollBar->SetSize(.5f);
}

void CUILoadingBlockMenu::OnDisable() {
    // The member is emptied before the first entry is destroyed, and entries that are already gone
    // are skipped.
    for (Engine::SceneObject* entry : std::exchange(buttons, {}))
        if (entry) entry->Destroy();
}

void CUILoadingBlockMenu::CreateButton(const std::string& name, bool isSave, int index) {
    Engine::SceneObject& copy = Instantiate(loadButtonPrefab, containerTransform);
    copy.name = "ButtonLoadWorld_" + name;
    auto& entry = copy.Require<CUILoadGameButton>();
    entry.Set(name, *this, index, isSave);
    entry.SetLoadGameController(*loadGameController);
    buttons.push_back(copy);
}

void CUILoadingBlockMenu::SetClickedButton(CUILoadGameButton& entry) {
    lastClickedButton = entry;
}

void CUILoadingBlockMenu::RemoveSave() {
    // Relies on SetClickedButton having been called, which the entry does before it opens the
    // dialog.
    if (!lastClickedButton->RemoveSaveMap()) return;
    std::erase(buttons, lastClickedButton->object);
    lastClickedButton->object->Destroy();
    // Removing the only entry leaves a count of 0, which brings up the empty notice.
    TestInfoBlock(static_cast<int>(buttons.size()));
}

void CUILoadGameButton::Set(std::string name, CUILoadingBlockMenu& parent, int index, bool isPlayedWorld) {
    worldName = std::move(name);
    parentUI = parent;
    ButtonIndex = index;
    isSave = isPlayedWorld;
    worldNameText->SetText(Shortened(worldName));
    // Needs worldName and isSave, which are set above.
    deleteButton->SetActive(!IsRunningWorld());
}

void CUILoadGameButton::ButtonClick() {
    // Without a game controller the list belongs to the main menu, which has its own loading
    // screen.
    CUILoadingScreen& screen =
        CGameController::IsNull() ? *CMainMenuController::Instance()->loadingScreen : *Game().loadingScreen;
    screen.Show();
    // On the loading screen, because the back key can still close the list, and this entry with it.
    screen.Invoke(loadDelay, [name = worldName] { OnAdShown(name); });
}

void CUILoadGameButton::OnAdShown(const std::string& name) {
    // A running game is told that its world is ending before the new one is loaded.
    if (!CGameController::IsNull()) Game().OnWorldEnding();
    CVornhold::Instance()->LoadGame(name);
    CVornhold::Instance()->LoadGameScene();
}

void CUILoadGameButton::ShowDialog() {
    parentUI->SetClickedButton(*this);
    // The dialog closes itself after either answer.
    loadGameController->ShowDialog([parent = parentUI] { parent->RemoveSave(); }, nullptr, "您确定删除该存档内容?");
}

bool CUILoadGameButton::RemoveSaveMap() {
    // The running world is ruled out before storage is touched, so a refusal and a failed deletion
    // both give false.
    return !IsRunningWorld() && CVornhold::Instance()->storage->DeleteSave(worldName, isSave);
}

bool CUILoadGameButton::IsRunningWorld() const {
    // The name alone is not enough, as the kind must match too: a played world has isSave true and
    // editorLoadMap false, so the two flags differ when the kinds agree.
    return !CGameController::IsNull() && Game().world->worldName == worldName && Game().world->editorLoadMap != isSave;
}

void CScrollbarButton::OnScrollButtonClick(bool down) {
    // Scrolling down lowers the value, for example from .5 to .4.
    scrollBar->SetValue(scrollBar->Value() + (down ? -.1f : .1f));
}

}  // namespace Vornhold
