#pragma once

#include "engine/ui/canvas.h"
#include "support/app_test.h"

namespace Testing {

/// A screen canvas on 1280 x 720 pixels, so that a unit is a pixel and (0, 0) is at (640, 360).
class UiTest : public AppTest {
protected:
    Engine::Ref<Engine::Canvas> canvas;

    void SetUp() override {
        AppTest::SetUp();
        BuildScene([this] { canvas = Engine::SceneObject::Create("Canvas").AddComponent<Engine::Canvas>(); });
    }

    template <class T>
    static T& Add(Engine::Component& parent, std::string name, Engine::Vector2 position = {},
                  Engine::Vector2 size = {100, 100}) {
        T& made = parent.object->AddChild(std::move(name)).AddComponent<T>();
        made.rectTransform->SetSizeDelta(size);
        made.rectTransform->SetAnchoredPosition(position);
        return made;
    }
};

}  // namespace Testing
