#pragma once

#include "bake/arguments.h"
#include "bake/model/model_data.h"

namespace Bake::Models {

/// Reads a `clip` statement and the motions under it, for the nodes that the model has so far. `unit` is in metres.
Clip ReadClip(const Line& line, const Model& model, const Variables& variables, Dice& dice, float unit);

/// Whether a name fits one of the comma-separated patterns, in which `*` and `?` are wildcards.
bool Matches(const std::string& name, std::string_view patterns);

}  // namespace Bake::Models
