/*
 * Reports the chosen design to the crosshair base as a plain number, together with the enum that
 * the number belongs to.
 */
#pragma once

#include "framework/fx/crosshair_base.h"

namespace Vornhold {

enum class ECrosshairType { None, Classic };

/// The crosshair of the bow.
class CCrosshair : public KorvoEngine::CCrosshairBase {
public:
    ECrosshairType type = ECrosshairType::None;

    int GetCrosshairType() const override { return static_cast<int>(type); }
    std::type_index GetCrosshairEnumType() const override { return typeid(ECrosshairType); }
};

}  // namespace Vornhold
