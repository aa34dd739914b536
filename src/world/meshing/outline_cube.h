#pragma once

#include "world/game_behaviour.h"

namespace Vornhold {

/// The frame around the cell that the player aims at.
class COutlineCube : public CGameBehaviour {
public:
    void Show(Engine::Vector3 position) {
        transform->SetPosition(position);
        object->SetActive(true);
    }

    void Hide() { object->SetActive(false); }
};

}  // namespace Vornhold
