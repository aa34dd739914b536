/*
 * Exercises decals, the material warm-up, the asset loader, the mouse look and projectiles, with a
 * small scene for each. Where a base class needs input or a target for its calls, the test derives
 * a local struct that supplies fixed values or records what happens. Results are read from meshes,
 * pixels, component counts and angles. Several checks count frames exactly, because the work under
 * test is spread over frames or threads.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "framework/fx/decal_manager.h"
#include "framework/fx/preloaders.h"
#include "framework/input/mouse_look_base.h"
#include "framework/input/projectile_base.h"
#include "support/app_test.h"

namespace KorvoEngine {
namespace {

using namespace Engine;
using Testing::IsNear;

using Toolkit = Testing::AppTest;

Transform& Solid(std::shared_ptr<Mesh> mesh, Vector3 position, Quaternion rotation = noRotation) {
    SceneObject& object = SceneObject::Create("Solid");
    object.transform->SetPositionAndRotation(position, rotation);
    object.AddComponent<MeshRenderer>().Set(std::move(mesh), Material::Unlit());
    return *object.transform;
}

/// The sum of the triangles' areas, each along the normal of the side from which it is seen.
Vector3 FacingArea(const Mesh& mesh) {
    Vector3 area{};
    const auto& corners = mesh.Vertices();
    // The vertices come three to a triangle without an index list, so their count must be a
    // multiple of 3. A triangle wound the wrong way subtracts its area and shows up in the sum.
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        area += Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]) / 2.f;
    }
    return area;
}

TEST_F(Toolkit, ADecalIsASquareOfTheSurfaceThatFacesItsWay) {
    // The cell count decides how the cut falls. On a plane of 10 by 10, 20 cells are 0.5 wide and
    // the decal spans several, while a single cell leaves it inside two large triangles.
    const struct {
        const char* name;
        Quaternion surface;
        int cells;
        float roll;
    } cases[] = {
        {"fine floor", noRotation, 20, 0},
        {"floor of two triangles", noRotation, 1, 30},
        {"wall", Euler(-90, 0, 0), 7, 0},
        {"overhang", Euler(140, 33, 0), 7, 45},
    };
    for (const auto& [name, surface, cells, roll] : cases) {
        SCOPED_TRACE(name);
        const Vector3 place(300, 20, -40), normal = surface * Axis::up;
        Transform& target = Solid(Primitives::Plane({10, 10}, cells), place, surface);
        // Euler(90, 0, 0) tips the forward axis against the surface normal, so the cutter looks
        // into the surface; the roll then turns the square about that axis.
        CDecalMeshCutter cutter(target, place, surface * Euler(90, 0, 0) * Euler(0, 0, roll), nullptr, 1, 0.01f);
        cutter.GetDecalRenderer();
        const SceneObject& decal = cutter.CreateDecal();

        const Mesh& mesh = *decal.Require<MeshRenderer>().mesh;
        // The size 1 reaches to both sides of the centre, so the square is 2 by 2 and its area 4,
        // whatever the roll. Missing, doubled or reversed triangles would change the sum.
        EXPECT_THAT(FacingArea(mesh), IsNear(normal * 4.f, 0.01f));
        // The transform holds just the lift of 0.01 along the normal; the place (300, 20, -40) is
        // not part of it.
        EXPECT_THAT(decal.transform->Position(), IsNear(normal * 0.01f, 1e-4f));
        // Clamping changes nothing as long as the coordinates lie within 0 to 1. The check for (1,
        // 1) then shows that the far corner of the picture is reached.
        for (const Vector2 uv : mesh.Uvs()) EXPECT_THAT(glm::clamp(uv, 0.f, 1.f), IsNear(uv, 0.001f));
        EXPECT_THAT(mesh.Uvs(), testing::Contains(IsNear(Vector2(1, 1), 0.001f)));
    }
}

TEST_F(Toolkit, DecalsCutOnThreadsLandOnTheWallEachAboveTheLast) {
    CDecalManager* decals = nullptr;
    BuildScene([&] {
        SceneObject::Create("Camera").AddComponent<Camera>();
        decals = &SceneObject::Create("Decals").AddComponent<CDecalManager>();
        decals->threadCount = 2;
    });
    Transform& wall = Solid(Primitives::Cube({4, 4, 1}), {0, 0, 2});
    // The order matters: red is added last and has to cover the other two. The wall's near face is
    // at 2 - 0.5 = 1.5, where the decals are placed.
    for (const Color color : {Color::green, Color::blue, Color::red}) {
        decals->AddDecal(wall, {0, 0, 1.5f}, noRotation, Material::Unlit(nullptr, color), 0.3f);
    }
    EXPECT_FALSE(Scene::FindObject("Decal"));
    // The four renderers are the wall and three decals. Yielding gives the cutting threads a
    // chance to run, as simulated frames can pass faster than they work.
    ASSERT_TRUE(RunUntil([] { return std::this_thread::yield(), Scene::FindAll<MeshRenderer>().size() == 4; }, 10000));

    TheApp().Draw();
    const auto screen = Graphics::CaptureScreen();
    EXPECT_EQ(screen->GetPixel(640, 360), Color::red);
    EXPECT_EQ(screen->GetPixel(800, 360), Color::white);
}

TEST_F(Toolkit, TheWarmUpShowsEverythingOnceAndTidiesUp) {
    struct Observer : CMaterialPreloadObserverBase {
        CMaterialPreloaderBase& GetPreloader() const override { return *Scene::Find<CMaterialPreloaderBase>(); }
    };
    auto& preloader = SceneObject::Create("Preloader").AddComponent<CMaterialPreloaderBase>();
    SceneObject& holder = preloader.object->AddChild("Holder");
    preloader.preloadHolder = holder.transform;
    const auto common = Material::Lit();
    // The repeated guid stands for an effect that is already registered, so the second "blood"
    // must add nothing.
    for (const char* guid : {"blood", "blood", "smoke"}) {
        auto& observer = SceneObject::Create(guid).AddComponent<Observer>();
        // The observers are inactive, yet the snapshot has to find them.
        observer.object->SetActive(false);
        observer.guid = guid;
        observer.materials = {common, Material::Unlit()};
        observer.particleObject = {guid, [](SceneObject& root) { root.AddComponent<ParticleSystem>(); }};
        observer.maxParticleDuration = 1;
    }
    preloader.TakeSnapshot();
    // The holder is still shown after 14 frames, and the next one hides it.
    RunFrames(14);
    EXPECT_TRUE(holder.IsActive());
    // Three materials remain: the shared one, counted once, and one each for blood and smoke.
    EXPECT_EQ(holder.GetComponentsInChildren<MeshRenderer>().size(), 3u);
    EXPECT_EQ(holder.GetComponentsInChildren<ParticleSystem>().size(), 2u);
    RunFrames(1);
    EXPECT_FALSE(holder.IsActive());
    RunFor(1);
    // The argument true includes inactive objects. The holder is hidden by now, so without it the
    // check would pass even if particles were left behind.
    EXPECT_FALSE(holder.GetComponentInChildren<ParticleSystem>(true));
}

TEST_F(Toolkit, TheLoaderDrawsAHiddenObjectFromAbove) {
    auto& camera = SceneObject::Create("Loader").AddComponent<Camera>();
    auto& loader = camera.object->AddComponent<CAssetGPULoader>();
    // Kept before the load, because the camera has no target afterwards and the picture could not
    // be reached through it.
    const auto picture = camera.target;
    SceneObject& model = *Solid(Primitives::Cube(Vector3(10)), {100, 0, 100}).object;
    model.SetActive(false);
    loader.PreLoadObject(model);
    EXPECT_EQ(picture->ReadPixels()->GetPixel(32, 32), Color::white);
    EXPECT_FALSE(camera.target);
}

TEST_F(Toolkit, TheMouseLookTurnsKicksAndWaitsForItsCursor) {
    struct Look : CMouseLookBase {
        SInputData input{.MouseX = 1, .MouseY = -2, .Sensitivity = 0.5f};

        Transform& GetCameraTransform() const override { return transform->Child(0); }
        SInputData GetInput() override { return input; }
        void LockCursor() override { input.LockCursor = true; }
    };
    auto& look = SceneObject::Create("Shooter").AddComponent<Look>();
    // GetCameraTransform takes the first child, so this must exist before the first frame runs.
    const Transform& view = *look.object->AddChild("Camera").transform;
    look.transform->SetEulerAngles({0, 10, 0});
    // The mouse already reports movement, but without a locked cursor these frames must not turn
    // the view.
    RunFrames(5);
    look.input.FocusKey = true;
    // One frame locks the cursor and ten turn the view, by 2 degrees sideways and 4 downwards
    // each: 10 + 20 = 30 and 40.
    RunFrames(1 + 10);
    EXPECT_THAT(view.EulerAngles(), IsNear(Vector3(40, 30, 0), 0.1f));

    look.input.MouseX = look.input.MouseY = 0;
    look.RecoilImpulse(0.1f);
    RunFor(1);
    // The kick raises the view, which lowers the pitch from 40 by between 2 and 8 degrees.
    EXPECT_THAT(view.EulerAngles().x, testing::AllOf(testing::Gt(32), testing::Lt(38)));
    look.input.MouseY = 5;
    RunFor(1);
    EXPECT_THAT(view.Forward(), IsNear(Axis::up, 0.01f));
}

TEST_F(Toolkit, AProjectilePassesItsShooterAndAFenceAndEndsBehindAWall) {
    struct Bullet : CProjectileBase<Transform> {
        std::string hits;
        std::optional<float> endedAt;

        void DestroyProjectile() override {
            endedAt = roughlyDistance;
            // Hiding the bullet instead of destroying it keeps its fields readable and lets the
            // test launch it again.
            object->SetActive(false);
        }
        bool DoHit(const RaycastHit& hit, bool frontHit) override {
            hits += (frontHit ? "into " : "out of ") + hit.object->name + ", ";
            // True ends the flight, so the wall stops the bullet while the fence lets it through.
            return hit.object->name == "wall";
        }
    };
    SceneObject& shooter = SceneObject::Create("shooter");
    // The gun lies in the line of fire but belongs to the shooter, so it must not appear among the
    // hits.
    shooter.AddChild("gun", {0, 0, 1.1f}).AddComponent<BoxCollider>();
    SceneObject& level = SceneObject::Create("level");
    // The first element fixes the pair type, which the braced ones then take on.
    for (const auto& [name, z] : {std::pair("fence", 10.5f), {"wall", 20.5f}, {"beyond", 22.5f}}) {
        level.AddChild(name, {0, 0, z}).AddComponent<BoxCollider>().SetSize({1, 1, 0.2f});
    }
    auto& bullet = SceneObject::Create("Bullet").AddComponent<Bullet>();
    bullet.trail = bullet.object->AddComponent<MeshRenderer>().Set(Primitives::Quad(), Material::Unlit());

    bullet.BaseInit({}, {0, 0, 2}, 5, 50, {}, shooter.transform, 100, Layers::All);
    ASSERT_TRUE(RunUntil([&] { return bullet.endedAt.has_value(); }));
    // After the wall neither its far side nor the box beyond is reported, even though the bullet
    // is only put away a little further on.
    EXPECT_EQ(bullet.hits, "into fence, out of fence, into wall, ");
    EXPECT_NEAR(*bullet.endedAt, 23.5f, 2);

    bullet.object->SetActive(true);
    // Flying upwards keeps the second shot clear of the boxes along z. A new launch must also
    // reset the trail's material from the first flight.
    bullet.BaseInit({}, Axis::up, 5, 10, {}, shooter.transform, 30, Layers::All);
    EXPECT_EQ(bullet.trail->GetMaterial()->tintWeight, 0);
    RunFor(3.1f);
    EXPECT_EQ(bullet.trail->GetMaterial()->tintWeight, 1);
    EXPECT_NEAR(bullet.trail->GetMaterial()->fillAmount, 0.5f, 0.25f);
}

}  // namespace
}  // namespace KorvoEngine
