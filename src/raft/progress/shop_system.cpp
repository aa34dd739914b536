/*
 * Sells item packs for coins and hands out rewards for watched videos. Purchases that the player
 * cannot afford and all the rewards in Ads go through AfterVideo, which passes the host a callback
 * and grants nothing until it is called. Packs and small packs come from fixed tables, and their
 * ids count from 1.
 */
#include "raft/progress/shop_system.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "publisher/bridge/constant.h"
#include "raft/items/backpack_system.h"
#include "raft/player/player_vitals.h"

namespace Raft {
namespace {

using enum ItemType;

constexpr int videoCoins = 200;

const ShopSystem::Pack packs[] = {
    {500, {{WOOD, 10}, {STONE, 10}, {METAL, 10}, {COAL, 10}, {SULFUR, 10}, {DIAMOND, 10}}},
    {700, {{FISH, 1}, {SEAWEED_SOUP, 1}, {STONE, 10}, {METAL, 10}, {COAL, 10}, {SULFUR, 10}, {DIAMOND, 10}}},
    {1500, {{D_PICK, 1}, {FISHING, 1}, {STONE, 20}, {METAL, 20}, {COAL, 20}, {DIAMOND, 20}}},
};

const std::vector<ItemStack> smallPacks[] = {
    {{WOOD, 5}, {STONE, 5}},
    {{FISH, 1}, {FISH_SOUP, 1}},
    {{S_AXE, 1}, {M_PICK, 1}},
    {{WOOD, 5}, {STONE, 5}, {M_PICK, 1}},
};

/// The host may answer after the game that asked has been left; there is nobody to reward then.
void AfterVideo(Ref<Behaviour> asker, std::function<void()> grant) {
    // The asker is tested when the answer comes, not when the video is requested.
    Constant::Instance()->openVideo([asker, grant = std::move(grant)] {
        if (asker) grant();
    });
}

void OfferReward(Ads& ads, std::string name, std::function<void()> grant) {
    AfterVideo(ads, [name = std::move(name), grant = std::move(grant)] {
        // Logged only once the reward is granted, so an unanswered request leaves no entry.
        Engine::Log::Info(name);
        grant();
    });
}

}  // namespace

const ShopSystem::Pack* ShopSystem::FindPack(int id) {
    // Ids 1 to 3 map to indices 0 to 2; others give null. The pointer stays valid because the
    // table is static, so BuyItems may keep it in a callback.
    return id >= 1 && id <= std::ssize(packs) ? &packs[id - 1] : nullptr;
}

void ShopSystem::SetCoins(int amount) {
    coins = amount;
    coinsTxt->SetText(std::to_string(coins));
    coinsShopTxt->SetText(std::to_string(coins));
    ScalePop(*coinsTxt->object);
    // A video button shows while its pack is too dear: with 600 coins the first is hidden and the
    // other two are shown.
    Video1->SetActive(coins < packs[0].price);
    Video2->SetActive(coins < packs[1].price);
    Video3->SetActive(coins < packs[2].price);
}

void ShopSystem::BuyItems(int id) {
    const Pack* pack = FindPack(id);
    if (!pack) return;
    const auto deliver = [pack] { BackpackSystem::instance->AddItems(pack->items); };
    // Too few coins lead to a video that pays for the whole pack; the coins are left untouched.
    if (coins < pack->price) return AfterVideo(this, deliver);
    AddCoins(-pack->price);
    deliver();
}

std::span<const ItemStack> Ads::SmallPack(int id) {
    // An unknown id yields an empty span instead of reading outside the table.
    if (id < 1 || id > std::ssize(smallPacks)) return {};
    return smallPacks[id - 1];
}

void Ads::HealthReward() {
    OfferReward(*this, "HealthReward", [] { PlayerVitals::instance->healthSlider->SetFillAmount(1); });
}

void Ads::HungerReward() {
    OfferReward(*this, "HungerReward", [] { PlayerVitals::instance->hungerSlider->SetFillAmount(1); });
}

void Ads::OxygenReward() {
    OfferReward(*this, "OxygenReward", [] { PlayerVitals::instance->oxygenSlider->SetFillAmount(1); });
}

void Ads::CoinsReward() {
    OfferReward(*this, "CoinsReward", [] { ShopSystem::instance->AddCoins(videoCoins); });
}

void Ads::CoinsRewGame() {
    OfferReward(*this, "CoinsRewGame", [] { ShopSystem::instance->AddCoins(videoCoins); });
}

void Ads::ShopReward(int id) {
    // The id is captured by value, since the callback may run long after this call has returned.
    OfferReward(*this, fmt::format("ShopReward:{}", id), [id] { BackpackSystem::instance->AddItems(SmallPack(id)); });
}

Routine Ads::Wait() {
    imgCoin->object->SetActive(false);
    isWait = true;
    // Counts from 60 down to 0 inclusive, so isWait holds for 61 waits of one second.
    for (int seconds = 60; seconds >= 0; --seconds) {
        coinsTxt->SetText(fmt::format("wait {}s", seconds));
        co_await Engine::Wait(1);
    }
    coinsTxt->SetText(fmt::format("+{}", videoCoins));
    imgCoin->object->SetActive(true);
    isWait = false;
}

void ShowStarterPack::OnStart() {
    Invoke(5, [this] { starterPack->SetActive(true); });
}

}  // namespace Raft
