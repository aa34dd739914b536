#pragma once

#include <deque>

#include "raft/common.h"

namespace Raft {

/// A pickup notice.
struct Msg {
    float timer;  ///< Seconds at full opacity.
    std::string text;
    std::shared_ptr<Sprite> itemSprite;

    Msg(std::string count, float duration, std::shared_ptr<Sprite> sprite)
        : timer(duration + .5f), text(std::move(count)), itemSprite(std::move(sprite)) {}
};

/// Shows the pickup notices one after another.
class MessageManager : public Behaviour {
public:
    static inline Ref<MessageManager> instance;

    std::deque<Msg> messeges;  ///< The first stays until it has faded out.
    Ref<Image> msgPanel, itemImage;
    Ref<Text> msgText, msgTextPlus;
    Ref<AudioSource> source;  ///< The play scene's music, muted if the player has switched music off.

    void Add(Msg msg) { messeges.push_back(std::move(msg)); }
    void ShowMessege(Msg msg) { Add(std::move(msg)); }

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine ShowFirst();
    void SetAlpha(float alpha);

    bool canShowMsg = true;
};

}  // namespace Raft
