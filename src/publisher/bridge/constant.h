#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "publisher/bridge/host.h"

/// The bridge to the publisher's host: `Constant::Instance()->openVideo([] { ... });`
///
/// With a host, queries ask it and remember its answer. Without one they give the remembered values, videos are
/// granted at once and nothing is reported. Test mode answers fixed values, grants at once and never calls the host.
class Constant : public Engine::Behaviour {
public:
    /// The first bridge that was created and still lives. The app makes one for the whole run.
    static Engine::Ref<Constant> Instance();

    std::shared_ptr<Publisher::IHost> host;
    bool isTest = true;
    Engine::Template rewardNodeTemplate;  ///< For the host's callback object, when the scene has none.
    std::string rightsHolder;             ///< What `getRuanZhu` gives without a host.
    std::string supportAddress;
    /// Asks the player before the Delete key erases every preference, and runs `erase` only on yes. Without it the
    /// key does nothing.
    std::function<void(std::function<void()> erase)> askToErase;

    // The host's last answers.
    int nStatus = 0;
    bool bAdProj = true;
    bool bReward = true;
    int nPlan = 0;
    std::string sChannel = "xiaomi";
    int nAge = 8;

    int getStatus();
    bool getAdProj();
    /// Whether rewarded videos are offered; never in test mode.
    bool getReward();
    /// The distribution channel; "none" in test mode.
    std::string getChannel();
    /// The rights holder.
    std::string getRuanZhu();
    int getAge();
    int getPlan();

    void exit();
    void moreGame();
    /// The privacy page.
    void clickYS();
    /// The customer-service dialog.
    void clickKF();
    void wuchu();
    /// Reports where the player is.
    void changeState(int state);
    void showTip(std::string_view text);

    /// Runs `callback` each time the host confirms a video, until the next request replaces it. That may be frames
    /// later, or never, so it should hold scene objects by `Ref`.
    void openVideo(std::function<void()> callback);

    void OnCreate() override;

private:
    friend class RewardNode;

    /// Null in test mode too.
    Publisher::IHost* LiveHost() const { return isTest ? nullptr : host.get(); }
    template <class T>
    T Query(T& cached, T testAnswer, T (Publisher::IHost::*ask)());
    void CreateRewardNode();

    Engine::Event<> rewardEvent;
};

/// Receives the host's messages. Its object must be named "RewardNode", and lives for the rest of the run.
/// It also offers a way back to a fresh install: the Delete key, unless text is being typed, erases every preference
/// (settings, unlocks, language and the raft game's progress) once the player has said yes to the bridge's
/// `askToErase`. Saved worlds are files of their own and stay.
class RewardNode : public Engine::Behaviour {
public:
    static constexpr std::string_view objectName = "RewardNode";

    void RewardSuccess();

    void OnCreate() override { object->KeepAcrossScenes(); }
    void OnUpdate() override;
};
