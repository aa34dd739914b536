#pragma once

namespace Vornhold {

/// The kinds of creature. The values stand in saves, and serve as pool ids and sound ids.
enum class ENpcType {
    None = 0,
    ZombieFatBoy = 1,
    Sheep = 2,
    Horse = 3,
    Cow = 4,
    Skeleton = 5,
    ZombieBee = 6,
    ZombieSpider = 7,
    FingerDog = 8,
    ZombieBasicPro = 9,
    Chicken = 10,
    Zombie = 11,
    Bear = 12,
    Pig = 13,
    Doe = 14,
    Camel = 15,
};

enum class ENpcCategory { None, Friendly, Enemy };

/// What a creature is doing; None while it is not in play. The values stand in saves.
enum class EMovingState {
    None = 0,
    Standing = 1,
    Walking = 2,
    Attacking = 3,
    Dead = 4,
    Running = 5,
    Eating = 6,
    Following = 7,
};

}  // namespace Vornhold
