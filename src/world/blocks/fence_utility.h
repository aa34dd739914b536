#pragma once

#include "world/blocks/position.h"

namespace Vornhold {

class CWorld;

/// Keeps the arms of fences in line with the fences on their four sides. Arms are not saved: they are always worked
/// out from the neighbours that are loaded.
class CFenceUtility {
public:
    /// To be called once a fence has been set into, or removed from, the cell: brings it and its neighbours in line.
    static void ComputeFenceDirection(CWorld& world, CPosition3 position);

    /// Chooses the model and facing of the fence in the cell, if there is one, and asks for a new mesh.
    static void ActualizeFence(CWorld& world, CPosition3 position);
};

}  // namespace Vornhold
