#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace phone {

/// How a simulated phone service ends.
enum class Outcome { Succeed, Fail, Cancel };

/// "succeed", "fail" or "cancel"; anything else is none, and the player is asked.
std::optional<Outcome> outcomeNamed(std::string_view name);

/// The services that the desktop stands in for. No money or account is ever involved.
enum class Service {
    FacebookLogin,
    FacebookFriends,
    FacebookInvite,
    FacebookRecall,
    Share,
    Messenger,
    Camera,
    Picture,
    WebPage,
    ActivityPage,
    AppUpdate,
    Payment,
};

struct Simulated {
    Service service;
    std::string name{}; ///< of the simulated account, the shared page, the Messenger player or the web page
    int count = 0;      ///< of the simulated friends, or of those invited or recalled
    int pmode = 0;      ///< the payment's channel
    std::string order{};
};

using Choice = std::function<void(Outcome)>;

/// Shows what is simulated and hands the player's choice on; the app gives the phone one that draws a panel.
using Asker = std::function<void(const Simulated& what, Choice then)>;

} // namespace phone
