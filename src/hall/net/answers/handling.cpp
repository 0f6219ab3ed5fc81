/*
 * Holds the steps that several answer handlers repeat: judging an answer, taking a chip total and
 * showing a plain dialog.
 */
#include "hall/net/answers/handling.h"

#include "effects/alarm_tip.h"
#include "hall/data/user_data.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "strings/common.h"

namespace hall::answers {

bool acceptOrTell(const WebAnswer& answer) {
    // An answer that never arrived has no reason to show, so it fails without a tip.
    if (answer.arrived() && answer.code() != kCodeOk)
        effects::AlarmTip::play(answer.codemsg());
    return answer.ok();
}

void takeMoney(const Json& data) {
    // The optional form tells a missing number from a real 0, which must still be taken as a
    // total.
    if (const auto money = data["money"].toInt64())
        MyUserData().tellMoney(*money);
}

void showDialog(std::string content) {
    windowManager().showWindow(WindowTag::LobbyConfirmPopu,
                               {.content = std::move(content), .confirm = STR_EXIT_GAME_CONFIRM});
}

} // namespace hall::answers
