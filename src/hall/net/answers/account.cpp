/*
 * Handles the web answers about the player's own profile and chips. listenForAccount() ties each
 * command to a handler, which writes into the shared user data and, where the player asked for the
 * change, confirms it with a tip. Handlers tied with onAnswer() get the whole answer and judge its
 * code themselves, while those tied with onGoodAnswer() get just the data.
 */
#include "strings/account.h"

#include "core/event_dispatcher.h"
#include "effects/alarm_tip.h"
#include "hall/data/user_data.h"
#include "hall/net/answer_messages.h"
#include "hall/net/answers/handling.h"
#include "hall/net/common_php_processer.h"

#include <limits>

namespace hall {

using namespace answers;

namespace {

/// These answers need no `data` to count as done.
void tellWhenDone(const WebAnswer& answer, std::string_view text) {
    if (answer.arrived() && answer.code() == kCodeOk)
        effects::AlarmTip::play(text);
}

void onUpdateUserSex(const WebAnswer& answer) {
    tellWhenDone(answer, STR_UPDATE_SEX_SUCC);
}

void onUpdateUserName(const WebAnswer& answer) {
    tellWhenDone(answer, STR_UPDATE_NAME_SUCC);
}

void onUpdateUserIcon(const Json& data) {
    MyUserData().setHeadUrl(data["micon"].asText());
    // Sent after the new address is stored, so a listener that reads the user data finds the new
    // portrait.
    core::dispatch(message::updateUserInfo{});
    effects::AlarmTip::play(STR_UPDATE_HEADER_SUCC);
}

void onUpdateMemberBest(const Json& data) {
    // Each record is optional in the answer. Without this check a missing one would be read as a
    // number and overwrite the best value so far.
    if (data.has("maxmoney"))
        MyUserData().setMaxMoney(data["maxmoney"].asInt64());
    if (data.has("maxwmoney"))
        MyUserData().setMaxwMoney(data["maxwmoney"].asInt64());
}

/// Chips for another player, or a tip for the dealer.
void onSendChip(const Json& data) {
    // The lowest 64-bit number has no positive counterpart, so negating it would overflow. Raising
    // it by one first avoids that. An ordinary 500 passes unchanged and takes 500 chips away.
    constexpr base::Chips kLowestToNegate = -std::numeric_limits<base::Chips>::max();
    MyUserData().addMoney(-std::max(data["sendMoney"].asInt64(), kLowestToNegate));
}

} // namespace

void CommonPhpProcesser::listenForAccount() {
    using enum WebCommand;
    onAnswer(*this, UPDATE_USER_SEX, onUpdateUserSex);
    onAnswer(*this, UPDATE_USER_NAME, onUpdateUserName);
    onGoodAnswer(*this, UPDATE_USER_ICON, onUpdateUserIcon);
    onGoodAnswer(*this, UPDATE_MEMBER_BEST, onUpdateMemberBest);
    onGoodAnswer(*this, GET_SEND_GAME_CHIP, onSendChip);
    onGoodAnswer(*this, GIVING_TIPS, onSendChip);
    onGoodAnswer(*this, GET_USER_MONEY, takeMoney);
}

} // namespace hall
