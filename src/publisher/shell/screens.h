#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "publisher/shell/localization.h"

namespace Engine {
class Image;
struct Sprite;
}  // namespace Engine

/// The notice with which the app opens, on the channels that ask for one. It also resets the language to the channel's.
class Health : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> health;  ///< The panel; its child "Agency" names the rights holder.
    std::string NextScene;

    void DownHealth() { Engine::Scene::Load(NextScene); }

    void OnStart() override;
};

/// The game select.
class SelectUI : public Engine::Behaviour {
public:
    static constexpr std::string_view sceneName = "Select";

    void GotoVornhold() { Engine::Scene::Load("MainMenu"); }
    void GotoRaft() { Engine::Scene::Load("Menu"); }
};

namespace Publisher {

/// The publisher's share of a game's menu: the way home, and stepping through the languages of `Localization`.
class MainMenu : public Engine::Behaviour {
public:
    std::vector<SystemLanguage> languages;                     ///< In the order of `Localization::langId`.
    std::vector<std::shared_ptr<Engine::Sprite>> langSprites;  ///< A flag for each of them.
    Engine::Ref<Engine::Image> langImage, langImageMini;
    int langId = 0;

    void GotoHome() { Engine::Scene::Load(SelectUI::sceneName); }
    void OpenURL(const std::string& address);
    void NextLanguage() { StepLanguage(1); }
    void PrevLanguage() { StepLanguage(-1); }
    void UpdateLangImage();

    void OnStart() override { UpdateLangImage(); }

private:
    void StepLanguage(int step);
};

}  // namespace Publisher
