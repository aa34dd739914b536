/*
 * Writes the models of a source as JSON, and their icons and contact sheets as PNG. Numbers are
 * rounded first, then equal vertices of a node are merged and samples that their neighbours imply
 * are left out, which keeps the JSON small. Baking puts its results into the job, while a sheet is
 * handed back to the caller.
 */
#include "bake/model/model_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "bake/model/clip_reader.h"
#include "bake/model/model_reader.h"
#include "bake/model/pictures.h"

namespace Bake {
namespace {

using namespace Models;
using nlohmann::json;

double Rounded(float value) {
    // Four decimals. Adding 0.0 turns a negative zero into a plain one, as when -0.00002 is
    // rounded.
    return std::round(double(value) * 1e4) / 1e4 + 0.0;
}

/// A whole number goes without its point: it reads back as the same float, without the slow conversion of a fraction.
json Written(double rounded) {
    // The bound keeps the cast within range and turns infinities away.
    if (std::trunc(rounded) == rounded && std::abs(rounded) < 1e9) return static_cast<std::int64_t>(rounded);
    return rounded;
}

json Written(float value) {
    return Written(Rounded(value));
}

json Numbers(glm::vec3 v) {
    return {Written(v.x), Written(v.y), Written(v.z)};
}

json NodeJson(const Node& node) {
    json result{{"name", node.name},
                {"parent", node.parent},
                {"position", Numbers(node.position)},
                {"rotation", Numbers(node.rotation)}};
    std::vector<double> numbers;
    // The index of each distinct row, counted in order of first appearance and shared by all parts
    // of the node. A flat square of two triangles has six corners but needs four rows.
    std::map<std::array<double, 12>, size_t> indices;
    for (const auto& [surface, vertices] : node.triangles) {
        std::vector<size_t> triangles;
        for (const auto& [p, n, c, uv] : vertices) {
            std::array<double, 12> row;
            // Rounding comes before the comparison, so vertices that would be written alike become
            // one.
            std::ranges::transform(std::array{p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, uv.x, uv.y},
                                   row.begin(), Rounded);
            const auto [entry, isNew] = indices.try_emplace(row, indices.size());
            if (isNew) numbers.insert(numbers.end(), row.begin(), row.end());
            triangles.push_back(entry->second);
        }
        result["parts"].push_back(
            {{"texture", surface.texture}, {"glow", surface.glow}, {"blend", surface.blend}, {"triangles", triangles}});
    }
    // A node without triangles, such as one that only carries others, has no `vertices` at all.
    if (!numbers.empty()) {
        json& written = result["vertices"] = json::array();
        for (const double number : numbers) written.push_back(Written(number));
    }
    return result;
}

/// Time, x, y and z of each sample that does not lie on the line between its neighbours.
json Keys(const std::vector<Pose>& samples, int channel, float length) {
    json keys;
    for (size_t i = 0; i < samples.size(); ++i) {
        const glm::vec3 value = samples[i][channel];
        const bool inner = i > 0 && i + 1 < samples.size();
        // The first and last samples always stay. Of the values 0, 1, 2 the middle one is dropped,
        // as 0 + 2 equals twice 1; of 0, 1, 3 it is kept.
        if (inner && glm::distance(samples[i - 1][channel] + samples[i + 1][channel], 2.f * value) < 1e-6f) continue;
        // One flat list, four numbers to a key, with the time in seconds: sample 30 of 61 in a
        // clip of 2 seconds is at 1. There must be at least two samples.
        for (const float number : {length * float(i) / float(samples.size() - 1), value.x, value.y, value.z})
            keys.push_back(Written(number));
    }
    return keys;
}

json ClipJson(const Clip& clip, const Model& model) {
    constexpr const char* channelNames[] = {"position", "rotation", "scale"};
    json tracks = json::array(), events = json::array();
    for (const auto& [index, samples] : clip.samples) {
        const Node& node = model.nodes[index];
        for (int channel = 0; channel < 3; ++channel) {
            // An exact comparison works because the samples began as copies of this same rest
            // pose. A clip that only turns a node thus gets no position or scale track for it.
            const auto atRest = [&](const Pose& pose) { return pose[channel] == RestPose(node)[channel]; };
            if (std::ranges::all_of(samples, atRest)) continue;
            tracks.push_back({{"node", node.name},
                              {"channel", channelNames[channel]},
                              {"keys", Keys(samples, channel, clip.length)}});
        }
    }
    for (const auto& [time, name] : clip.events) events.push_back({{"time", Written(time)}, {"name", name}});
    return {{"name", clip.name},
            {"length", Written(clip.length)},
            {"loop", clip.loop},
            {"tracks", tracks},
            {"events", events}};
}

std::string ModelJson(const Model& model) {
    json result{{"nodes", json::array()}, {"clips", json::array()}};
    // The order must stay, since `parent` is an index into this list; tracks go by the node's name
    // instead.
    for (const Node& node : model.nodes) result["nodes"].push_back(NodeJson(node));
    for (const Clip& clip : model.clips) result["clips"].push_back(ClipJson(clip, model));
    return result.dump();
}

/// Relative to the source's folder.
std::filesystem::path IconFile(const Model& model, const Job& job) {
    std::string path = model.icon->path + ".png";
    if (const size_t star = path.find('*'); star != path.npos) path.replace(star, 1, model.name);
    if (!path.starts_with('/')) return path;
    // A leading slash counts from the source root, yet Job::Write puts the source's folder in
    // front. For a source in `Models/Animals`, `/Icons/pig.png` becomes `../../Icons/pig.png`,
    // which Write resolves to `Icons/pig.png`.
    return std::filesystem::path(path).lexically_relative("/" / job.Source().parent_path());
}

}  // namespace

void BakeModels(Job& job) {
    Studio studio(job);
    for (const Model& model : ReadModels(Nest(job.ReadLines()))) {
        if (model.icon) job.Write(IconFile(model, job), Images::EncodePng(studio.DrawIcon(model)));
        if (!model.icon || !model.icon->only) job.Write(model.name + ".json", ModelJson(model));
    }
}

std::string DrawModelSheet(Job& job, std::string_view only) {
    std::vector<Model> models = ReadModels(Nest(job.ReadLines()));
    // Filtering comes before the check for emptiness, so patterns that fit nothing end in the
    // error too.
    if (!only.empty()) std::erase_if(models, [&](const Model& model) { return !Matches(model.name, only); });
    if (models.empty()) throw Error(job.Source().string() + ": there is no model to show");
    Studio studio(job);
    return Images::EncodePng(only.empty() ? studio.DrawOverview(models) : studio.DrawDetails(models));
}

}  // namespace Bake
