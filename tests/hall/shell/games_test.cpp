/*
 * Checks how the app finds game packages in the scripts folder, builds and reloads their games,
 * and lets a player into rooms and screens. SetUp installs two packages and registers a ProbeGame
 * for each. The screens of these games write to a shared journal, and the RoomEntry a game is
 * given travels in an Entered event to the fixture's entry. gameWithRooms fills in a game's rooms
 * and connects its journal, so it has to come before a test that reads either.
 */
#include "hall/data/game_setting.h"
#include "hall/data/room_config.h"
#include "hall/net/web_answer.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/probes.h"
#include "strings/game_names.h"
#include "strings/share.h"

namespace hall {
namespace {

using namespace probes;
using base::Json;

struct Entered {
    RoomEntry entry;
};

/// Its screens write under its id, and it tells what its room is built with.
template <int Id>
class ProbeGame : public BaseGame {
public:
    // The room columns count from one: in [12, 100, 8000, 90000] ante is 100, minchip 8000 and
    // limit 90000. The last argument separates the games in enterPrivateRoom, which lets game 1 in
    // and turns game 2 away.
    ProbeGame() : BaseGame({Id, STR_APP_DUMMY, "icon.png", {.ante = 2, .minchip = 3, .limit = 4}, Id == 1}) {}

    // Stays null until gameWithRooms sets it, and a reloaded game is a new object that starts at
    // null again.
    std::string* journal = nullptr;

private:
    void setLobbyScreen() override {
        StateChange::setScreen<ProbeScreen>(States::GameLobby, Note{journal, "list" + std::to_string(Id)});
    }

    void setRoomScreen(const RoomEntry& entry) override {
        StateChange::setScreen<ProbeScreen>(States::GameRoom, Note{journal, "room" + std::to_string(Id)});
        core::dispatch(Entered{entry});
    }
};

class GamesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        writeScript("one/version", "150\n");
        // The empty file gives no number, so version 100 is reported in its place; the slash that
        // ends this path does not keep it from matching the registered name.
        writeScript("two/nested/version", "");
        MyUserData().setLobbyGames({{.gameid = 1, .path = "one"}, {.gameid = 2, .path = "two/nested/"}});
        app().registerGame<ProbeGame<1>>("one");
        app().registerGame<ProbeGame<2>>("two/nested");
        core::listen<Entered>(app(), [this](const Entered& entered) { entry = entered.entry; });
    }

    template <int Id>
    BaseGame& gameWithRooms() {
        MyRoomConfig().refill(Id, Json::parse("[[11, 10, 1000, 5000], [12, 100, 8000, 90000]]"), 3);
        auto& game = dynamic_cast<ProbeGame<Id>&>(*app().getGame(Id));
        game.journal = &journal;
        return game;
    }

    RoomEntry entry;
};

TEST_F(GamesTest, APackageIsFoundOnlyByAPathThatStaysInTheScriptsFolder) {
    EXPECT_EQ(app().getGameCurVersion(1), 150);
    EXPECT_EQ(app().getGameCurVersion(2), 100);
    EXPECT_NE(app().getGame(2), nullptr);
    EXPECT_EQ(app().getGame(3), nullptr);

    // Both this path and two/../one lead to a package that exists, so it is the form of the path
    // that gets refused.
    const std::string absolute = engine().paths().folder(engine::Folder::Update) + "scripts/one";
    for (const std::string& path : {absolute, std::string("two/../one"), std::string(".."), std::string("/")}) {
        MyUserData().setLobbyGames({{.gameid = 3, .path = path}});
        EXPECT_EQ(app().getGameInstallPath(3), "") << path;
        EXPECT_FALSE(app().isGameInstalled(3)) << path;
        EXPECT_EQ(app().getGameCurVersion(3), 100) << path;
    }
    MyUserData().setLobbyGames({{.gameid = 3, .path = "absent"}});
    EXPECT_FALSE(app().isGameInstalled(3));
}

TEST_F(GamesTest, AGameIsKeptUntilReloadedAndGetsItsRoomsWhenTheyHaveArrived) {
    const core::Weak<BaseGame> first = app().getGame(1);
    EXPECT_FALSE(first->isRoomListReady());
    EXPECT_FALSE(first->enterPrivateRoom(States::Lobby, true));

    EXPECT_EQ(&gameWithRooms<1>(), first.get());
    EXPECT_EQ(first->getRoomFromLevel(12)->ante, 100);
    EXPECT_TRUE(app().checkAndDownloadRoomList(1, 3));
    EXPECT_FALSE(app().checkAndDownloadRoomList(1, 4));

    app().reloadGame(1);
    // The weak pointer turning empty proves that the old game is gone; its successor starts with
    // the two rooms already known.
    EXPECT_FALSE(first);
    EXPECT_EQ(app().getGame(1)->getRoomList().size(), 2U);
}

TEST_F(GamesTest, ANewerRoomListReachesAGameThatHasOne) {
    const BaseGame& game = gameWithRooms<1>();
    const Json envelope = Json::parse(R"({"code": 1, "data": {"gameid": 1, "room": [[13, 500, 1, 2]]}})");
    core::dispatch(WebAnswer{.command = WebCommand::GET_ROOM_LIST, .isSuccess = true, .envelope = envelope});
    // The one new row replaces the former two instead of joining them.
    EXPECT_THAT(game.getRoomList(), testing::ElementsAre(testing::Field(&GameRoom::ante, 500)));
}

TEST_F(GamesTest, AReloadedGameHasTheTextsThatWereUnpackedWithIt) {
    writeScript("res/string/game_names.json", R"({"STR_APP_DUMMY": "ดัมมี่ใหม่"})");
    app().reloadGame(1);
    EXPECT_EQ(app().getGame(1)->getName(), "ดัมมี่ใหม่");
}

TEST_F(GamesTest, EntersTheRoomThatSuitsTheMoneyOrAPrivateCopyOfTheFirst) {
    BaseGame& game = gameWithRooms<1>();
    // 6000 lies above the first room's limit of 5000 and below the 8000 that the second asks for,
    // so no room fits.
    MyUserData().setMoney(6000);
    EXPECT_FALSE(game.enterRoom());
    step();
    EXPECT_FALSE(app().isInRoom());

    MyUserData().setMoney(8000);
    EXPECT_TRUE(game.enterRoom(States::GameLobby));
    step();
    EXPECT_TRUE(app().isInRoom());
    EXPECT_EQ(entry.room.level, 12);

    StateChange::changeState(entry.from);
    step();
    // The private room takes ante 10 from the first room but has level 100, and 8000 chips pass
    // despite that room's limit.
    EXPECT_TRUE(game.enterPrivateRoom(States::Lobby, false, 180123));
    EXPECT_EQ(std::tuple(entry.room.level, entry.room.ante, entry.room.tableId), std::tuple(100, 10, 180123));
    EXPECT_FALSE(gameWithRooms<2>().enterPrivateRoom(States::Lobby, true));
}

TEST_F(GamesTest, EachGameBringsItsOwnScreensAndALeftScreenHearsNothingMore) {
    gameWithRooms<1>().enterLobby();
    step();
    core::dispatch(Ping{});
    StateChange::changeState(States::GameLobby, std::string("again"));

    // No step follows before the Ping, so the left screen must be deaf as soon as the state
    // changes.
    StateChange::changeState(States::Lobby);
    core::dispatch(Ping{});
    gameWithRooms<2>().enterLobby();
    step();
    core::dispatch(Ping{});
    EXPECT_EQ(taken(), "list1.ping list1.again list2.ping ");
}

class ShareProbe : public Popup<ShareArgs> {
public:
    using Popup::Popup;
    // A view that is read after the popup is closed, so the name must not live in the popup.
    std::string_view content;

private:
    void initView(const ShareArgs& args) override { content = args.content.name(); }
};

TEST_F(GamesTest, OffersToShareAMilestoneThatThisKindOfPlayerHasNotShared) {
    windowManager().addWindow<ShareProbe>(app(), WindowTag::SharePopu, {.layout = "popup", .folder = "view/probe/"});
    const auto offered = [](base::Chips money) {
        StateChange::currentController()->moneyIncreaseShare(money);
        const auto* popup = windowManager().findWindow<ShareProbe>(WindowTag::SharePopu);
        const std::string_view content = popup ? popup->content : "";
        windowManager().closeWindowByTag(WindowTag::SharePopu, true);
        return content;
    };
    EXPECT_EQ(offered(999'999), "");
    EXPECT_EQ(offered(1'000'000), STR_SHARE_MILLIONAIRE.name());

    // Guest records silence the two offers in turn; the Facebook player, whose records are
    // separate, still gets the larger one.
    gameSetting().setMultimillionaireGuest(1);
    EXPECT_EQ(offered(10'000'000), "");
    gameSetting().setShareTimesGuest(3);
    EXPECT_EQ(offered(1'000'000), "");
    MyUserData().setUserType(common::UserType::Facebook);
    EXPECT_EQ(offered(10'000'000), STR_SHARE_MULTIMILLIONAIRE.name());
}

} // namespace
} // namespace hall
