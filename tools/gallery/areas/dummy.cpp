#include "core/event_dispatcher.h"
#include "drive/dummy_robot.h"
#include "gallery/busy_rooms.h"
#include "gallery/catalog.h"
#include "games/dummy/protocol/snapshots.h"
#include "games/dummy/room/card_bindings.h"
#include "games/dummy/room/popups.h"
#include "games/dummy/room/room_controller.h"
#include "games/dummy/room/table_anims.h"
#include "games/dummy/rules/scoring.h"
#include "hall/data/user_data.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"

#include <algorithm>
#include <array>
#include <optional>

namespace gallery {

namespace {

constexpr std::string_view kDeck =
    "deck 7c 7d 7h 8s 9s 10s 2c | 2h 3h 4h 5c 6c 8d 9d | Jh Jd Jc Qh Qd Qc Kh | 2s 3s 4s 5s 6s 8c 9c | 7s";

int meldsOnTable(drive::DummyRobot& robot) {
    int count = 0;
    for (int seat = 1; seat <= dummy::SEAT_COUNT; ++seat)
        count += static_cast<int>(robot.room().meldsOf(seat).size());
    return count;
}

/// Logs in and sits down; with a deck, the next deal is that one.
drive::DummyRobot dealtRobot(Stage& stage, std::optional<std::string_view> deck = {}) {
    stage.logIn();
    drive::DummyRobot robot(stage);
    robot.sitAtATable();
    if (deck)
        stage.server(std::string(*deck));
    robot.awaitDeal();
    return robot;
}

/// The start's picture rises and fades while the cards are dealt; an entry about the hand itself waits for it to go.
void awaitStartGone(Stage& stage) {
    stage.until([&] { return !stage.shows("view_start"); }, "the start's picture gone");
}

/// Whether a card back beside another player's portrait is still taking in a drawn card.
bool coverTakingCard(Stage& stage) {
    for (int local = 1; local <= dummy::SEAT_COUNT; ++local) {
        if (stage.shows("seat_" + std::to_string(local) + "/img_cover_anim"))
            return true;
    }
    return false;
}

/// A draw's card fades as it lands on the card back, and the stock's top card fades as it sinks; a still of either
/// reads as a ghost card, so an entry waits for both to be over.
void awaitDrawLanded(Stage& stage) {
    stage.until([&] { return !coverTakingCard(stage); }, "the drawn card landed", 5s);
    stage.wait(dummy::CardBindings::kStockDelay + dummy::CardBindings::kDrawMove);
}

/// Opens a private room of one's own, which shows its notice.
drive::DummyRobot openPrivateRoom(Stage& stage) {
    drive::DummyRobot robot(stage);
    robot.createPrivateRoom();
    return robot;
}

/// A private room of one's own, its notice of the code closed.
drive::DummyRobot enterPrivateRoom(Stage& stage) {
    drive::DummyRobot robot = openPrivateRoom(stage);
    stage.wait(1000ms);
    stage.tap("privateRoomCreateSucLayout/btn_close");
    stage.wait(1000ms);
    return robot;
}

/// A whole hand, and its result once it has opened.
void showResult(Stage& stage) {
    stage.logIn();
    drive::DummyRobot robot(stage);
    robot.sitAtATable();
    robot.playHand();
    stage.until("gameResultLayout");
    stage.wait(600ms);
}

constexpr std::string_view kFiveRooms = "[1, 10, 1000, 100000], [2, 50, 30000, 500000], [3, 200, 150000, 2000000], "
                                        "[4, 1000, 800000, 10000000], [5, 5000, 4000000, 50000000]";

/// The table as a reconnect finds it late in a hand, every seat with long melds: a run of seven, sets of four. Each
/// card of the deck lies in one place only: the melds, the pile, the user's hand, the others' hands or the stock.
constexpr std::array<std::array<std::string_view, 3>, dummy::SEAT_COUNT> kLongMelds{{
    {"5h 6h 7h 8h 9h 10h Jh", "Qc Qd Qh Qs", "8c 9c 10c Jc"},
    {"4c 4d 4h 4s", "8d 9d 10d Jd", ""},
    {"Kc Kd Kh Ks", "6c 6d 6s", ""},
    {"7s 8s 9s", "Ac Ad Ah", ""},
}};
constexpr std::string_view kLongMeldsPile = "2d 7d";
constexpr std::string_view kLongMeldsHand = "3d 5d 10s Js";
constexpr int kLongMeldsOthersHeld = 3;
constexpr int kLongMeldsStock = 1;

void showLongMelds(drive::DummyRobot& robot) {
    dummy::ReconnectSnapshot snapshot;
    snapshot.gameLevel = 1;
    snapshot.status = dummy::TableStatus::Playing;
    snapshot.baseChip = 10;
    snapshot.hand.remainCount = kLongMeldsStock;
    snapshot.hand.disCardTable = dummy::parseCards(kLongMeldsPile).value();
    snapshot.myCardTable = dummy::parseCards(kLongMeldsHand).value();
    snapshot.isHasIncard = dummy::OwnTurn::NotMine;
    snapshot.isTrustee = 0;
    for (const dummy::Player* player : robot.room().table().seats.all()) {
        if (player->isEmpty())
            continue;
        const table::Profile profile{
            .nick = player->getNick(), .sex = player->getSex(), .micon = player->headUrl.get()};
        snapshot.user.push_back({.seatId = player->getSeatId(),
                                 .uid = player->getId(),
                                 .chip = player->getChip(),
                                 .userInfo = profile.text(),
                                 .playerStatus = 1});
        const int held = player->isUser() ? static_cast<int>(snapshot.myCardTable.size()) : kLongMeldsOthersHeld;
        dummy::TableRecord record{
            .uid = player->getId(), .seatId = player->getSeatId(), .cardNumber = held, .curScore = 0};
        // Each seat's running score is what its melds are worth, as the server would have counted them.
        for (const std::string_view meld : kLongMelds[static_cast<std::size_t>(player->getSeatId() - 1)]) {
            if (meld.empty())
                continue;
            auto& group = record.groups.emplace_back();
            const dummy::CardList cards = dummy::parseCards(meld).value();
            record.curScore += dummy::pointsOf(cards);
            for (const dummy::Card card : cards)
                group.push_back({card, player->getId(), player->getSeatId()});
        }
        snapshot.hand.updateUsers.push_back(record);
    }
    core::dispatch(snapshot);
}

void openRoomList(Stage& stage) {
    stage.logIn();
    fillRooms(stage, dummy::kGameId, std::array{4, 4, 3, 2, 2, 1});
    hall::app().getGame(dummy::kGameId)->enterLobby();
    stage.until("room_1/btn_bg");
    stage.wait(1s); // the online counts, and the room list that they may ask for
}

} // namespace

void addDummy(Catalog& catalog) {
    catalog.addScreen("dummy/room-list", [](Stage& stage) { openRoomList(stage); });
    catalog.addScreen("dummy/room-list-five", [](Stage& stage) {
        openRoomList(stage);
        stage.roomListArrives(dummy::kGameId, kFiveRooms);
        stage.wait(500ms);
        // Scrolled on, so that the fifth room is in sight, with the way back; a wide screen has them all at once.
        if (stage.shows("btn_scroll_right"))
            stage.tap("btn_scroll_right");
        stage.wait(1s);
    });
    catalog.addScreen("dummy/room-list-empty", [](Stage& stage) {
        openRoomList(stage);
        stage.roomListArrives(dummy::kGameId, "");
        stage.wait(500ms);
    });
    catalog.addScreen("dummy/ready", [](Stage& stage) {
        stage.logIn();
        drive::DummyRobot(stage).sitAtATable();
        stage.until("btn_ready");
        stage.wait(600ms); // the bottom bar slides in
    });
    catalog.addScreen("dummy/result-played", [](Stage& stage) {
        drive::DummyRobot robot = dealtRobot(stage);
        robot.playHand();
        stage.until("gameResultLayout/btn_go_on");
        stage.wait(1s);
    });
    catalog.addScreen("dummy/deal", [](Stage& stage) {
        dealtRobot(stage, kDeck);
        stage.wait(1s);
    });
    catalog.addScreen("dummy/pick-up-hint", [](Stage& stage) {
        dealtRobot(stage, kDeck);
        stage.until("btn_tips");
        awaitStartGone(stage);
        stage.tap("btn_tips");
        stage.step();
    });
    catalog.addScreen("dummy/chat", [](Stage& stage) {
        drive::DummyRobot robot = dealtRobot(stage);
        stage.until([&] { return !robot.room().hand().moving(); }, "the deal's fan-out");
        awaitStartGone(stage);
        stage.server("bot chat รอแป๊ปนะ ขอคิดก่อน");
        stage.wait(600ms);
    });
    catalog.addScreen("dummy/melds", [](Stage& stage) {
        drive::DummyRobot robot = dealtRobot(stage);
        while (robot.inPlay() && meldsOnTable(robot) < 4) {
            stage.until([&] { return !robot.inPlay() || robot.myTurn(); }, "the user's turn", 120s);
            if (robot.myTurn())
                robot.playMove();
        }
        stage.wait(500ms); // the last move's cards settle
    });
    catalog.addScreen("dummy/long-melds", [](Stage& stage) {
        drive::DummyRobot robot = dealtRobot(stage);
        awaitStartGone(stage);
        showLongMelds(robot);
        stage.wait(500ms);
    });
    catalog.addScreen("dummy/menu", [](Stage& stage) {
        stage.logIn();
        drive::DummyRobot(stage).sitAtATable();
        stage.wait(600ms); // the bottom bar slides in
        stage.tap("btn_more");
        stage.wait(300ms);
    });
    catalog.addScreen("dummy/rules", [](Stage& stage) {
        stage.logIn();
        drive::DummyRobot(stage).sitAtATable();
        stage.tap("btn_more");
        stage.wait(300ms);
        stage.tap("btn_help");
        stage.wait(800ms);
    });
    // The room opens no tips while the beginner mode is off; the gallery shows the beginners' one at its table.
    catalog.addScreen("dummy/room-tips", [](Stage& stage) {
        stage.logIn();
        drive::DummyRobot robot(stage);
        robot.sitAtATable();
        // The table behind the dim is a full one at rest, no portrait still on its way to its seat.
        stage.until(
            [&] {
                return robot.room().table().seats.getPlayerCount() == dummy::SEAT_COUNT && !robot.room().seatsMoving();
            },
            "a full table at rest", 30s);
        hall::windowManager().showWindow(dummy::WindowTag::DummyRoomTipsPopu, {.gameLevel = 101});
        stage.wait(800ms);
    });
    // The user picks up the head card with a pair of aces, and its bonus bursts over the new meld.
    catalog.addScreen("dummy/head-card-token", [](Stage& stage) {
        drive::DummyRobot robot = dealtRobot(
            stage,
            "deck Ac Ad 7h 8s 9s 10s Kd | 2h 3h 4h 5c 6c 8d 9d | Jh Jd Jc Qh Qd Qc Kh | 2s 3s 4s 5s 6s 8c 9c | Ah");
        stage.until([&] { return robot.myTurn(); }, "the user's turn", 30s);
        robot.playMove();
        stage.until("anim_token_3");
        stage.wait(700ms);
    });
    // The next player melds the seven of diamonds that the user threw away; on the next turn the user throws away the
    // ten, which that meld would have taken: a penalty, and no bonus before it, so the plate reads the penalty alone.
    catalog.addScreen("dummy/penalty-token", [](Stage& stage) {
        drive::DummyRobot robot = dealtRobot(
            stage,
            "deck Ac Ad 7d 8s 9s 10s 10d | 2h 3h 4h 5c 6c 8d 9d | 2c 4d 6h 9h Jc Qd 3s | 3c 5d 7h Jh Qc 4s 6s | Ks");
        robot.make(dummy::DrawReq{});
        robot.make(dummy::DiscardReq{.card = dummy::parseCards("7d").value().front()});
        robot.make(dummy::DrawReq{});
        robot.make(dummy::DiscardReq{.card = dummy::parseCards("10d").value().front()});
        auto& layer = robot.room().find("view_anim");
        stage.until(
            [&] {
                return std::ranges::any_of(layer.getChildren(), [](core::DrawingBase* burst) {
                    return dynamic_cast<dummy::DerogativeAnim*>(burst) != nullptr;
                });
            },
            "the penalty");
        // The token as it stands once its name and score have swollen and settled again, with the leaves still falling.
        stage.wait(1500ms);
        awaitDrawLanded(stage);
    });
    // The drawn card in its place at the right end of the hand, once it has slid and faded in and the stock's top card
    // has sunk away.
    catalog.addScreen("dummy/draw", [](Stage& stage) {
        drive::DummyRobot robot = dealtRobot(stage, kDeck);
        stage.until([&] { return robot.myTurn(); }, "the user's turn", 30s);
        awaitStartGone(stage);
        const std::size_t held = robot.room().hand().cards().size();
        stage.tap("btn_get_new");
        stage.until([&] { return robot.room().hand().cards().size() > held; }, "the draw");
        stage.wait(dummy::CardBindings::kEntry);
        awaitDrawLanded(stage);
    });
    // The next player has drawn: the card back beside the portrait has taken the card in, and the stock is one lower.
    catalog.addScreen("dummy/others-draw", [](Stage& stage) {
        drive::DummyRobot robot = dealtRobot(stage, "deck 2h 3h 4h 5h 7s 8s Ks | 2d 3d 4d 6c 7c 9d Jc | Jh Jd Qh Qd Qc "
                                                    "Kh Kc | 2c 3c 4c 5c 6d 8c 9c | Kd 10s");
        stage.until([&] { return robot.myTurn(); }, "the user's turn", 30s);
        while (robot.myTurn())
            robot.playMove();
        stage.until([&] { return coverTakingCard(stage); }, "a card back taking a card", 30s);
        awaitDrawLanded(stage);
    });
    // A hand that goes down whole at once: the first of its melds is on the table, the second on its way.
    catalog.addScreen("dummy/one-shot-knock", [](Stage& stage) {
        drive::DummyRobot robot = dealtRobot(stage, "deck 2h 3h 4h 5h 7s 8s 9s | 2d 3d 4d 6c 7c 9d Jc | Jh Jd Qh Qd Qc "
                                                    "Kh Kc | 2c 3c 4c 5c 6d 8c 9c | Kd 10s");
        stage.until([&] { return robot.myTurn(); }, "the user's turn", 30s);
        stage.tap("btn_get_new");
        stage.until("btn_once_knock");
        robot.settle();
        stage.tap("btn_once_knock");
        stage.until("anim_knock");
        stage.wait(1100ms);
    });
    // The user lets a turn run out: the server plays on and the bar offers to take the cards back.
    catalog.addScreen("dummy/auto-play", [](Stage& stage) {
        drive::DummyRobot robot = dealtRobot(stage, kDeck);
        stage.until([&] { return robot.myTurn(); }, "the user's turn", 120s);
        stage.until("img_trustee_bg", 30s);
        stage.wait(600ms);
    });
    catalog.addScreen("dummy/result", [](Stage& stage) { showResult(stage); });
    catalog.addScreen("dummy/result-detail", [](Stage& stage) {
        showResult(stage);
        stage.tap("btn_detail");
        stage.until("resultDetailLayout");
        stage.wait(600ms);
    });
    catalog.addScreen("dummy/private-created", [](Stage& stage) {
        openPrivateRoom(stage);
        stage.wait(1000ms);
    });
    catalog.addScreen("dummy/private-bill", [](Stage& stage) {
        drive::DummyRobot robot = enterPrivateRoom(stage);
        stage.server("bot join");
        robot.playHand();
        robot.closeTheResult();
        stage.tap("btn_bill");
        stage.until("img_billBg/sv_bill/bill_" + std::to_string(hall::MyUserData().getId()));
        stage.wait(600ms);
    });
    // The server's word of the time left, in the banner over the table.
    catalog.addScreen("dummy/private-time-left", [](Stage& stage) {
        enterPrivateRoom(stage);
        stage.server("room-time 290");
        stage.wait(600ms);
    });
    // Before any hand, the running bill has nobody in it.
    catalog.addScreen("dummy/private-bill-empty", [](Stage& stage) {
        enterPrivateRoom(stage);
        stage.tap("btn_bill");
        stage.until("img_billBg/view_billEmpty/empty_note");
        stage.wait(600ms);
    });
    catalog.addScreen("popups/private-room-bill", [](Stage& stage) {
        stage.logIn();
        hall::windowManager().showWindow(hall::WindowTag::PrivateRoomBillPopu,
                                         {.money = -12'500,
                                          .gameId = dummy::kGameId,
                                          .billList = {{1, "สมศักดิ์ศรีสวัสดิ์วงศ์ไพบูลย์ยิ่ง", 300},
                                                       {2, "มะลิ", -12'500},
                                                       {3, "ก้อง", 0},
                                                       {4, "Somchai", 12'200}},
                                          .leaveFlag = 1});
        stage.wait(1000ms);
    });
    catalog.addScreen("popups/private-room-renewal", [](Stage& stage) {
        stage.logIn();
        stage.wait(2500ms); // the lobby behind has finished its entrance
        hall::windowManager().showWindow(hall::WindowTag::PrivateRoomRenewalPopu,
                                         {.content = "ใช้บัตรเปิดห้อง 1 ใบเพื่อต่อเวลาของห้องนี้ไหมคะ?"});
        stage.wait(1000ms);
    });
}

} // namespace gallery
