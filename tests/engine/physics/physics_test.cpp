/*
 * Checks rays, sweeps, overlaps, trigger and collision events and the movement of bodies against
 * small scenes of colliders that the tests put together. Queries are asked straight after a
 * change, with no frame between, since they must see it at once; movement and events need frames
 * to run first. The fixture makes a frame as long as a physics step, so the expected numbers can
 * be worked out step by step. Events pile up as text in listeners on the objects and are taken out
 * in batches, so an event reported twice or in the wrong order fails the comparison.
 */
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "support/app_test.h"
#include "support/block_terrain.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int chunkLayer = Layers::Number("Chunk"), npcLayer = Layers::Number("NPC");

// Keeps both trigger and collision events in one list in the order they arrive. Repeats are kept,
// which is how the tests notice a touch reported twice. Only the name of the other object is
// stored, so objects that must be told apart need different names.
struct Witness : Component, TriggerListener, CollisionListener {
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.object->name); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.object->name); }
    void OnCollisionEnter(const Collision& collision) override { events.push_back("hit " + collision.object.name); }

    std::vector<std::string> events;
};

class PhysicsTest : public AppTest {
protected:
    // The default shape lets a plain Make("Box", ...) give a box. Layer and position are set
    // before the collider is added, so it never exists at the origin or on another layer first. A
    // box left at its default size reaches 0.5 to each side of its position.
    template <class Shape = BoxCollider>
    static Shape& Make(std::string name, Vector3 position, int layer = 0) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetLayer(layer);
        object.transform->SetPosition(position);
        return object.AddComponent<Shape>();
    }

    /// An upright box with its origin at its feet.
    static Rigidbody& MakeCreature(Vector3 feet) {
        BoxCollider& box = Make("Creature", feet, npcLayer);
        // With a height of 1.6 and its centre at 0.8, the box spans 0 to 1.6 above the origin, so
        // the body's position is the point where it stands. Its half width of 0.4 is what the
        // stopping distances in the tests below are worked out from.
        box.SetSize({0.8f, 1.6f, 0.8f});
        box.SetCenter({0, 0.8f, 0});
        Rigidbody& body = box.object->AddComponent<Rigidbody>();
        body.freezeRotation = true;
        return body;
    }

    /// Ground at height 2, with a wall from x = 25.
    static void BuildYard() {
        // Cells 0 and 1 are filled, so the ground's surface lies at 2. The column at x = 25 is
        // filled at every height of the block, so its near face is at 25 and a creature stops with
        // its centre at 24.6.
        BuildBlocks({0, 0, 0}, {3, 1, 3}, [](glm::ivec3 cell) { return cell.y < 2 || cell.x == 25; });
    }

    // Runs three frames before it takes the list, so a change made just before the call has time
    // to be reported. The exchange leaves the list empty, and the next call returns only what came
    // since.
    std::vector<std::string> NextEvents(Witness& witness) {
        RunFrames(3);
        return std::exchange(witness.events, {});
    }

    void SetUp() override {
        AppTest::SetUp();
        // Set after the base class has set itself up. The tests count on RunFrames(n) standing for
        // n physics steps; velocities, strides and the number of reports are all expected on that
        // footing.
        frameTime = Time::physicsStep;
    }
};

// Every shape is scaled or turned so that its left side lies at x = -1, and they stand 3 m apart
// along z so that a ray along x can meet only one. One set of expected numbers then serves for all
// four.
TEST_F(PhysicsTest, RaysMeetEveryShapeFromOutsideOnly) {
    Make<BoxCollider>("Box", {0, 0, 0}).transform->SetLocalScale({2, 1, 1});
    Make<SphereCollider>("Sphere", {0, 0, 3}).SetRadius(1);
    Make<CapsuleCollider>("Capsule", {0, 0, 6}).transform->SetEulerAngles({0, 0, 90});
    TriangleList cube;
    cube.AddBox({Vector3(-0.5f), Vector3(0.5f)});
    // The quarter turn brings the mesh's local z onto the world's x, where the scale of 2 makes
    // the half width 0.5 * 2 = 1. The minus sign mirrors the triangles, which reverses their
    // winding, and the normal must still point outwards.
    cube.MakeCollider({0, 0, 9}).transform->SetLocal({0, 0, 9}, Euler(0, 90, 0), {1, 1, -2});

    for (const float z : {0.f, 3.f, 6.f, 9.f}) {
        // The direction is 3 long, yet the distance expected is 4, from -5 to -1: distances are in
        // metres and not in multiples of the direction.
        const auto hit = Physics::Raycast({-5, 0, z}, {3, 0, 0});
        ASSERT_TRUE(hit) << z;
        EXPECT_THAT(hit->point, IsNear(Vector3(-1, 0, z), 1e-3f));
        EXPECT_THAT(hit->normal, IsNear(Axis::left, 1e-3f));
        EXPECT_NEAR(hit->distance, 4, 1e-3f);
        EXPECT_FALSE(Physics::Raycast({-5, 0, z}, Axis::right, 3.9f));
        // A cast that starts in the middle of a shape must not report that shape, neither on the
        // way out nor as an overlap at the start.
        EXPECT_FALSE(Physics::Raycast({0, 0, z}, Axis::right)) << z;
        EXPECT_FALSE(Physics::SphereCast({0, 0, z}, 0.3f, Axis::right, 5)) << z;
        // The ball touches when its centre is still 0.3 short of the surface: 4 - 0.3 = 3.7.
        EXPECT_NEAR(Physics::SphereCast({-5, 0, z}, 0.3f, Axis::right, 5).value().distance, 3.7f, 1e-3f);
    }
}

// Compares two ways of asking the same question: a ball with a radius of 0.00001 should meet what
// a ray meets, and its radius is far below the tolerance of 0.001 on the distance.
TEST_F(PhysicsTest, RaysMeetTurnedAndRoundedShapesWhereTheSweepOfATinyBallDoes) {
    Make<BoxCollider>("Box", {0, 0, 0}).transform->SetLocal({0, 0, 0}, Euler(20, 35, 0), {2, 1, 0.5f});
    Make<SphereCollider>("Sphere", {3, 0, 0}).SetRadius(0.7f);
    Make<CapsuleCollider>("Capsule", {0, 0, 3}).transform->SetEulerAngles({0, 30, 70});
    // Rays towards points around the shapes, some of them from inside, some ending short of them.
    const std::array<Vector3, 3> centres = {Vector3(0, 0, 0), {3, 0, 0}, {0, 0, 3}};
    const auto around = [](float reach) {
        return Vector3(Random::Range(-reach, reach), Random::Range(-reach, reach), Random::Range(-reach, reach));
    };
    int hits = 0;
    for (int ray = 0; ray < 2000; ++ray) {
        // The target lies up to 1.2 from a centre on each axis and the start up to 3 from the
        // target, so some targets miss the shape and some starts lie inside it. The distance is
        // 0.6 to 1.4 of the way, so some rays end before the target.
        const Vector3 target = centres[ray % 3] + around(1.2f), from = target + around(3), direction = target - from;
        const float distance = Length(direction) * Random::Range(0.6f, 1.4f);
        const auto hit = Physics::Raycast(from, direction, distance);
        const auto swept = Physics::SphereCast(from, 1e-5f, direction, distance);
        ASSERT_EQ(hit.has_value(), swept.has_value()) << ray;
        if (!hit) continue;
        ++hits;
        EXPECT_EQ(hit->collider, swept->collider) << ray;
        EXPECT_NEAR(hit->distance, swept->distance, 1e-3f) << ray;
    }
    // Two misses count as agreement, so without this the test could pass with rays that meet
    // hardly anything.
    EXPECT_GT(hits, 300);
}

TEST_F(PhysicsTest, RaysDoNotSlipThroughTheEdgesOfTrianglesOrChunks) {
    BuildYard();
    // The targets are places where a ray could fall between two triangles: the corner and the
    // border of chunks, which are 10 m wide, the corner of a cell, and the middle of a cell, where
    // a diagonal would cross. A ray that slips through has no hit, and value() then throws.
    for (const Vector3 target : {Vector3(10, 2, 10), {10, 2, 4.5f}, {3, 2, 3}, {3.5f, 2, 3.5f}})
        for (const Vector3 from : {Axis::up, Vector3(1, 1, 1), Vector3(-2, 0.3f, 0)})
            EXPECT_THAT(Physics::Raycast(target + from, -from).value().point, IsNear(target, 1e-3f));
}

TEST_F(PhysicsTest, QueriesSeeEveryChangeAtOnce) {
    // A miss comes out as 0, the distance of an empty hit, which is what the checks for a box
    // switched off and a mesh without triangles compare with. No frame runs in this test, so each
    // answer has to take in the change just made.
    const auto distance = [] { return Physics::Raycast({0, 10, 0}, Axis::down).value_or(RaycastHit{}).distance; };
    BoxCollider& box = Make("Box", {0, 0, 0});
    EXPECT_NEAR(distance(), 9.5f, 1e-3f);

    SceneObject& parent = SceneObject::Create("Parent");
    box.transform->SetParent(parent.transform);
    // Only the parent moves, and the box has to follow: its top goes from 0.5 to 3.5, and the ray
    // from 10 now travels 6.5.
    parent.transform->SetPosition({0, 3, 0});
    EXPECT_NEAR(distance(), 6.5f, 1e-3f);
    const auto onChunks = [] { return Physics::Raycast({0, 10, 0}, Axis::down, 20, {Layers::Mask(chunkLayer)}); };
    EXPECT_FALSE(onChunks());
    box.object->SetLayer(chunkLayer);
    EXPECT_TRUE(onChunks());
    box.SetEnabled(false);
    EXPECT_EQ(distance(), 0);

    TriangleList low, high;
    low.AddBox({Vector3(-1), Vector3(1)});
    high.AddBox({Vector3(-1), Vector3(5)});
    MeshCollider& mesh = low.MakeCollider();
    EXPECT_NEAR(distance(), 9, 1e-3f);
    mesh.SetTriangles(high.vertices, high.indices);
    EXPECT_NEAR(distance(), 5, 1e-3f);
    // Empty lists are allowed and leave a mesh that nothing hits, while indices that refer to
    // vertices that are not there are refused with an exception.
    mesh.SetTriangles({}, {});
    EXPECT_EQ(distance(), 0);
    EXPECT_THROW(mesh.SetTriangles({}, high.indices), std::invalid_argument);
}

// One box goes through the changes one after another, and after each it is compared with a new box
// that starts out with the same settings. A difference means that something of an earlier
// placement was kept after the change should have replaced it.
TEST_F(PhysicsTest, ABoxPlacedAgainAfterEachKindOfChangeStandsWhereANewOneWould) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.transform->SetLocal({1, 2, 3}, Euler(10, 20, 30), {1, 2, 1});
    const auto makeBox = [&] {
        SceneObject& object = parent.AddChild("Box");
        object.transform->SetLocal({0.5f, 0, 0}, Euler(0, 45, 0), {1, 1, 1});
        return &object.AddComponent<BoxCollider>();
    };
    BoxCollider& box = *makeBox();
    const std::pair<const char*, std::function<void(BoxCollider&)>> changes[] = {
        {"move",
         [](BoxCollider& each) {
             each.transform->SetLocalPosition({0.5f, 1, 0});
         }},
        {"size",
         [](BoxCollider& each) {
             each.SetSize({0.4f, 1.6f, 0.8f});
         }},
        {"center",
         [](BoxCollider& each) {
             each.SetCenter({0, 0.8f, 0.1f});
         }},
        {"turn", [](BoxCollider& each) { each.transform->SetLocalRotation(Euler(0, 60, 5)); }},
        {"scale",
         [](BoxCollider& each) {
             each.transform->SetLocalScale({1, 1.5f, 1});
         }},
        {"turn parent", [&](BoxCollider&) { parent.transform->SetLocalRotation(Euler(0, 90, 0)); }},
        {"move parent",
         [&](BoxCollider&) {
             parent.transform->SetLocalPosition({-4, 0, 2});
         }},
    };
    std::vector<BoxCollider*> fresh;
    for (const auto& [name, change] : changes) {
        change(box);
        // Asking for the bounds after each change makes the old box work out its place at every
        // stage, so that the next change meets a box that has already been placed.
        box.GetBounds();
        // A new box gets every change so far before it is first placed.
        fresh.push_back(makeBox());
        // Replays the list up to and including the current change, which is recognised by its
        // address in the array. The changes to the parent are made again too; they set fixed
        // values and add nothing, so the parent and the old box stay where they are.
        for (const auto& [_, earlier] : changes) {
            earlier(*fresh.back());
            if (&earlier == &change) break;
        }
        // Compared without a tolerance: the old box and the new one must arrive at the same bits.
        EXPECT_EQ(box.GetBounds().min, fresh.back()->GetBounds().min) << name;
        EXPECT_EQ(box.GetBounds().max, fresh.back()->GetBounds().max) << name;
    }
}

TEST_F(PhysicsTest, QueriesFilterAndAHitNamesColliderAndBody) {
    BoxCollider &trigger = Make("Trigger", {2, 0, 0}), &wall = Make("Wall", {6, 0, 0}, chunkLayer);
    trigger.SetTrigger(true);
    Rigidbody& body = MakeCreature({4, 5, 0});
    // The body stands at a height of 5 and the head hangs 5 below it, at (4, 0, 0). The casts
    // along the x axis therefore meet the head but not the creature's own box, and a hit on the
    // head has to lead to the body above it.
    auto& head = body.object->AddChild("Head", {0, -5, 0}).AddComponent<SphereCollider>();

    std::vector<Collider*> met;
    for (const RaycastHit& hit : Physics::CapsuleCastAll({0, 0.6f, 0}, {0, 1, 0}, 0.4f, Axis::right, 10))
        met.push_back(hit.collider);
    // ElementsAre also checks the order, from the nearest to the farthest. The capsule's lowest
    // point is at 0.6 - 0.4 = 0.2, below the tops of the shapes at 0.5.
    EXPECT_THAT(met, ElementsAre(&trigger, &head, &wall));

    const RaycastHit hit = Physics::Raycast({}, Axis::right, 10, {.triggers = Triggers::Ignore}).value();
    EXPECT_EQ(hit.collider, &head);
    EXPECT_EQ(hit.body, &body);
    // A hit on part of a body names the body's object and not the child that carries the collider.
    EXPECT_EQ(hit.object, body.object);
    EXPECT_EQ(Physics::Raycast({}, Axis::right, 10, {Layers::Mask(chunkLayer)}).value().collider, &wall);

    EXPECT_THAT(Physics::OverlapSphere({3, 0, 0}, 0.6f), UnorderedElementsAre(&trigger, &head));
    // The nearest corner of the trigger is 0.5 across and 0.4 down from the ball's centre, about
    // 0.64 away, which is more than the radius of 0.6, although their bounds overlap.
    EXPECT_THAT(Physics::OverlapSphere({3, 0.9f, 0}, 0.6f), IsEmpty()) << "near the corners of their bounds only";
    EXPECT_THAT(Physics::OverlapBox({6, 0, 0}, Vector3(0.1f)), ElementsAre(&wall));
    // Four colliders lie within 50 m, but the result can be no longer than the buffer.
    std::array<Collider*, 2> buffer;
    EXPECT_EQ(Physics::OverlapSphere({}, 50, buffer).size(), 2u);
}

TEST_F(PhysicsTest, AQueryForARareLayerSeesEachColliderAsItJoinsAndLeavesTheLayerOrATree) {
    constexpr int lightLayer = Layers::Number("Light");
    BuildYard();
    BoxCollider& box = Make("Box", {3, 3, 3});
    BoxCollider& other = Make("Other", {3, 3, 3}, chunkLayer);
    const QueryFilter lights{Layers::Mask(lightLayer)};
    // Asks for the layer by a group of rays, by a single ray and by an overlap, and checks that
    // they agree before it returns the collider. The buffer has room for both boxes, which stand
    // in the same place, so one that stayed behind on the layer would show as a second overlap.
    const auto met = [&] {
        std::array<Collider*, 2> buffer;
        std::array<std::optional<RaycastHit>, 1> hit;
        const Vector3 above[] = {{3, 10, 3}};
        Physics::RaycastEach(above, Axis::down, 20, hit, lights);
        const auto alone = Physics::Raycast({3, 10, 3}, Axis::down, 20, lights);
        EXPECT_EQ(hit[0].has_value(), alone.has_value());
        const std::span<Collider*> overlaps = Physics::OverlapSphere({3, 3, 3}, 2, buffer, lights);
        EXPECT_EQ(overlaps.size(), alone ? 1u : 0u);
        return alone ? alone->collider.Get() : nullptr;
    };
    // The steps build on each other, so their order matters: each starts from the state that the
    // last one left. Several change the layer while the box is off, which must show nothing until
    // it is switched on, and then put it where its new layer says.
    const std::tuple<const char*, std::function<void()>, Collider*> steps[] = {
        {"of another layer", [] {}, nullptr},
        {"joins the layer", [&] { box.object->SetLayer(lightLayer); }, &box},
        {"becomes a trigger", [&] { box.SetTrigger(true); }, &box},
        {"switched off", [&] { box.SetEnabled(false); }, nullptr},
        {"another joins", [&] { other.object->SetLayer(lightLayer); }, &other},
        {"the other leaves", [&] { other.object->SetLayer(chunkLayer); }, nullptr},
        {"leaves while off", [&] { box.object->SetLayer(chunkLayer); }, nullptr},
        {"switched on elsewhere", [&] { box.SetEnabled(true); }, nullptr},
        {"switched off again", [&] { box.SetEnabled(false); }, nullptr},
        {"joins while off", [&] { box.object->SetLayer(lightLayer); }, nullptr},
        {"switched on", [&] { box.SetEnabled(true); }, &box},
        {"solid again", [&] { box.SetTrigger(false); }, &box},
        {"leaves the layer", [&] { box.object->SetLayer(chunkLayer); }, nullptr},
    };
    for (const auto& [name, change, expected] : steps) {
        change();
        EXPECT_EQ(met(), expected) << name;
    }
}

TEST_F(PhysicsTest, AColliderBelongsToTheNearestBodyAboveItAsBodiesAndParentsChange) {
    Rigidbody &outer = MakeCreature({0, 0, 0}), &other = MakeCreature({5, 0, 0});
    SceneObject& middle = outer.object->AddChild("Middle");
    const SphereCollider& part = middle.AddChild("Part").AddComponent<SphereCollider>();
    Rigidbody& inner = middle.AddComponent<Rigidbody>();
    inner.SetEnabled(false);
    // The changes are cumulative. A body that is switched off is passed over in favour of the next
    // one above, so in the last step, with both inner and outer off, the collider belongs to none.
    const std::pair<std::function<void()>, Rigidbody*> changes[] = {
        {[] {}, &outer},
        {[&] { inner.SetEnabled(true); }, &inner},
        {[&] { inner.SetEnabled(false); }, &outer},
        {[&] { middle.transform->SetParent(other.transform); }, &other},
        {[&] { middle.transform->SetParent(nullptr); }, nullptr},
        {[&] { middle.transform->SetParent(outer.transform); }, &outer},
        {[&] { outer.SetEnabled(false); }, nullptr},
    };
    int step = 0;
    for (const auto& [change, body] : changes) {
        change();
        // Asked once right after the change and once after a frame, so that the answer neither
        // waits for a step nor is altered by one.
        EXPECT_EQ(part.AttachedBody(), body) << step;
        RunFrames(1);
        EXPECT_EQ(part.AttachedBody(), body) << step++;
    }
}

TEST_F(PhysicsTest, ATriggerMovedByItsTransformReportsEachKindOfColliderOnce) {
    Make("Box", {3, 0, 0});
    Make("Zone", {6, 0, 0}).SetTrigger(true);
    auto& player = Make<CharacterController>("Player", {9, 0, 0});
    TriangleList floor;
    floor.AddBox({Vector3(-1), Vector3(1, 0, 1)});
    floor.MakeCollider({12, 0, 0});
    BoxCollider& ghost = Make("Ghost", {0, 0, 0});
    ghost.SetTrigger(true);
    Witness &witness = ghost.object->AddComponent<Witness>(), &playerWitness = player.object->AddComponent<Witness>();
    // The ghost jumps by its transform and has no body. It is 1 m wide and the others stand 3 m
    // apart, so it overlaps at most one at a time; at 3.2 it is still in the box, and nothing new
    // may be reported.
    const auto moveTo = [&](float x) {
        ghost.transform->SetPosition({x, 0, 0});
        return NextEvents(witness);
    };

    EXPECT_THAT(moveTo(3), ElementsAre("enter Box"));
    EXPECT_THAT(moveTo(3.2f), IsEmpty());
    EXPECT_THAT(moveTo(6), ElementsAre("exit Box", "enter Zone"));
    EXPECT_THAT(moveTo(12), ElementsAre("exit Zone", "enter Mesh"));
    EXPECT_THAT(moveTo(9), ElementsAre("exit Mesh", "enter Player"));
    EXPECT_THAT(NextEvents(playerWitness), ElementsAre("enter Ghost"));

    // Off and on again with no step between leaves the overlap as it was, so it must not count as
    // an exit and a new entry.
    player.SetEnabled(false);
    player.SetEnabled(true);
    EXPECT_THAT(NextEvents(witness), IsEmpty());
    player.Move({0, 0, 3});
    EXPECT_THAT(NextEvents(witness), ElementsAre("exit Player"));
    player.Move({0, 0, -3});
    EXPECT_THAT(NextEvents(witness), ElementsAre("enter Player"));
    // The player is destroyed while the ghost still overlaps it. No exit is reported, neither in
    // the frame that follows nor when the ghost moves away.
    player.object->Destroy();
    RunFrames();
    EXPECT_THAT(moveTo(0), IsEmpty());
}

TEST_F(PhysicsTest, AColliderThatCreepsMeetsATriggerSwitchedOnBesideIt) {
    BoxCollider &box = Make("Box", {0, 0, 0}), &zone = Make("Zone", {1.15f, 0, 0});
    Make("FarZone", {50, 0, 0}).SetTrigger(true);  // The tree of triggers is never empty here.
    zone.SetTrigger(true);
    zone.SetEnabled(false);
    Witness& witness = box.object->AddComponent<Witness>();
    const auto creepTo = [&](float x) {
        box.transform->SetPosition({x, 0, 0});
        return NextEvents(witness);
    };
    EXPECT_THAT(creepTo(0.02f), IsEmpty());
    zone.SetEnabled(true);
    // The zone begins at 1.15 - 0.5 = 0.65 and the box ends 0.5 ahead of its centre, so they
    // overlap once x passes 0.15: not at 0.1, but at 0.2 and 0.25. The first creep was made with
    // the zone off, so the box has to learn of it later.
    const std::pair<float, std::vector<std::string>> steps[] = {
        {0.1f, {}}, {0.2f, {"enter Zone"}}, {0.25f, {}}, {0.1f, {"exit Zone"}}};
    for (const auto& [x, events] : steps) EXPECT_THAT(creepTo(x), testing::ElementsAreArray(events)) << x;
}

TEST_F(PhysicsTest, ACreepingColliderSeesEachChangeOfATriggerBesideItWhileOthersChangeFarAway) {
    // Both sides of a meeting write to one shared list under their own names, so the test sees who
    // was told and in which order. The pointer must be set before the first event, since the
    // handlers use it without a check.
    struct Diary : Component, TriggerListener {
        void OnTriggerEnter(Collider& other) override {
            entries->push_back(object->name + " meets " + other.object->name);
        }
        void OnTriggerExit(Collider&) override { entries->push_back(object->name + " leaves"); }
        std::vector<std::string>* entries = nullptr;
    };
    // The zone's place, layer and switch describe the scene before the change; the entries are
    // only those that the change itself brings about.
    struct Case {
        std::string_view name;
        Vector3 zoneAt;
        int zoneLayer;
        bool zoneOn;
        std::function<void(BoxCollider& zone)> change;
        std::vector<std::string> entries;
    };
    const std::vector<std::string> met = {"Box meets Zone", "Zone meets Box"}, left = {"Box leaves", "Zone leaves"};
    const Case cases[] = {
        {"switched on", {1, 0, 0}, 0, false, [](BoxCollider& zone) { zone.SetEnabled(true); }, met},
        {"moved in",
         {20, 0, 0},
         0,
         true,
         [](BoxCollider& zone) {
             zone.transform->SetPosition({1, 0, 0});
         },
         met},
        {"given a layer that meets the box",
         {1, 0, 0},
         Layers::Number("UI"),
         true,
         [](BoxCollider& zone) { zone.object->SetLayer(0); },
         met},
        {"switched off", {1, 0, 0}, 0, true, [](BoxCollider& zone) { zone.SetEnabled(false); }, left},
        {"made solid", {1, 0, 0}, 0, true, [](BoxCollider& zone) { zone.SetTrigger(false); }, left},
        {"destroyed", {1, 0, 0}, 0, true, [](BoxCollider& zone) { zone.object->DestroyNow(); }, {}},
    };
    for (const Case& each : cases) {
        std::vector<std::string> entries;
        BoxCollider &box = Make("Box", {}), &far = Make("Far", {50, 0, 0});
        BoxCollider& zone = Make("Zone", each.zoneAt, each.zoneLayer);
        // One case destroys the zone, after which the reference to its collider can no longer be
        // used. The Ref yields null then, and the clean-up below passes over it.
        const Ref<SceneObject> zoneObject = zone.object;
        for (BoxCollider* trigger : {&zone, &far}) trigger->SetTrigger(true);
        zone.SetEnabled(each.zoneOn);
        for (SceneObject* object : {box.object, zone.object}) object->AddComponent<Diary>().entries = &entries;
        // The box creeps within what it found around itself, and far away a trigger moves on every step.
        int step = 0;
        const auto creep = [&] {
            ++step;
            box.transform->SetPosition({0.01f * step, 0, 0});
            far.transform->SetPosition({50.f + step, 0, 0});
        };
        while (step < 3) {
            creep();
            RunFrames();
        }
        // Drops what was reported while the scene settled, such as the first meeting in the cases
        // where the zone is already there.
        entries.clear();
        // The box creeps and the zone changes before the same step, so the box's small move must
        // not hide the change. It is then at 0.04, and a zone at 1 overlaps it by 0.04.
        creep();
        each.change(zone);
        RunFrames();
        EXPECT_EQ(entries, each.entries) << each.name;
        // The next case puts its objects in the same places, so these have to be gone at once.
        for (SceneObject* object : {box.object, far.object, zoneObject.Get()}) {
            if (object) object->DestroyNow();
        }
    }
}

TEST_F(PhysicsTest, AListenerMayDestroyWhatIsStillToBeReported) {
    struct Eater : Component, TriggerListener {
        // All three pieces overlap the mouth in the same step, so two more meetings are waiting
        // when the first is reported. Destroying every piece here, including the one passed in,
        // must cancel those: the count stays at 1.
        void OnTriggerEnter(Collider&) override {
            ++meals;
            for (SceneObject* food : Scene::FindAllWithTag("Food")) food->DestroyNow();
        }
        int meals = 0;
    };
    for (int i = 0; i < 3; ++i) Make("Food", {}).object->tag = "Food";
    BoxCollider& mouth = Make("Mouth", {});
    mouth.SetTrigger(true);
    Eater& eater = mouth.object->AddComponent<Eater>();
    RunFrames(3);
    EXPECT_EQ(eater.meals, 1);
}

TEST_F(PhysicsTest, ForcesGravityAndDragChangeTheVelocity) {
    Rigidbody& body = MakeCreature({});
    RunFrames();
    // Takes away the speed that gravity gave in the first frame, so that the sums below start from
    // zero.
    body.velocity = {};
    body.mass = 2;
    body.AddForce({100, 0, 0});
    body.AddForce({0, 0, 100}, ForceMode::Acceleration);
    body.AddForce({0, 4, 0}, ForceMode::Impulse);
    RunFrames(2);
    // A step is 0.02 s. The force gives 100 / 2 * 0.02 = 1 and the acceleration, which ignores
    // mass, 100 * 0.02 = 2; both act for one step only, though two are run. The impulse gives 4 /
    // 2 = 2 at once, less 9.81 * 0.02 = 0.1962 of gravity for each of the two steps.
    EXPECT_THAT(body.velocity, IsNear(Vector3(1, 2 - 2 * 0.1962f, 2), 1e-3f));

    body.drag = 0.9f;
    RunFor(15);
    // The fall settles where drag cancels gravity, at 9.81 / 0.9 = 10.9 m/s; 15 seconds are ample
    // to get there.
    EXPECT_NEAR(body.velocity.y, -9.81f / 0.9f, 0.3f);

    // The body still has the speed of its fall, and as a kinematic one it must stay where it is
    // all the same.
    body.isKinematic = true;
    const Vector3 position = body.Position();
    RunFrames(5);
    EXPECT_EQ(body.Position(), position);
}

TEST_F(PhysicsTest, ACreatureWalksOverSeamsAlongWallsAndReportsEachTouchOnce) {
    BuildYard();
    Rigidbody& body = MakeCreature({2, 2, 2});
    body.MoveRotation(Euler(0, 30, 0));
    Witness& witness = body.object->AddComponent<Witness>();
    EXPECT_THAT(NextEvents(witness), ElementsAre("hit Mesh"));
    const auto walk = [&](Vector3 stride, int steps) {
        for (int i = 0; i < steps; ++i) {
            body.MovePosition(body.Position() + stride);
            RunFrames();
        }
    };

    walk({0.1f, 0, 0}, 200);
    EXPECT_THAT(body.Position(), IsNear(Vector3(22, 2, 2), 0.02f));
    // Turned back square to the wall, so that its half width towards it is exactly 0.4.
    body.MoveRotation(noRotation);
    walk({0.1f, 0, 0.1f}, 250);
    // The wall takes away only the part of the stride that points into it: x stops at 25 - 0.4 =
    // 24.6, while z goes the full 250 * 0.1 from 2 to 27.
    EXPECT_THAT(body.Position(), IsNear(Vector3(24.6f, 2, 27), 0.03f));

    Rigidbody& other = MakeCreature({24.5f, 2, 29});
    Witness& otherWitness = other.object->AddComponent<Witness>();
    walk({0, 0, 0.1f}, 30);
    // Two half widths of 0.4 keep the creatures 0.8 apart: 29 - 0.8 = 28.2. The one that stands
    // still is told of the touch as well, and only once.
    EXPECT_NEAR(body.Position().z, 28.2f, 0.02f);
    EXPECT_THAT(otherWitness.events, ElementsAre("hit Mesh", "hit Creature"));
}

TEST_F(PhysicsTest, ATouchIsReportedOnceWhileItLastsAndAgainAfterAStepApart) {
    BuildYard();
    Make("Post", {4, 2.8f, 2}, chunkLayer);
    Rigidbody& body = MakeCreature({2, 2, 2});
    Witness& witness = body.object->AddComponent<Witness>();
    // Takes the events without running further frames, unlike NextEvents, so that a single step
    // away from the post is really only one step.
    const auto walk = [&](float stride, int steps) {
        for (int i = 0; i < steps; ++i) {
            body.MovePosition(body.Position() + Vector3(stride, 0, 0));
            RunFrames();
        }
        return std::exchange(witness.events, {});
    };
    EXPECT_THAT(walk(0, 3), ElementsAre("hit Mesh"));
    EXPECT_THAT(walk(0.1f, 20), ElementsAre("hit Post"));
    // The post's face is at 3.5, which stops the creature at 3.1. One step back parts them without
    // a report, and the next touch counts as new; the ground, which it never left, is not reported
    // again.
    EXPECT_THAT(walk(-0.3f, 1), IsEmpty());
    EXPECT_THAT(walk(0.3f, 2), ElementsAre("hit Post"));
}

TEST_F(PhysicsTest, ACreatureThatCreepsMeetsEveryChangeBesideItAtOnce) {
    BuildYard();
    TriangleList slab, gate;
    slab.AddBox({{0, -3, -1}, {0.2f, -2, 1}});  // Well below its origin, where it stands when it has no triangles.
    // The gate has the same outer bounds as the slab but a gap of 1.2 m in the middle, wide enough
    // for a creature of 0.8. Opening or closing it changes only the triangles, so a change of
    // bounds cannot give it away.
    gate.AddBox({{0, -3, -1}, {0.2f, -2, -0.6f}});
    gate.AddBox({{0, -3, 0.6f}, {0.2f, -2, 1}});
    struct Wall {
        // Each flag alone is enough to let the creature through, and the defaults describe a wall
        // that stops it. Every case below therefore names just the one flag that changes.
        bool isOn = true, isInTheWay = true, isOnChunks = true, hasTriangles = true, isClosed = true;
        bool Stops() const { return isOn && isInTheWay && isOnChunks && hasTriangles && isClosed; }
    };
    const struct {
        const char* change;
        Wall before, after;
    } cases[] = {
        {"switched on", {.isOn = false}, {}},
        {"switched off", {}, {.isOn = false}},
        {"moved into the way", {.isInTheWay = false}, {}},
        {"moved out of the way", {}, {.isInTheWay = false}},
        {"put on a layer that it meets", {.isOnChunks = false}, {}},
        {"put on a layer that it passes", {}, {.isOnChunks = false}},
        {"given its triangles", {.hasTriangles = false}, {}},
        {"emptied", {}, {.hasTriangles = false}},
        {"closed", {.isClosed = false}, {}},
        {"opened", {}, {.isClosed = false}},
    };
    float z = 2;
    for (const auto& [change, before, after] : cases) {
        // The wall stands 0.1 m before the creature, which creeps 0.04 m, sees the change and then tries 0.4 m more.
        Rigidbody& body = MakeCreature({4, 2, z});
        MeshCollider& wall = slab.MakeCollider({4.5f, 5, z}, chunkLayer);
        // Acts only on the flags that differ. For the position this is necessary, because
        // Translate adds to where the wall already is, and a repeated call would shift it again.
        const auto turn = [&](const Wall& from, const Wall& to) {
            if (from.isOn != to.isOn) wall.SetEnabled(to.isOn);
            if (from.isInTheWay != to.isInTheWay) wall.transform->Translate({to.isInTheWay ? -3.f : 3.f, 0, 0});
            if (from.isOnChunks != to.isOnChunks) wall.object->SetLayer(to.isOnChunks ? chunkLayer : 0);
            if (from.hasTriangles != to.hasTriangles) {
                to.hasTriangles ? wall.SetTriangles(slab.vertices, slab.indices) : wall.SetTriangles({}, {});
            }
            if (from.isClosed != to.isClosed) {
                const TriangleList& triangles = to.isClosed ? slab : gate;
                wall.SetTriangles(triangles.vertices, triangles.indices);
            }
        };
        float farthest = 0;
        const auto creep = [&](int steps) {
            for (int step = 0; step < steps; ++step) {
                body.MovePosition(body.Position() + Vector3(0.02f, 0, 0));
                farthest = std::max(farthest, body.Position().x);
                RunFrames();
            }
        };
        turn({}, before);
        RunFrames(5);
        creep(2);
        turn(before, after);
        creep(20);
        // The slab's face is at 4.5, so a creature with a half width of 0.4 is held near 4.1. With
        // nothing in the way it covers all 22 strides of 0.02 and reaches 4 + 0.44.
        EXPECT_NEAR(farthest, after.Stops() ? 4.09f : 4.44f, 0.01f) << change;
        // Creatures and walls of earlier cases stay in the scene, so each case gets a lane of its
        // own. The walls are 2 m wide, which leaves 0.8 m between neighbours.
        z += 2.8f;
    }
}

TEST_F(PhysicsTest, ACrowdThatTurnsAndHopsOnRoughGroundNeverGetsIntoIt) {
    // Walls at cells 0 and 19 and a roof at 9 shut the crowd in, and every fourth x has a beam at
    // 5 to hop against. The ground is one to three cells high: the remainder of 0 to 99 divided by
    // 40 gives 0, 1 or 2. The unsigned factors make the product wrap around instead of
    // overflowing.
    const auto isSolid = [](glm::ivec3 c) {
        if (c.x % 19 == 0 || c.z % 19 == 0 || c.y == 9 || (c.y == 5 && c.x % 4 == 0)) return true;
        return c.y < 1 + static_cast<int>((c.x * 73u + c.z * 263u) * 2654435761u % 100 / 40);
    };
    BuildBlocks({0, 0, 0}, {2, 1, 2}, isSolid);
    std::vector<Rigidbody*> crowd;
    // Starts at 3.2, above the highest ground at 3, in four columns 4 m apart; within a column the
    // creatures stand 2 m apart.
    for (int i = 0; i < 30; ++i) crowd.push_back(&MakeCreature({2 + i % 4 * 4, 3.2f, 2 + i / 2}));

    for (int frame = 0; frame < 2000; ++frame) {
        for (Rigidbody* body : crowd) {
            // Looks 0.1 above the feet, because feet that rest on a surface lie right on the
            // border between a filled cell and an open one.
            ASSERT_FALSE(isSolid(glm::floor(body->Position() + Axis::up * 0.1f))) << frame;
            if (Random::Range(0, 20) == 0) body->transform->Rotate({0, Random::Range(-90.f, 90.f), 0});
            body->MovePosition(body->Position() + body->transform->Forward() * 0.1f);
            // Only a creature that is not rising or falling hops. From ground at 3 the hop would
            // take its head from 4.6 to 5.9, into a beam if one is above.
            if (body->velocity.y == 0 && Random::Range(0, 30) == 0)
                body->MovePosition(body->Position() + Axis::up * 1.3f);
        }
        RunFrames();
    }
}

TEST_F(PhysicsTest, ASweepTestLooksAheadAndOneOfNoLengthFindsOnlyRealOverlap) {
    BuildYard();
    Rigidbody& body = MakeCreature({23, 2, 10});
    body.object->AddChild("Arm", {0.5f, 1, 0}).AddComponent<SphereCollider>();
    // The creature stands exactly on the ground here: touching is not overlapping, so a test of no
    // length must find nothing.
    EXPECT_FALSE(body.SweepTest({}, 0));
    RunFrames(3);
    // The sweep takes the arm along. It reaches 0.5 + 0.5 = 1 ahead of the body, to 24, which
    // leaves 1 m to the wall; the box alone would have 1.6.
    EXPECT_NEAR(body.SweepTest(Axis::right, 1.5f).value().distance, 1, 1e-3f);
    EXPECT_FALSE(body.SweepTest(Axis::right, 0.9f));
    EXPECT_FALSE(body.SweepTest(Axis::left, 15));

    // The box ends at 24.7, still clear of the wall, but the arm reaches 25.3 and is inside it. No
    // frame runs in between, so the test has to use the new position.
    body.transform->SetPosition({24.3f, 2, 10});
    EXPECT_TRUE(body.SweepTest({}, 0));
}

TEST_F(PhysicsTest, AnArrowStopsAtAThinWallAndKeepsItsSpeedForOneLookAhead) {
    BuildYard();
    for (const bool frozen : {true, false}) {
        BoxCollider& arrow = Make("Arrow", {1, 8, frozen ? 5 : 7}, Layers::Number("Projectile"));
        arrow.SetSize({0.4f, 0.04f, 0.04f});
        Rigidbody& body = arrow.object->AddComponent<Rigidbody>();
        body.freezeRotation = frozen;
        // At 250 m/s a step of 0.02 s covers 5 m, while the wall is 1 m thick, so an arrow checked
        // only where each step ends could pass it.
        body.velocity = {250, 0, 0};
        Witness& witness = arrow.object->AddComponent<Witness>();
        ASSERT_TRUE(RunUntil([&] { return !witness.events.empty(); }, 1));
        // Half the arrow's length is 0.2, so its tip is at the wall when its centre is at 24.8.
        // Its speed is still whole when the hit is reported, and the frames after that must not
        // carry it through.
        EXPECT_NEAR(body.Position().x, 24.8f, 0.02f);
        EXPECT_EQ(body.velocity.x, 250);
        RunFrames(3);
        EXPECT_LT(body.Position().x, 25);
    }
}

TEST_F(PhysicsTest, AFreeBoxTumblesOntoASideAndLiesStill) {
    BuildYard();
    for (const Vector3 angles : {Vector3(0, 0, 0), {30, 10, 20}, {5, 70, 40}}) {
        BoxCollider& crate = Make("Crate", {10, 6, 10});
        crate.transform->SetEulerAngles(angles);
        Rigidbody& body = crate.object->AddComponent<Rigidbody>();
        RunFor(5);
        // Lying on a side, the crate has its centre half a metre above the ground at 2. Resting on
        // an edge or a corner would put it higher.
        EXPECT_NEAR(body.Position().y, 2.5f, 0.03f);
        // Exactly zero, not merely small: the crate must come to rest for good and not keep
        // trembling.
        EXPECT_EQ(body.velocity, Axis::zero);
        EXPECT_THAT(body.Position(), IsNear(Vector3(10, 2.5f, 10), 1.5f));

        body.AddImpulseAt({1, 0, 0}, body.Position() + Axis::up * 0.5f);
        // A push along x at 0.5 above the centre gives a torque of -0.5 about z, and the spin
        // shows at once, before a frame runs.
        EXPECT_LT(body.angularVelocity.z, 0);
        crate.object->DestroyNow();
    }
}

TEST_F(PhysicsTest, ACorpseThatIsTippedOverItsFeetEndsUpOnTheGround) {
    BuildYard();
    Rigidbody& body = MakeCreature({10, 2, 10});
    body.freezeRotation = false;
    for (int frame = 0; frame <= 50; ++frame) {
        // Tips the body by 1.8 degrees a frame up to 90, about its origin at the feet, while
        // physics runs and acts on it in between.
        body.transform->SetEulerAngles({-1.8f * frame, 20, 0});
        RunFrames();
    }
    RunFor(2);
    // Once it lies down, the origin is level with the middle of the box's depth of 0.8, so it
    // rests 0.4 above the ground at 2. Its forward direction then points straight up.
    EXPECT_THAT(body.Position(), IsNear(Vector3(10, 2.4f, 10), 0.5f));
    EXPECT_NEAR(body.transform->Forward().y, 1, 0.01f);
}

}  // namespace
}  // namespace Testing
