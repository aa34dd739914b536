/*
 * Carries one menu through opening and closing, and holds the confirm dialog built on it. The
 * manager calls EnableMenu or DisableMenu, which set the state at once and start a routine; that
 * plays the animation, sets the final state and reports back through OnOpen or OnClose. A request
 * that comes during a transition stops the running routine and starts its own. The dialog picks an
 * action when a button is clicked and runs it as the closing starts.
 */
#include "framework/ui/menu_base.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/core/timer.h"
#include "framework/ui/menu_manager.h"

namespace KorvoEngine {

using namespace Engine;

namespace {

constexpr AnimatorId openStateHash = "Open";
constexpr AnimatorId closeStateHash = "Close";
constexpr AnimatorId emptyStateHash = "Empty";

}  // namespace

CMenuBase* CMenuBase::Init(CMenuManager& owner) {
    if (overrideController) {
        animatorComponent = object->GetOrAddComponent<Animator>();
        animatorComponent->SetController(overrideController);
        // Lets menus animate while game time is slowed or stopped, as in a pause.
        animatorComponent->unscaledTime = true;
    }
    manager = owner;
    if (enabledByDefault) return this;
    menuState = EMenuState::Closed;
    SetMenuActive(false, false);
    return nullptr;
}

void CMenuBase::EnableMenu(bool playAnim) {
    menuState = EMenuState::Opening;
    if (setLastSibling) transform->SetAsLastSibling();
    SetMenuActive(true, true);
    currentRoutine.Stop();
    // Without an animator nothing in the routine waits, so it can finish, and the manager can
    // react, before StartRoutine returns.
    KeepIfRunning(currentRoutine, StartRoutine(Open(playAnim)));
}

void CMenuBase::DisableMenu(bool playAnim) {
    menuState = EMenuState::Closing;
    const bool interrupting = currentRoutine.IsRunning();
    currentRoutine.Stop();
    KeepIfRunning(currentRoutine, StartRoutine(Close(interrupting, playAnim)));
}

void CMenuBase::SetMenuActive(bool state, bool sendEvents) {
    if (sendEvents) (state ? OnMenuOpen : OnMenuClose).Raise();
    if (useSetActive) {
        object->SetActive(state);
    } else {
        SetCanvasActive(state);
    }
}

void CMenuBase::SetCanvasActive(bool state) {
    canvas()->SetEnabled(state);
}

Routine CMenuBase::Open(bool playAnim) {
    co_await TryPlayAnimatorState(true, playAnim);
    // The handle is cleared and the state set before OnOpen, because the manager may start this
    // menu's next transition from there. Done afterwards, these lines would overwrite that
    // transition's handle and state.
    currentRoutine = {};
    menuState = EMenuState::Opened;
    OnOpen();
}

Routine CMenuBase::Close(bool closeInterupted, bool playAnim) {
    co_await TryPlayAnimatorState(false, playAnim);
    SetMenuActive(false, true);
    currentRoutine = {};
    menuState = EMenuState::Closed;
    OnClose(closeInterupted);
}

Routine CMenuBase::TryPlayAnimatorState(bool open, bool playAnim) {
    if (!animatorComponent) co_return;
    Animator& animator = *animatorComponent;
    const AnimatorId wanted = open ? openStateHash : closeStateHash;
    if (!playAnim) {
        animator.Play(wanted, 1);
        co_return;
    }

    // One animation reverses the other from where that stands. Its time runs on past its end, hence the clamp.
    const bool reversing = animator.CurrentState() == (open ? closeStateHash : openStateHash);
    // If an opening is cut short at 0.3, the closing starts at 0.7 and so plays just its last 0.3.
    // An opening that ended long ago may stand at 4, which clamps to 0, and the closing plays in
    // full.
    animator.Play(wanted, reversing ? Clamp01(1 - animator.NormalizedTime()) : 0);
    do {
        co_await NextFrame();
    } while (animatorComponent->NormalizedTime() <= 1 && animatorComponent->CurrentState() != emptyStateHash);
}

void CMenuBase::OnOpen() {
    manager->OnMenuOpen(*this);
}

void CMenuBase::OnClose(bool) {
    manager->OnMenuClose(*this);
}

void CMenuBase::OnEscape() {
    manager->CloseCurrentMenu();
}

void CMenuBase::CloseThisMenu() {
    manager->CloseMenu(GetMenuId(), true);
}

// Does not call the base version: a popup is not part of the manager's menu queue, and reporting
// it there would free the slot of a menu still in transition.
void CMenuPopup::OnClose(bool) {
    manager->OnPopupClose(*this);
}

void CMenuConfirmDialog::Init() {
    // Show calls this for every new content, and a second subscription would make one click act
    // twice.
    if (std::exchange(isInited, true)) return;
    okButton->Require<Button>().onClick.Add(this, &CMenuConfirmDialog::button_Ok);
    noButton->Require<Button>().onClick.Add(this, &CMenuConfirmDialog::button_Close);
    if (closeButton) closeButton->Require<Button>().onClick.Add(this, &CMenuConfirmDialog::button_Close);
}

void CMenuConfirmDialog::Show(std::string_view message, bool asksQuestion) {
    Init();
    okButton->SetActive(asksQuestion);
    noButton->SetActive(asksQuestion);
    if (closeButton) closeButton->SetActive(!asksQuestion);
    content->SetText(message);
    // The default answer, so that closing by the back action or by the manager counts as
    // declining.
    selectedAction = &onClose;
}

void CMenuConfirmDialog::InitAsInfo(std::string_view message, Action closed) {
    Show(message, false);
    onClose = std::move(closed);
}

void CMenuConfirmDialog::InitAsConfirm(std::string_view message, Action confirmed, Action declined) {
    Show(message, true);
    onOk = std::move(confirmed);
    onClose = std::move(declined);
}

void CMenuConfirmDialog::button_Ok() {
    // A tap on a dialog that is already fading out must not answer its next question.
    selectedAction = IsActive() ? &onOk : &onClose;
    CloseThisMenu();
}

void CMenuConfirmDialog::button_Close() {
    selectedAction = &onClose;
    CloseThisMenu();
}

// Not a coroutine itself, so the chosen action runs right away, before the closing animation. The
// choice goes back to onClose in the same step and so holds for one closing only.
Routine CMenuConfirmDialog::Close(bool closeInterupted, bool playAnim) {
    // A copy, because the action may give the dialog its next question.
    if (const Action chosen = *std::exchange(selectedAction, &onClose)) chosen();
    return CMenuBase::Close(closeInterupted, playAnim);
}

}  // namespace KorvoEngine
