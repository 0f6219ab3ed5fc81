/*
 * Handles the answers that pay out rewards, from registration and level-ups to bankruptcy grants,
 * invitations and codes. Most follow one path: judge the answer, take the new chip total, tell the
 * player and play the coin shower. Amounts won are used for texts and animations, while the stored
 * chips come from the total the server sends; two handlers near the end add an amount themselves.
 * Handlers that must react to a refusal are tied to the whole answer, the others to good data
 * alone.
 */
#include "strings/rewards.h"

#include "core/event_dispatcher.h"
#include "effects/alarm_tip.h"
#include "hall/data/coin_shower.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/answer_messages.h"
#include "hall/net/answers/handling.h"
#include "hall/net/common_php_processer.h"
#include "hall/net/php_manager.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "strings/share.h"

namespace hall {

using namespace answers;
namespace AlarmTip = effects::AlarmTip;

namespace {

constexpr int kCodeRedeemedBefore = -1;
constexpr int kCodeNoneLeft = -4;

void takeRegisterReward(const Json& data) {
    if (data.has("addmoney"))
        core::dispatch(message::showAddMoneyAnim{data["addmoney"].asInt64()});
    takeMoney(data);
    // The number is an amount won, so it is added: a player with 2 who wins 5 then holds 7.
    if (data.has("props"))
        MyUserData().addProp(data["props"]["face"].asInt());
    playCoinShowerWithSound();
}

/// The popup closes whatever the outcome, also after a time-out.
void onGetRegisterReward(const WebAnswer& answer) {
    if (acceptOrTell(answer))
        takeRegisterReward(answer.data());
    // The player may have closed the popup while the request was under way, so it is looked for
    // first.
    if (windowManager().containsWindowByTag(WindowTag::RegisterRewardPopu))
        windowManager().closeWindowByTag(WindowTag::RegisterRewardPopu);
}

void onGetUpgradeReward(const Json& data) {
    takeMoney(data);
    // Without a level there is nothing to share, but the chips taken above and the shower still
    // stand.
    if (const auto level = data["level"].toInt()) {
        const LevelReward reward{.chips = data["addMoney"].asInt64(), .props = data["addProps"].asInt()};
        windowManager().showWindow(WindowTag::SharePopu,
                                   {.content = STR_SHARE_UPGRADE, .strParam = {*level}, .reward = reward});
        gameSetting().setLevel(*level).save();
    }
    playCoinShowerWithSound();
}

void onGetHallBankrupt(const WebAnswer& answer) {
    if (!acceptOrTell(answer))
        return;
    takeMoney(answer.data());
    AlarmTip::play(STR_BROKEN(answer.data()["addmoney"].asInt64()));
    playCoinShowerWithSound();
    // Sent last, so that listeners find the new total already in place.
    core::dispatch(message::hallBankrupt{});
}

void onGetBankruptTag(const Json& data) {
    const auto taken = data["nums"].toInt();
    const auto allowed = data["allnum"].toInt();
    // Both numbers are needed to know that a grant is left. With 1 of 3 taken the message goes
    // out; with 3 of 3, or with either number missing, it does not.
    if (taken && allowed && *taken < *allowed)
        core::dispatch(message::hallBankruptTag{data["addMoney"].asInt64()});
}

void onGetBankruptRelief(const Json&) {
    AlarmTip::play(STR_GET_RELIEF_SUCCESS);
}

void thankForInviting(base::Chips award) {
    // An award of 0, which a missing number may also give, would make a pointless thank-you.
    if (award > 0)
        AlarmTip::play(STR_INVITE_AWARD(phpManager().getAppname(), award));
}

void onGetFbInviteAwardResponse(const WebAnswer& answer) {
    if (!acceptOrTell(answer))
        return;
    takeMoney(answer.data());
    thankForInviting(answer.data()["addmoney"].asInt64());
    playCoinShowerWithSound();
}

void onGetFbInviteSucAwardResponse(const WebAnswer& answer) {
    if (!acceptOrTell(answer))
        return;
    takeMoney(answer.data());
    // A good answer here carries its own text for the player, so the server's message is shown
    // instead of one built from an amount.
    AlarmTip::play(answer.codemsg());
    playCoinShowerWithSound();
}

void onGetFbCallbackReward(const Json& data) {
    thankForInviting(data["addMoney"].asInt64());
    takeMoney(data);
    playCoinShowerWithSound();
}

void takeRedeemedReward(const Json& data) {
    // The amount is optional and serves only the animation and the tip. The chips change through
    // the total taken below.
    if (const auto won = data["addMoney"].toInt64()) {
        core::dispatch(message::showAddMoneyAnim{*won});
        AlarmTip::play(STR_EXCHANGECODE_SUCCESS_MONEY(*won));
    }
    takeMoney(data);
    playCoinShowerWithSound();
}

common::StringId whyNotRedeemed(std::optional<int> code) {
    // The two known refusals have their own texts; any other code, or none, is put down to a wrong
    // code.
    if (code == kCodeNoneLeft)
        return STR_EXCHANGECODE_NO_REMAIN;
    return code == kCodeRedeemedBefore ? STR_EXCHANGECODE_HAS_DONE : STR_CODE_ERROR;
}

void onGetDuijiangReward(const WebAnswer& answer) {
    if (answer.ok())
        takeRedeemedReward(answer.data());
    else if (answer.arrived() && answer.code() != kCodeOk)
        AlarmTip::play(whyNotRedeemed(answer.code()));
}

/// Here `money` is the award, not the new total.
void onHallUserNoticeAward(const Json& data) {
    // Skipped at 0, as addMoney() would otherwise count a change and start the shower for nothing.
    if (const base::Chips award = data["money"].asInt64(); award > 0)
        MyUserData().addMoney(award, true);
    // The props come as an object keyed by prop id, with amounts to add. addPropNum() passes over
    // props that the hall does not count.
    for (const auto& [propId, prop] : data["pinfo"].members())
        MyUserData().addPropNum(Json(propId).asInt(), prop["num"].asInt());
    AlarmTip::play(STR_GETAWARD_SUC);
}

void onGetNotificationReward(const Json& data) {
    // The addition brings the shower, and the total then settles the figure without counting the
    // award twice: 1000 chips plus 200 show 1200, and a total of 1200 leaves them there. If the
    // answer has no total, the addition stands.
    MyUserData().addMoney(data["addMoney"].asInt64(), true);
    takeMoney(data);
}

void onHasTaskAward(const Json& data) {
    MyUserData().setTaskAward(data["unclainedReward"].asInt());
}

} // namespace

void CommonPhpProcesser::listenForRewards() {
    using enum WebCommand;
    // Tied to the whole answer because the popup has to close after a failure too.
    onAnswer(*this, GET_REGISTER_REWARD, onGetRegisterReward);
    onGoodAnswer(*this, GET_UPGRADE_REWARD, onGetUpgradeReward);
    // Both commands pay a grant for bankrupt players and are answered alike, so they share a
    // handler.
    onAnswer(*this, GET_BROKEN_MONEY, onGetHallBankrupt);
    onAnswer(*this, GET_HALL_BANKRUPT, onGetHallBankrupt);
    onGoodAnswer(*this, GET_HALL_BANKRUPT_TAG, onGetBankruptTag);
    onGoodAnswer(*this, GET_BANKRUPT_RELIEF, onGetBankruptRelief);
    onAnswer(*this, GET_FB_INVITE_AWARD, onGetFbInviteAwardResponse);
    onAnswer(*this, GET_FB_INVITE_SUC_AWARD, onGetFbInviteSucAwardResponse);
    onGoodAnswer(*this, GET_FB_CALLBACK_REWARD, onGetFbCallbackReward);
    onAnswer(*this, GET_DUIJIANG_REWARD, onGetDuijiangReward);
    onGoodAnswer(*this, GET_HALL_USER_NOTICES_AWARD, onHallUserNoticeAward);
    onGoodAnswer(*this, GET_NOTIFICATION_REWARD, onGetNotificationReward);
    onGoodAnswer(*this, HAS_TASK_AWARD, onHasTaskAward);
}

} // namespace hall
