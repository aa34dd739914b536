#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "player/crafting/item_waiting.h"
#include "world/world_types.h"

namespace Engine {
class Scrollbar;
}

namespace KorvoEngine {
class CTextTranslation;
}

namespace Vornhold {

class CInventoryManager;

/// One row of the crafting or the furnace list.
class CProductionRow : public CGameBehaviour {
public:
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Image> itemIcon;
    Engine::Ref<KorvoEngine::CTextTranslation> itemName;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::SceneObject> selectionMark;

    EBlockType Type = EBlockType::None;
    float ProductTime = 0;  ///< Seconds for one piece.
    bool IsActive = false;  ///< The row is lit: it can be used now.

    /// A row that is hidden keeps `IsActive`. `intensity` is the alpha of its pictures.
    void SetActive(bool shown, bool lit, float intensity);

protected:
    /// The name's key is `keyPrefix` followed by the item's.
    void ShowItem(EBlockType item, std::string_view keyPrefix, float seconds);
    virtual void SetIntensity(float intensity);
};

/// What the crafting and the furnace tab share: pages of rows, and a queue of orders of which the first is being made.
/// The queue runs whether or not the tab is shown, and is not saved.
class CProductionTab : public CGameBehaviour {
public:
    static constexpr int NUM_WAITLIST = 6;

    Engine::Template rowTemplate;
    Engine::Ref<Engine::RectTransform> listTransform;  ///< Holds the rows; it hangs from its top edge.
    Engine::Ref<Engine::Scrollbar> scrollbar;
    Engine::Vector2 startPos{0.f};  ///< The first row's anchored position.
    float itemSpace = 90;           ///< From one row to the next.
    std::shared_ptr<Engine::Sprite> litBackground;
    std::shared_ptr<Engine::Sprite> dimmedBackground;

    std::vector<Engine::Ref<Engine::Image>> pageButtons;  ///< By the tab's page enumeration.
    std::shared_ptr<Engine::Sprite> normalPageFrame;
    std::shared_ptr<Engine::Sprite> selectedPageFrame;

    std::array<Engine::Ref<CItemWaiting>, NUM_WAITLIST> productList;  ///< Free slots follow the set ones.
    Engine::Ref<Engine::Button> orderButton;

    bool IsNearFurnace = false;  ///< Set each time the cross menu opens.

protected:
    enum class ERowState { Hidden, Dimmed, Lit };

    CInventoryManager& Inventory() const;
    /// Whether the inventory holds the stack that many times.
    bool Has(const SResource& stack, int times = 1) const;

    /// Appends a row, named for the item.
    CProductionRow& AddRow(EBlockType item);
    /// Lists the lit rows, and then the dimmed ones.
    void ReloadRows(const std::function<ERowState(const CProductionRow&)>& stateOf);
    void MarkRows(const std::function<bool(const CProductionRow&)>& isSelected);
    /// Lights the page's button and scrolls to the top.
    void ShowPage(size_t page);
    static void ShowHint(std::string_view key);

    /// The first slot that is free or that `canJoin`; null when the queue is full.
    CItemWaiting* FindSlot(const std::function<bool(const CItemWaiting&)>& canJoin) const;
    /// Starts the order that has just been put into a free slot, if that is the first.
    void StartIfFirst(const CItemWaiting& slot);
    /// Frees a slot and moves the later orders up.
    void RemoveOrder(int index);
    void PauseQueue();
    void ResumeQueue();

    /// The first slot starts on a piece.
    virtual void OnPieceStarted(CItemWaiting& /*slot*/) {}
    /// The first slot has delivered its last piece and is about to be freed.
    virtual void OnOrderDone(CItemWaiting& /*slot*/) {}
    /// The inventory has changed while the tab is shown.
    virtual void ReloadMenu() = 0;
    virtual EPlayerSound CompletionSound() const = 0;

private:
    /// Moves the orders behind a free slot up.
    void CheckWaitList(int start);
    /// False when there is no order to move.
    bool MoveItem(int to, int from);
    void StartPiece();
    Engine::RoutineHandle StartTimer(float seconds);
    Engine::Routine ProductionRoutine(float seconds);
    void OnPieceDone();

    std::vector<Engine::Ref<CProductionRow>> rows;
};

}  // namespace Vornhold
