#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class Text;
}

/// An entry of a list of levels, on a button. Levels are scenes named by their number, and a rewarded video unlocks the
/// next one.
class LevelSelectBtn : public Engine::Behaviour {
public:
    int levelName = 1;
    Engine::Ref<Engine::SceneObject> lockImg;  ///< The child "Lock" unless it is set.
    Engine::Ref<Engine::Text> buttonNum;       ///< That of the child "Num" unless it is set.

    void LoadSelectScene();

    void OnStart() override;
    void OnPhysicsStep() override;
};
