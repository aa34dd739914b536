#pragma once

#include <vector>

namespace Engine {
class Model;
}

namespace Scenes {

/// For each `CNpcBase::reachSlice` of height, metres from the model's upright axis to the farthest point of its surface
/// at that height, at rest and at 25 times through each of its clips. A slice counts its bottom and its top.
std::vector<float> MeasureBodyReach(const Engine::Model& model);

}  // namespace Scenes
