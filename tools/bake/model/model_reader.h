#pragma once

#include "bake/model/model_data.h"
#include "bake/source.h"

namespace Bake::Models {

/// Builds the models of a source (docs/models.md) from its nested lines.
std::vector<Model> ReadModels(const std::vector<Line>& lines);

}  // namespace Bake::Models
