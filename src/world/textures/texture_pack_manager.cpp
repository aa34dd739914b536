/*
 * Steps through the packs on offer as a ring and keeps their unlocks in the preferences. `Wrap`
 * turns each step into a valid index, and `UnlockKey` decides for both the check and the unlock
 * whether a pack can be locked at all.
 */
#include "world/textures/texture_pack_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "framework/core/debug.h"

namespace Vornhold {
namespace {

/// The preference that holds 1 once the pack is unlocked; null for a pack that is never locked.
const char* UnlockKey(ETexturePack pack) {
    switch (pack) {
        case ETexturePack::Realistic: return "Map_1";
        case ETexturePack::Savanna: return "Map_2";
        default: return nullptr;
    }
}

}  // namespace

void CTexturePackManager::OnCreate() {
    if (texturePacks.empty()) KorvoEngine::CDebug::LogError("Nejsou nasatevne zadne texture packy pro vyber !!");
}

const CTexturePack* CTexturePackManager::GetActualTexturePack(int offset) const {
    // The list is checked before `Wrap`, which has no valid index to give for an empty one.
    if (!texturePacks.empty()) return &texturePacks[Wrap(actualPack + offset)];
    Engine::Log::Warning("Spatne nasatvene textury.");
    return nullptr;
}

const CTexturePack* CTexturePackManager::GetTexturePack(ETexturePack pack) const {
    const auto found = std::ranges::find(texturePacks, pack, &CTexturePack::namePack);
    // The pointer leads into `texturePacks` and does not outlive a change to that list.
    return found == texturePacks.end() ? nullptr : &*found;
}

bool CTexturePackManager::IsUnlocked(ETexturePack pack) {
    const char* key = UnlockKey(pack);
    return !key || Engine::Prefs::GetInt(key) != 0;
}

void CTexturePackManager::UnlockTexturePack(ETexturePack pack) {
    const char* key = UnlockKey(pack);
    // A pack without a key returns here, leaving `locked` as it was.
    if (!key) return;
    locked = false;
    Engine::Prefs::SetInt(key, 1);
}

int CTexturePackManager::Wrap(int index) const {
    // This is no modulo: with 3 packs, -1 and -2 both give 2, while 3 and 5 both give 0.
    if (index < 0) return GetTextureCount() - 1;
    return index < GetTextureCount() ? index : 0;
}

}  // namespace Vornhold
