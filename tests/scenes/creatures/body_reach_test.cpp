/*
 * Checks the body reach measured for the creatures, the greatest distance from the upright axis in
 * each slice of height, against a slow reference. The reference poses the model at rest and at 25
 * moments of each clip, and measures each triangle edge. Both lists must agree bit for bit.
 */
#include "scenes/creatures/body_reach.h"

#include <cstring>

#include "creatures/npc_base.h"
#include "engine/animation/model.h"
#include "engine/render/mesh.h"
#include "engine/resources/resources.h"
#include "support/app_test.h"
#include "tables/npc_types.h"

namespace {

using namespace Engine;
using Vornhold::CNpcBase;
using Vornhold::ENpcType;

/// The reach by its definition: every edge of every triangle, placed at rest and at each sample of each clip.
std::vector<float> MeasureEveryEdge(const Model& model) {
    constexpr float slice = CNpcBase::reachSlice;
    std::vector<float> reach;
    const auto measureEdge = [&](Vector3 a, Vector3 b) {
        if (a.y > b.y) std::swap(a, b);
        // Parts below height 0 count towards slice 0.
        const int first = std::max(0, FloorToInt(a.y / slice)), last = std::max(0, FloorToInt(b.y / slice));
        if (std::ssize(reach) <= last) reach.resize(last + 1, 0.f);
        const auto at = [&](float y) {
            // A border outside the edge falls back to the nearer end, and a level edge uses its
            // first one, which avoids a division by zero.
            const float t = b.y > a.y ? std::clamp((y - a.y) / (b.y - a.y), 0.f, 1.f) : 0.f;
            const Vector3 point = Lerp(a, b, t);
            return Length(Vector2(point.x, point.z));
        };
        for (int index = first; index <= last; ++index) {
            const float bottom = static_cast<float>(index) * slice;
            // Two borders are enough, because the distance from an axis along a straight line is
            // greatest at an end. An edge from half a slice to one and a half is measured at its
            // start and middle for slice 0, and at its middle and end for slice 1.
            reach[index] = std::max({reach[index], at(bottom), at(bottom + slice)});
        }
    };
    std::vector<Matrix4> toModel(model.nodes.size());
    const auto measure = [&](const AnimationClip* clip, float time) {
        for (std::size_t index = 0; index < model.nodes.size(); ++index) {
            const Model::Node& node = model.nodes[index];
            Vector3 position = node.position, scale{1.f};
            Quaternion rotation = node.rotation;
            for (const AnimationTrack& track : clip&& node.parent >= 0 ? clip->tracks : std::vector<AnimationTrack>{}) {
                if (track.node != node.name) continue;
                const Vector3 value = track.Sample(time);
                if (track.channel == AnimationTrack::Channel::Position) position = value;
                if (track.channel == AnimationTrack::Channel::Rotation) rotation = Euler(value);
                if (track.channel == AnimationTrack::Channel::Scale) scale = value;
            }
            // Parents must come before their children in the node list, as their matrix is read
            // here. A root stays at the origin: neither its own position nor its tracks count.
            toModel[index] = node.parent < 0 ? Matrix4(1.f) : toModel[node.parent] * Compose(position, rotation, scale);
            if (!node.mesh) continue;
            for (int subMesh = 0; subMesh < node.mesh->SubMeshCount(); ++subMesh) {
                const std::vector<int>& triangles = node.mesh->Triangles(subMesh);
                const auto point = [&](std::size_t i) {
                    return TransformPoint(toModel[index], node.mesh->Vertices()[triangles[i]]);
                };
                for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                    measureEdge(point(i), point(i + 1));
                    measureEdge(point(i + 1), point(i + 2));
                    measureEdge(point(i + 2), point(i));
                }
            }
        }
    };
    measure(nullptr, 0.f);
    for (const auto& clip : model.clips) {
        for (int sample = 0; sample <= 24; ++sample) measure(clip.get(), clip->length * sample / 24);
    }
    return reach;
}

class BodyReach : public Testing::AppTest {};

TEST_F(BodyReach, OfEveryCreatureIsWhatEveryEdgeAtEverySampleReaches) {
    // Runs up to Camel, so a type added after it is covered only when this limit moves.
    for (int type = 1; type <= static_cast<int>(ENpcType::Camel); ++type) {
        const std::string name = ToString(static_cast<ENpcType>(type));
        const auto model = Resources::Load<Model>("Models/Creatures/" + name);
        ASSERT_TRUE(model) << name;
        const std::vector<float> reach = Scenes::MeasureBodyReach(*model), expected = MeasureEveryEdge(*model);
        // Must stop the test on a mismatch: memcmp below reads expected for the length of reach.
        ASSERT_EQ(reach.size(), expected.size()) << name;
        EXPECT_EQ(std::memcmp(reach.data(), expected.data(), reach.size() * sizeof(float)), 0) << name;
    }
}

}  // namespace
