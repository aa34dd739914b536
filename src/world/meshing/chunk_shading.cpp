#include "world/meshing/chunk_shading.h"

#include <algorithm>
#include <bit>
#include <span>

#include "engine/render/mesh.h"
#include "world/chunks/world.h"

namespace Vornhold {
namespace {

using Engine::Vector3;

constexpr int kSize = CChunk::CHUNK_SIZE;
constexpr std::uint32_t kFullColumn = (1u << kSize) - 1;
constexpr float kPlainShade = 0.8f;  ///< Flat, open ground; below 1, to leave room for the edges.
constexpr float kCornerShades[] = {1.f, 0.76f, 0.62f, 0.56f, 0.56f};  ///< By the cubes that crowd a vertex.
constexpr float kEdgeLight = 0.1f;                                    ///< For each cube that is missing behind it.
constexpr float kShadow = 0.26f;                                      ///< The light that is lost under cover.
constexpr float kMottling = 0.06f;  ///< Vertices differ by this much at random, which hides how the tiles repeat.
constexpr float kRepaintAtOnceWithin = 24.f;  ///< Metres from the player to the chunk's centre.
constexpr float kFramesWaitedPerMetre = 3.f;

bool KeepsLightOut(const CBlockDataBase* shape) {
    return shape && shape->IsFullCube() && !shape->containsAlpha;
}

/// The cubes of a chunk, of a rim of one cell around it, and of the chunks above and below all those.
class Surroundings {
public:
    void Add(int x, int z, int chunkLevel, std::uint32_t column) {
        if (x >= -1 && x <= kSize && z >= -1 && z <= kSize) columns[x + 1][z + 1] |= column << (chunkLevel + 1) * kSize;
    }

    /// The cell of the rim that holds a point, or the nearest one.
    static glm::ivec3 CellOf(Vector3 point) { return glm::ivec3(glm::clamp(point + 1.5f, 0.f, kSize + 1.f)); }

    /// Bit 0 is the cell, the higher bits are the cells above it.
    std::uint32_t UpFrom(glm::ivec3 cell) const { return columns[cell.x][cell.z] >> (cell.y - 1 + kSize); }

    /// The column of `UpFrom`, as x * 12 + z.
    static int ColumnOf(glm::ivec3 cell) { return cell.x * (kSize + 2) + cell.z; }

    std::array<std::array<std::uint32_t, kSize + 2>, kSize + 2> columns{};
};

/// From 0 to 1, and the same for all faces that meet at a corner of the grid.
float Mottle(glm::ivec3 corner) {
    const glm::uvec3 bits(corner);
    std::uint32_t hash = bits.x * 0x9E3779B1u + bits.y * 0x85EBCA77u + bits.z * 0xC2B2AE3Du;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    return static_cast<float>(hash >> 24) / 255.f;
}

float Mottle(Vector3 worldPoint) {
    // Rounded down through whole numbers, which is exact in the world's range and cheaper than `floor`.
    const auto down = [](float at) {
        const int truncated = static_cast<int>(at);
        return static_cast<float>(truncated) > at ? truncated - 1 : truncated;
    };
    const Vector3 shifted = worldPoint + 0.75f;
    return Mottle(glm::ivec3(down(shifted.x), down(shifted.y), down(shifted.z)));
}

/// What darkens a vertex: the cubes that crowd it in front of its face, the corners that have no cube behind them,
/// and the corners that have a cube above them.
struct SCrowd {
    int crowding = 0;
    int missing = 0;
    int covered = 0;
};

constexpr std::uint32_t kCover = kFullColumn << 1;

float ShadeOf(SCrowd crowd, float torchLight) {
    const float shadow = kShadow * static_cast<float>(crowd.covered) / 4.f * (1.f - torchLight);
    return (kPlainShade + kEdgeLight * static_cast<float>(crowd.missing)) * kCornerShades[crowd.crowding] *
           (1.f - shadow);
}

/// Looks at the four cells that touch the vertex in front of its face, and at the four behind it. The face looks
/// along `Axis`; its corners lie across it, on the two other axes.
template <int Axis>
SCrowd CrowdAlong(const Surroundings& around, Vector3 vertex, Vector3 normal, bool isSquare) {
    constexpr int kFirst = (Axis + 1) % 3, kSecond = (Axis + 2) % 3;
    // The corners' points share their coordinates in pairs: each is turned into a cell once.
    const float across[2][2] = {{vertex[kFirst] + -0.2f, vertex[kFirst] + 0.2f},
                                {vertex[kSecond] + -0.2f, vertex[kSecond] + 0.2f}};
    const auto cellOf = [](float at) { return static_cast<int>(glm::clamp(at + 1.5f, 0.f, kSize + 1.f)); };
    const auto bitsAt = [&](int along, int first, int second) {
        int cell[3];
        cell[Axis] = along;
        cell[kFirst] = first;
        cell[kSecond] = second;
        return around.columns[cell[0]][cell[2]] >> (cell[1] - 1 + kSize);
    };

    const Vector3 ahead = (isSquare ? normal : Engine::Axis::up) * 0.2f;
    const int frontAlong = cellOf(vertex[Axis] + ahead[Axis]);
    const int frontFirst[2] = {cellOf(across[0][0] + ahead[kFirst]), cellOf(across[0][1] + ahead[kFirst])};
    const int frontSecond[2] = {cellOf(across[1][0] + ahead[kSecond]), cellOf(across[1][1] + ahead[kSecond])};
    const Vector3 behind = normal * 0.2f;

    SCrowd crowd;
    for (int corner = 0; corner < 4; ++corner) {
        const int first = corner & 1, second = corner >> 1;
        const std::uint32_t front = bitsAt(frontAlong, frontFirst[first], frontSecond[second]);
        if (front & kCover) ++crowd.covered;
        if (!isSquare) continue;
        if (front & 1) {
            ++crowd.crowding;
        } else if (!(bitsAt(cellOf(vertex[Axis] - behind[Axis]), cellOf(across[0][first] - behind[kFirst]),
                            cellOf(across[1][second] - behind[kSecond])) &
                     1)) {
            ++crowd.missing;
        }
    }
    return crowd;
}

SCrowd CrowdAt(const Surroundings& around, Vector3 vertex, Vector3 normal) {
    const Vector3 leaning = glm::abs(normal);
    // Plants and ramps lean toward no axis, and take shadows only.
    if (leaning.x > 0.99f) return CrowdAlong<0>(around, vertex, normal, true);
    if (leaning.z > 0.99f) return CrowdAlong<2>(around, vertex, normal, true);
    return CrowdAlong<1>(around, vertex, normal, leaning.y > 0.99f);
}

/// A corner of the cell grid on a face that looks straight along an axis, which most vertices are: the cells around
/// it follow from whole numbers, and they are those that `CrowdAt` finds.
struct SGridCorner {
    int corner[3];  ///< The vertex plus half a cell on each axis.
    int axis;
    bool facesUp;  ///< Toward the positive end of the axis.
};

bool IsGridCorner(float position, int& corner) {
    // Half a cell below a whole number, exactly: then the sum is exact and truncating it rounds, and no other
    // position comes back to itself through the whole number.
    corner = static_cast<int>(position + 0.5f);
    return static_cast<float>(corner) - 0.5f == position;
}

/// Whether a normal looks straight along an axis, and along which and which way. Consecutive vertices mostly share
/// their normal, so the last answer is kept.
class FacingOf {
public:
    bool Find(Vector3 normal, SGridCorner& found) {
        const std::array<std::uint32_t, 3> bits = std::bit_cast<std::array<std::uint32_t, 3>>(normal);
        if (bits != lastBits) {
            lastBits = bits;
            isAxis = Classify(normal);
        }
        found.axis = axis;
        found.facesUp = facesUp;
        return isAxis;
    }

private:
    bool Classify(Vector3 normal) {
        const bool alongX = normal.x != 0.f, alongY = normal.y != 0.f, alongZ = normal.z != 0.f;
        if (alongX + alongY + alongZ != 1) return false;
        axis = alongX ? 0 : alongY ? 1 : 2;
        const float facing = alongX ? normal.x : alongY ? normal.y : normal.z;
        if (std::abs(facing) != 1.f) return false;
        facesUp = facing > 0.f;
        return true;
    }

    std::array<std::uint32_t, 3> lastBits{~0u, ~0u, ~0u};  ///< A NaN on each axis, which is no axis, as found.
    bool isAxis = false;
    int axis = 0;
    bool facesUp = false;
};

bool GridCornerOf(Vector3 vertex, Vector3 normal, FacingOf& facing, SGridCorner& found) {
    return IsGridCorner(vertex.x, found.corner[0]) && IsGridCorner(vertex.y, found.corner[1]) &&
           IsGridCorner(vertex.z, found.corner[2]) && facing.Find(normal, found);
}

/// What `CrowdAt` found for each corner of the grid and facing during one painting, and the last vertex painted there:
/// a corner is shared by the four faces that meet there, which mostly have the same light. The cells are meshed a
/// layer at a time, from the bottom up, so that the faces of a layer use its corners and those of the layer above:
/// two layers are kept, by the corner's height, which leaves the memo small enough to stay in the nearest cache.
class CornerMemo {
    static constexpr int kCorners = kSize + 2;  ///< On each axis.
    static constexpr int kFaces = 6;
    static constexpr int kLayers = 2;
    static constexpr int kCrowdBits = 9;
    static constexpr int kHeightBits = 4;

public:
    /// `colors` are those being painted, `lightUvs` the mesh's: an entry's colour and light are those of its vertex.
    CornerMemo(const Engine::Color* colors, const Engine::Vector2* lightUvs) : colors(colors), lightUvs(lightUvs) {
        // A painting marks its entries with its number; the numbers start again before they overflow the mark.
        static thread_local std::uint32_t paintings = 0;
        if (++paintings == 1u << (32 - kCrowdBits - kHeightBits)) paintings = 1;
        painting = paintings;
        static thread_local std::array<SEntry, kFaces * kCorners * kCorners * kLayers> found;
        if (painting == 1) found.fill({});
        entries = found.data();
    }

    /// `count()` gives the crowd at the corner, `paint(crowd)` the colour of a vertex there in the given light; the
    /// colour is written to the vertex before the next call.
    template <class Count, class Paint>
    Engine::Color ColorOf(const SGridCorner& at, std::uint32_t vertex, float light, Count count, Paint paint) {
        const auto outside = [](int corner) { return static_cast<unsigned>(corner) >= unsigned{kCorners}; };
        if (outside(at.corner[0]) || outside(at.corner[1]) || outside(at.corner[2])) return paint(count());
        // By facing first, so that the corners along a row of faces lie side by side.
        const int face = at.axis * 2 + at.facesUp;
        SEntry& entry = entries[((face * kCorners + at.corner[0]) * kCorners + at.corner[2]) * kLayers +
                                (at.corner[1] & (kLayers - 1))];
        const std::uint32_t tag = (painting << kHeightBits | static_cast<std::uint32_t>(at.corner[1])) << kCrowdBits;
        if ((entry.mark & ~kCrowdMask) == tag) {
            if (std::bit_cast<std::uint32_t>(lightUvs[entry.vertex].x) == std::bit_cast<std::uint32_t>(light))
                return colors[entry.vertex];
            entry.vertex = vertex;
            return paint(SCrowd{int(entry.mark & 7), int(entry.mark >> 3 & 7), int(entry.mark >> 6 & 7)});
        }
        const SCrowd crowd = count();
        entry.mark = tag | static_cast<std::uint32_t>(crowd.crowding | crowd.missing << 3 | crowd.covered << 6);
        entry.vertex = vertex;
        return paint(crowd);
    }

private:
    static constexpr std::uint32_t kCrowdMask = (1u << kCrowdBits) - 1;

    struct SEntry {
        std::uint32_t mark = 0;  ///< The painting, the corner's height, then the crowd in three bits each.
        std::uint32_t vertex = 0;
    };

    const Engine::Color* colors;
    const Engine::Vector2* lightUvs;
    std::uint32_t painting;
    SEntry* entries;
};

SCrowd CrowdAt(const Surroundings& around, const SGridCorner& at) {
    // A point a fifth of a cell below a corner lies in the cell below it, and one a fifth above in the cell above;
    // `UpFrom` counts the cells from one below the chunk's rim.
    const auto cell = [&](int axis, bool above) { return std::clamp(at.corner[axis] + above, 0, kSize + 1); };
    const auto bitsAt = [&](int x, int z) { return around.columns[x][z]; };
    // Without branches: which cells are filled follows no pattern that a processor could guess.
    const auto count = [](SCrowd& crowd, std::uint32_t ahead, std::uint32_t behind) {
        crowd.covered += (ahead & kCover) != 0;
        crowd.crowding += static_cast<int>(ahead & 1);
        crowd.missing += static_cast<int>(~(ahead | behind) & 1);
    };
    const int front = cell(at.axis, at.facesUp), back = cell(at.axis, !at.facesUp);

    SCrowd crowd;
    switch (at.axis) {
        case 0: {  // The four cells ahead share two columns with the four behind, in pairs.
            const int z[2] = {cell(2, false), cell(2, true)};
            const int y[2] = {cell(1, false) - 1 + kSize, cell(1, true) - 1 + kSize};
            for (int corner = 0; corner < 4; ++corner) {
                const int shift = y[corner & 1], column = z[corner >> 1];
                count(crowd, bitsAt(front, column) >> shift, bitsAt(back, column) >> shift);
            }
            break;
        }
        case 1: {
            const int x[2] = {cell(0, false), cell(0, true)};
            const int z[2] = {cell(2, false), cell(2, true)};
            for (int corner = 0; corner < 4; ++corner) {
                const std::uint32_t bits = bitsAt(x[corner >> 1], z[corner & 1]);
                count(crowd, bits >> (front - 1 + kSize), bits >> (back - 1 + kSize));
            }
            break;
        }
        default: {
            const int x[2] = {cell(0, false), cell(0, true)};
            const int y[2] = {cell(1, false) - 1 + kSize, cell(1, true) - 1 + kSize};
            for (int corner = 0; corner < 4; ++corner) {
                const int shift = y[corner >> 1], column = x[corner & 1];
                count(crowd, bitsAt(column, front) >> shift, bitsAt(column, back) >> shift);
            }
        }
    }
    return crowd;
}

bool IsTorch(const Engine::Mesh& mesh, std::size_t vertex) {
    return mesh.LightUvs()[vertex].x >= 1.f;
}

/// Which rim columns hold other cubes than when the colours were painted last; a vertex or face that looks at none of
/// them keeps its colour.
/// By column, as x * 12 + z.
using Changes = std::array<bool, (kSize + 2) * (kSize + 2)>;

/// The triangles that do not lie flat against a cube. With the columns that changed since the last painting, only the
/// faces in front of those are looked at again; `faceColumns` and `buried` keep what was found, by triangle.
/// Writes them to `exposed`.
void FindExposed(const std::vector<int>& meshedTriangles, const Engine::Mesh& mesh, const Surroundings& around,
                 const Changes* changed, std::vector<int>& faceColumns, std::vector<bool>& buried,
                 std::vector<int>& exposed) {
    const std::size_t count = meshedTriangles.size() / 3;
    if (!changed) {
        faceColumns.assign(count, -1);
        buried.assign(count, false);
    }
    const std::span<const Vector3> vertices = mesh.Vertices();
    exposed.resize(meshedTriangles.size());
    int* next = exposed.data();
    for (std::size_t triangle = 0; triangle < count; ++triangle) {
        const int* corner = meshedTriangles.data() + 3 * triangle;
        const int column = faceColumns[triangle];
        if (!changed || (column >= 0 && (*changed)[column])) {
            const Vector3 a = vertices[corner[0]], b = vertices[corner[1]], c = vertices[corner[2]];
            const Vector3 facing = glm::sign(Engine::Cross(b - a, c - a));
            if (Engine::SqrLength(facing) == 1.f) {
                const glm::ivec3 cell = Surroundings::CellOf((a + b + c) / 3.f + facing * 0.001f);
                buried[triangle] = around.UpFrom(cell) & 1;
                faceColumns[triangle] = Surroundings::ColumnOf(cell);
            }
        }
        if (buried[triangle]) continue;
        *next++ = corner[0];
        *next++ = corner[1];
        *next++ = corner[2];
    }
    exposed.resize(static_cast<std::size_t>(next - exposed.data()));
}

/// Crossed plants would be dark on every side that the sun misses, and a flame has no dark side at all.
void LightPlantsAndTorchesFromAbove(Engine::Mesh& mesh) {
    const auto isLitFromAbove = [&](std::size_t i) {
        return IsTorch(mesh, i) || std::abs(mesh.Normals()[i].x * mesh.Normals()[i].z) > 0.499f;
    };
    std::size_t first = 0;
    while (first < mesh.Normals().size() && !isLitFromAbove(first)) ++first;
    if (first == mesh.Normals().size()) return;  // Most chunks have neither.

    std::vector<Vector3> normals = mesh.Normals();
    for (std::size_t i = first; i < normals.size(); ++i) {
        Vector3& normal = normals[i];
        if (IsTorch(mesh, i)) normal = Engine::Axis::up;
        if (std::abs(normal.x * normal.z) > 0.499f) normal = normal * 0.28f + Engine::Axis::up * 0.96f;
    }
    mesh.SetNormals(normals);
}

}  // namespace

void CChunkShading::OnCreate() {
    chunk = &object->Require<CChunk>();
    chunk->shading = this;
    SetEnabled(false);
}

template <class Visit>
void CChunkShading::ForEachNearby(Visit visit) {
    const auto offsetOf = [](int i) { return CPosition3(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1); };
    // The chunks around lie far apart in memory: they are all found first and fetched together, their flags and then
    // their shading, rather than one after another.
    std::array<const CChunk*, 27> nearby;
    for (int i = 0; i < 27; ++i) {
        nearby[i] = chunk->World().GetChunkByChunkPosition(chunk->position, offsetOf(i));
        if (nearby[i]) __builtin_prefetch(&nearby[i]->visible);
    }
    for (const CChunk* other : nearby) {
        if (!other) continue;
        const CChunkShading& shading = *other->shading;
        __builtin_prefetch(&shading.chunk);
        const auto* cells = reinterpret_cast<const char*>(&shading.cubes);
        for (std::size_t line = 0; line < sizeof(Columns); line += 64) __builtin_prefetch(cells + line);
    }
    for (int i = 0; i < 27; ++i) {
        const CChunk* other = nearby[i];
        if (other && (other->visible || other->Hidden())) visit(offsetOf(i), *other->shading);
    }
}

void CChunkShading::OnMeshed(bool isFirstSinceInit) {
    paintedAround.reset();
    if (const auto& mesh = chunk->meshRenderer->mesh) {
        LightPlantsAndTorchesFromAbove(*mesh);
        meshedTriangles = mesh->Triangles();
    }

    Columns now{};
    // Cells beside each other mostly hold the same block, whose answer is kept.
    const CBlockDataBase* lastShape = nullptr;
    bool lastKeepsLightOut = false;
    for (int x = 0; x < kSize; ++x) {
        for (int y = 0; y < kSize; ++y) {
            for (int z = 0; z < kSize; ++z) {
                const CBlockDataBase* shape = chunk->blocks[x][y][z].blockData;
                if (shape != lastShape) lastKeepsLightOut = KeepsLightOut(lastShape = shape);
                if (lastKeepsLightOut) now[x][z] |= 1 << y;
            }
        }
    }
    // A chunk that comes back where it stood may have been closed by its box meanwhile, which the chunks around
    // took for solid ground.
    const bool moved = std::exchange(origin, chunk->position) != chunk->position || isFirstSinceInit;
    if (std::exchange(cubes, now) != now || moved)
        ForEachNearby([](CPosition3, CChunkShading& other) { other.PaintSoon(); });
    Paint();
}

void CChunkShading::Release() {
    meshedTriangles = std::vector<int>();
    faceColumns = std::vector<int>();
    buried = std::vector<bool>();
    paintedAround.reset();
}

void CChunkShading::PaintSoon() {
    if (IsEnabled() || !chunk->visible) return;
    SetEnabled(true);
    // Far off, where the world streams in, one repaint can wait for many neighbours.
    const float distance = Engine::Distance(chunk->Center(), chunk->World().playerTransform->Position());
    framesToWait = static_cast<int>((distance - kRepaintAtOnceWithin) * kFramesWaitedPerMetre);
}

void CChunkShading::OnLateUpdate() {
    if (--framesToWait < 0) Paint();
}

void CChunkShading::Paint() {
    SetEnabled(false);
    Engine::Mesh* mesh = chunk->meshRenderer->mesh.get();
    if (!mesh) return;

    Surroundings around;
    ForEachNearby([&](CPosition3 offset, const CChunkShading& other) {
        // Of a chunk beside, only its row of columns next to this chunk lies in the rim.
        const auto span = [](int side) {
            return side < 0 ? std::pair(kSize - 1, kSize) : std::pair(0, side > 0 ? 1 : kSize);
        };
        const auto [xFirst, xEnd] = span(offset.x);
        const auto [zFirst, zEnd] = span(offset.z);
        // A chunk that has been meshed since it came to its place is never hidden, and a hidden one is never meshed;
        // its flag for being hidden lies further off in memory.
        const bool isHidden = !other.chunk->visible;
        for (int x = xFirst; x < xEnd; ++x) {
            for (int z = zFirst; z < zEnd; ++z)
                around.Add(x + offset.x * kSize, z + offset.z * kSize, offset.y,
                           isHidden ? kFullColumn : other.cubes[x][z]);
        }
    });
    const std::optional<Rim> before = std::exchange(paintedAround, around.columns);
    if (before == around.columns) return;

    const std::size_t vertexCount = mesh->Vertices().size();
    const bool isRepaint =
        before && mesh->Colors().size() == vertexCount && buried.size() * 3 == meshedTriangles.size();
    Changes changed{};
    if (isRepaint) {
        for (int x = 0; x < kSize + 2; ++x) {
            for (int z = 0; z < kSize + 2; ++z)
                changed[Surroundings::ColumnOf({x, 0, z})] = (*before)[x][z] != around.columns[x][z];
        }
    }
    // A vertex looks at the columns of the cells within half a cell of it: those from its corner of the grid on, or
    // the one more beyond for a vertex off the grid. By that first column, from -2 to 12 on x and z: whether it
    // reaches a column that changed.
    constexpr int kReach = kSize + 5;
    std::array<std::array<bool, kReach>, kReach> reachesChange{};
    if (isRepaint) {
        // Across x first, then across z.
        std::array<std::array<bool, kSize + 2>, kReach> reachesAlongX{};
        for (int x = 0; x < kReach; ++x) {
            for (int z = 0; z < kSize + 2; ++z) {
                for (int dx = 0; dx < 3; ++dx)
                    reachesAlongX[x][z] |=
                        changed[Surroundings::ColumnOf({std::clamp(x - 2 + dx, 0, kSize + 1), 0, z})];
            }
        }
        for (int x = 0; x < kReach; ++x) {
            for (int z = 0; z < kReach; ++z) {
                for (int dz = 0; dz < 3; ++dz)
                    reachesChange[x][z] |= reachesAlongX[x][std::clamp(z - 2 + dz, 0, kSize + 1)];
            }
        }
    }
    const auto looksAtChange = [&](Vector3 vertex) {
        // Rounded down by truncating, a little on the safe side; off by one upward it still covers the columns.
        const auto first = [](float at) { return std::clamp(static_cast<int>(at + 16.5f) - 16, -2, kSize + 2) + 2; };
        return reachesChange[first(vertex.x)][first(vertex.z)];
    };

    const glm::ivec3 chunkOrigin(chunk->position.x, chunk->position.y, chunk->position.z);
    FacingOf facing;
    const auto colorOf = [](SCrowd crowd, float light, float mottling) {
        const float shade = std::min(ShadeOf(crowd, light) * mottling, 1.f);
        // Shade is lit by the sky alone, and so a little blue; edges come out a little yellow.
        return Engine::Color{shade, Engine::Lerp(shade, kPlainShade, 0.08f), Engine::Lerp(shade, kPlainShade, 0.28f)};
    };
    // Read through spans, since for all the compiler knows the colours written below could be the mesh's own lists.
    const std::span<const Vector3> vertices = mesh->Vertices(), normals = mesh->Normals();
    const std::span<const Engine::Vector2> lightUvs = mesh->LightUvs();
    const std::span<const Engine::Color> painted = mesh->Colors();
    const Vector3 chunkPoint = chunk->position.ToVector3();
    // The lists are written into buffers that are kept from one painting to the next.
    static thread_local std::vector<Engine::Color> colors;
    static thread_local std::vector<int> exposed;
    colors.resize(vertexCount);
    CornerMemo memo(colors.data(), lightUvs.data());
    const auto colorAt = [&](std::size_t i, Vector3 vertex) {
        const float light = lightUvs[i].x;
        if (light >= 1.f) return Engine::Color{};  // A torch's flame stays unshaded, as in `IsTorch`.
        const Vector3 normal = normals[i];
        if (SGridCorner corner; GridCornerOf(vertex, normal, facing, corner)) {
            return memo.ColorOf(
                corner, static_cast<std::uint32_t>(i), light, [&] { return CrowdAt(around, corner); },
                [&](SCrowd crowd) {
                    const glm::ivec3 cell(corner.corner[0], corner.corner[1], corner.corner[2]);
                    return colorOf(crowd, light, 1.f - kMottling * Mottle(chunkOrigin + cell));
                });
        }
        return colorOf(CrowdAt(around, vertex, normal), light, 1.f - kMottling * Mottle(chunkPoint + vertex));
    };
    // A repaint keeps the colours of the vertices that look at no change, and so differs only where one that does
    // has come out otherwise.
    bool isRepainted = false;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const Vector3 vertex = vertices[i];
        if (isRepaint && !looksAtChange(vertex)) {
            colors[i] = painted[i];
            continue;
        }
        colors[i] = colorAt(i, vertex);
        if (isRepaint) isRepainted = isRepainted || colors[i] != painted[i];
    }
    // Most changes next door are too far off to show, and then the mesh need not go to the device again.
    if (isRepaint ? isRepainted : colors != mesh->Colors()) mesh->SetColors(colors);
    FindExposed(meshedTriangles, *mesh, around, isRepaint ? &changed : nullptr, faceColumns, buried, exposed);
    if (exposed != mesh->Triangles()) mesh->SetTriangles(exposed);
}

}  // namespace Vornhold
