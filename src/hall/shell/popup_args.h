#pragma once

#include "common/string_id.h"
#include "core/callback.h"
#include "hall/data/gifts.h"
#include "hall/data/login_records.h"
#include "wire/private_room_packets.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the hall's popups are opened with, where more than one library fills it in or reads it.
namespace hall {

struct ConfirmArgs {
    std::string title{};
    std::string content{};
    std::string confirm{};
    std::optional<std::string> cancel{}; ///< without one there is no cancel button

    // They run once the dialog has closed, and not after the back key.
    core::Callback<void()> confirmFunc{};
    core::Callback<void()> cancelFunc{};

    bool close = true; ///< shows the cross in the corner
    bool autoDisappear = false;
    core::Millis disappearTime{3000};
};

/// The result of a cash-point exchange that the player must keep, such as a phone card. Missing texts show empty.
struct CashBuyConfirmArgs {
    std::string title{};
    std::string content{};
    std::string confirm{};
    std::string cancel{}; ///< its button stays hidden
    core::Callback<void()> confirmFunc{};
    core::Callback<void()> cancelFunc{};
};

/// The purchase confirmation: what is bought, with its picture.
struct ShopBuyConfirmArgs {
    std::string title{};
    std::string content{};
    std::string imgIcon{}; ///< an image file or an atlas frame
    std::string confirm{};
    std::optional<std::string> cancel{}; ///< without one there is no cancel button
    core::Callback<void()> confirmFunc{};
    core::Callback<void()> cancelFunc{};
    bool close = true;
    bool autoDisappear = false;
    core::Millis disappearTime{3000};
};

/// The PIN entry of a prepaid card. The PIN goes only to `confirmFunc`, and is never shown again.
struct ShopPinNoEditArgs {
    std::string title{};
    std::string placeHolder{};
    std::string confirm{};
    std::string cancel{};
    core::Callback<void(const std::string& pin)> confirmFunc{};
};

struct LevelReward {
    base::Chips chips = 0;
    int props = 0;
};

struct FeedbackArgs {
    std::optional<int> feedbackId;           ///< the app id at the feedback service; the hall's own by default
    std::optional<std::string> feedbackGame; ///< the product code there
    bool chooseGame = true;                  ///< whether the player names the game before sending
};

struct ShareArgs {
    common::StringId content{""}; ///< one of the share texts, which also chooses the picture
    common::FormatValues strParam{};
    std::optional<LevelReward> reward; ///< only for a new level
};

enum class ActCenterTab { Any = 0, Notices = 1, Tasks = 2, SignIn = 3, Activities = 4 };

struct ActCenterArgs {
    ActCenterTab tab = ActCenterTab::Any;
};

struct RegisterRewardArgs : RegisterReward {};

struct BankruptArgs {
    int state = 1; ///< 1: the grant shows once the server says that one is left
    int gameId = 0;
    int level = 0; ///< of the room
};

enum class ShopPage { Chips, Props };

struct ShopArgs {
    ShopPage to = ShopPage::Chips;
    std::optional<int> pmode{}; ///< the payment channel to open on
};

/// The task list; from a game's room the go buttons are hidden.
struct TaskArgs {
    bool inRoom = false;
};

enum class FbInvitePage { Invite, Recall };

struct FbInviteArgs {
    FbInvitePage to = FbInvitePage::Invite;
};

enum class FriendPage { Friends, Gifts, Apply, Search };

struct FriendArgs {
    FriendPage to = FriendPage::Friends;
};

class FriendData;
class PlayerInfoData;
enum class ProfileOrigin;

/// The profiles that friend cards fetched while the friends popup is open, so that each is asked for once.
using PlayerInfoCache = std::vector<std::shared_ptr<PlayerInfoData>>;

struct FriendInfoArgs {
    ProfileOrigin from{};
    std::shared_ptr<FriendData> playerInfo{}; ///< the row's own entry, which the card refreshes
    std::weak_ptr<PlayerInfoCache> cache{};   ///< the friends popup's
};

/// The private rooms popup takes nothing.
struct PrivateRoomArgs {};

/// An invitation that came by Messenger.
struct PrivateRoomFbInviteSucArgs {
    int gameId = 0;
    std::string nick{}; ///< of the inviter
    int showTid = 0;    ///< the private room's code
};

// What a game's room opens the hall's popups with.

struct RoomChatArgs {
    int gameid = 0;
    std::optional<std::vector<std::string>> chatwords{}; ///< the room's own quick phrases
    bool isDealer = false;
};

/// Somebody at the table, as they were when their seat was tapped.
struct SeatedPlayer {
    int id = 0;
    std::string nick{};
    base::Chips chip = 0;
    Sex sex = Sex::Male;
    std::string headUrl{};
    std::optional<GiftId> giftId{};
};

struct RoomPlayerInfoArgs {
    SeatedPlayer player{};
    std::vector<base::Chips> present{}; ///< the amounts that may be given away; none in a room that allows none
    int gameId = 0;
    int seatId = 0;               ///< the user's own; 0 while watching
    std::vector<int> playerIds{}; ///< who is told of a gift
};

enum class GiftStoreFrom { None, myInfo, myInfoInGame, otherInfoInGame, otherInfo };

struct GiftStoreArgs {
    GiftStoreFrom from = GiftStoreFrom::None;
    std::vector<int> sendId{};
    std::vector<int> broadcastId{};
};

/// Opened by the Hi-Lo room, which tells the user's own seat: 0 while watching.
struct DealerProsArgs {
    core::Callback<int()> getMySeatId{};
    std::optional<float> top{}; ///< the height on the screen where the ring hangs, below the dealer; else the top edge
};

struct BuddyRoomInviteArgs {
    int gameId = 0;
    int showTid = 0; ///< the private room's code
};

struct PrivateRoomBillArgs {
    base::Chips money = 0; ///< the user's own result
    std::optional<int> gameId{};
    std::vector<wire::BillRow> billList{};
    int leaveFlag = 0; ///< 1: the user left a hand unfinished
    core::Callback<void()> callbackFunc{};
};

struct PrivateRoomCreateSucArgs {
    std::string title{};
    std::string content{};
    std::string confirm{};
    core::Callback<void()> confirmFunc{};
};

struct PrivateRoomRenewalArgs {
    std::string content{};
    core::Callback<void()> confirmFunc{};
    core::Callback<void()> cancelFunc{};
    bool autoDisappear = false;
};

} // namespace hall
