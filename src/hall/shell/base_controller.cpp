/*
 * Carries a screen through the steps that its BaseState passes on: run() shows it, resume() opens
 * it to touch, pause() closes it and stop() hides it. The paused flag also gates the handlers
 * registered through on(). Back-key callbacks are kept by the state, not here, and the state is
 * held weakly, so those calls do nothing once it is gone.
 */
#include "hall/shell/base_controller.h"

#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/php_manager.h"
#include "hall/shell/base_state.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "strings/share.h"

namespace hall {

namespace {

constexpr int kMaxSharesADay = 3;
constexpr base::Chips kMillion = 1'000'000;
constexpr base::Chips kTenMillion = 10'000'000;

/// The milestone of so much money, unless the player has shared it, or has shared enough for today.
std::optional<common::StringId> milestoneToShare(base::Chips money) {
    // The counters are only read here, so offering a share does not use one up. Visitors have
    // their own set; every other user type reads the Fb ones.
    const GameSetting& stored = gameSetting();
    const bool isGuest = MyUserData().getUserType() == common::UserType::Visitor;
    if (money < kMillion || (isGuest ? stored.getShareTimesGuest() : stored.getShareTimesFb()) >= kMaxSharesADay)
        return {};
    // Only the highest milestone reached counts: with 12,000,000 already shared as
    // multimillionaire nothing is offered, even if the first million never was. 9,999,999 still
    // falls to the lower one.
    if (money >= kTenMillion) {
        if ((isGuest ? stored.getMultimillionaireGuest() : stored.getMultimillionaireFb()) == 0)
            return STR_SHARE_MULTIMILLIONAIRE;
    } else if ((isGuest ? stored.getMillionaireGuest() : stored.getMillionaireFb()) == 0) {
        return STR_SHARE_MILLIONAIRE;
    }
    return {};
}

} // namespace

BaseController::BaseController(std::string_view layout, BaseState& state) : BaseLayer(layout), m_state(state) {
    setFillParent();
    addToRoot();
}

void BaseController::run() {
    root().show();
    root().setPickable(false);
}

void BaseController::resume(const core::Bundle& /*bundle*/) {
    m_paused = false;
    root().setPickable(true);
    windowManager().dealWithStateChange();
}

// Events that reach on() handlers from here until resume() are dropped, not queued.
void BaseController::pause() {
    m_paused = true;
    root().setPickable(false);
}

void BaseController::stop() {
    root().hide();
}

void BaseController::pushStateStack(core::Callback<void()> onBackKey) {
    if (m_state)
        m_state->pushStateStack(std::move(onBackKey));
}

// The callback that the state hands back is discarded without being run.
void BaseController::popStateStack() {
    if (m_state)
        m_state->popStateStack();
}

void BaseController::moneyIncreaseShare(base::Chips money, std::optional<int> playedGame) {
    if (const auto content = milestoneToShare(money)) {
        const std::string game = playedGame ? gameNameOf(*playedGame) : phpManager().getGameName();
        windowManager().showWindow(WindowTag::SharePopu, {.content = *content, .strParam = {game}});
    }
}

} // namespace hall
