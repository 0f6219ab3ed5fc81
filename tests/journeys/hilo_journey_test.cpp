#include "base/json.h"
#include "common/toolkit.h"
#include "core/display.h"
#include "drive/hilo_robot.h"
#include "drive/scene.h"
#include "games/hilo/protocol/commands.h"
#include "games/hilo/room/board.h"
#include "games/hilo/room/bowl.h"
#include "games/hilo/room/popups.h"
#include "games/hilo/room/room_controller.h"
#include "games/hilo/rules/areas.h"
#include "hall/data/user_data.h"
#include "hall/shell/state_change.h"
#include "sandbox/hilo/bets.h"
#include "sandbox/hilo/hilo_game.h"
#include "sandbox/hilo/hilo_table.h"
#include "sandbox/server.h"
#include "screens/lobby/lobby_game_button.h"
#include "strings/common.h"
#include "strings/table.h"
#include "support/hall_test.h"
#include "table/room_list.h"
#include "ui/image.h"
#include "ui/text.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace hilo {
namespace {

using hall::States;

// The nine-seat room as a guest meets it from the lobby's dice games: the room list behind the tile's list button, a
// table, three rounds (a bet, then a bet and its double, then the last round's bets repeated), the way back to the
// list by the back button and its question while a fourth round's bet is in play, the same table again, and away. After
// every step the test reads what is drawn: the seats' chip labels, the areas' figures, the result's texts and the
// history's rows, in the forms that the room's rules give, against what the sandbox holds.
class HiloJourney : public support::HallTest {
protected:
    /// The user's bets of the round under way, by area, as the journey taps them.
    using Stakes = std::map<std::string, Chips>;

    static AreaId idOf(const std::string& area) {
        for (const Area& each : kAreas) {
            if (each.button == "btn_" + area)
                return each.id;
        }
        throw std::logic_error("no area " + area);
    }

    // Each area's figures: only its name and its pay in words, and the user's own stake in digits, written as chips
    // are.
    std::string areaFigures(const Stakes& stakes) {
        static const std::set<std::string> kAllowed{"text_name", "text_rate"};
        std::string found;
        for (const Area& area : kAreas) {
            const std::string name(area.button.substr(std::string_view("btn_").size()));
            const core::DrawingBase& figures = find("view_figures/fig_" + name);
            drive::forEachShown([&](core::DrawingBase& drawing) {
                if (drawing.isWithin(figures) && dynamic_cast<const ui::Text*>(&drawing) &&
                    !kAllowed.contains(drawing.getName()))
                    found += name + " shows " + drawing.getName() + "; ";
            });
            const auto stake = stakes.find(name);
            found += stakeDrawn(name, stake == stakes.end() ? std::nullopt : std::optional(stake->second));
        }
        return found;
    }

    // The figure on an area's stake: the amount written as chips are, or nothing at all.
    std::string stakeDrawn(const std::string& area, std::optional<Chips> shown) {
        const std::string path = "fig_" + area + "/img_chipbg/text_mine";
        const bool drawn = shows("fig_" + area + "/img_chipbg");
        if (drawn != shown.has_value() || (shown && textOf(path) != ToolKit::formatMoney(*shown)))
            return area + " shows \"" + (drawn ? textOf(path) : "") + "\" for " +
                   (shown ? ToolKit::formatMoney(*shown) : "nothing") + "; ";
        return {};
    }

    // Each seat's chip label, at the place that the rotation gives its seat, and the user's chips in his bar: what the
    // sandbox's wallets hold, less the stakes of a round not yet settled. A place that nobody holds shows no chips.
    std::string seatsDrawn() {
        std::string found;
        const auto& table = player.referee();
        const bool settled = table.status() == TableStatus::Settling;
        const int mine = table.seatOf(hall::MyUserData().getId());
        std::set<int> held;
        for (const auto uid : table.seated()) {
            const Chips chips = sandboxServer().wallet.balance(uid) - (settled ? 0 : table.bets().stakeOf(uid));
            const int seat = table.seatOf(uid);
            // Seen from the user's own seat, at the bottom left, the ring runs on clockwise.
            const int local = mine == 0 ? seat : ((4 + seat - mine) % SEAT_COUNT + SEAT_COUNT) % SEAT_COUNT + 1;
            held.insert(local);
            const std::string label = uid == hall::MyUserData().getId()
                                          ? "view_bottom/view_chipnumber"
                                          : "seat_" + std::to_string(local) + "/text_chip";
            if (!shows(label, ToolKit::formatMoney(chips)))
                found += fmt::format("{} shows \"{}\" for {}; ", label, shows(label) ? textOf(label) : "",
                                     ToolKit::formatMoney(chips));
        }
        for (int local = 1; local <= SEAT_COUNT; ++local) {
            if (!held.contains(local) && shows("seat_" + std::to_string(local) + "/text_chip"))
                found += fmt::format("the empty place {} shows chips; ", local);
        }
        return found;
    }

    // What is drawn otherwise than the sandbox holds, once the packets on their way have arrived: bots bet on while
    // a round takes bets, so the screen is given a moment without a change.
    std::string drawnOtherwise(const std::function<std::string()>& differences) {
        std::string found = differences();
        for (int frame = 0, unchanged = 0; !found.empty() && unchanged < 10 && frame < 600; ++frame) {
            step();
            std::string now = differences();
            unchanged = now == found ? unchanged + 1 : 0;
            found = std::move(now);
        }
        return found;
    }

    std::string whileBetting(const Stakes& stakes) {
        return drawnOtherwise([&] { return seatsDrawn() + areaFigures(stakes); });
    }

    void stakeShown(std::string_view area, Chips stake) {
        until([&] { return shows("fig_" + std::string(area) + "/img_chipbg/text_mine", ToolKit::formatMoney(stake)); },
              "the stake");
    }

    // The round's end as the table draws it, the dice being those that the history's button shows once the bowl is
    // open: the croupier takes the lost stakes and pays onto the won areas, which then show the stake with its win;
    // once the players have collected, the seats hold what the wallets hold, the board is bare, and the result tells
    // the user's nick and his net on the round. The player puts the result away by its close button.
    void paidAsTheDiceSay(const Stakes& stakes) {
        until([&] { return player.room().bowl().isOpen(); }, "the open bowl", 40s);
        until([&] { return player.latestThrowShown() == lowestFirst(player.referee().dice()); }, "the round's throw");
        const Dice dice = *player.latestThrowShown();
        const std::vector<AreaId> winners = calPoint(dice);
        Stakes paid;
        Chips net = 0;
        for (const auto& [area, stake] : stakes) {
            const Chips back = payout(idOf(area), stake, winners);
            net += back - stake;
            if (back > 0)
                paid[area] = back;
        }
        until([&] { return areaFigures(paid).empty(); }, "the won areas paid, the lost ones taken");
        player.awaitPaid();
        until("gameResultLayout/view_money/text_result");
        EXPECT_EQ(drawnOtherwise([&] { return seatsDrawn() + areaFigures({}); }), "");
        EXPECT_EQ(textOf("gameResultLayout/view_money/text_result"), resultFigure(net));
        EXPECT_EQ(textOf("gameResultLayout/text_nick"), hall::MyUserData().getNick());
        m_throws.push_back(dice);
        tap("gameResultLayout/btn_close");
        until([&] { return !shows("gameResultLayout") && !shows("WindowManager/shade"); }, "the result put away");
    }

    static Dice lowestFirst(Dice dice) {
        std::ranges::sort(dice);
        return dice;
    }

    // The history's panel as the player opens it: its rows from the top, the newest throw first.
    std::vector<Dice> historyOpened() {
        tap("btn_history");
        until("view_history/sc_history");
        wait(1s);
        std::vector<Dice> rows = player.historyShown();
        tap("btn_touch");
        until([&] { return !shows("view_history"); }, "the history put away");
        return rows;
    }

    // The panel's top rows are the sandbox's throws from the newest, and what the journey saw thrown stands among
    // them in its order, the latest above.
    void historyNewestOnTop() {
        const std::vector<Dice> rows = historyOpened();
        const auto& past = player.referee().history();
        ASSERT_GE(rows.size(), past.size());
        for (std::size_t row = 0; row < past.size(); ++row) {
            EXPECT_EQ(rows[row], lowestFirst(past[past.size() - 1 - row].dice())) << "row " << row;
        }
        const std::vector<Dice> seen(m_throws.rbegin(), m_throws.rend());
        EXPECT_FALSE(std::ranges::search(rows, seen).empty()) << "the journey's throws, the latest on top";
    }

    // The back button asks whether to leave, in the room's words; its confirmation goes back to the room list.
    void leaveByTheBackButton() {
        tap("btn_back");
        until("lobbyConfirmPopuLayout/btn_confirm");
        wait(1s); // the question opens
        EXPECT_EQ(textOf("lobbyConfirmPopuLayout/view_title/text_title"), STR_EXIT_ROOM_TITLE.text());
        EXPECT_EQ(textOf("lobbyConfirmPopuLayout/text_content"), STR_EXIT_ROOM_CONTENT.text());
        EXPECT_EQ(textOf("lobbyConfirmPopuLayout/btn_cancel/text_title"), STR_EXIT_GAME_CANCEL.text());
        EXPECT_EQ(textOf("lobbyConfirmPopuLayout/btn_confirm/text_title"), STR_EXIT_GAME_CONFIRM.text());
        tap("lobbyConfirmPopuLayout/btn_confirm");
        waitFor(States::GameLobby);
        until("room_1/btn_bg");
        wait(1s);
    }

    drive::HiloRobot player{*this};
    std::vector<Dice> m_throws; ///< the rounds' throws as the journey saw them, the oldest first
};

TEST_F(HiloJourney, AGuestsThreeRoundsWithDoubleAndRepeatShowWhatTheTableHolds) {
    logIn();
    wait(2s);
    tap("view_dice/btn_unselect");
    wait(1s);
    // The dice tab's tile, which is in sight; the tab of recent games holds one too.
    core::DrawingBase* tile = nullptr;
    drive::forEachShown([&](core::DrawingBase& drawing) {
        if (auto* button = dynamic_cast<screens::LobbyGameButton*>(&drawing); button && button->getGameId() == kGameId)
            tile = tile ? tile : button;
    });
    ASSERT_NE(tile, nullptr);
    // The tile's own tap plays at once; its list button opens the room list.
    tap(tile->find("btn_chooseroom"));
    waitFor(States::GameLobby);
    until("room_1/btn_bg");
    wait(1s);

    // Five cards, each with the dice and the name of its level and the room's ante written whole.
    const auto& rooms = sandboxServer().catalogue("rooms/1007")["room"].items();
    ASSERT_EQ(rooms.size(), 5U);
    for (int place = 1; place <= 5; ++place) {
        SCOPED_TRACE(place);
        const std::string card = table::RoomList::tileName(place);
        EXPECT_EQ(textOf(card + "/text_ante"), "เดิมพัน" + std::to_string(rooms[place - 1][2].asInt64()));
        EXPECT_TRUE(shows(card + "/img_level") && shows(card + "/img_levelText"));
        EXPECT_EQ(dynamic_cast<ui::Image&>(find(card + "/img_level")).getFile().file,
                  "lobbyRoom/dice/dice_level_" + std::to_string(place) + ".png");
        EXPECT_EQ(dynamic_cast<ui::Image&>(find(card + "/img_levelText")).getFile().file,
                  "lobbyRoom/dice/text_level_" + std::to_string(place) + ".png");
        EXPECT_EQ(find(card).findChildByName("text_minlimit"), nullptr);
    }

    tap("room_1/btn_bg");
    waitFor(States::GameRoom);
    until([&] { return player.room().table().seats.getMySeatId() != 0 && !player.room().seatsMoving(); }, "a seat");
    // His chips show once his bar has slid in whole.
    until([&] { return player.room().find("view_bottom").getScreenRect().bottom() <= core::display().height + 1; },
          "the bar");
    EXPECT_EQ(whileBetting({}), "");

    // A bet on small of five figures, and one on big.
    player.awaitBetting();
    player.bet(4, "btn_small");
    player.bet(4, "btn_small");
    player.bet(1, "btn_big");
    stakeShown("small", 10'000);
    stakeShown("big", 100);
    EXPECT_EQ(whileBetting({{"small", 10'000}, {"big", 100}}), "");
    paidAsTheDiceSay({{"small", 10'000}, {"big", 100}});

    // A bet, and its double.
    player.awaitBetting();
    player.bet(4, "btn_small");
    stakeShown("small", 5'000);
    tap("btn_double");
    stakeShown("small", 10'000);
    EXPECT_EQ(whileBetting({{"small", 10'000}}), "");
    paidAsTheDiceSay({{"small", 10'000}});

    // The last round's bets, repeated.
    player.awaitBetting();
    tap("btn_last");
    stakeShown("small", 10'000);
    EXPECT_EQ(whileBetting({{"small", 10'000}}), "");
    paidAsTheDiceSay({{"small", 10'000}});
    historyNewestOnTop();

    // A fourth round's bet, and back to the list while it is in play: the table keeps the user until the round ends,
    // so the same room takes him back to his seat there, and the login's snapshot lists the table's throws.
    player.awaitBetting();
    player.bet(1, "btn_big");
    const int table = player.referee().id();
    leaveByTheBackButton();
    tap("room_1/btn_bg");
    waitFor(States::GameRoom);
    until([&] { return player.room().table().seats.getMySeatId() != 0 && !player.room().seatsMoving(); }, "a seat");
    ASSERT_EQ(player.referee().id(), table);
    historyNewestOnTop();
    EXPECT_EQ(drawnOtherwise([&] { return seatsDrawn(); }), "");

    // And away for good: the table lets him go once his round is over.
    leaveByTheBackButton();
    until(
        [&] {
            return sandboxServer().module<sandbox::hilo::HiloGame>().tableOf(hall::MyUserData().getId()) == nullptr;
        },
        "the table left");
}

} // namespace
} // namespace hilo
