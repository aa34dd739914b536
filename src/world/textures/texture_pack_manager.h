#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "world/game_behaviour.h"
#include "world/world_types.h"

namespace Vornhold {

/// A texture pack as the new-world screen offers it.
struct CTexturePack {
    ETexturePack namePack = ETexturePack::Normal;
    std::shared_ptr<Engine::Sprite> ilustration;  ///< Its preview.
};

/// The carousel of texture packs on the new-world screen, and the unlock that a rewarded video grants.
class CTexturePackManager : public CGameBehaviour {
public:
    std::vector<CTexturePack> texturePacks;  ///< In carousel order.
    int actualPack = 0;                      ///< The index of the pack in the middle.
    bool locked = false;                     ///< Whether that pack still waits for its unlock; the screen sets it.

    void OnCreate() override;

    /// The pack `offset` places from the middle: the first when that is past the end, the last when it is before the
    /// start. Null, with a warning, when there are no packs.
    const CTexturePack* GetActualTexturePack(int offset) const;
    /// Null when that pack is not on offer.
    const CTexturePack* GetTexturePack(ETexturePack pack) const;
    int GetTextureCount() const { return static_cast<int>(texturePacks.size()); }

    void ActualPackPrev() { actualPack = Wrap(actualPack - 1); }
    void ActualPackNext() { actualPack = Wrap(actualPack + 1); }

    /// Whether a pack needs no unlock, or has had it in this or an earlier run.
    static bool IsUnlocked(ETexturePack pack);
    void UnlockTexturePack(ETexturePack pack);

private:
    int Wrap(int index) const;
};

}  // namespace Vornhold
