#pragma once

#include "games/mixed_ten/protocol/snapshots.h"
#include "games/mixed_ten/rules/pairs.h"

#include <optional>
#include <variant>

namespace sandbox::mixed_ten {

using namespace ::mixed_ten;

using Move = std::variant<GetCardReq, DisCardReq, DeclareWinReq>;

/// Why a move was refused, as the server logs it.
enum class Refusal {
    None = 0,
    OutOfTurn = 160001,
    MustDrawFirst = 160002,
    DrewAlready = 160003,
    NotHeld = 160004,
    EmptyPile = 160005,
    NoWin = 160006,
    WrongSeat = 160007,
};

/// How the hand ended: a winner and perhaps the player whose discard completed the win, or neither when the new pile
/// ran out.
struct Ending {
    int winner = 0;
    int shooter = 0;
    CardList cards; ///< the winning six
};

/// Whether a move of this kind can be refused for that reason: a draw out of turn, a second time or from an empty
/// pile; a discard out of turn, before the draw, of a card not held or from another seat; a win out of turn, without
/// three pairs or from another seat.
bool canRefuse(const Move& move, Refusal refusal);

using Announcement = std::variant<Drew, Discarded, Ending>;

struct Outcome {
    Refusal refusal = Refusal::None;
    std::vector<Announcement> announcements;
};

/// The referee of one hand, from the deal to the win. It knows no clock, no connection and no chips.
class Round {
public:
    struct Player {
        int uid = 0;
        int seatId = 0;
        CardList hand;
    };

    /// The players are in the order of play, the first to move first. The deck is dealt from its front: the wild
    /// card, each player's five cards in turn, then the new pile.
    Round(std::vector<Player> players, const CardList& deck);

    /// A refused move changes nothing.
    Outcome play(int uid, const Move& move);

    const std::vector<Player>& players() const { return m_players; }
    const Player* find(int uid) const;
    const Player& current() const { return m_players[m_turn]; }
    bool hasDrawn() const { return m_hasDrawn; }
    bool over() const { return m_over; }

    /// Whether the player whose turn it is holds three pairs.
    bool canWin() const { return m_hasDrawn && isWinningHand(current().hand, wild()); }

    Card wildCard() const { return m_wildCard; }
    Wild wild() const { return m_wildCard.value(); }
    const CardList& pile() const { return m_pile; }
    int stockSize() const { return static_cast<int>(m_stock.size()); }

private:
    Refusal apply(const GetCardReq& move);
    Refusal apply(const DisCardReq& move);
    Refusal apply(const DeclareWinReq& move);

    Player& mover() { return m_players[m_turn]; }

    std::vector<Player> m_players;
    Card m_wildCard;
    CardList m_stock; ///< drawn from the back
    CardList m_pile;
    std::vector<std::size_t> m_discarders; ///< of each pile card
    std::size_t m_turn = 0;
    bool m_hasDrawn = false;
    std::optional<std::size_t> m_shooter; ///< whose discard was taken in this turn
    bool m_over = false;
    std::vector<Announcement> m_said;
};

} // namespace sandbox::mixed_ten
