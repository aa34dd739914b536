#pragma once

#include "bake/job.h"

namespace Bake {

/// Bakes a `.sound` source (docs/sounds.md) into a WAV file for each sound and variant.
void BakeSounds(Job& job);

}  // namespace Bake
