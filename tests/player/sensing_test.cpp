/*
 * Builds tiny scenes from boxes on the NPC layer and checks what autoaim and a body's own raycast
 * pick up in them.
 */
#include "player/view_components.h"

#include "engine/physics/rigidbody.h"
#include "player/physics_extensions.h"
#include "support/app_test.h"
#include "tables/layers.h"

namespace {

using namespace Engine;
using namespace Vornhold;

class Sensing : public Testing::AppTest {
protected:
    static SceneObject& AddBox(Vector3 position) {
        SceneObject& box = SceneObject::Create("Box");
        box.SetLayer(Layer::NPC);
        box.transform->SetPosition(position);
        box.AddComponent<BoxCollider>();
        return box;
    }
};

TEST_F(Sensing, AutoaimYawsTheBodyToACreatureWithoutTiltingIt) {
    Ref<Transform> body;
    BuildScene([&] {
        body = SceneObject::Create("Body").transform;
        body->object->AddChild("Eyes").AddComponent<CAutoaim>();
        // The box sits half a unit up and about 5.7 degrees to the right (.7 over 7), so aiming at
        // its real height would tilt the body.
        AddBox({.7f, .5f, 7});
    });
    RunFor(1);
    EXPECT_LT(Angle(body->Forward(), {.7f, 0, 7}), .1f);
}

TEST_F(Sensing, ABodysRayPassesThroughItself) {
    Ref<Rigidbody> body;
    BuildScene([&] {
        body = AddBox({0, 0, 2}).AddComponent<Rigidbody>();
        body->isKinematic = true;
        AddBox({0, 0, 5});
    });
    // The ray starts at the origin and meets the body's own box at z = 2, which must not count.
    // The second box's near face is at 4.5, so 4.4 misses and 4.6 hits.
    const auto hitsWithin = [&](float distance) {
        return ExtensionForRigidbody::Raycast(*body, Axis::zero, Axis::forward, distance, LayerMasks::NPC,
                                              Triggers::Ignore, 0);
    };
    EXPECT_FALSE(hitsWithin(4.4f));
    EXPECT_TRUE(hitsWithin(4.6f));
}

}  // namespace
