#pragma once

#include <deque>
#include <optional>

#include "engine/math/color.h"
#include "engine/scene/scene.h"
#include "framework/core/extended_behaviour.h"

namespace KorvoEngine {

/// Shows damage: a flash over the screen, and one arrow on a ring that points at the attacker who raised it.
class CPainHudBase : public CExtendedBehaviour {
public:
    float painIntensity = 0.2f;  ///< Opacity that a point of damage adds to the flash.
    float painSpeed = 0.4f;      ///< Share of the flash that fades per second.
    Engine::Ref<Engine::Image> painImage;
    float arrowVisibleDuration = 1.5f;  ///< Seconds after the last hit.
    float arrowShakeDuration = 0.125f;  ///< Seconds for which a hit swells the arrow.
    Engine::Template arrowTemplate;     ///< A rectangle whose child is the image, up and left of it and pointing so.
    Engine::Ref<Engine::Transform> arrowHolder;  ///< The ring's centre.
    int initialPoolSize = 5;
    Engine::Color painColor{0, 0.8f, 0, 0};  ///< The flash as it is now.
    Engine::Color flashInvisibleColor{0, 1, 0, 0};
    Engine::Color arrowColor{0, 0.8f, 0, 0};

    /// The view against which the arrow is turned.
    virtual Engine::Transform& GetCameraTransform() const = 0;

    /// A hit from `source`, which may be null. While an arrow shows, every hit with a source prolongs that one.
    void HudDamageApply(Engine::Transform* source, float damage);
    /// Hides the flash and the arrow at once.
    void HudDamageStop();
    /// Raises the flash; a damage of 0 clears it.
    void DoBloodEffect(float damage);

    /// Fills the pool of arrows.
    void Init();

    void OnCreate() override { Init(); }
    void OnLateUpdate() override;

private:
    struct CArrow {
        Engine::Ref<Engine::Transform> rect;
        Engine::Ref<Engine::Image> img;
    };
    struct CInflictor {
        Engine::Ref<Engine::Transform> transform;
        CArrow arrow;
        float damageTime = 0;
        std::optional<float> angle{};  ///< Degrees, anticlockwise from ahead; none until the arrow is first placed.
    };

    void AddFreeArrow();
    CArrow GetArrow();
    void RemoveInflictor();
    void UpdateInflictorArrows();
    void UpdatePainFlash();
    void ShowFlash();

    std::optional<CInflictor> inflictor;
    std::deque<CArrow> freeArrows;
};

}  // namespace KorvoEngine
