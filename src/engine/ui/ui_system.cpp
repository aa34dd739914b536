#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/ui/component_kind.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_scene.h"

namespace Engine {
namespace {

constexpr float worldCanvasDensity = 2;  // Glyph pixels per unit.

/// Gathers graphics into few draw calls: one joins an earlier batch of its texture unless it would thereby slip under
/// something that it overlaps. A grid of slots thus costs a call for the frames and one for the counts. Its lists
/// keep their memory from one painting to the next.
class Batcher {
public:
    using Quad = std::array<DrawVertex, 4>;

    void Add(const DrawList::State& state, const Rect& bounds, std::span<const Quad> quads) {
        Batch* target = nullptr;
        for (auto batch = std::make_reverse_iterator(batches.begin() + used); batch != batches.rend() && !target;
             ++batch) {
            if (batch->state.texture == state.texture && batch->state.clip == state.clip)
                target = &*batch;
            else if (std::ranges::any_of(batch->covered, [&](const Rect& area) { return area.Overlaps(bounds); }))
                break;
        }
        if (!target) {
            if (used == batches.size()) batches.emplace_back();
            target = &batches[used++];
            target->state = state;
        }
        target->covered.push_back(bounds);
        target->quads.insert(target->quads.end(), quads.begin(), quads.end());
    }

    void WriteTo(DrawList& list) const {
        for (const Batch& batch : std::span(batches).first(used)) {
            list.SetTexture(batch.state.texture);
            list.SetClip(batch.state.clip);
            list.AddQuads(batch.quads);
        }
    }

    /// Lets go of the textures, and keeps the memory.
    void Clear() {
        for (Batch& batch : std::span(batches).first(used)) {
            batch.state = {};
            batch.covered.clear();
            batch.quads.clear();
        }
        used = 0;
    }

private:
    struct Batch {
        DrawList::State state;
        std::vector<Rect> covered;
        std::vector<Quad> quads;
    };

    std::vector<Batch> batches;
    std::size_t used = 0;  ///< The batches in use; those after them wait, empty, to be used again.
};

/// Follows an object's scale in doublings only, so that a pulsing text does not fill the glyph atlas.
float PixelsPerUnit(const Matrix4& toScreen, float canvasScale) {
    const float ownScale = glm::length(Vector3(toScreen[0])) / canvasScale;
    // Nearly every graphic is drawn at about its own size, whose logarithm rounds to 0: a doubling of 1.
    if (ownScale <= 1.4f) return canvasScale;
    return canvasScale * std::exp2(std::round(std::log2(std::max(ownScale, 1.f))));
}

/// Adds what root canvases show, in screen pixels or for a world canvas in its own space. What it works with keeps its
/// memory from one painting to the next.
class Painter {
public:
    void Paint(Canvas& canvas, DrawList& list);

private:
    std::vector<UiScene::Item> items;
    Batcher batcher;
    UiMesh mesh;
};

void Painter::Paint(Canvas& canvas, DrawList& list) {
    const bool onScreen = canvas.space == Canvas::Space::Screen;
    const Matrix4 fromWorld = onScreen ? Matrix4(1) : canvas.transform->WorldToLocal();
    const Rect screen = Rect::MinMax(Vector2(0), Screen::Size());
    const float canvasScale = canvas.ScaleFactor();
    batcher.Clear();  // In case a painting was cut short.
    UiScene::Items(canvas, items);
    for (const UiScene::Item& item : items) {
        Graphic& graphic = *item.graphic;
        if (graphic.Alpha() * item.tint.a <= 0) continue;
        // On the screen, and not pressed, both factors in front are the identity.
        const bool moved = item.pressScale != 1 || item.pressShift != Vector3(0.f);
        Matrix4 matrix = onScreen && !moved
                             ? graphic.transform->LocalToWorld()
                             : fromWorld * Compose(item.pressShift, noRotation, Vector3(item.pressScale)) *
                                   graphic.transform->LocalToWorld();
        mesh.quads.clear();
        mesh = {std::move(mesh.quads), item.rect, onScreen ? PixelsPerUnit(matrix, canvasScale) : worldCanvasDensity};
        graphic.RunHook([&] { graphic.OnPopulateMesh(mesh); });
        if (mesh.quads.empty()) continue;
        if (onScreen && mesh.alignToPixels) matrix[3] = glm::round(matrix[3]);

        const Color tint = mesh.useGraphicColor ? item.tint * graphic.GetColor() : item.tint;
        Graphic::Placed& placed = graphic.placed;
        std::array<std::uint32_t, 20> matrixAndTint;
        std::memcpy(matrixAndTint.data(), &matrix[0].x, 16 * sizeof(float));
        std::memcpy(matrixAndTint.data() + 16, &tint.r, 4 * sizeof(float));
        const std::size_t sourceBytes = mesh.quads.size() * sizeof(UiMesh::Quad);
        // Compared as bits, since the placed quads are made from the bits.
        const bool same = placed.matrixAndTint == matrixAndTint && placed.from.size() == mesh.quads.size() &&
                          std::memcmp(placed.from.data(), mesh.quads.data(), sourceBytes) == 0;
        if (!same) {
            placed.matrixAndTint = matrixAndTint;
            placed.from.assign(mesh.quads.begin(), mesh.quads.end());
            Vector2 min(INFINITY), max(-INFINITY);
            placed.quads.resize(mesh.quads.size());
            // The matrix times (x, y, 0, 1), as it adds up: the part that is the same for every vertex is added once.
            const Vector2 across(matrix[0]), along(matrix[1]);
            const Vector2 fixed(matrix[2] * 0.f + matrix[3] * 1.f);
            for (std::size_t q = 0; q < placed.quads.size(); ++q) {
                for (std::size_t k = 0; k < 4; ++k) {
                    const UiVertex& vertex = mesh.quads[q][k];
                    const Vector2 position = (across * vertex.position.x + along * vertex.position.y) + fixed;
                    const Color color = vertex.color * tint;
                    placed.quads[q][k] = {{position, 0}, vertex.uv, color.WithAlpha(Clamp01(color.a))};
                    min = glm::min(min, position);
                    max = glm::max(max, position);
                }
            }
            placed.min = min;
            placed.max = max;
        }
        const Rect bounds = Rect::MinMax(placed.min, placed.max);
        if (onScreen && !bounds.Overlaps(item.clip.value_or(screen))) continue;
        batcher.Add({graphic.MainTexture(), onScreen ? item.clip : std::nullopt}, bounds, placed.quads);
    }
    batcher.WriteTo(list);
    batcher.Clear();
}

/// Draws the world canvas on its object, whenever a camera sees that.
class WorldCanvasRenderer : public DrawListRenderer {
public:
    explicit WorldCanvasRenderer(Canvas& canvas) : canvas(canvas) {}

    std::optional<Bounds> WorldBounds() const override {
        if (!canvas || !canvas->IsEnabled()) return std::nullopt;
        const Rect rect = canvas->rectTransform->LocalRect();
        // Twice the size, for children that stick out.
        return Bounds::FromCenter({rect.Center(), 0}, {rect.Size() * 2.f, 0}).Transformed(transform->LocalToWorld());
    }

    void Submit(RenderQueue& queue) override {
        list.Clear();
        painter.Paint(*canvas, list);
        if (!list.Empty()) DrawListRenderer::Submit(queue);
    }

private:
    Ref<Canvas> canvas;
    Painter painter;
};

class UiSystem : public System {
public:
    void BeginFrame() override {
        if (InputField* field = InputField::Focused())
            field->RunHook([field] { field->Advance(Time::UnscaledDelta()); });
        router.Update();
    }

    void EndFrame() override {
        for (Canvas* canvas : UiScene::Canvases()) {
            if (canvas->space == Canvas::Space::World && !FindKind<WorldCanvasRenderer>(*canvas->object))
                canvas->object->AddComponent<WorldCanvasRenderer>(*canvas);
            UiScene::Arrange(*canvas);
        }
        ScrollView::AdvanceAll(Time::UnscaledDelta());
    }

    void Draw() override {
        for (Canvas* canvas : UiScene::Canvases())
            if (canvas->space == Canvas::Space::Screen) painter.Paint(*canvas, list);
        if (!list.Empty()) Graphics::DrawOnScreen(list);
        list.Clear();
    }

private:
    PointerRouter router;
    DrawList list;
    Painter painter;
};

}  // namespace

std::unique_ptr<System> MakeUiSystem() {
    return std::make_unique<UiSystem>();
}

}  // namespace Engine
