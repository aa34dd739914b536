#pragma once

#include <optional>
#include <typeindex>
#include <vector>

#include "framework/core/collections.h"
#include "framework/core/extended_behaviour.h"

namespace KorvoEngine {

/// A line or corner of a crosshair. The spread moves it along its own right axis.
class CCrosshairPart : public CExtendedBehaviour {
public:
    Engine::Vector3 defaultPosition{};

    void Init() { defaultPosition = transform->LocalPosition(); }
};

/// One crosshair design.
class CCrosshairBase : public CExtendedBehaviour {
public:
    std::vector<Engine::Ref<CCrosshairPart>> parts;
    float visualSpreadModificator = 5;  ///< Canvas units that a part moves per unit of spread.
    float min = 0;                      ///< Canvas units that every part rests further out.

    /// The design's id, a value of the enumeration that `GetCrosshairEnumType` names.
    virtual int GetCrosshairType() const = 0;
    virtual std::type_index GetCrosshairEnumType() const = 0;
    virtual void SetActivaState(bool state) { object->SetActive(state); }

    void Init();
    void UpdatePosition(float spread);
    void SetMinSpread(float spread) { min = spread * 50; }
    float GetSpread() const { return visualSpreadModificator; }
};

/// Shows one of its designs, and turns recoil into a spread that opens fast and closes slowly.
class CCrosshairController : public CExtendedBehaviour {
public:
    std::vector<Engine::Ref<CCrosshairBase>> crosshairs;
    float decreseSpeed = 3;   ///< Per second.
    float increaseSpeed = 7;  ///< Per second.
    float maxRecoil = 25;
    Engine::Ref<CCrosshairBase> CurrentActive;

    /// Files the designs by id, once. Throws when an id comes twice.
    void Init();
    /// An unknown id hides the current design, which stays current.
    void EnableCrosshair(int id);
    std::optional<float> GetCrosshairSpread(int id) const;
    /// Gives the spread that is shown now.
    float AddImpulse(float force);
    void SetCrossharActive(bool state);
    void SetMinimumSpread(float spread);
    const std::vector<Engine::Ref<CCrosshairBase>>& GetCrosshairs() const { return crosshairs; }

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    IntDictionary<Engine::Ref<CCrosshairBase>> crosshairsDb;
    bool isInited = false;
    float targetSize = 0;
    float currentSize = 0;
    float min = 0;
};

}  // namespace KorvoEngine
