/*
 * Builds one lookup table that gives a web command the pair it is sent with: an address slot and a
 * server method. The pairs come from two sources. Commands with an address of their own are
 * written out inside webCommandTable, since their slots depend on the settings or the domain. The
 * larger group shares the hall's game id, so kHallRows holds just command and method, and a loop
 * adds the id. Nothing is kept between calls: the table is returned by value.
 */
#include "hall/net/web_command_table.h"

#include "hall/settings.h"

namespace hall {
namespace {

using enum WebCommand;

// One line of kHallRows. It has no slot, because the hall's game id is known only at run time
// while the rows are compile-time constants. A command that needs another slot belongs in the list
// inside webCommandTable instead.
struct HallRow {
    WebCommand command;
    // Sent to the server as it stands, so a corrected spelling would name another method. It does
    // not identify a command: "Notice.getShowUserNotice" serves three commands and
    // "Friends.isAgreeAdd" both accepts and refuses a friend. Whatever tells such requests apart
    // must come from the command or the request's parameters.
    const char* method;
};

/// The commands that go to the gateway of the hall's own game id. The misspelt methods are the server's.
constexpr HallRow kHallRows[] = {
    {GET_FB_INVITE_AWARD, "Friends.setInviteFriends"},
    {GET_FB_INVITE_SUC_AWARD, "Friends.inviteFbFriend"},
    {GET_BROKEN_MONEY, "Task.getReward"},
    {GET_PAY_MODE, "Payment.getPmode"},
    {GET_PAY_LIST, "Payment.getAllPayList"},
    {GET_PAY_ORDER, "Payment.callPayOrderV3"},
    {GET_PAY_NOTIFY, "Payment.callClientPaymentV3"},
    {GET_REGISTER_REWARD, "Award.upRegisterAward"},
    {GET_SEND_PROP, "Props.interactiveProps"},
    {GET_PROP_LIST, "Props.getUserPropsList"},
    {GET_HALL_BANKRUPT, "Bankruptcy.bankruptcyGrant"},
    {GET_HALL_BANKRUPT_TAG, "Bankruptcy.bankruptcyNums"},
    {GET_SEND_GAME_CHIP, "Room.sendInRoomMoney"},
    {FRONTSTATISTICS, "GameServer.frontStatistics"},
    {GET_HALL_USER_NEWS, "Message.getUserMessage"},
    {GET_HALL_USER_NOTICES, "Notice.getShowUserNotice"},
    {GET_HALL_USER_NEWS_DEL, "Message.deleteUserMessage"},
    {GET_HALL_USER_NOTICES_DEL, "Notice.deleteNotice"},
    {GET_HALL_USER_NOTICES_AWARD, "Notice.receiveUserNotice"},
    {GET_HALL_USER_NOTICES_READED, "Notice.updateUserNotice"},
    {SET_HALL_ATTENDENCE, "Sign.singnIn"},
    {GET_MARQUEE_NOTICES, "Notice.getShowUserNotice"},
    {GET_UPGRADE_REWARD, "Level.upGrade"},
    {GET_DUIJIANG_REWARD, "Invite.checkConversionCode"},
    {GET_GAMEINFO, "PerInfo.myGameInfo"},
    {UPDATE_USER_SEX, "PerInfo.updateUserSex"},
    {UPDATE_USER_NAME, "PerInfo.updateUserName"},
    {UPDATE_USER_ICON, "PerInfo.updateUserIcon"},
    {UPDATE_MEMBER_BEST, "Best.updateMemberBest"},
    {INVITE_CONFIG, "Invite.getConfigInviteFriends"},
    {GET_FRIENDS, "Friends.getFriendsList"},
    {GET_APPLY, "Friends.applyAddFriendsList"},
    {ADD_FRIEND, "Friends.addFriends"},
    {SEARCH_FRIEND, "Friends.searchFriends"},
    {GET_GIFT, "Friends.getGiftList"},
    {GIVING_TIPS, "Room.givingTips"},
    {FRIEND_ACCEPT, "Friends.isAgreeAdd"},
    {FRIEND_REFUSE, "Friends.isAgreeAdd"},
    {GET_OTHER_FORM_FRIEND, "Friends.friendInfo"},
    {SEND_GIFT, "Friends.giveChouma"},
    {FETCH_GIFT, "Friends.receiveChouma"},
    {FRIEND_DELETE, "Friends.deleteFriends"},
    {POST_CLIENTID, "Gcm.updateToken"},
    {FRIEND_UNREAD, "Friends.getApplyGiftNum"},
    {GET_TASK, "Task.getAllTask"},
    {GET_TASK_AWARD, "Task.getReward"},
    {HAS_TASK_AWARD, "Task.unclaimedReward"},
    {UPDATE_GAME_EVENT, "GameServer.updateGameEvent"},
    {GET_URGENT_NOTICE, "Notice.getShowUserNotice"},
    {GET_USER_MONEY, "PerInfo.getMoneyAfterPay"},
    {GET_INVITE_TASK_PROGRESS, "Friends.diamondRewardStep"},
    {GET_CASH_AWARDS, "Diamond.getAllExRule"},
    {EXCHANGE_AWARD_BY_ID, "Diamond.exchange"},
    {GET_CASH_EXCHANGE_RECORD, "Diamond.exHistory"},
    {DEL_CASH_EXCHANGE_RECORD, "Diamond.exHistory"},
    {GET_CASH_TASK_FRIEND, "Diamond.getSchedule"},
    {GET_CASH_TASK_FRIEND_REWARD, "Diamond.getReward"},
    {GET_CASH_TOTAL, "Diamond.getDiamond"},
    {GET_CASH_ON_CLICK_STATISTICS, "Diamond.iconClickStatistics"},
    {POST_GCM_BACK_USER_ID, "Gcm.backUserToD"},
    {GET_BUDDY_ROOM_LIST, "Friends.friendRoomList"},
    {GET_BUDDY_ONLINE_LIST, "Friends.getOnlineFriendList"},
    {SEND_BUDDY_ROOM_INVITE, "Friends.sendPrivateRoomInvite"},
    {SEND_ACTIVITY_SHARE_STATISTIC, "ActivityCenter.saveShareNum"},
    {CHECK_SWITCH_FOR_ALL, "SwitchControl.getSwitch"},
    {GET_PAY_PROP_LIST, "Payment.getPropsPayList"},
    {GIFT_STORE_SEND, "GiftSystem.sendGift"},
    {GIFT_STORE_BUY, "GiftSystem.buyGift"},
    {GIFT_UPDATE_MINE, "GiftSystem.wearGift"},
    {GIFT_GET_ALL_MINE, "GiftSystem.getUserGiftList"},
    {GIFT_STORE_GET_LIST, "GiftSystem.newGetGiftConfList"},
    {DUMMY_GET_TIPS_COUNT, "Props.useProps"},
    {GET_USER_ALL_PROPS, "Props.getUserAllProps"},
    {GET_FB_CALLBACK_REWARD_CFG, "Friends.initOldFriendToPlayCfg"},
    {GET_FB_CALLBACK_LIST, "Friends.callOldFriendToPlayList"},
    {GET_FB_CALLBACK_REWARD, "Friends.rewardCallOldFriend"},
    {GET_BANKRUPT_RELIEF, "Bankruptcy.askForHelp"},
    {SEND_REGISTER_GAME_STA, "ActivityCenter.countGameRegisterNum"},
    {GET_NOTIFICATION_REWARD, "Gcm.rewardMoney"},
    {GET_PROP_CFG_LIST, "Props.getConfigPropsList"},
    {REPORT_DEBUG_INFO, "GameServer.findBug"},
    {GIFT_GET_BADGE, "GiftSystem.getBadge"},
    {GIFT_WEAR_BADGE, "GiftSystem.wearBadge"},
    {GET_PRIVATE_ROOM_BILL_LIST, "Room.getFriendRoomBill"},
    {GET_PRIVATE_ROOM_UNREAD_BILL, "Room.getFriendRoomBillFlag"},
    {GET_HALL_ACTIVITY_LIST, "HallActivity.getActivityList"},
    {GET_HALL_ACTIVITY_REWARD, "HallActivity.getActivityReward"},
    {HALL_ACTIVITY_JOIN, "HallActivity.joinActivity"},
    {HALL_ACTIVITY_FINISH, "HallActivity.finishActivity"},
    {GET_ACT_SHARE_URL, "HallActivity.getActShareUrl"},
    {GET_LOGIN_REWARD, "Award.getLoginReward"},
    {ANTI_ADDICTION_PHP, "Account.realName"},
    {UPDATE_PHP, "Update.getUpdateInfo"},
    {UPDATE_AWARD_PHP, "Update.getUpdateAward"},
};

} // namespace

// The settings are read once, while the table is built. When localNet is set, the login, security
// code and password commands take testLoginUrl, otherwise loginUrl, so a later change of localNet
// or of either address needs a new table. The server placeholders in the settings' addresses must
// be resolved before this call, as the texts are taken over unchanged.
HttpConfigMap webCommandTable(const Settings& settings, const std::string& hallGameId, const std::string& domain) {
    // Marks the slots that this table leaves blank. GET_ROOM_LIST and GET_GAME_LOGIN get their
    // method here but neither an address nor a game id, so looking them up is not enough to send
    // them.
    const std::string setByCaller;
    // The two product and order addresses for payment still carry their %d and %s marks, in the
    // order in which the arguments must be given. GET_DEALER_ROOM_LIST names a fixed game id, so
    // it does not follow hallGameId as the rows below do.
    HttpConfigMap table{
        {GetServerSite, {settings.siteListUrl, ""}},
        {GetFeedbackList, {settings.feedbackUrl, "Feedback.mGetFeedback"}},
        {SendFeedback, {settings.feedbackUrl, "Feedback.sendFeedback"}},
        {SolveFeedback, {settings.feedbackUrl, "Feedback.mCloseTicket"}},
        {VoteFeedback, {settings.feedbackUrl, "Feedback.mPostScore"}},
        {RequestChargeList, {domain + "?m=pay&p=getProductProxy&sid=7&appid=%d&pmode=%d", ""}},
        {RequestPayOrder, {domain + "?m=pay&p=createOrderProxy&id=%d&sitemid=%s&pmode=%s", ""}},
        {RequestPayConfig, {domain, "pay#payconf"}},
        {RequestPayConfigForLimit, {domain, "pay#payconf"}},
        {WeChatAccessToken, {settings.oauthUrl, ""}},
        {LOGIN_PHP, {settings.localNet ? settings.testLoginUrl : settings.loginUrl, ""}},
        // The account service's requests that come before a login go to the login endpoint.
        {REGISTER_SECURITY_CODE_PHP,
         {settings.localNet ? settings.testLoginUrl : settings.loginUrl, "Account.sendSecurityCode"}},
        {FORGOT_PASSWORD_PHP, {settings.localNet ? settings.testLoginUrl : settings.loginUrl, "Account.resetPassword"}},
        {GET_ROOM_LIST, {setByCaller, "Room.getConfigRoom"}},
        {GET_GAME_LOGIN, {setByCaller, "GameServer.load"}},
        {GET_DEALER_ROOM_LIST, {"1009", "Room.getDealerConfigRoom"}},
    };
    // With hallGameId "7", the row of GET_FRIENDS becomes {"7", "Friends.getFriendsList"}. The
    // assignment replaces an entry that is already there, so a command listed in both places would
    // lose its special address from above and go to the hall's gateway.
    for (const auto& [command, method] : kHallRows)
        table[command] = {hallGameId, method};
    return table;
}

} // namespace hall
