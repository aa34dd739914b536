#include "scenes/creatures/body_reach.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

#include "creatures/npc_base.h"
#include "engine/animation/model.h"
#include "engine/render/mesh.h"

namespace Scenes {
namespace {

using namespace Engine;
using Vornhold::CNpcBase;

constexpr int samplesPerClip = 24;
constexpr float slice = CNpcBase::reachSlice;
/// No point between the ends of an edge lies farther from the axis than the farther end, but for rounding: an edge
/// whose ends stand this much closer than what each of its slices holds already would change nothing.
constexpr float rounding = 1.001f;
/// Metres. Far above the rounding of a point a few metres from the model's origin, and far below anything measured.
constexpr float margin = 1e-4f;

int SliceOf(float y) {
    return std::max(0, FloorToInt(y / slice));
}

float Radius(Vector3 point) {
    return Length(Vector2(point.x, point.z));
}

/// Whether each of the slices from `first` to `last` holds `value` already.
bool Holds(const std::vector<float>& reach, int first, int last, float value) {
    return last < std::ssize(reach) &&
           std::all_of(reach.begin() + first, reach.begin() + last + 1, [&](float held) { return value <= held; });
}

/// The eight corners of the box around some places. Whatever lies inside lies inside wherever it is put.
using Box = std::array<Vector3, 8>;

Box BoxAround(const std::vector<Vector3>& places) {
    Vector3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vector3 place : places) {
        low = glm::min(low, place);
        high = glm::max(high, place);
    }
    Box box;
    for (int i = 0; i < 8; ++i) box[i] = {i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z};
    return box;
}

/// A few neighbouring triangles of a mesh.
struct Patch {
    std::vector<Vector3> corners;           ///< Their vertices, each once.
    std::vector<std::array<int, 3>> faces;  ///< The triangles in their order, by corner.
    Box box;
};

/// The mesh of a node as it is measured.
struct Solid {
    std::size_t node;
    Box box;
    std::vector<Patch> patches;
};

std::vector<Solid> SolidsOf(const Model& model) {
    // Triangles come in the order of the solids that they were made from, so the next few lie close together.
    constexpr std::size_t facesPerPatch = 16;
    std::vector<Solid> solids;
    for (std::size_t index = 0; index < model.nodes.size(); ++index) {
        const Mesh* mesh = model.nodes[index].mesh.get();
        if (!mesh) continue;
        Solid solid{.node = index};
        std::vector<int> cornerOf(mesh->Vertices().size(), -1);
        std::vector<Vector3> places;
        for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
            const std::vector<int>& triangles = mesh->Triangles(subMesh);
            for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                if (solid.patches.empty() || solid.patches.back().faces.size() == facesPerPatch) {
                    solid.patches.emplace_back();
                    std::ranges::fill(cornerOf, -1);
                }
                Patch& patch = solid.patches.back();
                const auto corner = [&](int vertex) {
                    if (cornerOf[vertex] < 0) {
                        cornerOf[vertex] = static_cast<int>(patch.corners.size());
                        patch.corners.push_back(mesh->Vertices()[vertex]);
                    }
                    return cornerOf[vertex];
                };
                patch.faces.push_back({corner(triangles[i]), corner(triangles[i + 1]), corner(triangles[i + 2])});
            }
        }
        if (solid.patches.empty()) continue;
        for (Patch& patch : solid.patches) {
            patch.box = BoxAround(patch.corners);
            places.insert(places.end(), patch.box.begin(), patch.box.end());
        }
        solid.box = BoxAround(places);
        solids.push_back(std::move(solid));
    }
    return solids;
}

/// Adds what solids, put somewhere, reach to what has been measured.
class Measure {
public:
    std::vector<float> reach;

    void Add(const Solid& solid, const Matrix4& place) {
        if (HoldsBox(solid.box, place)) return;
        for (const Patch& patch : solid.patches) {
            if (!HoldsBox(patch.box, place)) Add(patch, place);
        }
    }

private:
    std::vector<Vector3> points;
    std::vector<float> radii;
    std::vector<int> slices;

    /// Whether what is held already holds all that anything within the box could add.
    bool HoldsBox(const Box& box, const Matrix4& place) const {
        float radius = 0.f, low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
        for (const Vector3 corner : box) {
            const Vector3 point = TransformPoint(place, corner);
            radius = std::max(radius, Radius(point));
            low = std::min(low, point.y);
            high = std::max(high, point.y);
        }
        return Holds(reach, SliceOf(low - margin), SliceOf(high + margin), (radius + margin) * rounding);
    }

    void Add(const Patch& patch, const Matrix4& place) {
        const std::size_t count = patch.corners.size();
        points.resize(count);
        radii.resize(count);
        slices.resize(count);
        int lowest = std::numeric_limits<int>::max(), highest = 0;
        float farthest = 0.f;
        for (std::size_t i = 0; i < count; ++i) {
            points[i] = TransformPoint(place, patch.corners[i]);
            radii[i] = Radius(points[i]);
            slices[i] = SliceOf(points[i].y);
            lowest = std::min(lowest, slices[i]);
            highest = std::max(highest, slices[i]);
            farthest = std::max(farthest, radii[i]);
        }
        if (std::ssize(reach) <= highest) reach.resize(highest + 1, 0.f);
        if (Holds(reach, lowest, highest, farthest * rounding)) return;

        for (const auto& [a, b, c] : patch.faces) {
            const auto [low, high] = std::minmax({slices[a], slices[b], slices[c]});
            if (Holds(reach, low, high, std::max({radii[a], radii[b], radii[c]}) * rounding)) continue;
            AddEdge(a, b);
            AddEdge(b, c);
            AddEdge(c, a);
        }
    }

    void AddEdge(int lower, int upper) {
        if (points[lower].y > points[upper].y) std::swap(lower, upper);
        if (Holds(reach, slices[lower], slices[upper], std::max(radii[lower], radii[upper]) * rounding)) return;

        const Vector3 a = points[lower], b = points[upper];
        // Within a slice the farthest point of an edge lies at one of its ends there.
        const auto at = [&](float y) {
            const float t = b.y > a.y ? std::clamp((y - a.y) / (b.y - a.y), 0.f, 1.f) : 0.f;
            const Vector3 point = Lerp(a, b, t);
            return Length(Vector2(point.x, point.z));
        };
        for (int index = slices[lower]; index <= slices[upper]; ++index) {
            const float bottom = static_cast<float>(index) * slice;
            reach[index] = std::max({reach[index], at(bottom), at(bottom + slice)});
        }
    }
};

}  // namespace

std::vector<float> MeasureBodyReach(const Model& model) {
    const std::vector<Solid> solids = SolidsOf(model);
    Measure measure;
    std::vector<Matrix4> toModel(model.nodes.size());
    // Most clips leave many parts still: a part placed exactly as it was once measured adds nothing new.
    std::vector<std::vector<Matrix4>> measuredPlaces(solids.size());
    std::vector<std::vector<const AnimationTrack*>> tracksOf(model.nodes.size());

    const auto measureAt = [&](float time) {
        for (std::size_t index = 0; index < model.nodes.size(); ++index) {
            const Model::Node& node = model.nodes[index];
            Vector3 position = node.position, scale{1.f};
            Quaternion rotation = node.rotation;
            for (const AnimationTrack* track : tracksOf[index]) {
                const Vector3 value = track->Sample(time);
                if (track->channel == AnimationTrack::Channel::Position) position = value;
                if (track->channel == AnimationTrack::Channel::Rotation) rotation = Euler(value);
                if (track->channel == AnimationTrack::Channel::Scale) scale = value;
            }
            toModel[index] = node.parent < 0 ? Matrix4(1.f) : toModel[node.parent] * Compose(position, rotation, scale);
        }
        for (std::size_t i = 0; i < solids.size(); ++i) {
            const Matrix4& place = toModel[solids[i].node];
            const auto same = [&](const Matrix4& known) { return std::memcmp(&known, &place, sizeof place) == 0; };
            if (std::ranges::any_of(measuredPlaces[i], same)) continue;
            measuredPlaces[i].push_back(place);
            measure.Add(solids[i], place);
        }
    };

    measureAt(0.f);
    // Poses far apart first: what they reach leaves less for the poses between them to add.
    std::vector<std::array<bool, samplesPerClip + 1>> measured(model.clips.size());
    for (int stride : {samplesPerClip / 2, samplesPerClip / 4, samplesPerClip / 8, 1}) {
        for (std::size_t clipIndex = 0; clipIndex < model.clips.size(); ++clipIndex) {
            const AnimationClip& clip = *model.clips[clipIndex];
            for (std::size_t index = 0; index < model.nodes.size(); ++index) {
                tracksOf[index].clear();
                if (model.nodes[index].parent < 0) continue;
                for (const AnimationTrack& track : clip.tracks)
                    if (track.node == model.nodes[index].name) tracksOf[index].push_back(&track);
            }
            for (int sample = 0; sample <= samplesPerClip; sample += stride) {
                if (std::exchange(measured[clipIndex][sample], true)) continue;
                measureAt(clip.length * sample / samplesPerClip);
            }
        }
    }
    return measure.reach;
}

}  // namespace Scenes
