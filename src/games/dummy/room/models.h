#pragma once

#include "games/dummy/protocol/snapshots.h"
#include "table/table.h"

// Packet handlers write these fields, and the widgets that are bound to them redraw. Every write is heard, also of an
// equal value, so writing a field again replays its effect.
namespace dummy {

using base::Chips;

/// The user's place on the screen once seated: lower left.
constexpr int MY_LOCAL_SEAT_ID = 3;

/// The action button that glows.
enum class Light {
    None = 0,
    LIGHT_IN_NEW = 1,
    LIGHT_IN_DIS = 2,
    LIGHT_DEPOSIT = 3,
    LIGHT_MAKE_UP = 4,
    LIGHT_DIS = 5,
    LIGHT_ONCE_KNOCK = 6,
};

/// The phase of the user's turn.
enum class Section {
    SECTION_OTHER = 0,      ///< somebody else's turn
    SECTION_IN_CARD = 1,    ///< must draw or pick up
    SECTION_MAKE_DIS = 2,   ///< may meld and lay off, and must discard
    SECTION_KNOCK = 4,      ///< has one card left
    SECTION_ONCE_KNOCK = 5, ///< may knock with the whole hand
};

class Player : public table::Player {
public:
    static constexpr int kNoCardCount = -1;

    PROPERTY(bool, ready, Ready, false);     ///< Of the user: show the ready panel.
    PROPERTY(bool, beReady, BeReady, false); ///< The player has said so.
    PROPERTY(int, readyTime, ReadyTime, 0);  ///< Where the seat's ready countdown starts.
    PROPERTY(bool, ai, Ai, false);           ///< The server plays for this player.
    PROPERTY(bool, trustee, Trustee, false); ///< The same, as the user is told of themselves.

    PROPERTY(int, curTurn, CurTurn, 0);     ///< Seconds above 0 pass the turn to this seat.
    PROPERTY(int, alarmTime, AlarmTime, 0); ///< Seconds above 0 start the seat's ring; 0 stops it.
    PROPERTY(int, cardNumber, CardNumber, kNoCardCount);
    PROPERTY(int, curScore, CurScore, 0);
    PROPERTY(int, totalScore, TotalScore, 0); ///< Of the last hand.
    PROPERTY(Chips, winMoney, WinMoney, 0);   ///< In the last hand.

    PROPERTY(std::optional<CardList>, cards, Cards);       ///< The user's whole hand.
    PROPERTY(CardList, inCards, InCards);                  ///< Go into the user's hand now.
    PROPERTY(CardList, makeUpCards, MakeUpCards);          ///< Have just been melded.
    PROPERTY(bool, isFirst, IsFirst, false);               ///< That meld was a pick-up.
    PROPERTY(TableRecord, initPanelCards, InitPanelCards); ///< The melds of a snapshot.
    PROPERTY(bool, inCardAnim, InCardAnim, false);         ///< Any write plays the draw.

    void clear() override;

    /// For a result, which must not change when the seat does.
    std::shared_ptr<Player> copy() const;
};

/// The user's turn, and what lies in the middle of the table.
class OnlineData {
public:
    PROPERTY(int, remainCount, RemainCount, 0);
    PROPERTY(Section, mySection, MySection, Section::SECTION_OTHER);
    PROPERTY(bool, hasMaked, HasMaked, false);    ///< The user has melded in this hand.
    PROPERTY(Card, firstCardByte, FirstCardByte); ///< The head card; byte 0 is none.
    PROPERTY(Direction, direction, Direction, Direction::Clockwise);
    PROPERTY(Light, buttonLight, ButtonLight, Light::None);
    PROPERTY(Section, buttonsState, ButtonsState, Section::SECTION_OTHER);
};

class Table : public table::TableOf<Player> {
public:
    Table(hall::BaseController& controller, const hall::RoomEntry& entry)
        : TableOf(controller, entry, kGameId, SEAT_COUNT, MY_LOCAL_SEAT_ID) {}

    OnlineData onlineData;

    /// Who made a move: the player at the seat named, unless another has taken it since, then wherever the uid sits;
    /// nobody for an id of 0 or below.
    Player* moverOf(int uid, int seatId) const;
};

/// The uid is the user's own.
bool isMe(int uid);

/// A card byte names a card only above 0, taken as the signed byte it travels as: a snapshot sends 0 or -1 for none.
bool namesACard(Card card);

} // namespace dummy
