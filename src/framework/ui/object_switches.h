#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace KorvoEngine {

/// Shows one of several tabs.
class CBookmarks : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> bookmarkObjects;
    int activeBookmark = 0;

    /// Deactivates every tab, the chosen one too, and then activates that. Throws when there is no such tab.
    void SetBookmark(int index) {
        Engine::SceneObject& chosen = *bookmarkObjects.at(index);
        for (const auto& tab : bookmarkObjects) tab->SetActive(false);
        chosen.SetActive(true);
        activeBookmark = index;
    }
};

/// Shows the objects for touch screens and hides those for computers: the app is played by touch everywhere.
class CPlatformObjects : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> androidObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> computerObjects;

    void OnCreate() override {
        for (const auto& shown : androidObjects) shown->SetActive(true);
        for (const auto& hidden : computerObjects) hidden->SetActive(false);
    }
};

}  // namespace KorvoEngine
