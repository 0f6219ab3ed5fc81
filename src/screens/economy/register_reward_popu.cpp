#include "screens/economy/register_reward_popu.h"

#include "core/event_dispatcher.h"
#include "hall/data/game_setting.h"
#include "hall/net/http_module.h"
#include "hall/shell/messages.h"
#include "strings/new_player.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <fmt/core.h>

#include <array>

namespace screens {

using namespace hall;

namespace {

constexpr std::array kDayTitles{STR_REGISTER_REWARD_DAY1, STR_REGISTER_REWARD_DAY2, STR_REGISTER_REWARD_DAY3};

/// A day that the server left out still says something, rather than leave its card half blank.
std::string rewardText(const RegisterRewardArgs& args, std::size_t index) {
    if (args.awardList[index].empty() && args.propList[index].empty())
        return std::string(STR_REGISTER_REWARD_UNKNOWN);
    return STR_REGISTER_REWARD(args.awardList[index], args.propList[index]);
}

constexpr float kDayGoneBy = 0.45F;

} // namespace

void RegisterRewardPopu::initView(const RegisterRewardArgs& args) {
    // The background is the whole screen, and a touch on it must not cost the player the reward.
    find("img_bg").setEventTouch({*this, [](const core::TouchEvent&) {}});
    for (int day = 1; day <= RegisterReward::kDays; ++day) {
        const auto index = std::size_t(day - 1);
        find<ui::Text>(fmt::format("text_title{}", day)).setText(kDayTitles[index]);
        find<ui::TextView>(fmt::format("text{}", day)).setText(rewardText(args, index));
    }
    // The cross leaves the reward for the next login, as the back key does.
    closeOnClick("btn_close");
    find<ui::Text>("text_gain").setText(STR_REGISTER_REWARD_GAIN);
    onClick("gain", [] { httpModule().execute(WebCommand::GET_REGISTER_REWARD, base::Json::object(), Earlier::Keep); });
    // Without a day whose reward is due the button has nothing to collect.
    find<ui::Button>("gain").setEnable(args.day != 0);
    if (args.day != 0)
        selectReward(args.day);
    // A day gone by fades back, so that it is not taken for one still to come.
    for (int day = 1; day < args.day && day <= RegisterReward::kDays; ++day)
        find(fmt::format("img_day{}", day)).setTransparency(kDayGoneBy);
}

void RegisterRewardPopu::selectReward(int day) {
    if (day < 1 || day > RegisterReward::kDays)
        return;
    find<ui::Image>(fmt::format("day{}", day))
        .setFile(core::ImageSource(fmt::format("registerreward/day_{}.png", day)));
    find(fmt::format("img_today{}", day)).setVisible(true);
}

bool RegisterRewardPopu::dismiss(const Dismissal& how) {
    if (!Popup::dismiss(how))
        return false;
    if (gameSetting().getBeginnerStep().stage == BeginnerStep::Stage::First)
        core::dispatch(message::showBeginnerHelp{});
    return true;
}

} // namespace screens
