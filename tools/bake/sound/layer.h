#pragma once

#include "bake/arguments.h"
#include "bake/sound/signal.h"

namespace Bake::Sounds {

/// Synthesises the source that a statement describes, with its envelope and filters, at a loudness of 1.
/// Fails if the verb names no source.
Samples RenderLayer(Arguments& arguments, Dice& dice);

}  // namespace Bake::Sounds
