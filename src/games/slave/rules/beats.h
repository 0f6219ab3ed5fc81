#pragma once

#include "games/slave/rules/shapes.h"

// What beats what. Within one shape the higher play beats; across shapes:
//
//     on the table   beaten also by
//     single         any three, any run of 3, any run of 5
//     pair           any four, any run of 4, any run of 6
//     three          any run of 5
//     run of 3       any three, any run of 5
//     four           any run of 6
//     run of 4       a four whose lowest card ranks above the run's first card as played, any run of 6
//
// A three or a four is higher when its lowest card ranks above the first card on the table as it was played; a pair
// when its higher card ranks above the table pair's higher card; a run when its lowest card ranks above the other's.
namespace slave {

/// Whether `cards` may be played on `table`; an empty table is a free lead, which any play takes.
bool beats(const Cards& cards, const Cards& table);

/// Every play the hand can make on the table, by shape, lowest first. A free lead in the first round of a match,
/// while the hand holds the 3 of clubs, takes only plays that hold it.
CardGroups playsOn(const Cards& hand, const Cards& table, bool mustOpenWithThree = false);

/// The cards that take part in some play on the table, by rank: the rest of the hand is dimmed.
Cards playableCards(const Cards& hand, const Cards& table, bool mustOpenWithThree = false);

/// The whole play that a touched card most likely stands for, or nothing: a lead prefers the longest run, then the
/// value group, and a card on a play of the table completes into the shape that beats it. Disabled cards count. The
/// first lead of a match, while the hand holds the 3 of clubs, completes only into a play that holds it, the longest.
Cards completePlay(const Cards& hand, const Cards& table, Card touched, bool mustOpenWithThree = false);

/// Why the referee refuses a play.
enum class Refusal { None, NotYourTurn, NotHeld, NoShape, TooLow, WithoutThreeOfClubs, CannotPass };

/// The referee's judgement of a play from `hand`.
Refusal judgePlay(const Cards& hand, const Cards& cards, const Cards& table, bool mustOpenWithThree);

} // namespace slave
