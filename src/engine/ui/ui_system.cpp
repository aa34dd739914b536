#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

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
/// something that it overlaps. A grid of slots thus costs a call for the frames and one for the counts.
class Batcher {
public:
    using Quad = std::array<DrawVertex, 4>;

    void Add(const DrawList::State& state, const Rect& bounds, std::span<const Quad> quads) {
        Batch* target = nullptr;
        for (auto batch = batches.rbegin(); batch != batches.rend() && !target; ++batch) {
            if (batch->state.texture == state.texture && batch->state.clip == state.clip)
                target = &*batch;
            else if (std::ranges::any_of(batch->covered, [&](const Rect& area) { return area.Overlaps(bounds); }))
                break;
        }
        if (!target) target = &batches.emplace_back(Batch{state});
        target->covered.push_back(bounds);
        target->quads.insert(target->quads.end(), quads.begin(), quads.end());
    }

    void WriteTo(DrawList& list) const {
        for (const Batch& batch : batches) {
            list.SetTexture(batch.state.texture);
            list.SetClip(batch.state.clip);
            for (const Quad& quad : batch.quads) list.AddQuad(quad);
        }
    }

private:
    struct Batch {
        DrawList::State state;
        std::vector<Rect> covered;
        std::vector<Quad> quads;
    };

    std::vector<Batch> batches;
};

/// Follows an object's scale in doublings only, so that a pulsing text does not fill the glyph atlas.
float PixelsPerUnit(const Matrix4& toScreen, float canvasScale) {
    const float ownScale = glm::length(Vector3(toScreen[0])) / canvasScale;
    return canvasScale * std::exp2(std::round(std::log2(std::max(ownScale, 1.f))));
}

/// Adds what a root canvas shows: in screen pixels, or for a world canvas in its own space.
void Paint(Canvas& canvas, DrawList& list) {
    const bool onScreen = canvas.space == Canvas::Space::Screen;
    const Matrix4 fromWorld = onScreen ? Matrix4(1) : canvas.transform->WorldToLocal();
    const Rect screen = Rect::MinMax(Vector2(0), Screen::Size());
    const float canvasScale = canvas.ScaleFactor();
    Batcher batcher;
    UiMesh mesh;
    std::vector<Batcher::Quad> quads;
    for (const UiScene::Item& item : UiScene::Items(canvas)) {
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
        Vector2 min(INFINITY), max(-INFINITY);
        quads.resize(mesh.quads.size());
        for (size_t i = 0; i < quads.size() * 4; ++i) {
            const UiVertex& vertex = mesh.quads[i / 4][i % 4];
            const Vector2 position = TransformPoint(matrix, {vertex.position, 0});
            const Color color = vertex.color * tint;
            quads[i / 4][i % 4] = {{position, 0}, vertex.uv, color.WithAlpha(Clamp01(color.a))};
            min = glm::min(min, position);
            max = glm::max(max, position);
        }
        const Rect bounds = Rect::MinMax(min, max);
        if (onScreen && !bounds.Overlaps(item.clip.value_or(screen))) continue;
        batcher.Add({graphic.MainTexture(), onScreen ? item.clip : std::nullopt}, bounds, quads);
    }
    batcher.WriteTo(list);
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
        Paint(*canvas, list);
        if (!list.Empty()) DrawListRenderer::Submit(queue);
    }

private:
    Ref<Canvas> canvas;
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
            if (canvas->space == Canvas::Space::Screen) Paint(*canvas, list);
        if (!list.Empty()) Graphics::DrawOnScreen(list);
        list.Clear();
    }

private:
    PointerRouter router;
    DrawList list;
};

}  // namespace

std::unique_ptr<System> MakeUiSystem() {
    return std::make_unique<UiSystem>();
}

}  // namespace Engine
