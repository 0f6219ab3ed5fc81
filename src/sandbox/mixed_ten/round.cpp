/*
 * Referees one hand without clocks, chips or packets. The constructor deals from a given deck;
 * play() then checks whose turn it is, hands the move to the apply() for its kind and returns the
 * refusal or the announcements that it gathered in m_said. Each apply() makes all its checks
 * before it changes anything, so a refused move leaves the hand as it was. Nothing here is random,
 * so the same deck and moves give the same hand again.
 */
#include "sandbox/mixed_ten/round.h"

#include <algorithm>

namespace sandbox::mixed_ten {

// The lists match what play() and the apply() for each move can return, so a new refusal there
// belongs here too.
bool canRefuse(const Move& move, Refusal refusal) {
    using enum Refusal;
    const auto among = [refusal](std::initializer_list<Refusal> reasons) {
        return std::find(reasons.begin(), reasons.end(), refusal) != reasons.end();
    };
    if (std::holds_alternative<GetCardReq>(move))
        return among({OutOfTurn, DrewAlready, EmptyPile});
    if (std::holds_alternative<DisCardReq>(move))
        return among({OutOfTurn, MustDrawFirst, NotHeld, WrongSeat});
    return among({OutOfTurn, NoWin, WrongSeat});
}

// Reversed, so that the deck's first card is at the back, where cards are cheap to take. The deck
// must hold the wild card and kHandSize cards for each player.
Round::Round(std::vector<Player> players, const CardList& deck)
    : m_players(std::move(players)), m_stock(deck.rbegin(), deck.rend()) {
    m_wildCard = m_stock.back();
    m_stock.pop_back();
    for (Player& player : m_players) {
        player.hand.assign(m_stock.rbegin(), m_stock.rbegin() + kHandSize);
        m_stock.resize(m_stock.size() - kHandSize);
    }
}

const Round::Player* Round::find(int uid) const {
    const auto player =
        std::find_if(m_players.begin(), m_players.end(), [uid](const Player& p) { return p.uid == uid; });
    return player == m_players.end() ? nullptr : &*player;
}

Outcome Round::play(int uid, const Move& move) {
    if (m_over || uid != current().uid)
        return {Refusal::OutOfTurn};
    const Refusal refusal = std::visit([this](const auto& request) { return apply(request); }, move);
    return {refusal, std::exchange(m_said, {})};
}

Refusal Round::apply(const GetCardReq& move) {
    if (m_hasDrawn)
        return Refusal::DrewAlready;
    const bool fromPile = move.cardWhere == DrawFrom::DiscardPile;
    CardList& source = fromPile ? m_pile : m_stock;
    if (source.empty())
        return Refusal::EmptyPile;
    const Card card = source.back();
    source.pop_back();
    if (fromPile) {
        // m_discarders runs parallel to m_pile, so its last entry is whoever threw the card just
        // taken. He is the shooter if it wins, until the next discard clears him.
        m_shooter = m_discarders.back();
        m_discarders.pop_back();
    }
    mover().hand.push_back(card);
    m_hasDrawn = true;
    m_said.emplace_back(Drew{mover().uid, mover().seatId, move.cardWhere, card, stockSize()});
    return Refusal::None;
}

Refusal Round::apply(const DisCardReq& move) {
    if (!m_hasDrawn)
        return Refusal::MustDrawFirst;
    if (move.seatId != mover().seatId)
        return Refusal::WrongSeat;
    CardList& hand = mover().hand;
    const auto held = std::find(hand.begin(), hand.end(), move.card);
    if (held == hand.end())
        return Refusal::NotHeld;
    hand.erase(held);
    m_pile.push_back(move.card);
    m_discarders.push_back(m_turn);
    m_said.emplace_back(Discarded{mover().uid, mover().seatId, move.card});
    m_hasDrawn = false;
    m_shooter.reset();
    // Whoever drew the last card may still declare a win; only his discard ends the hand as drawn,
    // with no winner in the Ending.
    if (m_stock.empty()) {
        m_over = true;
        m_said.emplace_back(Ending{});
        return Refusal::None;
    }
    m_turn = (m_turn + 1) % m_players.size();
    return Refusal::None;
}

Refusal Round::apply(const DeclareWinReq& move) {
    if (move.uid != mover().uid || move.seatId != mover().seatId)
        return Refusal::WrongSeat;
    if (!canWin())
        return Refusal::NoWin;
    m_over = true;
    // The winning six go out in their couples, each wild card beside the card it pairs.
    m_said.emplace_back(Ending{mover().uid, m_shooter ? m_players[*m_shooter].uid : 0,
                               RoomCardTools::sortInPairs(mover().hand, wild())});
    return Refusal::None;
}

} // namespace sandbox::mixed_ten
