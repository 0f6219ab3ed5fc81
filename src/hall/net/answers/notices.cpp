/*
 * Handles the answer about urgent notices, which also decides what the player sees first after
 * login. The notices update the red dots, then one popup at most is opened: the new player's
 * reward, the urgent notices, a special activity or the daily sign-in, in that order. The rewards
 * and the activity mark were left in the user data by the login handler.
 */
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/answers/handling.h"
#include "hall/net/common_php_processer.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"

namespace hall {

using namespace answers;

namespace {

void markNewNotices(int count) {
    UserData& user = MyUserData();
    const bool isGuest = user.getUserType() == common::UserType::Visitor;
    // Guests and other players have separate stored counts, so switching accounts on one phone
    // does not hide or invent new notices.
    auto& counted = isGuest ? gameSetting().totalNoticeNumGuest : gameSetting().totalNoticeNumFb;
    // The stored count is the highest seen so far. With 5 stored, 7 notices raise the mark and
    // store 7; a later 6 changes nothing.
    if (count > counted.get()) {
        counted = count;
        user.setHasNewNotice(true);
    }
    user.setHasUnckeckMsg(user.getHasNewNotice());
}

std::vector<NoticeRow> urgentOf(const Json& notices) {
    std::vector<NoticeRow> urgent;
    for (const Json& record : notices.items()) {
        // Urgent means marked for a popup and not yet looked at.
        if (NoticeRow notice = NoticeRow::read(record); notice.popup && !notice.islook)
            urgent.push_back(std::move(notice));
    }
    return urgent;
}

void openActCenter(ActCenterTab tab) {
    windowManager().showWindow(WindowTag::ActCenterPopu, {.tab = tab});
}

void openFirstPopup(std::vector<NoticeRow> urgent) {
    UserData& user = MyUserData();
    // Emptied first, so notices of an earlier answer do not remain when another popup is chosen.
    user.setTextUrgentNotice({});
    if (const auto* reward = std::get_if<RegisterReward>(&user.getDailyReward())) {
        // The pointer leads into the stored reward, so the window must get its copy before the
        // next line empties it. Emptying it keeps the popup from opening twice.
        windowManager().showWindow(WindowTag::RegisterRewardPopu, {*reward});
        user.setDailyReward({});
    } else if (!urgent.empty()) {
        user.setTextUrgentNotice(std::move(urgent));
        openActCenter(ActCenterTab::Notices);
    } else if (user.getHasSpectialAct()) {
        openActCenter(ActCenterTab::Any);
    } else if (std::holds_alternative<SignIn>(user.getDailyReward())) {
        openActCenter(ActCenterTab::SignIn);
    }
}

/// A failed request must not cost the player the rewards that wait, so the first popup opens either way.
void onUrgentNotice(const WebAnswer& answer) {
    // Counts all the notices in the answer, not just the urgent ones.
    if (answer.ok())
        markNewNotices(int(answer.data().size()));
    openFirstPopup(answer.ok() ? urgentOf(answer.data()) : std::vector<NoticeRow>());
}

} // namespace

void CommonPhpProcesser::listenForNotices() {
    onAnswer(*this, WebCommand::GET_URGENT_NOTICE, onUrgentNotice);
}

} // namespace hall
