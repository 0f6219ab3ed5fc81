#pragma once

namespace hall {

enum class WindowStyle { NORMAL = 1, TRANSLATE_DOWN, TRANSLATE_UP, TRANSLATE_LEFT, TRANSLATE_RIGHT, POPUP };

/// Names a popup, whatever it is opened with.
struct AnyTag {
    int number = 0;

    friend bool operator==(AnyTag, AnyTag) = default;
};

/// Names a popup and the struct that it is opened with, so that a library can open a popup of a later one.
///
/// The struct need not be complete here. It is defined beside the earliest library that fills it in, and never for a
/// popup that takes nothing.
template <class Args = struct NoArgs>
struct Tag : AnyTag {
    constexpr explicit Tag(int tagNumber) : AnyTag{tagNumber} {}
};

struct ActCenterArgs;
struct AttendenceArgs;
struct BankruptArgs;
struct BuddyRoomInviteArgs;
struct CashBuyConfirmArgs;
struct CashBuyNumChangeArgs;
struct CashExchangeArgs;
struct ConfirmArgs;
struct DealerProsArgs;
struct DuiJiangArgs;
struct FbInviteArgs;
struct FeedbackArgs;
struct FriendArgs;
struct FriendInfoArgs;
struct GiftStoreArgs;
struct GuideArgs;
struct HelpArgs;
struct LobbyExitGameArgs;
struct MessageArgs;
struct MessageBox1Args;
struct MessageBoxArgs;
struct NoticeArgs;
struct OfflineArgs;
struct PortraitArgs;
struct PrivateRoomArgs;
struct PrivateRoomBillArgs;
struct PrivateRoomCreateSucArgs;
struct PrivateRoomFbInviteSucArgs;
struct PrivateRoomRenewalArgs;
struct RechargeArgs;
struct RegisterRewardArgs;
struct RoomChatArgs;
struct RoomPlayerInfoArgs;
struct SettingArgs;
struct ShareArgs;
struct ShopArgs;
struct ShopBuyConfirmArgs;
struct ShopPinNoEditArgs;
struct TaskArgs;
struct TestToolArgs;
struct UrgentNoticeArgs;
struct UserArgs;

/// The hall's popups. A game numbers its own from 1000 up, and adds them to the manager for the life of its room.
namespace WindowTag {

constexpr Tag<MessageBoxArgs> MessageBox{1};
constexpr Tag<MessageBox1Args> MessageBox1{2};
constexpr Tag<NoticeArgs> NoticePopu{3};
constexpr Tag<UserArgs> UserPopu{4};
constexpr Tag<TaskArgs> TaskPopu{6};
constexpr Tag<ShopArgs> ShopPopu{7};
constexpr Tag<SettingArgs> SettingPopu{8};
constexpr Tag<HelpArgs> HelpPopu{9};
constexpr Tag<MessageArgs> MessagePopu{10};
constexpr Tag<RechargeArgs> RechargePopu{11};
constexpr Tag<PortraitArgs> PortraitPopu{12};
constexpr Tag<FeedbackArgs> FeedbackPopu{14};
constexpr Tag<RoomChatArgs> RoomChat{53};
constexpr Tag<MessageBoxArgs> ReconnMessageBox{80};
constexpr Tag<GuideArgs> GuidePopu{81};
constexpr Tag<TestToolArgs> TestToolPopu{100};
constexpr Tag<FriendArgs> FriendPopu{101};
constexpr Tag<FbInviteArgs> FbInvitePopu{102};
constexpr Tag<ConfirmArgs> LobbyExitPopu{103};
constexpr Tag<RegisterRewardArgs> RegisterRewardPopu{105};
constexpr Tag<BankruptArgs> BankruptPopu{106};
constexpr Tag<ShareArgs> SharePopu{107};
constexpr Tag<DuiJiangArgs> DuiJiangPopu{110};
constexpr Tag<DealerProsArgs> DealerProsPopu{111};
constexpr Tag<FriendInfoArgs> FriendInfoPopu{112};
constexpr Tag<UrgentNoticeArgs> UrgentNoticePopu{113};
constexpr Tag<CashExchangeArgs> CashExchangePopu{114};
constexpr Tag<CashBuyConfirmArgs> CashBuyConfirmPopu{116};
constexpr Tag<CashBuyNumChangeArgs> CashBuyNumChangePopu{117};
constexpr Tag<AttendenceArgs> AttendencePopu{118};
constexpr Tag<ConfirmArgs> LobbyConfirmPopu{119};
constexpr Tag<RoomPlayerInfoArgs> RoomPlayerInfoPopu{120};
constexpr Tag<PrivateRoomArgs> PrivateRoomPopu{121};
constexpr Tag<BuddyRoomInviteArgs> BuddyRoomInvitePopu{122};
constexpr Tag<GiftStoreArgs> GiftStorePopu{123};
constexpr Tag<PrivateRoomBillArgs> PrivateRoomBillPopu{124};
constexpr Tag<PrivateRoomRenewalArgs> PrivateRoomRenewalPopu{125};
constexpr Tag<PrivateRoomFbInviteSucArgs> PrivateRoomFbInviteSucPopu{126};
constexpr Tag<PrivateRoomCreateSucArgs> PrivateRoomCreateSucPopu{127};
constexpr Tag<ShopPinNoEditArgs> ShopPinNoEdit{128};
constexpr Tag<LobbyExitGameArgs> LobbyExitGamePopu{129};
constexpr Tag<ShopBuyConfirmArgs> ShopBuyConfirmPopu{130};
constexpr Tag<OfflineArgs> OfflinePopu{131};
constexpr Tag<ActCenterArgs> ActCenterPopu{132};
/// The hall's question after its attempts to reconnect have lasted a while: a tag of its own, so that it neither
/// replaces nor closes another confirm dialog.
constexpr Tag<ConfirmArgs> ReconnectQuestion{133};

} // namespace WindowTag

} // namespace hall
