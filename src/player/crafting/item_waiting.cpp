/*
 * Keeps the order and the clock of one queue slot and draws them. A slot waits or is paused with
 * its remaining seconds in restTime, or runs towards endTime, and RestTime picks the right one.
 * The slot doesn't end a piece by itself: the routine handed to SetTimer or ResumeTimer does.
 */
#include "player/crafting/item_waiting.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "world/blocks/config_blocks.h"

namespace Vornhold {

using Engine::RoutineHandle;
using Engine::Time;

std::string ClockText(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole, static_cast<int>((seconds - static_cast<float>(whole)) * 100));
}

// The order

void CItemWaiting::SetParams(const SProduct& ordered, int orderedPieces) {
    product = ordered;
    restTime = ordered.produceTime;
    // ResetTimer and SetItem set the count beforehand, so this fills it in only for a slot that
    // had none.
    if (pieces == 0) pieces = orderedPieces;
    Draw();
}

void CItemWaiting::SetItem(const CItemWaiting& other) {
    pieces = other.pieces;
    SetParams(other.product, other.pieces);
}

void CItemWaiting::AddMultiplier(int count) {
    pieces += count;
    Draw();
}

void CItemWaiting::SubMultiplier(int count) {
    // The reset is virtual, so a derived slot drops its own data too.
    if (count >= pieces) return ResetTimer();
    AddMultiplier(-count);
}

// The timer

float CItemWaiting::RestTime() const {
    return isRunning ? std::max(0.f, static_cast<float>(endTime - Time::PreciseNow())) : restTime;
}

void CItemWaiting::SetTimer(RoutineHandle timer) {
    Run(std::move(timer), ProduceTime());
}

void CItemWaiting::ResumeTimer(RoutineHandle timer) {
    Run(std::move(timer), RestTime());
}

void CItemWaiting::Run(RoutineHandle timer, float seconds) {
    // Stops the previous routine, so that two timers can't both finish a piece.
    std::exchange(routine, std::move(timer)).Stop();
    endTime = Time::PreciseNow() + seconds;
    isRunning = true;
}

void CItemWaiting::PauseTimer() {
    // Must be read while isRunning is still true; afterwards RestTime would return the old
    // restTime.
    restTime = RestTime();
    isRunning = false;
    routine.Stop();
}

void CItemWaiting::ResetTimer() {
    // Clears isRunning first, so the redraw shows the emptied slot's time and not the old clock.
    PauseTimer();
    pieces = 0;
    SetParams({}, 0);
}

// The view

void CItemWaiting::OnUpdate() {
    if (IsSetTimer()) timeText->SetText(ClockText(RestTime()));
}

void CItemWaiting::Draw() {
    itemIcon->SetSprite(IsSetTimer() ? CConfigBlocks::GetBlockSprite(ProductType()) : itemDefaultIcon);
    timeText->SetText(ClockText(RestTime()));
    multiplier->SetText(pieces > 0 ? fmt::format("{}x", pieces) : "");
}

void CItemSource::SetResource(EBlockType item, int amount) {
    const bool isEmpty = item == EBlockType::None;
    shownAmount = amount;
    sourceIcon->SetSprite(isEmpty ? nullptr : CConfigBlocks::GetBlockSprite(item));
    sourceAmount->SetText(isEmpty ? "" : std::to_string(amount));
}

void CItemSource::AddAmount(int amount) {
    // Adds to the kept number, as the text isn't read back.
    sourceAmount->SetText(std::to_string(shownAmount += amount));
}

void CItemSource::ResetResource() {
    SetResource(EBlockType::None, 0);
    sourceIcon->SetSprite(resourceDefaultSprite);
}

}  // namespace Vornhold
