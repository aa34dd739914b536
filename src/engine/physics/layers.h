#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

/// The project's layers. An object is on one layer; a mask has one bit a layer. Layers 4, 10 to 14 and 16 have no name
/// here because the raft game uses them by number.
namespace Engine::Layers {

inline constexpr int Count = 32;

struct NamedLayer {
    int number;
    std::string_view name;
};

inline constexpr std::array<NamedLayer, 10> Names{{
    {0, "Default"},
    {2, "Ignore Raycast"},  // Left out of queries that name no mask.
    {5, "UI"},              // Collides with nothing.
    {8, "Chunk"},
    {9, "NPC"},             // Collides with Chunk, NPC and Player.
    {17, "NPCDead"},        // Collides with Chunk.
    {18, "ShootCollider"},  // For queries only.
    {19, "Player"},
    {20, "Light"},       // For queries only.
    {21, "Projectile"},  // Collides with Chunk.
}};

/// The number of a named layer. An unknown name throws, or fails to compile in a constant.
constexpr int Number(std::string_view name) {
    for (const NamedLayer& layer : Names) {
        if (layer.name == name) return layer.number;
    }
    throw std::invalid_argument("unknown layer name");
}

/// The mask of one layer; the number is taken modulo 32.
constexpr int Mask(int layer) {
    return static_cast<int>(1u << (layer & (Count - 1)));
}

inline constexpr int All = -1;
inline constexpr int DefaultMask = ~Mask(Number("Ignore Raycast"));

}  // namespace Engine::Layers
