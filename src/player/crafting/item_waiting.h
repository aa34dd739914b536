#pragma once

#include <memory>
#include <string>

#include "tables/items.h"
#include "world/game_behaviour.h"

namespace Engine {
struct Sprite;
}

namespace Vornhold {

/// Seconds and hundredths, both cut off: 4.567 reads "04:56".
std::string ClockText(float seconds);

/// One slot of a production queue: an order for some pieces of a product, and the timing of the piece in progress.
class CItemWaiting : public CGameBehaviour {
public:
    std::shared_ptr<Engine::Sprite> itemDefaultIcon;
    Engine::Ref<Engine::Image> itemIcon;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::Text> multiplier;

    /// Whether the slot holds an order.
    bool IsSetTimer() const { return ProduceTime() > 0; }
    EBlockType ProductType() const { return product.product.blockType; }
    /// The items that one piece yields.
    int Amount() const { return product.product.amount; }
    /// Seconds for one piece.
    float ProduceTime() const { return product.produceTime; }
    /// Seconds left of the piece in progress.
    float RestTime() const;
    bool IsTimerDone() const { return IsSetTimer() && RestTime() <= 0; }
    /// The pieces still to make, with the one in progress; -1 for a free slot.
    int GetMultiplier() const { return pieces > 0 ? pieces : -1; }

    /// Starts no timer. A slot that has pieces already keeps their number.
    void SetParams(const SProduct& ordered, int orderedPieces);
    /// Takes over the order of a slot of the same class that is waiting.
    virtual void SetItem(const CItemWaiting& other);
    void AddMultiplier(int count);
    /// Frees the slot when no piece is left.
    void SubMultiplier(int count);

    /// A piece starts now, and `timer` ends it.
    void SetTimer(Engine::RoutineHandle timer);
    void PauseTimer();
    /// `timer` waits for `RestTime`.
    void ResumeTimer(Engine::RoutineHandle timer);
    /// Stops the timer and frees the slot.
    virtual void ResetTimer();

    void OnUpdate() override;

private:
    void Run(Engine::RoutineHandle timer, float seconds);
    void Draw();

    SProduct product;
    int pieces = 0;
    Engine::RoutineHandle routine;
    bool isRunning = false;
    double endTime = 0;  ///< On the game clock, while running.
    float restTime = 0;  ///< While waiting or paused.
};

/// A stack of an order: an ingredient, the fuel or the product.
class CItemSource : public CGameBehaviour {
public:
    std::shared_ptr<Engine::Sprite> resourceDefaultSprite;
    Engine::Ref<Engine::Image> sourceIcon;
    Engine::Ref<Engine::Text> sourceAmount;

    /// `None` shows nothing at all.
    void SetResource(EBlockType item, int amount);
    void AddAmount(int amount);
    void ResetResource();

private:
    int shownAmount = 0;
};

}  // namespace Vornhold
