#pragma once

#include "common/string_id.h"
#include "core/callback.h"
#include "strings/private_table.h"
#include "table/table.h"
#include "wire/private_room_packets.h"

#include <functional>
#include <optional>
#include <string>

namespace hall::message {
struct acceptPrivateRoomInvite;
}

namespace ui {
class ScrollView;
}

namespace table {

/// Game id and code of an invitation that was accepted at the table, waiting for the table to let the player go.
struct AcceptedInvitation {
    int gameId = 0;
    int code = 0;
};

/// A table opened with a room card for a limited time and joined by its code: the creation or the entry, the code on
/// the table, the clock and its banner, renewal, the running bill and the bill on leaving.
///
/// The room's layout holds the view "view_privateRoom" with "view_code", "btn_bill", "btn_hidebillList", the bill
/// panel "img_billBg" and the banner "img_leaveTimeBg"; it shows only at the private-room level.
class PrivateRoom : public core::Object {
public:
    /// What differs between the games: each has its own bill commands and sit-down body.
    struct Hooks {
        std::function<void()> askBill;
        std::function<void()> askLeavingBill;
        std::function<void(int seatId)> sitDown;
        std::function<void()> exitRoom;
        /// After the news of a room opened with a card; a game may add a word of its own.
        std::function<void()> created = [] {};
        /// Where the bill opens over the tip that points to its button, the bill puts the tip away.
        bool billCoversTip = false;
        /// The bill panel opens (true) or starts to close (false), for a game whose table shows something under it.
        std::function<void(bool open)> billShown = [](bool) {};
    };

    PrivateRoom(Table& table, Hooks hooks);

    /// The table request of a private room: open one, or join the one of the code (0: the one the player sits at).
    void enter();
    void reenter();

    void onEnter(const wire::PrivateRoomEnterRsp& answer);
    void onRenewal(const wire::PrivateRoomRenewalRsp& answer);
    void onLeftTime(const wire::PrivateRoomLeftTimeRsp& broadcast);
    void onRunningBill(const wire::RunningBill& bill);
    void onLeavingBill(const wire::LeavingBill& bill);

    /// The room menu's renewal entry.
    void askRenewal();

    /// The room menu's leave entry outside a hand: the server answers with the bill.
    void askToLeave();

    /// Only a player who holds no cards can go, unless `acceptsInHand`; the exit answer then takes them to the other
    /// room.
    void acceptInvitation(const hall::message::acceptPrivateRoomInvite& invitation);

    /// A game whose player may leave a hand for an invitation: the server plays the cards out.
    bool acceptsInHand = false;

    /// What the renewal popup asks when the room's time is up; Dummy's wording by default.
    common::StringId timeUpAsks = STR_PRIVATE_ROOM_NO_TIME_TIPS;
    std::optional<AcceptedInvitation> takeInvitation();

    /// Restarts the clock, and shows the banner with `banner` when given.
    void setPrivateRoomLeftTime(int leftTime, std::optional<std::string> banner = {});

    int secondsLeft() const { return m_secondsLeft; }

    /// After the first two hands on this device that end in a private room, a tip points to the bill.
    bool billTipDue() const;
    void showPrivateRoomTips();

    /// An empty seat's button for a seated player: it invites a friend to this room.
    void invite() const;

private:
    void sendRenewal();
    void showClock();
    void dtor() override;
    void showBanner(const std::string& text);
    void showBillRows(const std::vector<wire::BillRow>& rows);
    void leaveTo(hall::States state);
    bool someoneElseSits() const;
    std::string profile() const;

    Table& m_table;
    Hooks m_hooks;
    int m_secondsLeft = 0;
    core::Timer m_clock;
    core::Timer m_banner;
    core::Timer m_leaveFallback;
    bool m_manualBack = false;
    bool m_billLaterDue = false;
    std::optional<AcceptedInvitation> m_accepted;
};

/// Leaves the room for the lobby it came from, and once that is on the screen enters the other game's private room.
void enterAcceptedInvitation(hall::States from, const AcceptedInvitation& invitation);

/// Leaves for the room of another game at whose table the server holds the player.
void enterOtherGame(hall::States from, int gameId);

} // namespace table
