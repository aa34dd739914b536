/*
 * Holds what the production tabs share: a list of rows and a queue in which only the first slot is
 * timed. StartPiece starts a routine that ends in OnPieceDone, which hands over the product and
 * then starts the next piece or removes the order. Orders stay packed at the front, and an order
 * that moves into the first slot is started at once. Derived tabs join in through hooks at the
 * start of a piece, the end of an order and the reload.
 */
#include "player/crafting/production_tab.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/ui/tooltip_controller.h"
#include "framework/ui/translated_text.h"
#include "player/inventory/cross_menu_manager.h"
#include "player/inventory/inventory_manager.h"
#include "player/player_manager.h"
#include "shell/audio/sound_manager.h"
#include "shell/root/game_controller.h"
#include "world/blocks/config_blocks.h"

namespace Vornhold {

using namespace Engine;

namespace {

constexpr float dimmedIntensity = .3f;
constexpr float hintTime = 2;  // Seconds.

}  // namespace

void CProductionRow::ShowItem(EBlockType item, std::string_view keyPrefix, float seconds) {
    Type = item;
    ProductTime = seconds;
    itemIcon->SetSprite(CConfigBlocks::GetBlockSprite(item));
    itemName->key = std::string(keyPrefix) + ToString(item);
    timeText->SetText(ClockText(seconds));
}

void CProductionRow::SetActive(bool shown, bool lit, float intensity) {
    object->SetActive(shown);
    if (!shown) return;
    IsActive = lit;
    // An intensity out of range is logged and the old look stays, though the lit flag has been
    // taken over.
    if (intensity < 0 || intensity > 1) return Log::Info("Hodnota pruhlednosti musi byt v rozmezi 0 a 1");
    SetIntensity(intensity);
}

void CProductionRow::SetIntensity(float intensity) {
    background->SetAlpha(intensity);
    itemIcon->SetAlpha(intensity);
}

CInventoryManager& CProductionTab::Inventory() const {
    return *Game().crossMenu->inventoryManager;
}

bool CProductionTab::Has(const SResource& stack, int times) const {
    return Inventory().IsInInventoryAmount(stack.blockType, stack.amount * times);
}

// The list

CProductionRow& CProductionTab::AddRow(EBlockType item) {
    SceneObject& row = InstantiateInactive(rowTemplate, listTransform->transform);
    row.name = "Item" + ToString(item);
    return *rows.emplace_back(row.Require<CProductionRow>());
}

// Lit rows are placed at once and dimmed ones after them; hidden rows take no space. With a
// spacing of 50, rows lit, dimmed, lit land at 0, 100 and 50, and the list becomes 150 high.
void CProductionTab::ReloadRows(const std::function<ERowState(const CProductionRow&)>& stateOf) {
    float height = 0;
    const auto append = [&](CProductionRow& row, bool lit) {
        row.background->SetSprite(lit ? litBackground : dimmedBackground);
        row.rectTrans()->SetAnchoredPosition(startPos - Vector2(0, height));
        row.SetActive(true, lit, lit ? 1 : dimmedIntensity);
        height += itemSpace;
    };

    std::vector<CProductionRow*> dimmed;
    for (CProductionRow* row : rows) {
        switch (stateOf(*row)) {
            case ERowState::Hidden: row->SetActive(false, false, 0); break;
            case ERowState::Dimmed: dimmed.push_back(row); break;
            case ERowState::Lit: append(*row, true); break;
        }
    }
    for (CProductionRow* row : dimmed) append(*row, false);
    listTransform->SetSize({listTransform->Width(), height});
}

void CProductionTab::MarkRows(const std::function<bool(const CProductionRow&)>& isSelected) {
    for (const CProductionRow* row : rows) row->selectionMark->SetActive(isSelected(*row));
}

void CProductionTab::ShowPage(size_t page) {
    // The page number is the index of its button, so the buttons must stand in the order of the
    // tab's enum.
    for (size_t i = 0; i < pageButtons.size(); ++i)
        pageButtons[i]->SetSprite(i == page ? selectedPageFrame : normalPageFrame);
    scrollbar->SetValue(1);
}

void CProductionTab::ShowHint(std::string_view key) {
    Game().tooltipController->AddTooltip(KorvoEngine::Translated(key), hintTime);
}

// The queue

CItemWaiting* CProductionTab::FindSlot(const std::function<bool(const CItemWaiting&)>& canJoin) const {
    for (CItemWaiting* slot : productList) {
        // As orders are packed at the front, a matching one is met before the first free slot.
        // Null means that other orders fill the queue.
        if (!slot->IsSetTimer() || canJoin(*slot)) return slot;
    }
    return nullptr;
}

void CProductionTab::StartIfFirst(const CItemWaiting& slot) {
    if (&slot == productList.front().Get()) StartPiece();
}

void CProductionTab::RemoveOrder(int index) {
    productList.at(index)->ResetTimer();
    CheckWaitList(index);
}

void CProductionTab::CheckWaitList(int start) {
    // Closes the gap from start until a free slot or the end. If A, B, C lose A, B moves to slot 0
    // and starts, then C moves to 1; if they lose B, only C moves and A runs on.
    for (int k = start; k + 1 < NUM_WAITLIST && MoveItem(k, k + 1); ++k) StartIfFirst(*productList[k]);
}

bool CProductionTab::MoveItem(int to, int from) {
    if (!productList[from]->IsSetTimer()) return false;
    productList[to]->SetItem(*productList[from]);
    // Without this the order would stand in two slots.
    productList[from]->ResetTimer();
    return true;
}

void CProductionTab::PauseQueue() {
    productList.front()->PauseTimer();
}

void CProductionTab::ResumeQueue() {
    CItemWaiting& first = *productList.front();
    // Resumes with the seconds that are left and skips OnPieceStarted, as the piece was already
    // begun.
    if (first.IsSetTimer()) first.ResumeTimer(StartTimer(first.RestTime()));
}

void CProductionTab::StartPiece() {
    CItemWaiting& first = *productList.front();
    first.SetTimer(StartTimer(first.ProduceTime()));
    OnPieceStarted(first);
}

RoutineHandle CProductionTab::StartTimer(float seconds) {
    // The routine is started on the player manager and not on the tab, and a piece may finish
    // while the tab is disabled.
    return Game().playerManager->StartRoutine(ProductionRoutine(seconds), false);
}

Routine CProductionTab::ProductionRoutine(float seconds) {
    co_await Wait(seconds);
    OnPieceDone();
}

void CProductionTab::OnPieceDone() {
    // The timer's end decides, and not the slot's clock, which rounding may leave a hair short.
    CItemWaiting& first = *productList.front();
    CPlayerManager& player = *Game().playerManager;
    // The product is read from the slot, so it must be handed over before RemoveOrder clears it.
    player.AddItem(first.ProductType(), first.Amount(), true);
    player.audioHandle->PlaySound(CompletionSound(), false, false);

    // The count includes the piece just made: 3 leaves 2 and starts again, while 1 ends the order.
    if (first.GetMultiplier() > 1) {
        first.SubMultiplier(1);
        StartPiece();
    } else {
        // The hook needs the slot's data, which RemoveOrder wipes.
        OnOrderDone(first);
        RemoveOrder(0);
    }
    // The new items may make more rows payable; a disabled tab is left alone.
    if (IsActiveAndEnabled()) ReloadMenu();
}

}  // namespace Vornhold
