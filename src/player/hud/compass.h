#pragma once

#include "engine/scene/scene_object.h"
#include "world/game_behaviour.h"

namespace Engine {
class RawImage;
}

namespace Vornhold {

/// A strip that scrolls through a full turn with the player's heading, with markers towards the last bed and flag.
class CCompass : public CGameBehaviour {
public:
    static constexpr float TextureOffset = 14;  ///< Degrees by which the strip's picture is shifted.

    Engine::Ref<Engine::RawImage> strip;                 ///< Its texture repeats.
    Engine::Ref<Engine::SceneObject> bedIcon, flagIcon;  ///< Active in the scene; they are hidden at creation.

    void ToggleBedIconVisibility() { bedIcon->SetActive(!bedIcon->IsActiveSelf()); }
    void ToggleFlagIconVisibility() { flagIcon->SetActive(!flagIcon->IsActiveSelf()); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void PointAt(Engine::SceneObject& marker, bool exists, Engine::Vector3 target) const;
};

}  // namespace Vornhold
