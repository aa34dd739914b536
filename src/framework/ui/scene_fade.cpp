/*
 * Runs a fade as a coroutine that moves one shared alpha a step per frame, while the late update
 * copies that alpha to a full-screen image. The start methods pick the starting alpha and the kind
 * of fade, then hand over to the routine. Finishing does not deactivate it, so a screen faded to
 * black stays black until `Reset` or another fade.
 */
#include "framework/ui/scene_fade.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/timer.h"

namespace KorvoEngine {

using namespace Engine;

namespace {

constexpr int overEveryScreen = 10000;
constexpr float snapDistance = 0.05f;

}  // namespace

void CSceneFadeOutSingleton::Init() {
    object->AddComponent<Canvas>().sortOrder = overEveryScreen;
    overlay = object->AddChild("Overlay").AddComponent<Image>();
    overlay->raycastTarget = false;
    overlay->SetColor(Color::clear);
    overlay->rectTransform->SetAnchors({0, 0}, {1, 1});
    overlay->rectTransform->SetOffsets({0, 0}, {0, 0});
}

void CSceneFadeOutSingleton::OnLateUpdate() {
    overlay->SetAlpha(alpha);
    overlay->SetEnabled(active && alpha > 0);
}

void CSceneFadeOutSingleton::StartScenePlay(float speed, bool useTimeScale, Action completed) {
    if (!active) alpha = 1;
    Begin(EFadeType::startScene, speed, useTimeScale, std::move(completed), nullptr);
}

void CSceneFadeOutSingleton::StartSceneEnd(float speed, Action completed) {
    if (active) alpha = 0;
    Begin(EFadeType::endScene, speed, false, std::move(completed), nullptr);
}

void CSceneFadeOutSingleton::StartSceneNewChapter(float speed, Action completed, Action atClear) {
    if (!active) alpha = 1;
    chapterProcess = 0;
    Begin(EFadeType::newChapter, speed, false, std::move(completed), std::move(atClear));
}

void CSceneFadeOutSingleton::Begin(EFadeType type, float speed, bool useTimeScale, Action completed, Action atClear) {
    fadeType = type;
    // Must come before the routine, which quits when not active and would end after one step if
    // the completed flag were still set.
    Prepare();
    StartRoutine(FadeRoutine(speed, useTimeScale, std::move(completed), std::move(atClear)));
}

void CSceneFadeOutSingleton::Prepare() {
    finalSceneCompleted = false;
    active = true;
}

void CSceneFadeOutSingleton::Reset() {
    active = false;
    finalSceneCompleted = false;
    sceneName.clear();
    alpha = 1;
    chapterProcess = 0;
}

bool CSceneFadeOutSingleton::StepToClear(float step) {
    FadeToClear(step);
    // Cuts off the tail: at a speed of 0.4 and frames of 0.016 s each step is 0.04, and the 24th,
    // which brings 1 down to 0.04, goes straight to 0.
    if (alpha <= snapDistance) alpha = 0;
    return alpha == 0;
}

bool CSceneFadeOutSingleton::StepToBlack(float step) {
    FadeToBlack(step);
    if (alpha >= 1 - snapDistance) alpha = 1;
    return alpha == 1;
}

Routine CSceneFadeOutSingleton::FadeRoutine(float speed, bool useTimeScale, Action completed, Action atClear) {
    const Ref<CTimer> clock = CTimer::Instance();
    while (true) {
        if (!active) co_return;
        // A speed of 0 or less does the whole fade in one step and avoids the division.
        const float step = speed > 0 ? (useTimeScale ? Time::Delta() : clock->DeltaTime()) / speed : 1;
        if (fadeType == EFadeType::startScene) {
            finalSceneCompleted |= StepToClear(step);
        } else if (fadeType == EFadeType::newChapter && chapterProcess == 0) {
            if (StepToClear(step)) {
                chapterProcess = 1;
                if (atClear) atClear();
            }
        } else if (StepToBlack(step)) {
            finalSceneCompleted = true;
            chapterProcess = 0;
        }
        if (finalSceneCompleted) break;
        co_await NextFrame();
    }
    if (completed) completed();
    // Read after `completed`, which may thus still name the scene or, through `Reset`, cancel the
    // load. The name is emptied so that the next fade does not load it again.
    if (!sceneName.empty()) Scene::Load(std::exchange(sceneName, {}));
}

}  // namespace KorvoEngine
