#include "sandbox/slave/strategy.h"

#include <algorithm>

namespace sandbox::slave {

namespace {

/// A four or a run of 6: kept to break an opponent's strong play.
bool isBomb(const Cards& play) {
    const Play shape = playOf(play);
    return shape.shape == Shape::Four || (shape.shape == Shape::Run && shape.size == kLongestRun);
}

/// Aces and 2s: the cards that win tricks late in the round.
bool spendsTheBest(const Cards& play) {
    return std::ranges::any_of(play, [](Card card) { return card.strength() >= Card(Suit::Clubs, kAce).strength(); });
}

/// Cheapest first: the lowest top card, and of those the play that sheds most.
bool cheaper(const Cards& a, const Cards& b) {
    const Play left = playOf(a), right = playOf(b);
    if (left.highest != right.highest)
        return left.highest < right.highest;
    return left.size > right.size;
}

} // namespace

PlayerView viewOf(const Round& round) {
    PlayerView view{round.hands()[round.current()], round.table(), round.mustOpenWithThree()};
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat != round.current() && round.ranks()[seat] == Rank::None)
            view.fewestCardsElsewhere =
                std::min(view.fewestCardsElsewhere, static_cast<int>(round.hands()[seat].size()));
    }
    return view;
}

std::optional<Cards> choosePlay(const PlayerView& view) {
    CardGroups plays = playsOn(view.hand, view.table, view.mustOpenWithThree);
    if (plays.empty())
        return std::nullopt;
    std::ranges::sort(plays, cheaper);
    // A play that empties the hand wins at once.
    if (const auto last =
            std::ranges::find_if(plays, [&](const Cards& play) { return play.size() == view.hand.size(); });
        last != plays.end())
        return *last;
    const bool threatened = view.fewestCardsElsewhere <= 2;
    const auto kept = std::ranges::find_if(plays, [](const Cards& play) { return !isBomb(play); });
    if (kept == plays.end())
        return threatened || view.table.empty() ? std::optional(plays.front()) : std::nullopt;
    // Nobody is about to go out: rather pass than spend an ace or a 2 with a long hand still to play.
    if (!view.table.empty() && !threatened && spendsTheBest(*kept) && view.hand.size() > 5)
        return std::nullopt;
    return *kept;
}

Cards chooseReturn(const Cards& dealt, Rank rank) {
    return lowestCards(dealt, tributeOf(rank));
}

} // namespace sandbox::slave
