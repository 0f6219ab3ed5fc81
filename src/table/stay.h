#pragma once

#include "common/string_id.h"
#include "strings/table.h"
#include "table/table.h"
#include "wire/table_packets.h"

#include <functional>
#include <optional>

namespace table {

/// The ways out of a table that every room shares: the back key's question, the refusals of a login or a seat, the
/// server standing the user up, the server's retirement. Leaving goes back to where the room was entered from.
class Stay : public core::Object {
public:
    /// Also closes the socket while the app is in the background, and opens it again when it comes back: the login
    /// that follows tells the room whether the player still has the table.
    explicit Stay(Table& table);

    /// Sends the exit command and leaves at once.
    void exit();

    /// The back key: the same question in every room, in a hand or not.
    void askToExit();

    void onLoginError();

    /// Explains a refused seat. Only a taken seat lets the player stay without asking, unless `takenSeatLeaves`:
    /// any other button leaves, and the popup's close button keeps them watching.
    void onSitDownRefused(wire::SitDownCode code);

    /// A game whose taken seat is answered like the other refusals: its confirm button leaves.
    bool takenSeatLeaves = false;

    /// A game whose players bet from a place of their own without a seat: a refused seat leaves the player at the
    /// table as he was, and says nothing.
    bool refusedSeatSaysNothing = false;

    /// A game that tells one who followed a friend to a full table so, rather than that the table is full.
    std::optional<common::StringId> fullWhileFollowing;

    /// A game that moves the user to another table when his seat is taken (without a word) or the table is full
    /// (under the notice, which stays open over the new table); unless he follows a friend, whose table it is.
    std::function<void()> changeTable;

    /// Where the games word the chips' refusals apart; Dummy's wording by default. A private room always names its
    /// stake to one who is stood up.
    struct Texts {
        /// To one stood up for too few chips outside a private room.
        common::StringId stoodUpShort = STR_MONEY_NOT_ENOUGH;
        /// A seat refused for too few chips, or for the ante, outside a private room.
        common::StringId seatShort = STR_NOT_ENOUGH_MONEY;
        /// A seat refused for too few chips names a private room's stake, as one refused for its ante does.
        bool shortSeatNamesStake = true;
        /// To one stood up for letting hands go by: a notice without a way out, which closes by itself; a game
        /// without it says nothing.
        std::optional<common::StringId> stoodUpIdle;
    };
    Texts texts;

    /// Whether the user has the chips that this room asks of one who sits down; if not, says how many it takes.
    bool checkSitDown();

    /// The user's chips follow the answer; one stood up for too few chips is offered help or a way out, and one stood
    /// up for idling is told so.
    void onStoodUp(const wire::StandUpRsp& answer);

    /// The hall has told the player already; a private room waits for its bill.
    void onServerRetire();

private:
    std::string notEnoughMoney(const common::StringId& ordinary) const;
    void onAppResumed();

    Table& m_table;
};

/// Leaves the room for the screen it came from, and once that shows runs `next`, which enters another room. A change to
/// the state on screen would only hand it a bundle, and the room that is left would never be released.
void leaveThen(hall::States from, std::function<void()> next);

} // namespace table
