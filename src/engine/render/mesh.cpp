#include "engine/render/mesh.h"

#include <atomic>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/gpu/objects.h"

namespace Engine {
namespace {

/// How far texture coordinates are drawn in toward their triangles: a sixteenth of a texel in an atlas of 256.
constexpr float uvInset = 1.f / 4096.f;

/// Rounding in the rasteriser can carry a coordinate that lies on the edge of an atlas tile over into the next tile,
/// which shows as sparkling seams. Gives how far toward its triangles each vertex's coordinates would go, before the
/// inset limits that.
std::vector<Vector2> InsetPulls(std::span<const Vector2> uvs, std::span<const std::uint32_t> indices) {
    std::vector<Vector2> pull(uvs.size(), Vector2(0.f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto corners = indices.subspan(i, 3);
        const Vector2 middle = (uvs[corners[0]] + uvs[corners[1]] + uvs[corners[2]]) / 3.f;
        for (std::uint32_t corner : corners) pull[corner] += middle - uvs[corner];
    }
    return pull;
}

/// Meshes are made and changed on worker threads too.
std::atomic<std::uint64_t> shapeVersions{0};

std::uint64_t NewShapeVersion() {
    return shapeVersions.fetch_add(1, std::memory_order_relaxed) + 1;
}

/// Assigning a list its own elements is a natural thing for a caller to do, and `assign` does not allow it.
template <class T>
void Replace(std::vector<T>& list, std::span<const T> values) {
    if (values.data() == list.data()) {
        list.resize(values.size());
    } else {
        list.assign(values.begin(), values.end());
    }
}

constexpr std::size_t indicesWorthGrouping = 200;

/// Sorts the triangles by the way they face. In a landscape of blocks that lets a third of them be skipped before their
/// vertices are even transformed, which is most of the cost of a frame without a GPU.
std::vector<Gpu::Facing> GroupByFacing(std::span<const Vector3> vertices, std::vector<std::uint32_t>& indices) {
    // Those that are often seen together lie side by side.
    constexpr std::array normals{Axis::down, Axis::right, Axis::forward, Axis::zero, Axis::up, Axis::back, Axis::left};
    constexpr std::size_t slanted = 3;
    // The group of each sign of the cross product, whose parts are -1, 0 or 1: the slanted for a sign off the axes.
    const auto code = [](Vector3 sign) {
        return static_cast<std::size_t>(sign.x + 1.f) * 9 + static_cast<std::size_t>(sign.y + 1.f) * 3 +
               static_cast<std::size_t>(sign.z + 1.f);
    };
    // The same of a vector itself, as `glm::sign` takes its parts, without going through floats.
    const auto codeOf = [](Vector3 v) {
        const auto part = [](float value) { return static_cast<std::size_t>(1 + (0.f < value) - (value < 0.f)); };
        return part(v.x) * 9 + part(v.y) * 3 + part(v.z);
    };
    static const std::array<std::uint8_t, 27> groupOfSign = [&] {
        std::array<std::uint8_t, 27> table;
        table.fill(slanted);
        for (std::size_t i = 0; i < normals.size(); ++i) table[code(normals[i])] = static_cast<std::uint8_t>(i);
        return table;
    }();
    // A counting sort: the group of each triangle first, then each group's triangles in their order in place.
    const std::size_t triangles = indices.size() / 3;
    std::vector<std::uint8_t> groupOf(triangles);
    std::array<std::size_t, normals.size()> counts{};
    for (std::size_t t = 0; t < triangles; ++t) {
        const std::uint32_t* corner = &indices[3 * t];
        const Vector3 cross =
            Cross(vertices[corner[1]] - vertices[corner[0]], vertices[corner[2]] - vertices[corner[0]]);
        const std::uint8_t group = groupOfSign[codeOf(cross)];
        groupOf[t] = group;
        ++counts[group];
    }
    std::array<std::size_t, normals.size()> starts{};
    for (std::size_t i = 1; i < normals.size(); ++i) starts[i] = starts[i - 1] + 3 * counts[i - 1];
    std::vector<std::uint32_t> sorted(indices.size());
    std::array<std::size_t, normals.size()> next = starts;
    for (std::size_t t = 0; t < triangles; ++t) {
        std::size_t& at = next[groupOf[t]];
        // One by one: a copy of three would be a call.
        sorted[at] = indices[3 * t];
        sorted[at + 1] = indices[3 * t + 1];
        sorted[at + 2] = indices[3 * t + 2];
        at += 3;
    }
    std::vector<Gpu::Facing> facings;
    for (std::size_t i = 0; i < normals.size(); ++i) {
        if (counts[i] == 0) continue;
        const auto group = std::span(sorted).subspan(starts[i], 3 * counts[i]);
        const auto along = [&](std::uint32_t index) { return Dot(normals[i], vertices[index]); };
        // The least of the distances along the normal, as a search for the least would pick it, each worked out once.
        float rearmost = along(group.front());
        for (std::uint32_t index : group) {
            const float distance = along(index);
            if (distance < rearmost) rearmost = distance;
        }
        facings.push_back({normals[i], rearmost, {static_cast<int>(starts[i]), static_cast<int>(group.size())}});
    }
    indices = std::move(sorted);
    return facings;
}

/// Renumbers the vertices in the order in which the triangles first use them, and leaves out those that none uses. A
/// software rasteriser transforms every vertex between the lowest and the highest that a draw uses, so the vertices of
/// each facing must lie together for the facings that are skipped to cost nothing. Gives the old number of each new
/// one. The facings, which follow each other through all the indices, get the lowest and highest new number on the way.
std::vector<std::uint32_t> InOrderOfUse(std::size_t vertexCount, std::span<std::uint32_t> indices,
                                        std::span<Gpu::Facing> facings) {
    constexpr std::uint32_t unused = ~0u;
    std::vector<std::uint32_t> renumbered(vertexCount, unused);
    std::vector<std::uint32_t> order;
    order.reserve(vertexCount);
    for (Gpu::Facing& facing : facings) {
        std::uint32_t lowest = unused, highest = 0;
        for (std::uint32_t& index : indices.subspan(facing.range.first, facing.range.count)) {
            if (renumbered[index] == unused) {
                renumbered[index] = static_cast<std::uint32_t>(order.size());
                order.push_back(index);
            }
            index = renumbered[index];
            lowest = std::min(lowest, index);
            highest = std::max(highest, index);
        }
        facing.range.lowest = static_cast<int>(lowest);
        facing.range.highest = static_cast<int>(highest);
    }
    return order;
}

void FindVertexBounds(Gpu::IndexRange& range, std::span<const std::uint32_t> indices) {
    if (range.count == 0) return;
    const auto [lowest, highest] = std::ranges::minmax(indices.subspan(range.first, range.count));
    range.lowest = static_cast<int>(lowest);
    range.highest = static_cast<int>(highest);
}

}  // namespace

Mesh::Mesh() : shapeVersion(NewShapeVersion()) {}
Mesh::~Mesh() = default;

std::shared_ptr<Mesh> Mesh::Clone() const {
    auto copy = std::make_shared<Mesh>();
    copy->vertices = vertices;
    copy->normals = normals;
    copy->uvs = uvs;
    copy->lightUvs = lightUvs;
    copy->colors = colors;
    copy->subMeshes = subMeshes;
    copy->bounds = bounds;
    return copy;
}

// The memory goes too: a pool of meshes would otherwise grow until each is as large as the largest ever was.
void Mesh::Clear() {
    const auto release = [](auto&... lists) { ((lists.clear(), lists.shrink_to_fit()), ...); };
    release(vertices, normals, uvs, lightUvs, colors, subMeshes);
    bounds = {};
    shapeVersion = NewShapeVersion();
    device.reset();
    changed = true;
}

void Mesh::ClearKeepingRoom() {
    const auto empty = [](auto&... lists) { (lists.clear(), ...); };
    empty(vertices, normals, uvs, lightUvs, colors);
    for (std::vector<int>& part : subMeshes) part.clear();
    bounds = {};
    shapeVersion = NewShapeVersion();
    device.reset();
    changed = true;
}

void Mesh::SetVertices(std::span<const Vector3> values) {
    Replace(vertices, values);
    Vector3 low = vertices.empty() ? Vector3(0.f) : vertices.front();
    Vector3 high = low;
    for (const Vector3& vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    bounds = {low, high};
    shapeVersion = NewShapeVersion();
    changed = true;
}

void Mesh::SetNormals(std::span<const Vector3> values) {
    Replace(normals, values);
    changed = true;
}

void Mesh::SetUvs(std::span<const Vector2> values) {
    Replace(uvs, values);
    changed = true;
}

void Mesh::SetLightUvs(std::span<const Vector2> values) {
    Replace(lightUvs, values);
    changed = true;
}

void Mesh::SetColors(std::span<const Color> values) {
    Replace(colors, values);
    changed = true;
}

void Mesh::SetTriangles(std::span<const int> indices, int subMesh) {
    if (subMesh >= SubMeshCount()) subMeshes.resize(subMesh + 1);
    Replace(subMeshes.at(subMesh), indices);
    changed = true;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0.f));
    for (const std::vector<int>& indices : subMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3& first = vertices.at(indices[i]);
            const Vector3 normal = glm::cross(vertices.at(indices[i + 1]) - first, vertices.at(indices[i + 2]) - first);
            for (std::size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += normal;
        }
    }
    for (Vector3& normal : normals) {
        normal = glm::dot(normal, normal) > 0.f ? glm::normalize(normal) : Vector3(0.f, 1.f, 0.f);
    }
    changed = true;
}

void Mesh::ShiftUvs(Vector2 offset) {
    for (Vector2& uv : uvs) uv += offset;
    changed = true;
}

Gpu::MeshObject& Mesh::OnDevice() const {
    if (!device) device = std::make_unique<Gpu::MeshObject>();
    if (!changed && device->vertexArray) return *device;
    changed = false;

    std::vector<std::uint32_t> indices;
    device->subMeshes.clear();
    for (const std::vector<int>& part : subMeshes) {
        const bool sound = std::ranges::all_of(part, [&](int index) { return index >= 0 && index < VertexCount(); });
        if (!sound) Log::Error("A mesh has triangles with vertices that it lacks");
        const int count = sound ? static_cast<int>(part.size() / 3 * 3) : 0;
        device->subMeshes.push_back({static_cast<int>(indices.size()), count});
        indices.insert(indices.end(), part.begin(), part.begin() + count);
    }
    // A vertex without coordinates has them at 0.
    std::vector<Vector2> padded;
    std::span<const Vector2> ownUvs = std::span(uvs).first(std::min(uvs.size(), vertices.size()));
    if (ownUvs.size() < vertices.size()) {
        padded.assign(vertices.size(), Vector2(0.f));
        std::ranges::copy(ownUvs, padded.begin());
        ownUvs = padded;
    }
    const std::vector<Vector2> pulls = InsetPulls(ownUvs, indices);
    // A list shorter than the vertices leaves the rest as a vertex is made. Inline, as it runs for every vertex; the
    // lengths are read once, since the packed vertices might otherwise overlap them.
    const std::size_t lightUvCount = lightUvs.size(), normalCount = normals.size(), colorCount = colors.size();
    const auto pack = [&](std::uint32_t from) __attribute__((always_inline)) {
        Gpu::Vertex vertex;
        vertex.position = vertices[from];
        vertex.uv = ownUvs[from] + glm::clamp(pulls[from], -uvInset, uvInset);
        if (from < lightUvCount) vertex.lightUv = lightUvs[from];
        if (from < normalCount) vertex.SetNormal(normals[from]);
        if (from < colorCount) vertex.color = Gpu::Pack(colors[from]);
        return vertex;
    };
    std::vector<Gpu::Vertex> packed;
    device->facings.clear();
    if (SubMeshCount() == 1 && indices.size() >= indicesWorthGrouping) {
        device->facings = GroupByFacing(vertices, indices);
        const std::vector<std::uint32_t> order = InOrderOfUse(vertices.size(), indices, device->facings);
        packed.resize(order.size());
        for (std::size_t i = 0; i < order.size(); ++i) packed[i] = pack(order[i]);
        // The only sub-mesh is all the facings together.
        Gpu::IndexRange& whole = device->subMeshes.front();
        whole.lowest = device->facings.front().range.lowest;
        whole.highest = device->facings.front().range.highest;
        for (const Gpu::Facing& facing : device->facings) {
            whole.lowest = std::min(whole.lowest, facing.range.lowest);
            whole.highest = std::max(whole.highest, facing.range.highest);
        }
    } else {
        packed.resize(vertices.size());
        for (std::size_t i = 0; i < packed.size(); ++i) packed[i] = pack(static_cast<std::uint32_t>(i));
        for (Gpu::IndexRange& range : device->subMeshes) FindVertexBounds(range, indices);
    }
    device->Upload(packed, indices);
    return *device;
}

}  // namespace Engine
