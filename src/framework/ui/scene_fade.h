#pragma once

#include <functional>
#include <string>

#include "framework/core/singleton.h"

namespace Engine {
class Image;
}

namespace KorvoEngine {

/// Fades the whole screen from and to black. It draws only while it is active: from a start until `Reset`.
/// A speed is the seconds that a whole fade takes, in real time unless said otherwise.
class CSceneFadeOutSingleton : public CSingleton<CSceneFadeOutSingleton> {
public:
    using Action = std::function<void()>;
    enum class EFadeType { startScene = 0, endScene = 1, newChapter = 2 };

    static constexpr float C_DEFAULT_FADE_SPEED = 0.4f;
    static CSingletonAttribute Attribute() { return {.persistant = true}; }

    float fadeSpeed = C_DEFAULT_FADE_SPEED;

    /// Fades to clear.
    void StartScenePlay(Action completed) { StartScenePlay(fadeSpeed, std::move(completed)); }
    void StartScenePlay(float speed, Action completed) { StartScenePlay(speed, false, std::move(completed)); }
    void StartScenePlay(float speed, bool useTimeScale, Action completed);
    /// Fades to black; when it is not active it starts at black, and so completes at once.
    void StartSceneEnd(Action completed) { StartSceneEnd(fadeSpeed, std::move(completed)); }
    void StartSceneEnd(float speed, Action completed);
    /// Fades to clear, runs `atClear`, and fades to black again.
    void StartSceneNewChapter(Action completed, Action atClear) {
        StartSceneNewChapter(fadeSpeed, std::move(completed), std::move(atClear));
    }
    void StartSceneNewChapter(float speed, Action completed, Action atClear);

    /// The scene to load when a fade next completes.
    void LoadSceneInEnd(std::string name) { sceneName = std::move(name); }
    bool IsCompleted() const { return finalSceneCompleted; }
    /// 0 is clear and 1 is black.
    float Alpha() const { return alpha; }
    void FadeToClear(float amount) { alpha = Engine::Clamp01(alpha - amount); }
    void FadeToBlack(float amount) { alpha = Engine::Clamp01(alpha + amount); }
    void Prepare();
    /// Ends a running fade without its actions.
    void Reset();

    void Init() override;
    void OnLateUpdate() override;

private:
    void Begin(EFadeType type, float speed, bool useTimeScale, Action completed, Action atClear);
    Engine::Routine FadeRoutine(float speed, bool useTimeScale, Action completed, Action atClear);
    // Each takes a step and says whether the end has been reached.
    bool StepToClear(float step);
    bool StepToBlack(float step);

    EFadeType fadeType = EFadeType::startScene;
    bool active = false;
    float alpha = 1;
    bool finalSceneCompleted = false;
    std::string sceneName;
    int chapterProcess = 0;  ///< 0 while a new chapter clears, 1 while it darkens.
    Engine::Ref<Engine::Image> overlay;
};

}  // namespace KorvoEngine
