#pragma once

#include <string>
#include <string_view>

namespace Publisher {

/// The publisher's host, which owns videos, toasts, the channel and leaving the app. Only `Constant` calls it.
class IHost {
public:
    virtual ~IHost() = default;

    virtual int getStatus() = 0;
    virtual bool getAdProj() = 0;
    /// Whether rewarded videos are offered.
    virtual bool getReward() = 0;
    virtual std::string getChannel() = 0;
    /// The rights holder named on the notice screen.
    virtual std::string getRuanZhu() = 0;
    /// The age rating in years.
    virtual int getAge() = 0;
    virtual int getPlan() = 0;

    virtual void exit() = 0;
    virtual void moreGame() = 0;
    /// Opens the privacy page.
    virtual void clickYS() = 0;
    /// Opens the customer-service dialog.
    virtual void openDialog(std::string_view label, std::string_view address) = 0;
    /// Starts a rewarded video. When it has been watched, and only then, the host sends "RewardSuccess".
    virtual void openVideo() = 0;
    virtual void changeState(int state) = 0;
    virtual void showTip(std::string_view text) = 0;
    virtual void wuchu() = 0;
};

/// How a host answers: by the name of a scene object and of a method. Main thread only. A message that has no
/// receiver is a warning in the log.
void SendHostMessage(std::string_view objectName, std::string_view method);

}  // namespace Publisher
