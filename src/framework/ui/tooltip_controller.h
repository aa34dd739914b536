#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/scene/behaviour.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace KorvoEngine {

struct STooltipData {
    std::string text;
    float time = 0;  ///< Seconds of game time from the start of the fade-in to the start of the fade-out.
};

/// A strip that shows short messages one at a time, in order, and sizes its own rectangle to each.
class CTooltipController : public Engine::Behaviour {
public:
    std::function<void()> OnTooltipShowAction;  ///< Runs as each message appears.

    Engine::Ref<Engine::Text> tooltipText;
    Engine::Ref<Engine::Image> tooltipBg;
    Engine::Vector2 borderSize{30, 5};  ///< Added to the text's size.
    float alphaText = 1;
    float alphaBg = 0.5f;
    float fadeTime = 0.25f;  ///< Seconds.

    void AddTooltip(std::string text, float time) { AddTooltip({std::move(text), time}); }
    void AddTooltip(STooltipData tooltip) { waitingList.push_back(std::move(tooltip)); }
    /// The messages that wait, plus the one that shows.
    int QueueSize() const { return static_cast<int>(waitingList.size()) + (isShowing ? 1 : 0); }
    /// Changes nothing unless the time is above 0.
    void SetParams(float textAlpha, float backgroundAlpha, float tweenTime);
    void HideTooltip();

    void OnCreate() override { Blank(); }
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Blank();
    Engine::Routine Show(STooltipData tooltip);

    std::deque<STooltipData> waitingList;
    bool isShowing = false;
};

}  // namespace KorvoEngine
