#pragma once

#include "sandbox/server.h"
#include "sandbox/table/bots.h"
#include "sandbox/table/private_rooms.h"
#include "sandbox/table/tables.h"

#include <map>
#include <utility>
#include <vector>

namespace sandbox {

/// Friendships, applications and the chips that friends send each other. Bots are people here too: a new account
/// starts with some of them as friends, one asking to become one and two gifts waiting; a bot that is asked accepts
/// a moment later, and one that is sent chips sends some back the next time it is asked to. Bots are always online,
/// and one invited into a private room comes and sits down.
class Friends : public Module {
public:
    /// Most friends an account may have.
    static constexpr int kMostFriends = 200;
    /// Gifts of chips that may be collected per day.
    static constexpr int kGiftsPerDay = 5;
    /// What one gift of chips is worth.
    static constexpr Chips kGiftChips = 1'000;
    /// How long a friend who was invited into a private room cannot be invited again by the same player.
    static constexpr Millis kInviteAgain = std::chrono::seconds(30);
    /// The invitation's answer when it went out.
    static constexpr int kInvitationSent = 2;

    // The codes of the friendship answer, as the client tells them apart.
    static constexpr int kMyListFull = -3;
    static constexpr int kTheirListFull = -4;
    static constexpr int kAlreadyFriends = -5;
    /// Of the friend request.
    static constexpr int kAlreadyAsked = -3;

    Friends(Server& server, Bots& bots, Tables& tables, PrivateRooms& rooms);

    bool areFriends(Uid one, Uid other) const;
    void befriend(Uid one, Uid other);
    /// A gift of chips from one to the other, waiting to be collected.
    void sendChips(Uid from, Uid to);
    std::vector<Uid> friendsOf(Uid uid) const;

private:
    void welcome(const Account& account);
    void answerAgainForBots();
    /// A bot is glad of every friend, as long as both lists have room: it accepts a moment later.
    void botAccepts(Uid player, Uid bot);
    /// A bot thanks a friend's chips with chips of its own a moment later, once a day like anybody.
    void botThanks(Uid player, Uid bot);
    Json record(Uid viewer, Uid other) const;
    int countFriends(Uid uid) const;
    bool sentToday(Uid from, Uid to) const;
    std::string today() const;
    std::string yesterday() const;

    WebReply friendList(const WebCall& call) const;
    WebReply applications(const WebCall& call) const;
    /// How many applications and uncollected chip gifts wait for the caller.
    WebReply unread(const WebCall& call) const;
    WebReply answerApplication(const WebCall& call);
    WebReply giveChips(const WebCall& call);
    WebReply giftList(const WebCall& call) const;
    WebReply collect(const WebCall& call);
    WebReply search(const WebCall& call) const;
    WebReply apply(const WebCall& call);
    WebReply remove(const WebCall& call);
    WebReply onlineFriends(const WebCall& call);
    WebReply inviteToRoom(const WebCall& call);
    bool isOnline(Uid uid) const;
    int secondsUntilInvitable(Uid from, Uid to) const;

    Server& m_server;
    Bots& m_bots;
    Tables& m_tables;
    PrivateRooms& m_rooms;
    std::map<std::pair<Uid, Uid>, Millis> m_invited; ///< when each player may next invite each friend
};

} // namespace sandbox
