#include "common/image_number.h"
#include "drive/mixed_ten_robot.h"
#include "effects/notice_bar.h"
#include "gallery/busy_rooms.h"
#include "gallery/catalog.h"
#include "games/mixed_ten/lobby/game.h"
#include "games/mixed_ten/protocol/commands.h"
#include "games/mixed_ten/room/card_flights.h"
#include "games/mixed_ten/room/hand_card_ui.h"
#include "games/mixed_ten/room/hand_end.h"
#include "games/mixed_ten/room/hand_play.h"
#include "games/mixed_ten/room/room_controller.h"
#include "games/mixed_ten/room/win_anims.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/shell/app.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "sandbox/mixed_ten/round.h"
#include "sandbox/modules/friends.h"
#include "sandbox/modules/updates.h"
#include "sandbox/server.h"
#include "sandbox/store/accounts.h"
#include "wire/table_packets.h"

#include <algorithm>
#include <array>
#include <vector>

namespace gallery {

namespace {

using namespace mixed_ten;

// Tables outlive the program, and one where a hand still ran when an entry before this one ended keeps the player;
// a private room it left keeps the friend who was invited into it. Both leave first, the hand played out for them,
// so that the player's new room opens and the friend he invites is free to come.
void leaveTheTablesKept(Stage& stage) {
    sandbox::Server& server = stage.sandboxServer();
    auto& tables = server.module<sandbox::Tables>();
    const sandbox::Uid me = hall::MyUserData().getId();
    std::vector<sandbox::Uid> leaving;
    for (const sandbox::Uid each : server.module<sandbox::Friends>().friendsOf(me)) {
        if (const sandbox::Table* table = tables.tableOf(each); table && table->room().isPrivate())
            leaving.push_back(each);
    }
    const sandbox::Table* mine = tables.tableOf(me);
    const int left = mine ? mine->id() : 0;
    if (mine)
        leaving.push_back(me);
    for (const sandbox::Uid each : leaving) {
        if (sandbox::Table* table = tables.tableOf(each))
            table->quit(each);
    }
    // The bots at the table he left play on; a seat there waits for the hand's end, so the player sits down between
    // hands, as at a new table.
    const auto betweenHands = [&] {
        const sandbox::Table* table = tables.byId(left);
        return !table ||
               std::ranges::none_of(table->people(), [&](sandbox::Uid each) { return table->isPlaying(each); });
    };
    stage.until(
        [&] {
            return betweenHands() &&
                   std::ranges::none_of(leaving, [&](sandbox::Uid each) { return tables.tableOf(each) != nullptr; });
        },
        "the kept tables left", 180s);
}

// Each entry begins away from any table and with a new player's chips, also on a profile that an entry before it has
// left broke.
void logIn(Stage& stage) {
    stage.logIn();
    leaveTheTablesKept(stage);
    stage.holdANewPlayersChips();
}

/// The robot that plays the table, for as long as the entry lasts.
struct RobotHolder : core::Object {
    explicit RobotHolder(Stage& stage) : robot(stage) {}
    drive::MixedTenRobot robot;
};

// The room list, with the sandbox's six rooms. The game is listed by its package once one is offered, and on the
// desktop a listed package counts as installed.
void showRoomList(Stage& stage) {
    stage.sandboxServer().module<sandbox::Updates>().publish("1006", 100, 153, {{"scripts/mixedTen/version", "153"}});
    hall::app().registerGame<Game>("mixedTen");
    logIn(stage);
    fillRooms(stage, kGameId, std::array{4, 4, 3, 2, 2, 1});
    hall::app().getGame(kGameId)->enterLobby();
    stage.until("room_1/btn_bg");
    stage.wait(1s); // the online counts, and the room list that they may ask for
}

// A hand at the real table against the sandbox's bots. The deck is stacked: threes are wild, so sevens are dead, and
// the user begins with a pair of kings, an eight and a two, and a wild three.
constexpr std::string_view kStackedDeal = "mixed-ten-deck 3d | Ks Kd 8h 2c 3s | Qs Qd 5c 5h 9c | 4c";

drive::MixedTenRobot& sitDown(Stage& stage, std::string_view deal = kStackedDeal) {
    logIn(stage);
    auto& robot = stage.root().own<RobotHolder>(stage).robot;
    robot.sitAtATable();
    stage.server(std::string(deal));
    robot.awaitDeal();
    robot.settle();
    return robot;
}

void awaitOwnTurn(Stage& stage, drive::MixedTenRobot& robot) {
    stage.until([&] { return robot.room().table().onlineData.getRemainBtnEnable(); }, "the own turn");
    robot.settle();
}

// ---- The table's pieces, each at a real table: its seats, its top bar and its cloth

// The table as the room leaves it when a hand ends: the middle cleared, the user's cards gone, the seats as they sat.
RoomController& aClearedTable(Stage& stage) {
    auto& robot = sitDown(stage);
    awaitOwnTurn(stage, robot);
    RoomController& room = robot.room();
    room.play().clearGame();
    room.play().removeMyCards();
    room.find("img_chip_bg").setVisible(false);
    return room;
}

// A place given on the cloth, which keeps its size in the middle of any screen, in the coordinates of `piece`'s parent.
void placeOnTheCloth(RoomController& room, core::DrawingBase& piece, core::Vec2 at) {
    const core::Vec2 onScreen = room.find("view_cloth").getAbsolutePos() + at;
    piece.setPos(piece.getParent()->convertSurfacePointToView(onScreen));
}

// Threes are wild, so the drawn seven is dead: the hand marks what it would throw, and a tapped card stands raised.
void showHand(Stage& stage) {
    auto& robot = sitDown(stage, "mixed-ten-deck 3d | Ks Kd 8h 2c 3s | Qs Qd 5c 5h 9c | 7c");
    awaitOwnTurn(stage, robot);
    stage.tap("btn_remainCards");
    stage.until([&] { return robot.room().play().hand().cards().size() == 6; }, "the draw");
    robot.settle();
    const CardNode* card = robot.room().play().hand().getCurrentCard().at(1);
    stage.tapAt(card->getAbsolutePos() + core::Vec2{50, 60});
    stage.wait(std::chrono::milliseconds(300));
}

// Every face of the deck in the server's suit order, each once, laid out on the cleared cloth between the seats.
void showDeck(Stage& stage) {
    RoomController& room = aClearedTable(stage);
    auto& cloth = room.find("view_cloth");
    room.find("img_pot").setVisible(false);
    // Thirteen columns and four rows, centred between the seats and between the top bar and the user's own.
    constexpr int kColumns = 13;
    constexpr float kStep = 68;
    constexpr float kScale = kStep * 0.9f / CardConfig::width;
    const core::Size card{CardConfig::width * kScale, CardConfig::height * kScale};
    const float rowStep = card.height * 1.1f;
    constexpr core::Vec2 kMiddle{640, 352};
    const core::Vec2 first{kMiddle.x - ((kColumns - 1) * kStep + card.width) / 2,
                           kMiddle.y - (3 * rowStep + card.height) / 2};
    const CardList deck = fullDeck();
    for (std::size_t i = 0; i < deck.size(); ++i) {
        auto& face = cloth.add<CardNode>(deck[i]);
        face.setSize(card);
        face.setPos(first.x + float(i % kColumns) * kStep, first.y + float(i / kColumns) * rowStep);
    }
    stage.wait(std::chrono::milliseconds(100));
}

// Each flight caught on its way, on the user's turn: his draw turning face up as it comes to the hand, another
// player's draw from the new pile, another's discard to the row, and the pointer over the new pile.
void showFlights(Stage& stage) {
    auto& robot = sitDown(stage);
    awaitOwnTurn(stage, robot);
    RoomController& room = robot.room();
    const core::Vec2 newPile = room.find("btn_remainCards").getAbsolutePos() + core::Vec2{120, 40};
    const core::Vec2 toHand = room.play().hand().getCurrentCard().back()->getAbsolutePos() + core::Vec2{120, 0};
    const auto seatAt = [&](int local) {
        return room.find("seat_" + std::to_string(local) + "/btn_player").getAbsolutePos() + core::Vec2{20, 20};
    };
    auto& flights = room.find("view_anim");
    flights.add<EvertCardAnim>().play(Card(Suit::Hearts, 12), newPile, toHand);
    flights.add<OtherGetCardAnim>().play(std::nullopt, newPile, seatAt(1));
    flights.add<OtherDisCardAnim>().play(Card(Suit::Clubs, 7), seatAt(2),
                                         room.find("view_discard/view_card1").getAbsolutePos());
    stage.wait(std::chrono::milliseconds(330));
}

// The banners stand where the room puts them, over the cleared table. Another player's banner wears the face and the
// name of a player seated there and carries his six with their badges; the user's, without cards, wears the user's.
// The win banners say what the winner takes, as the room's do.
void showBanner(Stage& stage, std::string_view which) {
    RoomController& room = aClearedTable(stage);
    if (which == "others") {
        const Player* winner = nullptr;
        for (const Player* player : room.table().seats.all()) {
            if (!player->isEmpty() && !player->isUser() && !winner)
                winner = player;
        }
        if (!winner)
            throw drive::Failure("nobody else at the table");
        auto& win = room.find("view_result_bg").add<OthersWinAnim>();
        placeOnTheCloth(room, win, {172, 160});
        win.play(parseCards("5s 5d Ks Kd 9h Ad").value(), 5,
                 OthersWinAnim::Winner{winner->getNick(), winner->getHeadName()});
        win.setWinChip(500);
    } else if (which == "title") {
        auto& win = room.find("view_mywin").add<GameWinAnim>();
        placeOnTheCloth(room, win, {172, 160});
        win.play({});
        win.setWinChip(500);
    } else {
        auto& drawn = room.find("view_result_bg").add<GameLoseAnim>();
        placeOnTheCloth(room, drawn, {172, 260});
        drawn.play();
    }
    stage.wait(std::chrono::milliseconds(620));
}

// What lies in the middle of the table on the user's turn after the draw: the new pile and its count, the wild six,
// the discard row with its top card lit, the pot, the hand with its badges and the buttons.
void showTable(Stage& stage) {
    auto& robot = sitDown(stage, "mixed-ten-deck 6d | Ks Qd 8h 2c 7s | | 5c");
    robot.dragSometimes = false;
    robot.playTurn();
    awaitOwnTurn(stage, robot);
    stage.tap("btn_remainCards");
    stage.until([&] { return robot.room().play().hand().cards().size() == 6; }, "the draw");
    robot.settle();
    stage.wait(std::chrono::milliseconds(200));
}

// The rules, opened from the table's menu over the table, on either of their pages.
void showHelp(Stage& stage, bool account) {
    logIn(stage);
    stage.root().own<RobotHolder>(stage).robot.sitAtATable();
    stage.wait(600ms); // the bottom bar slides in
    stage.tap("btn_more");
    stage.wait(250ms); // the menu drops
    stage.tap("img_moreBg/btn_help");
    stage.until("view_accountBtn/btn_unselect");
    stage.wait(std::chrono::milliseconds(400));
    if (account)
        stage.tap("view_accountBtn/btn_unselect");
    stage.wait(std::chrono::milliseconds(200));
}

// The own turn: the new pile and the top discard point where to draw.
void showOwnTurn(Stage& stage) {
    auto& robot = sitDown(stage);
    awaitOwnTurn(stage, robot);
    stage.wait(std::chrono::milliseconds(300));
}

// The drawn four makes three pairs with the wild three: the win button lights up, and a tapped card stands raised.
void showWinTip(Stage& stage) {
    auto& robot = sitDown(stage);
    awaitOwnTurn(stage, robot);
    stage.tap("btn_remainCards");
    stage.until([&] { return robot.room().play().hand().cards().size() == 6; }, "the draw");
    robot.settle();
    stage.wait(std::chrono::milliseconds(300));
    const CardNode* card = robot.room().play().hand().getCurrentCard().at(2);
    stage.tapAt(card->getAbsolutePos() + core::Vec2{50, 60});
    stage.wait(std::chrono::milliseconds(200));
}

// On the user's own turn: a card drawn from the new pile, then a tap on the win button once it lights.
drive::MixedTenRobot& declareMyWin(Stage& stage) {
    auto& robot = sitDown(stage);
    awaitOwnTurn(stage, robot);
    stage.tap("btn_remainCards");
    stage.until([&] { return robot.room().play().hand().cards().size() == 6; }, "the draw");
    robot.settle();
    stage.until("btn_win");
    stage.wait(std::chrono::milliseconds(200));
    stage.tap("btn_win");
    return robot;
}

// My win: the six cards gather in pairs under the banner, and the pot's chips have flown to me. The seat shows the
// payout as its chips land, two seconds after the win and their flight: from then on the bar agrees with the banner.
void showMyWin(Stage& stage) {
    auto& robot = declareMyWin(stage);
    const Player& me = *robot.room().table().seats.getMyPlayer();
    const Chips before = me.getChip();
    stage.until([&] { return me.getWin().value_or(0) > 0; }, "the payout landed");
    if (me.getChip() != before + *me.getWin() || hall::MyUserData().getMoney() != me.getChip())
        throw drive::Failure("the bar does not show the payout that landed");
    stage.wait(std::chrono::milliseconds(200));
}

// A moment after the user's win, once its six have gathered on its banner: the last of the hall's coin shower falls
// past it over the whole screen.
void showMyWinsCoins(Stage& stage) {
    declareMyWin(stage);
    stage.until("gameWinLayout");
    stage.wait(std::chrono::milliseconds(1360));
}

// A second after the hand begins every player's stake leaves his seat for the pot, and his seat shows what it cost.
void showStakes(Stage& stage) {
    logIn(stage);
    auto& robot = stage.root().own<RobotHolder>(stage).robot;
    robot.sitAtATable();
    stage.server(std::string(kStackedDeal));
    stage.until([&] { return robot.round() != nullptr; }, "the hand's start");
    stage.until(
        [&] {
            return robot.room().table().seats.getMyPlayer() &&
                   robot.room().table().seats.getMyPlayer()->getWin().value_or(0) < 0;
        },
        "the stakes");
    stage.wait(std::chrono::milliseconds(150));
}

// The next player takes the ace from the new pile, which pairs with the nine, and wins: the banner shows that
// player's head and the six cards with their badges.
void showOthersWin(Stage& stage) {
    auto& robot = sitDown(stage, "mixed-ten-deck 3d | Ks Kd 8h 2c 7s | Qs Qd 5c 5h 9c | Jc Ac");
    robot.playTurn();
    stage.until([&] { return !robot.round() || robot.round()->over(); }, "the win");
    stage.wait(std::chrono::milliseconds(2800));
}

// Hands played out by the robot until the pile runs along its six slots and others have drawn from it.
void showPlaying(Stage& stage) {
    // The bots are dealt no pair, so that none can hold three before its third turn, when the row is full already.
    auto& robot = sitDown(stage, "mixed-ten-deck Kd | Ks Qd 8h 2c 7s | Ac 2d 3h 10h Jh | As 2h 3c 10c Jd | "
                                 "Ad 2s 3d 10s Jc | 9c 9d 9h 5h Qh | 5c");
    robot.dragSometimes = false;
    // As soon as the row is full: a turn more gives the bots a chance to end the hand.
    const auto rowFull = [&] { return robot.room().table().onlineData.getDiscards().size() >= 6; };
    for (int turn = 0; turn < 3 && !rowFull() && robot.playTurn(); ++turn) {
    }
    robot.settle();
    stage.wait(std::chrono::milliseconds(300));
}

// The turn runs out and the server plays for the user, who may take the hand back: it has drawn his sixth card.
void showTrustee(Stage& stage) {
    auto& robot = sitDown(stage);
    awaitOwnTurn(stage, robot);
    stage.server("bot-moment 3000");
    stage.until([&] { return robot.room().table().onlineData.getTrustee(); }, "the server playing", 40s);
    stage.until([&] { return robot.room().play().hand().cards().size() == 6; }, "the server's draw");
    robot.settle();
    stage.wait(std::chrono::milliseconds(300));
}

// The own turn with cards on the pile: the top one is marked to be taken.
void showOwnTurnWithAPile(Stage& stage) {
    auto& robot = sitDown(stage, "mixed-ten-deck 6d | Ks Qd 8h 2c 7s | | 5c");
    robot.playTurn();
    awaitOwnTurn(stage, robot);
    stage.wait(std::chrono::milliseconds(300));
}

// Tens are wild: the badge stands clear of the two-digit index, in the holder and in the hand.
void showWildTen(Stage& stage) {
    auto& robot = sitDown(stage, "mixed-ten-deck 10d | 10s Kd 8h 2c 7s | | 5c");
    awaitOwnTurn(stage, robot);
    stage.wait(std::chrono::milliseconds(300));
}

// Between hands: the count to the next one.
void showWaiting(Stage& stage) {
    auto& robot = sitDown(stage);
    robot.playHand();
    stage.wait(std::chrono::milliseconds(1200));
}

// The more menu, dropped over the table.
void showMenu(Stage& stage) {
    logIn(stage);
    stage.root().own<RobotHolder>(stage).robot.sitAtATable();
    stage.wait(600ms); // the bottom bar slides in
    stage.tap("btn_more");
    stage.wait(300ms);
}

// A bot's line in its bubble beside its seat, toward the middle of the table, and its face over its head.
void showTalk(Stage& stage) {
    auto& robot = sitDown(stage);
    awaitOwnTurn(stage, robot);
    stage.server("bot chat รอแป๊ปนะ ขอคิดก่อน");
    stage.wait(300ms);
    stage.server("bot face 3");
    stage.wait(700ms);
}

// Another player's win: a moment after the payout reaches his seat, his head lights up, and near its end.
void showHeadWin(Stage& stage, base::Millis after) {
    auto& robot = sitDown(stage, "mixed-ten-deck 3d | Ks Kd 8h 2c 7s | Qs Qd 5c 5h 9c | Jc Ac");
    robot.playTurn();
    stage.until([&] { return !robot.round() || robot.round()->over(); }, "the win");
    stage.wait(after);
}

// The sit-down shuffle: every head flies to the middle of the screen, and back onto its new place.
void showShuffle(Stage& stage, base::Millis after) {
    logIn(stage);
    stage.root().own<RobotHolder>(stage).robot.enterTheFirstRoom();
    stage.wait(after);
}

// A private room of one's own, created from the hall: the news of its code over the table, or the room with it closed.
drive::MixedTenRobot& createAPrivateRoom(Stage& stage, bool closeTheNews = true) {
    logIn(stage);
    stage.wait(2s); // the lobby's coming in
    stage.holdARoomCard();
    auto& robot = stage.root().own<RobotHolder>(stage).robot;
    robot.createPrivateRoom(closeTheNews);
    // The hall's word of the card spent stands over the room's code for its few seconds, under the news of the code;
    // a player reads the news or the code once it has gone.
    stage.until([&] { return !stage.shows(effects::NoticeBar::kName); }, "the word of the card gone");
    if (closeTheNews) {
        // The invitation list that opens next is closed too: the room alone.
        stage.until("buddyRoomInvitePopuLayout/btn_close");
        stage.wait(1s); // the popup's opening
        stage.tap("buddyRoomInvitePopuLayout/btn_close");
        stage.until([&] { return !stage.shows("buddyRoomInvitePopuLayout"); }, "the list closed");
    }
    return robot;
}

// A private room of one's own, created from the hall, with a friend invited from the list and a hand played.
drive::MixedTenRobot& playInAPrivateRoom(Stage& stage) {
    logIn(stage);
    stage.wait(2s); // the lobby's coming in
    // A profile kept from an entry before this one has spent the new player's only card, and seen the tips of his
    // first bills: another card comes, as from the shop, and the tips are due again.
    stage.holdARoomCard();
    hall::gameSetting().setPrivateBillCount(0);
    auto& robot = stage.root().own<RobotHolder>(stage).robot;
    robot.createPrivateRoom();
    robot.inviteAFriend();
    robot.awaitDeal();
    robot.playHand();
    stage.until("img_billTip/text_tip");
    return robot;
}

// The hand's experience brings the second level: the share popup offers its reward over the table.
void showLevelReward(Stage& stage) {
    logIn(stage);
    sandbox::Account account = stage.sandboxServer().accounts.get(hall::MyUserData().getId());
    account.exp = 615;
    stage.sandboxServer().accounts.save(account);
    auto& robot = stage.root().own<RobotHolder>(stage).robot;
    robot.sitAtATable();
    robot.awaitDeal();
    robot.playHand();
    stage.until("sharePopuLayout");
    stage.wait(1s); // the popup's opening
}

// Too few chips for the next hand: the player is stood up, and the bankruptcy help opens.
void showBankrupt(Stage& stage) {
    logIn(stage);
    auto& robot = stage.root().own<RobotHolder>(stage).robot;
    robot.sitAtATable();
    robot.awaitDeal();
    stage.server("chips 900");
    robot.playHand();
    stage.until("bankruptLayout");
    stage.wait(1s);
}

// Stood up between hands, as a server does one who idles: the user's bar slides down out of the screen, and his seat
// stands empty where he sat, then moves to the foot of the table. (Too few chips would open a popup over it.)
void standUp(Stage& stage) {
    logIn(stage);
    auto& robot = stage.root().own<RobotHolder>(stage).robot;
    robot.sitAtATable();
    robot.awaitDeal();
    robot.playHand();
    robot.awaitBetweenHands();
    stage.sandboxServer().hall.send(hall::MyUserData().getId(),
                                    wire::StandUpRsp{.code = 0,
                                                     .seatId = robot.room().table().seats.getMySeatId(),
                                                     .reason = wire::StandUpReason::Idle,
                                                     .money = hall::MyUserData().getMoney()});
    stage.until([&] { return robot.room().table().seats.getMySeatId() == 0; }, "the stand-up");
}

void showStandUp(Stage& stage) {
    standUp(stage);
    stage.wait(100ms); // the bar on its way down
}

void showEmptiedSeatLeaving(Stage& stage) {
    standUp(stage);
    stage.wait(750ms); // the bar gone, the seat on its way to the cloth
}

// A bot throws a prop at the user, and buys a gift, which flies to its seat.
void showThrow(Stage& stage, std::string_view line, base::Millis after) {
    auto& robot = sitDown(stage);
    awaitOwnTurn(stage, robot);
    stage.server(std::string(line));
    stage.wait(after);
}

// The connection is cut in the middle of a hand, on the user's turn: the table comes back as it stood, with the server
// playing for him until he takes the hand back.
void showReconnected(Stage& stage) {
    auto& robot = sitDown(stage);
    robot.playTurn();
    awaitOwnTurn(stage, robot);
    const int snapshots = robot.room().snapshots();
    stage.server("drop");
    stage.until([&] { return robot.room().snapshots() > snapshots; }, "the way back");
    robot.settle();
    stage.wait(500ms);
}

// The player at the lower right speaks: his bubble opens below the discard row, pointing up at him.
void showTalkAtTheLowerRight(Stage& stage) {
    auto& robot = sitDown(stage);
    awaitOwnTurn(stage, robot);
    const auto speaker = [&]() -> const Player* {
        for (const Player* player : robot.room().table().seats.all()) {
            if (!player->isEmpty() && !player->isUser() && player->getLocalSeatId() == 2)
                return player;
        }
        return nullptr;
    };
    stage.until([&] { return speaker() != nullptr; }, "a player at the lower right", 120s);
    stage.sandboxServer().hall.send(hall::MyUserData().getId(),
                                    wire::SendChatRsp{.mid = speaker()->getId(), .msg = "เร็วหน่อยสิจ๊ะ"});
    stage.wait(500ms);
}

// Another player's card, opened by a tap on his seat: the props, chips and friendship that go from it.
void showPlayerCard(Stage& stage) {
    auto& robot = sitDown(stage);
    for (const Player* player : robot.room().table().seats.all()) {
        if (!player->isEmpty() && !player->isUser()) {
            stage.tap("seat_" + std::to_string(player->getLocalSeatId()) + "/btn_player");
            break;
        }
    }
    stage.wait(1s); // the card's opening
}

// The menu's leave in the middle of a hand asks first: leaving now loses the hand.
void showLeaveInAHand(Stage& stage) {
    sitDown(stage);
    stage.tap("btn_more");
    stage.wait(250ms); // the menu drops
    stage.tap("img_moreBg/btn_back");
    stage.until("lobbyConfirmPopuLayout/btn_confirm");
    stage.wait(1s); // the popup's opening
}

} // namespace

void addMixedTen(Catalog& catalog) {
    catalog.addScreen("mixed_ten/level-reward", showLevelReward);
    catalog.addScreen("mixed_ten/bankrupt", showBankrupt);
    catalog.addScreen("mixed_ten/stand-up", showStandUp);
    catalog.addScreen("mixed_ten/stand-up-seat-leaving", showEmptiedSeatLeaving);
    catalog.addScreen("mixed_ten/prop", [](Stage& stage) { showThrow(stage, "bot prop 2001", 700ms); });
    catalog.addScreen("mixed_ten/gift", [](Stage& stage) { showThrow(stage, "bot gift 1 1", 600ms); });
    catalog.addScreen("mixed_ten/gift-in-flight", [](Stage& stage) { showThrow(stage, "bot gift 1 1", 250ms); });
    catalog.addScreen("mixed_ten/reconnected", showReconnected);
    catalog.addScreen("mixed_ten/player-card", showPlayerCard);
    catalog.addScreen("mixed_ten/leave-in-a-hand", showLeaveInAHand);
    // Out through the menu's leave: the room's last bill.
    catalog.addScreen("mixed_ten/private-last-bill", [](Stage& stage) {
        playInAPrivateRoom(stage).leaveForTheLastBill();
        stage.wait(1s); // the popup's opening
    });
    catalog.addScreen("mixed_ten/room-menu", showMenu);
    catalog.addScreen("mixed_ten/room-talk", showTalk);
    catalog.addScreen("mixed_ten/room-talk-lower-right", showTalkAtTheLowerRight);
    catalog.addScreen("mixed_ten/head-win-early", [](Stage& stage) { showHeadWin(stage, 2950ms); });
    catalog.addScreen("mixed_ten/head-win-late", [](Stage& stage) { showHeadWin(stage, 3900ms); });
    catalog.addScreen("mixed_ten/sit-down-shuffle-out", [](Stage& stage) { showShuffle(stage, 250ms); });
    catalog.addScreen("mixed_ten/sit-down-shuffle-back", [](Stage& stage) { showShuffle(stage, 750ms); });
    // The room's code and the tip that its bill has begun.
    catalog.addScreen("mixed_ten/private-room", [](Stage& stage) {
        playInAPrivateRoom(stage);
        stage.wait(500ms);
    });
    catalog.addScreen("mixed_ten/private-bill", [](Stage& stage) {
        playInAPrivateRoom(stage);
        stage.tap("btn_bill");
        stage.wait(600ms);
    });
    catalog.addScreen("mixed_ten/private-created", [](Stage& stage) {
        auto& robot = createAPrivateRoom(stage, false);
        stage.until([&] { return !robot.room().seatsMoving(); }, "the seat and its bar");
        stage.wait(600ms);
    });
    // The server's word of the time left, in the banner over the table, and the renewal it offers at the end.
    catalog.addScreen("mixed_ten/private-time-left", [](Stage& stage) {
        createAPrivateRoom(stage);
        stage.server("room-time 290");
        stage.wait(600ms);
    });
    catalog.addScreen("mixed_ten/private-time-up", [](Stage& stage) {
        createAPrivateRoom(stage);
        stage.server("room-time 0");
        stage.wait(1500ms);
    });
    // The menu of a private room holds the renewal, which asks for a room card.
    catalog.addScreen("mixed_ten/private-menu", [](Stage& stage) {
        playInAPrivateRoom(stage);
        stage.tap("btn_more");
        stage.wait(300ms);
    });
    catalog.addScreen("mixed_ten/private-renewal", [](Stage& stage) {
        playInAPrivateRoom(stage);
        // The room took the new player's only card; one more came, as the shop would bring it.
        stage.holdARoomCard();
        stage.tap("btn_more");
        stage.wait(300ms);
        stage.tap("btn_renewal");
        stage.until("privateRoomRenewalLayout/text_content");
        stage.wait(1s); // the popup's opening
    });
    catalog.addScreen("mixed_ten/room-own-turn", showOwnTurn);
    catalog.addScreen("mixed_ten/room-own-turn-pile", showOwnTurnWithAPile);
    catalog.addScreen("mixed_ten/wild-ten", showWildTen);
    catalog.addScreen("mixed_ten/room-win-tip", showWinTip);
    catalog.addScreen("mixed_ten/room-my-win", showMyWin);
    catalog.addScreen("mixed_ten/room-my-win-coins", showMyWinsCoins);
    catalog.addScreen("mixed_ten/room-stakes", showStakes);
    catalog.addScreen("mixed_ten/room-others-win", showOthersWin);
    catalog.addScreen("mixed_ten/room-playing", showPlaying);
    catalog.addScreen("mixed_ten/room-trustee", showTrustee);
    catalog.addScreen("mixed_ten/room-waiting", showWaiting);
    catalog.addScreen("mixed_ten/room-list", showRoomList).platform = engine::Platform::Desktop;
    catalog.addScreen("mixed_ten/seated", [](Stage& stage) {
        logIn(stage);
        stage.root().own<RobotHolder>(stage).robot.sitAtATable();
        stage.wait(1s);
    });
    catalog.addScreen("mixed_ten/hand", showHand);
    catalog.addScreen("mixed_ten/deck", showDeck);
    catalog.addScreen("mixed_ten/flights", showFlights);
    catalog.addScreen("mixed_ten/table-middle", showTable);
    catalog.addScreen("mixed_ten/help", [](Stage& stage) { showHelp(stage, false); });
    catalog.addScreen("mixed_ten/win-others", [](Stage& stage) { showBanner(stage, "others"); });
    catalog.addScreen("mixed_ten/win-title", [](Stage& stage) { showBanner(stage, "title"); });
    catalog.addScreen("mixed_ten/drawn-hand", [](Stage& stage) { showBanner(stage, "drawn"); });
    catalog.addScreen("mixed_ten/help-account", [](Stage& stage) { showHelp(stage, true); });
}

} // namespace gallery
