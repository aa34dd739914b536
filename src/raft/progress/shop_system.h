#pragma once

#include <span>

#include "raft/items/item.h"

namespace Raft {

/// The wallet and the shop's three packs.
class ShopSystem : public Behaviour {
public:
    struct Pack {
        int price;
        std::vector<ItemStack> items;
    };

    static inline Ref<ShopSystem> instance;

    Ref<Text> coinsTxt, coinsShopTxt;
    Ref<SceneObject> Video1, Video2, Video3;  ///< Shown while the coins are short of the pack's price.

    /// Null unless `id` is 1, 2 or 3.
    static const Pack* FindPack(int id);

    int Coins() const { return coins; }
    void SetCoins(int amount);
    void AddCoins(int amount) { SetCoins(coins + amount); }

    /// For coins or, when they are short, for a rewarded video.
    void BuyItems(int id);

    void OnCreate() override { instance = this; }

private:
    int coins = 0;
};

/// The buttons that offer something for a rewarded video. A video that is not watched to its end changes nothing.
class Ads : public Behaviour {
public:
    Ref<Text> coinsTxt;
    Ref<Image> imgCoin;
    bool isWait = false;

    /// What `ShopReward` gives; empty unless `id` is from 1 to 4.
    static std::span<const ItemStack> SmallPack(int id);

    void HealthReward();
    void HungerReward();
    void OxygenReward();
    void CoinsReward();
    void CoinsRewGame();
    void ShopReward(int id);

    /// Counts a minute down on the coin offer's label.
    Routine Wait();
};

/// Offers the starter pack a little after the game has begun.
class ShowStarterPack : public Behaviour {
public:
    Ref<SceneObject> starterPack;

    void OnStart() override;
};

}  // namespace Raft
