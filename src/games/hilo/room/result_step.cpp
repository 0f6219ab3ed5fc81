/*
 * Closes a round for the user: his bets, or a figure the server settled, become one net sum, which
 * is shown, checked against his best records and answered with sound. A player's result and a
 * banker's both run through showNet, which keeps the winning streak and goes on to the share offer
 * after a win. A missed round goes straight to the popup, so it leaves streak and records alone.
 */
#include "games/hilo/room/result_step.h"

#include "common/sound_names.h"
#include "common/sound_players.h"
#include "games/hilo/protocol/commands.h"
#include "games/hilo/room/popups.h"
#include "games/hilo/room/told_sum.h"
#include "hall/data/coin_shower.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/php_manager.h"
#include "hall/shell/base_controller.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "strings/share.h"
#include "table/level_reward.h"

namespace hilo {

using hall::MyUserData;

namespace {

// The web API knows the rewards and records of every Hi-Lo room under this number.
constexpr int kRecordSid = 102;
constexpr int kSharesADay = 3;
constexpr int kWinsToShare = 3;

void sendBest(std::string_view field, Chips value) {
    hall::httpModule().execute(hall::WebCommand::UPDATE_MEMBER_BEST,
                               {{"sid", kRecordSid}, {"multiValue", {{std::string(field), value}}}},
                               hall::Earlier::Keep);
}

} // namespace

ResultStep::ResultStep(Table& table, hall::BaseController& room) : m_table(table), m_room(room) {}

void ResultStep::show(const GameEnd& end, std::optional<Chips> settled) {
    const int me = MyUserData().getId();
    // A record without bets brings no popup and leaves the streak as it was.
    for (const EndSeat& seat : end.user) {
        if (seat.uid == me && !seat.bet.empty())
            showMine(seat, settled);
    }
    // Experience is told even to one who staked nothing; zero still shows, a negative figure does
    // not.
    for (const ExpRecord& record : end.userUp) {
        if (record.uid == me && record.exp >= 0)
            table::showExpPopu(record.exp, kRecordSid);
    }
}

void ResultStep::showMissed(Chips net) {
    hall::windowManager().showWindow(WindowTag::GameResultPopu, {.win = net}, hall::WindowStyle::NORMAL);
}

void ResultStep::showMine(const EndSeat& mine, std::optional<Chips> settled) {
    Chips net = 0;
    // A stake of 100 that brings back 200 and one of 50 that brings back nothing give 100 - 50 =
    // 50.
    for (const EndBet& bet : mine.bet)
        net = toldSum(net, std::max<Chips>(bet.win, 0) - std::max<Chips>(bet.chip, 0));
    // A settled figure of zero still replaces the sum; only an absent one falls back to it.
    showNet(settled.value_or(net), false);
}

void ResultStep::showBankers(Chips net) {
    showNet(net, true);
}

void ResultStep::showNet(Chips net, bool asBanker) {
    hall::UserData& user = MyUserData();
    if (net > user.getMaxwMoney())
        sendBest("maxwmoney", net);
    if (user.getMoney() > user.getMaxMoney())
        sendBest("maxmoney", user.getMoney());
    hall::windowManager().showWindow(WindowTag::GameResultPopu, {.win = net}, hall::WindowStyle::NORMAL);
    // An even round ends the streak just as a loss does.
    if (net <= 0) {
        common::kEffectPlayer().play(common::Effects::AudioLose);
        m_winTimes = 0;
        return;
    }
    common::kEffectPlayer().play(common::Effects::AudioWin);
    hall::playCoinShower();
    ++m_winTimes;
    offerShare(asBanker);
}

// Three wins in a row are worth telling friends about, except for a banker's; after that, a milestone of money is.
void ResultStep::offerShare(bool asBanker) {
    const hall::GameSetting& stored = hall::gameSetting();
    const bool isGuest = MyUserData().getUserType() == common::UserType::Visitor;
    if ((isGuest ? stored.getShareTimesGuest() : stored.getShareTimesFb()) >= kSharesADay)
        return;
    // Equality makes the streak's share come once, on the third win; wins one, two, four and later
    // take the money path. A banker's third win offers neither.
    if (m_winTimes != kWinsToShare)
        m_room.moneyIncreaseShare(MyUserData().getMoney(), m_table.gameId);
    else if (!asBanker)
        hall::windowManager().showWindow(hall::WindowTag::SharePopu, {.content = STR_SHARE_THREE_BOARD,
                                                                      .strParam = {hall::gameNameOf(m_table.gameId)}});
}

} // namespace hilo
