#pragma once

#include "framework/core/extended_behaviour.h"

namespace Vornhold {

/// The base of the game's scene components. Hold one by `Engine::Ref` to learn whether it still exists.
class CGameBehaviour : public KorvoEngine::CExtendedBehaviour {};

}  // namespace Vornhold
