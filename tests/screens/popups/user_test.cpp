/*
 * Covers the player's information popup: changing nick and sex, the list of results per game, the
 * level bar and the win rate. SetUp logs in and opens the popup from the lobby, and changes are
 * compared in the client's user data and in the server's account. A second fixture alters the
 * login answer before that same SetUp runs, so that one game counts as closed when the popup
 * builds its list.
 */
#include "strings/user.h"

#include "hall/data/user_data.h"
#include "sandbox/modules/login.h"
#include "sandbox/server.h"
#include "screens/popups/user_popu.h"
#include "support/hall_test.h"
#include "ui/scroll_view.h"

#include <algorithm>

namespace screens {
namespace {

using namespace std::chrono_literals;

class UserTest : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        wait(2500ms);
        tap("btn_head");
        wait(1s);
    }

    // Fetched anew at each call, so a test sees what the server holds at that moment.
    sandbox::Account account() { return sandboxServer().accounts.get(hall::MyUserData().getId()); }
};

TEST_F(UserTest, AGuestsNewNickIsShownAndKept) {
    tap("et_nick");
    type("ดาวเหนือ");
    wait(1s);
    EXPECT_EQ(hall::MyUserData().getNick(), "ดาวเหนือ");
    EXPECT_EQ(account().name, "ดาวเหนือ");
    // The lobby under the popup must show the new name too, without being opened again.
    EXPECT_EQ(textOf("LobbyLayout/text_nick"), "ดาวเหนือ");
}

TEST_F(UserTest, ANickTooWideForItsFieldIsRefusedAndNothingIsSent) {
    const std::string before = hall::MyUserData().getNick();
    tap("et_nick");
    type("ชื่อที่ยาวมากมากมากจนล้นช่องชื่อของผู้เล่นไปไกลแสนไกล");
    wait(1s);
    // Client and server must both keep the old nick; a refusal that came after the sending would
    // show in the account.
    EXPECT_EQ(hall::MyUserData().getNick(), before);
    EXPECT_EQ(account().name, before);
}

TEST_F(UserTest, AGuestsSexTogglesAndIsKept) {
    const auto start = hall::MyUserData().getSex();
    tap("btn_sex");
    wait(1s);
    EXPECT_NE(hall::MyUserData().getSex(), start);
    const auto stored = account().sex;
    tap("btn_sex");
    wait(1s);
    EXPECT_EQ(hall::MyUserData().getSex(), start);
    // The account's value is compared with its own earlier one, which shows that the second change
    // reached the server as well.
    EXPECT_NE(account().sex, stored);
}

/// A server that lists one of the games under maintenance: with its tile and its name, but no package path.
class UserTestWithAGameClosed : public UserTest {
protected:
    void SetUp() override {
        // Added before the base SetUp, since the list of games comes with the login that runs
        // there.
        sandboxServer().module<sandbox::Login>().answering.add([](const sandbox::WebCall&, sandbox::Json& data) {
            sandbox::Json listed = sandbox::Json::array();
            // The loop works on copies of the games, so the changed ones are gathered in a new
            // array that then replaces the old. Setting the path on a copy alone would change
            // nothing in the answer.
            for (sandbox::Json game : data["gamesListConfig"].items()) {
                if (game["gameid"].asInt() == 1005)
                    game.set("path", "");
                listed.push(std::move(game));
            }
            data.set("gamesListConfig", std::move(listed));
        });
        UserTest::SetUp();
    }
};

TEST_F(UserTest, WithEveryGameOpenTheListEndsWithItsRows) {
    EXPECT_TRUE(shows("sv_gameInfo/1008"));
    EXPECT_FALSE(shows("sv_gameInfo/note_closed_games"));
}

TEST_F(UserTestWithAGameClosed, AShortListOfResultsSaysThatTheClosedGamesWillShowTheirsAndTheLineFollowsTheRows) {
    // One of the hall's games is closed: the note stands under the open games' rows.
    auto& list = dynamic_cast<ui::ScrollView&>(find("sv_gameInfo"));
    const core::DrawingBase& row = find("sv_gameInfo/1008");
    // The note may lie below the rows in sight, and still stands where they end.
    const auto rows = list.getChildren();
    const auto found = std::ranges::find(rows, std::string_view("note_closed_games"), &core::DrawingBase::getName);
    // Has to stop the test here, as the iterator is read through on the next line.
    ASSERT_NE(found, rows.end());
    const core::DrawingBase& note = **found;
    // Summed afresh at each call, because opening a row's details makes it taller. The note is
    // left out, so the sum is where it should begin.
    const auto rowsHeight = [&] {
        float height = 0;
        for (const core::DrawingBase* each : list.getChildren()) {
            if (each != &note)
                height += each->getSize().height;
        }
        return height;
    };
    EXPECT_GT(list.getChildren().size(), 1u);
    EXPECT_EQ(note.getPos().y, rowsHeight());
    // Two children mean that the note carries its picture besides the text; without one the check
    // of the height does not apply.
    const bool withPicture = note.getChildren().size() == 2;
    EXPECT_TRUE(!withPicture || note.getPos().y + note.getSize().height <= list.getSize().height)
        << "the picture shows only where the well holds it whole";
    tap("sv_gameInfo/1008/btn_detail");
    wait(500ms);
    // The opened row has grown, and the note must have moved down by as much.
    EXPECT_EQ(row.getSize().height, 194);
    EXPECT_EQ(note.getPos().y, rowsHeight());
    list.scrollItemToView(note);
    wait(500ms);
    EXPECT_EQ(textOf("sv_gameInfo/note_closed_games"), STR_USER_STATS_CLOSED_GAMES.text());
}

TEST_F(UserTest, TheLevelBarRunsFromASquareToItsTracksEnd) {
    // SetUp left the popup open; it is closed so that each case can set the level first and have
    // it drawn on opening.
    back();
    wait(1s);
    // The fill runs from 22, the height of the track, over the remaining 170 - 22 = 148. The top
    // level gives 22 + 148 * 0.99 = 168.52, a little short of the end, and level 0 keeps the bare
    // square.
    struct Case {
        int level;
        float width;
    };
    // The track is 170 by 22; the top level stops at 99 per cent.
    for (const Case& each : {Case{60, 22 + 148 * 0.99F}, Case{0, 22}}) {
        hall::MyUserData().setLevel(each.level);
        tap("btn_head");
        wait(1s);
        EXPECT_FLOAT_EQ(find("userLayout/level_progress").getSize().width, each.width) << "level " << each.level;
        back();
        wait(1s);
    }
}

// One win in three is 33.3 per cent and becomes 34%, and no games at all give 0%. The card shown
// in a room reckons differently: cardWinRate gives 33% and 100% for the same numbers, so the two
// cannot stand in for each other.
TEST(WinRate, RoundsUpAndStartsAtNothing) {
    EXPECT_EQ(winRate(1, 2), "34%");
    EXPECT_EQ(winRate(0, 3), "0%");
    EXPECT_EQ(winRate(2, 0), "100%");
    EXPECT_EQ(winRate(0, 0), "0%");
}

} // namespace
} // namespace screens
