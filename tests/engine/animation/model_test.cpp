/*
 * Bakes a small crane from model text, reads the JSON back with Model::FromJson and checks placed
 * instances, the merged mesh and the refusal of damaged text. The fixture keeps the baked string,
 * and each test builds its models from it or from an altered copy. Movement comes from a
 * controller state that plays the model's clip.
 */
#include "engine/animation/model.h"

#include "bake/bake_text.h"
#include "bake/model/model_format.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "support/app_test.h"

namespace Engine {
namespace {

using Testing::IsNear;

class ModelTest : public Testing::AppTest {
protected:
    const std::string baked = Bake::BakeText(Bake::BakeModels, "a.model", R"(
model Crane
  box 1,2,1 #808080 base
  node Arm at=0,2,0 rot=0,90,0
    box 0.2,0.2,3 #ffcc00 axis=z base
    box 0.1 #ff0000 glow
    node Hook at=0,0,3
  clip Lift 2
    key Arm rx 0:0 0.5:-90
)")
                                  .at("Crane.json");
};

TEST_F(ModelTest, InstancesShareMeshesAndMoveOnTheirOwn) {
    const auto model = Model::FromJson(baked);
    SceneObject& site = SceneObject::Create("Site");
    SceneObject &moving = model->AddTo(site), &still = model->AddTo(site, {0, 0, 5});
    const auto armOf = [](SceneObject& crane) {
        return crane.transform->Find("Arm")->object->GetComponent<MeshRenderer>();
    };
    EXPECT_EQ(armOf(moving)->mesh, armOf(still)->mesh);
    ASSERT_EQ(armOf(moving)->materials.size(), 2u);
    EXPECT_FALSE(armOf(moving)->materials[1]->lit);

    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Lift", model->Clip("Lift"));
    moving.AddComponent<Animator>().SetController(controller);
    RunFor(1.2f);
    // At rest the arm's yaw of 90 degrees puts the Hook at (3, 2, 0). After the key at 0.5 s the
    // pitch of -90 points the arm up, so the Hook stands at 2 + 3 = 5.
    EXPECT_THAT(moving.transform->FindDeep("Hook")->Position(), IsNear(Vector3(0, 5, 0), 1e-3f));
    EXPECT_THAT(still.transform->FindDeep("Hook")->Position(), IsNear(Vector3(3, 2, 5), 1e-3f));
}

TEST_F(ModelTest, MergedMeshHoldsEveryNodeInPlace) {
    const auto model = Model::FromJson(baked);
    EXPECT_EQ(model->MergedMesh()->Triangles().size(), 3u * 36u);
    // The highest index is the last vertex only if each node's indices were shifted past the
    // vertices merged before them.
    EXPECT_EQ(std::ranges::max(model->MergedMesh()->Triangles()), model->MergedMesh()->VertexCount() - 1);
    EXPECT_THAT(model->GetBounds().max, IsNear(Vector3(3.f, 2.1f, 0.5f), 1e-3f));
}

TEST_F(ModelTest, DamagedFilesAreRefused) {
    const std::pair<std::string, std::string> damages[] = {
        {"\"parent\":0", "\"parent\":7"}, {"\"triangles\":[0", "\"triangles\":[999"}, {"\"keys\":[", "\"keys\":[0,"}};
    for (const auto& [from, to] : damages) {
        // If the text to damage is absent, replace throws outside the expectation, so the case
        // fails instead of passing unnoticed.
        const std::string text = std::string(baked).replace(baked.find(from), from.size(), to);
        EXPECT_ANY_THROW(Model::FromJson(text)) << to;
    }
}

}  // namespace
}  // namespace Engine
