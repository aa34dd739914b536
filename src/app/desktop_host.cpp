/*
 * Stands in for the publisher's host on a desktop and connects it to the bridge. InstallPublisher
 * makes the bridge first, then gives it a DesktopHost that refers back to it, because the host has
 * no scene object of its own to run routines or carry toasts. Questions from the bridge get fixed
 * answers, and pages and dialogs all end in showTip.
 */
#include "app/desktop_host.h"

#include <fmt/format.h>

#include "engine/platform/app.h"
#include "framework/ui/menu_manager.h"
#include "publisher/bridge/constant.h"
#include "publisher/shell/localization.h"
#include "scenes/common/hud.h"
#include "scenes/publisher/reset_prompt.h"

namespace Launcher {

using namespace Engine;

namespace {

constexpr std::string_view rightsHolder = "Korvo";
constexpr std::string_view supportAddress = "support@korvo.example";
constexpr float toastTime = 2.5f;  ///< Seconds.
constexpr int toastSortOrder = 9000;

// The reward message goes out one frame late, so the caller of openVideo has returned before it
// arrives.
Routine ConfirmVideo() {
    co_await NextFrame();
    Publisher::SendHostMessage(RewardNode::objectName, "RewardSuccess");
}

class DesktopHost final : public Publisher::IHost {
public:
    /// `home` runs the host's routines, and its object carries the toasts.
    DesktopHost(Behaviour& home, std::string channel) : home(home), channel(std::move(channel)) {}

    int getStatus() override { return 0; }
    bool getAdProj() override { return true; }
    bool getReward() override { return true; }
    std::string getChannel() override { return channel; }
    std::string getRuanZhu() override { return std::string(rightsHolder); }
    int getAge() override { return 8; }
    int getPlan() override { return 0; }

    void exit() override { App::Quit(); }
    void moreGame() override { showTip("更多游戏，敬请期待  More games are on their way"); }
    void clickYS() override { showTip("本游戏不收集个人信息  This game collects no personal data"); }
    void openDialog(std::string_view label, std::string_view address) override {
        showTip(fmt::format("{}：{}", label, address));
    }
    void openVideo() override { home->StartRoutine(ConfirmVideo()); }
    void changeState(int) override {}  // The bridge has logged it.
    void wuchu() override {}

    // A new text is queued at once, but a repeat of the last queued text is dropped until the
    // queue is empty. While the queue holds something, the calls A, A, B, A queue A, B, A.
    void showTip(std::string_view text) override {
        if (!toasts) BuildWhole([this] { MakeToasts(); });
        // Tapping a button over and over must not leave a long line of toasts behind.
        if (toasts->QueueSize() == 0 || text != lastTip) toasts->AddTooltip(lastTip = text, toastTime);
    }

private:
    void MakeToasts() {
        using namespace Scenes::Widgets;
        // As a child of the bridge's object, which is kept across scenes, the canvas outlives a
        // scene change.
        const Node canvas = MakeCanvas("Host toasts", {}, toastSortOrder, home->transform);
        toasts = Scenes::MakeTooltipStrip(canvas, Bottom(0, 110, 400, 56));
    }

    Ref<Behaviour> home;
    std::string channel;
    Ref<KorvoEngine::CTooltipController> toasts;
    std::string lastTip;
};

}  // namespace

void InstallPublisher(const std::string& channel) {
    BuildWhole([&] {
        SceneObject& object = SceneObject::Create("Constant");
        object.KeepAcrossScenes();
        auto& bridge = object.AddComponent<Constant>();
        bridge.isTest = false;
        bridge.sChannel = channel;
        bridge.rightsHolder = rightsHolder;
        bridge.supportAddress = supportAddress;
        bridge.rewardNodeTemplate = {"RewardNode", [](SceneObject& node) { node.AddComponent<RewardNode>(); }};
        bridge.host = std::make_shared<DesktopHost>(bridge, channel);

        SceneObject::Create("Localization").AddComponent<Publisher::Localization>();
    });
    // The prompt takes the bridge's instance, so it must come after the bridge is built. The state
    // reporter looks the instance up at each report instead of holding it.
    Scenes::InstallResetPrompt(*Constant::Instance());
    KorvoEngine::CMenuManager::SetStateReporter([](int state) { Constant::Instance()->changeState(state); });
}

}  // namespace Launcher
