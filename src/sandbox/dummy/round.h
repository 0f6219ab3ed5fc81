#pragma once

#include "games/dummy/protocol/requests.h"
#include "games/dummy/protocol/snapshots.h"

#include <optional>
#include <variant>

namespace sandbox::dummy {

using namespace ::dummy;

using Move = std::variant<DrawReq, PickUpReq, MeldReq, LayOffReq, DiscardReq, KnockReq, OneShotKnockReq>;
using Announcement = std::variant<Drew, PickedUp, Melded, LaidOff, Discarded, Knocked, OneShotKnocked, TokenScored>;

/// Why a move was refused: the code of the card error.
enum class Refusal { None, OutOfTurn, WrongPhase, NotHeld, NoMeld, MustPickUpFirst, MustKeepACard, CardsLeft };

struct Outcome {
    Refusal refusal = Refusal::None;
    std::vector<Announcement> announcements;
};

/// The referee of one hand, from the deal to the last score. It knows no clock, no connection and no chips.
class Round {
public:
    struct Player {
        int uid = 0;
        int seatId = 0;
        CardList hand;
        CardList melded; ///< on anybody's melds
        std::vector<Token> tokens;
        int tokenScore = 0;

        bool hasMelded() const { return !melded.empty(); }
        int runningScore() const;
        int total() const;
    };

    /// The players are in the order of play, the first to move first. The deck is dealt from its front: each player's
    /// whole hand in turn, the head card, then the stock.
    Round(std::vector<Player> players, const CardList& deck, int turnSeconds);

    /// A refused move changes nothing.
    Outcome play(int uid, const Move& move);

    const std::vector<Player>& players() const { return m_players; }
    const Player* find(int uid) const;
    const Player& current() const { return m_players[m_turn]; }
    bool hasDrawn() const { return m_hasDrawn; }
    bool over() const { return m_over; }
    Card headCard() const { return m_head; }
    const CardList& pile() const { return m_pile; }
    int stockSize() const { return static_cast<int>(m_stock.size()); }

    /// Every meld on the table, in the order laid.
    MeldList melds() const;

    TableRecord recordOf(int uid, int seatId) const;

    /// The scores once the hand is over; the money is left at 0.
    std::vector<ResultRecord> results() const;

private:
    struct Meld {
        std::size_t owner = 0;
        std::vector<MeldedCard> cards;
    };

    Refusal apply(const DrawReq&);
    Refusal apply(const PickUpReq& move);
    Refusal apply(const MeldReq& move);
    Refusal apply(const LayOffReq& move);
    Refusal apply(const DiscardReq& move);
    Refusal apply(const KnockReq&);
    Refusal apply(const OneShotKnockReq& move);

    Player& mover() { return m_players[m_turn]; }
    int cardsLeft() const { return static_cast<int>(current().hand.size()); }
    void layDown(const CardList& cards);
    void addToMeld(Card card, std::size_t meld);
    MeldTarget targetOf(std::size_t meld) const;
    void awardForMelding(const CardList& cards);
    void awardForLayOff(Card card, std::size_t meld);
    void chargeFeeder(const CardList& fromPile);
    void award(Player& player, Token token);
    void goOut(bool inOneShot);
    void finish();

    std::vector<Player> m_players;
    int m_turnSeconds;
    CardList m_stock; ///< drawn from the back
    CardList m_pile;
    std::vector<std::optional<std::size_t>> m_discarders; ///< of each pile card; none for the head card
    Card m_head;
    std::vector<Meld> m_melds;
    std::size_t m_turn = 0;
    bool m_hasDrawn = false;
    std::optional<std::size_t> m_feeder; ///< whose discard was picked up in this turn
    bool m_over = false;
    std::vector<Announcement> m_said;
};

} // namespace sandbox::dummy
