#pragma once

#include <string>
#include <string_view>

#include "bake/job.h"

namespace Bake {

/// Bakes a `.model` source (docs/models.md) into a JSON file for each model, and the icons.
void BakeModels(Job& job);

/// A contact sheet of a source's models, as PNG. Given patterns of names, it shows those models in detail.
std::string DrawModelSheet(Job& job, std::string_view only);

}  // namespace Bake
