/*
 * Holds the fixed table of the hall's popups and looks a tag up in it. The window manager reads a
 * row when a tag gets its class, and takes from it the layout, the stacking level and the rules
 * for closing and destroying the popup.
 */
#include "hall/shell/window_config.h"

namespace hall {

namespace {

// The tag is stored without its argument type, so that popups opened with different structs fit
// one table.
struct Row {
    AnyTag tag;
    WindowConfig config;
};

// Fields that a row does not name keep the defaults of WindowConfig: closed by the back key, not
// by a touch on the shade, destroyed once hidden or when the screen changes. A higher zOrder lies
// on top: ReconnectQuestion at 291 covers LobbyConfirmPopu at 290, though both use the same
// layout. Rows may stand in any order, but a tag needs a row here before WindowManager::link() can
// accept it.
constexpr Row kHallWindows[] = {
    {WindowTag::MessageBox, {.layout = "messageBox", .zOrder = 220}},
    {WindowTag::MessageBox1, {.layout = "messageBox", .zOrder = 220}},
    {WindowTag::NoticePopu, {.layout = "noticeLayout", .zOrder = 188}},
    {WindowTag::UserPopu, {.layout = "userLayout", .zOrder = 188}},
    {WindowTag::TaskPopu, {.layout = "taskLayout", .zOrder = 180}},
    {WindowTag::ShopPopu, {.layout = "shopLayout", .zOrder = 288}},
    {WindowTag::SettingPopu, {.layout = "lobbySettingLayout", .zOrder = 188}},
    {WindowTag::HelpPopu, {.layout = "helpLayout", .zOrder = 180}},
    {WindowTag::MessagePopu, {.layout = "messageBoxLayout", .zOrder = 180}},
    {WindowTag::RechargePopu, {.layout = "quickPurchaseLayout", .zOrder = 190}},
    {WindowTag::PortraitPopu, {.layout = "modifyPortraitLayout", .zOrder = 192}},
    {WindowTag::FeedbackPopu, {.layout = "feedbackLayout", .zOrder = 188}},
    {WindowTag::RoomChat, {.layout = "roomChatPopu", .zOrder = 188}},
    {WindowTag::ReconnMessageBox, {.layout = "messageBox", .zOrder = 221}},
    {WindowTag::GuidePopu, {.layout = "guidePopu", .zOrder = 188}},
    {WindowTag::TestToolPopu, {.layout = "testToolPopu", .zOrder = 199, .autoRemove = false, .stateRemove = false}},
    {WindowTag::FriendPopu, {.layout = "lobbyFriendPopu", .zOrder = 188}},
    {WindowTag::FbInvitePopu, {.layout = "lobbyFbInvitePopu", .zOrder = 188}},
    {WindowTag::LobbyExitPopu, {.layout = "lobbyConfirmPopuLayout", .zOrder = 290}},
    {WindowTag::RegisterRewardPopu, {.layout = "registerRewardPopu", .zOrder = 288}},
    {WindowTag::BankruptPopu, {.layout = "bankruptLayout", .zOrder = 288}},
    {WindowTag::SharePopu, {.layout = "sharePopuLayout", .zOrder = 288, .bgTouchHide = true, .stateRemove = false}},
    {WindowTag::DuiJiangPopu, {.layout = "duijiangLayout", .zOrder = 288, .stateRemove = false}},
    {WindowTag::DealerProsPopu, {.layout = "dealer_pros_popu", .zOrder = 288, .bgTouchHide = true}},
    {WindowTag::FriendInfoPopu, {.layout = "playerInfoLayout", .zOrder = 188, .bgTouchHide = true}},
    {WindowTag::UrgentNoticePopu, {.layout = "urgentNotice", .zOrder = 288}},
    {WindowTag::CashExchangePopu, {.layout = "cashExchangePopuLayout", .zOrder = 180}},
    {WindowTag::CashBuyConfirmPopu, {.layout = "cashBuyConfirmLayout", .zOrder = 188}},
    {WindowTag::CashBuyNumChangePopu, {.layout = "cashBuyNumChangeLayout", .zOrder = 188}},
    {WindowTag::AttendencePopu, {.layout = "attendenceLayout", .zOrder = 228}},
    {WindowTag::LobbyConfirmPopu, {.layout = "lobbyConfirmPopuLayout", .zOrder = 290}},
    {WindowTag::ReconnectQuestion, {.layout = "lobbyConfirmPopuLayout", .zOrder = 291}},
    {WindowTag::RoomPlayerInfoPopu, {.layout = "roomPlayerInfoLayout", .zOrder = 288}},
    {WindowTag::PrivateRoomPopu, {.layout = "privateRoomLayout", .zOrder = 180}},
    {WindowTag::BuddyRoomInvitePopu, {.layout = "buddyRoomInvitePopuLayout", .zOrder = 188}},
    {WindowTag::GiftStorePopu, {.layout = "giftStorePopuLayout", .zOrder = 288}},
    {WindowTag::PrivateRoomBillPopu, {.layout = "privateRoomBillLayout", .zOrder = 188}},
    {WindowTag::PrivateRoomRenewalPopu, {.layout = "privateRoomRenewalLayout", .zOrder = 180}},
    {WindowTag::PrivateRoomFbInviteSucPopu, {.layout = "privateRoomFbInviteSucPopu", .zOrder = 188}},
    {WindowTag::PrivateRoomCreateSucPopu, {.layout = "privateRoomCreateSucLayout", .zOrder = 180}},
    {WindowTag::ShopPinNoEdit, {.layout = "shopPinNoEdit", .zOrder = 288}},
    {WindowTag::LobbyExitGamePopu, {.layout = "lobbyExitGameLayout", .zOrder = 288}},
    {WindowTag::ShopBuyConfirmPopu, {.layout = "shopBuyConfirmLayout", .zOrder = 290}},
    {WindowTag::OfflinePopu, {.layout = "offlinePopuLayout", .zOrder = 188}},
    {WindowTag::ActCenterPopu, {.layout = "actCenterPopuLayout", .zOrder = 180}},
};

} // namespace

// Compares tag numbers from the top, so of two rows with one number the first would count. The
// pointer leads into the constant table and stays valid for the whole run.
const WindowConfig* hallWindowConfig(AnyTag tag) {
    for (const Row& row : kHallWindows) {
        if (row.tag == tag)
            return &row.config;
    }
    // A game's own tags, numbered from 1000, end here; their settings come with
    // WindowManager::addWindow().
    return nullptr;
}

} // namespace hall
