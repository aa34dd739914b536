/*
 * Carries the game's queries and actions to the publisher's host, and the host's reward message
 * back to the game. Most queries go through Query, which picks the test answer, the host's or the
 * remembered one; actions reach the host only if LiveHost gives one. openVideo keeps a single
 * callback in rewardEvent. The host's message returns through SendHostMessage, which finds the
 * RewardNode by its object's name and has it raise that event.
 */
#include "publisher/bridge/constant.h"

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "engine/platform/prefs.h"

using namespace Engine;
using Publisher::IHost;

namespace {

RunLocal<Ref<Constant>> instance;

std::string_view Spelled(bool value) {
    return value ? "True" : "False";
}

RewardNode* FindRewardNode(std::string_view objectName) {
    const SceneObject* object = Scene::FindObject(objectName);
    return object ? object->GetComponent<RewardNode>() : nullptr;
}

}  // namespace

Ref<Constant> Constant::Instance() {
    return *instance;
}

void Constant::OnCreate() {
    Log::Info("Constant Start");
    // A later bridge doesn't displace one that still lives, so callers keep seeing the same host
    // and rewardEvent.
    if (!*instance) *instance = this;
    if (!FindRewardNode(RewardNode::objectName)) CreateRewardNode();
}

void Constant::CreateRewardNode() {
    if (!rewardNodeTemplate) return;
    // SendHostMessage looks the node up by this name, so under the template's own name it would
    // get no messages.
    Instantiate(rewardNodeTemplate).name = RewardNode::objectName;
    Log::Info("CreateRewardNode");
}

// Test mode returns before the cache is touched; a host's answer overwrites it and is what later
// calls give if the host is gone. With the default fields, getAge gives 18 in test mode and 8 with
// neither test mode nor a host.
template <class T>
T Constant::Query(T& cached, T testAnswer, T (IHost::*ask)()) {
    if (isTest) return testAnswer;
    if (host) cached = (*host.*ask)();
    return cached;
}

int Constant::getStatus() {
    Log::Info("getStatus{}", nStatus);
    return Query(nStatus, 0, &IHost::getStatus);
}

bool Constant::getAdProj() {
    Log::Info("getAdProj{}", Spelled(bAdProj));
    return Query(bAdProj, false, &IHost::getAdProj);
}

bool Constant::getReward() {
    Log::Info("getReward：{}", Spelled(bReward));
    return Query(bReward, false, &IHost::getReward);
}

std::string Constant::getChannel() {
    Log::Info("getChannel：{}", sChannel);
    return Query<std::string>(sChannel, "none", &IHost::getChannel);
}

std::string Constant::getRuanZhu() {
    Log::Info("getRuanZhu");
    // This goes round Query: the host's answer isn't remembered, and rightsHolder keeps its own
    // text.
    if (isTest) return "";
    return host ? host->getRuanZhu() : rightsHolder;
}

int Constant::getAge() {
    Log::Info("getAge：{}", nAge);
    return Query(nAge, 18, &IHost::getAge);
}

int Constant::getPlan() {
    Log::Info("getPlan{}", nPlan);
    return Query(nPlan, 0, &IHost::getPlan);
}

void Constant::exit() {
    Log::Info("exit");
    // LiveHost is null in test mode, so the app has to quit by itself here.
    if (isTest) App::Quit();
    if (LiveHost()) host->exit();
}

void Constant::moreGame() {
    Log::Info("moreGame");
    if (LiveHost()) host->moreGame();
}

void Constant::clickYS() {
    if (!isTest) Log::Info("clickYS");
    if (LiveHost()) host->clickYS();
}

void Constant::clickKF() {
    if (!isTest) Log::Info("clickKF");
    if (LiveHost()) host->openDialog("客服邮箱", supportAddress);
}

void Constant::wuchu() {
    if (!isTest) Log::Info("wuchu");
    if (LiveHost()) host->wuchu();
}

void Constant::changeState(int state) {
    Log::Info("changeState{}", state);
    if (LiveHost()) host->changeState(state);
}

void Constant::showTip(std::string_view text) {
    if (!isTest) Log::Info("showTip：{}", text);
    if (LiveHost()) host->showTip(text);
}

void Constant::openVideo(std::function<void()> callback) {
    Log::Info("openVideo");
    // Clearing comes first even for an empty callback, so a late confirmation can't run the
    // previous request's reward.
    rewardEvent.Clear();
    if (callback) rewardEvent.Add(std::move(callback));
    if (LiveHost()) {
        host->openVideo();
    } else {
        // Here the callback runs before openVideo returns, so callers must have their state ready
        // beforehand.
        rewardEvent.Raise();
    }
}

void RewardNode::RewardSuccess() {
    Log::Info("RewardSuccess");
    Constant::Instance()->rewardEvent.Raise();
}

void RewardNode::OnUpdate() {
    // In a text field the key deletes a letter.
    if (!Input::WasPressed(Key::Delete) || Input::IsTyping()) return;
    const Ref<Constant> bridge = Constant::Instance();
    if (!bridge || !bridge->askToErase) return;
    bridge->askToErase([] {
        Prefs::DeleteAll();
        Prefs::Flush();
        Log::Warning("All preferences have been erased");
        // The player may answer much later, so the bridge is looked up afresh instead of being
        // captured.
        if (const Ref<Constant> bridge = Constant::Instance())
            bridge->showTip("设置已全部清除  All settings have been erased");
    });
}

void Publisher::SendHostMessage(std::string_view objectName, std::string_view method) {
    RewardNode* node = FindRewardNode(objectName);
    if (node && method == "RewardSuccess") return node->RewardSuccess();
    Log::Warning("The host's message {} to {} has no receiver", method, objectName);
}
