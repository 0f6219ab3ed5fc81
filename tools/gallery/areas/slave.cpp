#include "drive/slave_robot.h"
#include "gallery/busy_rooms.h"
#include "gallery/catalog.h"
#include "games/slave/room/hand_view.h"
#include "games/slave/room/king_swap.h"
#include "games/slave/room/played_pile.h"
#include "games/slave/room/popups.h"
#include "games/slave/room/room_controller.h"
#include "games/slave/room/round_flow.h"
#include "games/slave/rules/beats.h"
#include "hall/data/user_data.h"
#include "hall/shell/app.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "sandbox/slave/slave_table.h"
#include "sandbox/slave/strategy.h"
#include "wire/table_packets.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gallery {

namespace {

slave::RoomController& room() {
    return dynamic_cast<slave::RoomController&>(*hall::StateChange::currentController());
}

// At a full table whose portraits have come to rest, the ready button showing.
drive::SlaveRobot seated(Stage& stage) {
    stage.logIn();
    drive::SlaveRobot robot(stage);
    robot.sitAtATable();
    stage.until([] { return room().table().seats.getPlayerCount() == slave::SEAT_COUNT && !room().seatsMoving(); },
                "a full table", 30s);
    stage.until("btn_ready");
    return robot;
}

// At a full table, the hand dealt.
drive::SlaveRobot dealt(Stage& stage) {
    auto robot = seated(stage);
    robot.awaitDeal();
    return robot;
}

// A seat's rank has just been stamped: its light is on show.
bool stamping(const Stage& stage) {
    for (int seat = 1; seat <= slave::SEAT_COUNT; ++seat) {
        const auto& holder = stage.find("seat_" + std::to_string(seat) + "/img_anim");
        if (std::ranges::any_of(holder.getChildren(), [](const auto* light) { return light->getVisible(); }))
            return true;
    }
    return false;
}

// The hand that most often makes the user the king of a first round.
constexpr std::string_view kKingsHand = "3c 2c 2d 2h 2s Ac Ad Ah As Kc Kd Kh Ks";
// One that leaves him holding cards long after the others.
constexpr std::string_view kSlowHand = "4c 4d 5c 5d 6c 6h 7c 7d 8c 8d 9h 10c Jd";

// Plays match after match until `holds`, the user dealt `first` in each first round and `second` in each second. The
// others' hands are chance, and a profile that has played before meets other deals than a new one, so that a single
// match may well not bring what an entry shows.
void playMatchesUntil(drive::SlaveRobot& robot, std::string_view first, std::optional<std::string_view> second,
                      const std::function<bool()>& holds) {
    constexpr int kMatches = 12;
    for (int match = 0; match < kMatches; ++match) {
        robot.stackHand(first);
        robot.awaitDeal();
        if (second)
            robot.stackHand(*second);
        if (robot.playUntilInMatch(holds))
            return;
    }
    throw drive::Failure("no match brought what the entry shows");
}

// The second round's exchange, the user the first round's king: he has two cards to give back.
bool kingGivesBack(const drive::SlaveRobot& robot) {
    const slave::Player* me = room().table().seats.getMyPlayer();
    return robot.owesReturn() && me && me->getTribute() == 2;
}

} // namespace

void addSlave(Catalog& catalog) {
    // The user seated at the lower left of a full table, asked to get ready.
    catalog.addScreen("slave/room-seated", [](Stage& stage) {
        seated(stage);
        stage.wait(1s);
    });
    // The count before the first round of a match.
    catalog.addScreen("slave/room-start", [](Stage& stage) {
        seated(stage);
        stage.tap("btn_ready");
        stage.until([] { return room().table().state.getStart(); }, "the start", 60s);
        stage.wait(1200ms);
    });
    // The count has run out: the start swells in over the table before the hand comes.
    catalog.addScreen("slave/room-go", [](Stage& stage) {
        seated(stage);
        stage.tap("btn_ready");
        stage.until("view_start/img_start", 60s);
        stage.wait(400ms);
    });
    // A four opens the match and doubles the stake: the flash over the middle of the table, the play fanned out
    // under it.
    catalog.addScreen("slave/room-times", [](Stage& stage) {
        auto robot = seated(stage);
        robot.stackHand("3c 3d 3h 3s 5c 6d 7h 8s 9c 10d Jh Qs Kc");
        robot.awaitDeal();
        robot.settle();
        stage.until([&robot] { return robot.myTurn(); }, "the opening lead");
        stage.drag(room().handView().pointOf(0), room().handView().pointOf(3));
        stage.tap("btn_outcard");
        stage.until("view_x2/img_x2");
        stage.wait(560ms);
    });
    // The first play tells the way round: the arrows have spun in and lie either side of the pile, their heads the way
    // the play goes.
    catalog.addScreen("slave/room-path", [](Stage& stage) {
        seated(stage);
        stage.tap("btn_ready");
        stage.until([] { return room().table().state.getPath() >= 0; }, "the way round", 60s);
        stage.wait(1500ms); // the play that told it has landed on the pile
    });
    // The hand as the deal brings it, with each other seat's count of cards: as the fan-out closes in, when every
    // card is within half a card's index of its place and all thirteen read as the counts do; then landed.
    catalog.addScreen("slave/room-deal", [](Stage& stage) {
        seated(stage);
        stage.tap("btn_ready");
        stage.until([] { return room().hand().cards().size() == 13U; }, "the dealt hand", 60s);
        stage.until(
            [] {
                const auto& faces = room().find("view_hand").getChildren();
                return faces.size() == 13U && std::ranges::all_of(faces, [](const core::DrawingBase* face) {
                           return std::abs(face->getPose().offset.x) < 24;
                       });
            },
            "the dealt cards closing in", 5s);
    });
    catalog.addScreen("slave/room-dealt", [](Stage& stage) {
        seated(stage);
        stage.tap("btn_ready");
        stage.until([] { return room().hand().cards().size() == 13U; }, "the dealt hand", 60s);
        stage.wait(1600ms);
    });
    // The user's turn on a trick under way: the plays dimmed under the last one, the seats that passed, the cards
    // that cannot beat it dimmed and a tap's play raised, the ring running round his portrait. The tap is on a card
    // that beats the last play in a play of its own size, where one does, so that the raised play reads at a glance.
    catalog.addScreen("slave/room-turn", [](Stage& stage) {
        auto robot = dealt(stage);
        robot.playUntil([&robot] { return robot.myTurn() && room().pile().plays().size() >= 2; });
        const auto& slots = room().hand().slots();
        const slave::Cards last = room().flow().lastOutCards();
        const auto alike = [&](const auto& slot) {
            return slot.enabled &&
                   slave::completePlay(room().hand().cards(), last, slot.card, false).size() == last.size();
        };
        auto playable = std::ranges::find_if(slots, alike);
        if (playable == slots.end())
            playable = std::ranges::find_if(slots, [](const auto& slot) { return slot.enabled; });
        if (playable != slots.end())
            stage.tapAt(room().handView().pointOf(static_cast<int>(playable - slots.begin())));
        // The ring has run a while round his portrait, so that it reads as the turn's clock rather than a mark on it.
        stage.wait(3s);
    });
    // The user leads a new trick: he may not pass.
    catalog.addScreen("slave/room-lead", [](Stage& stage) {
        auto robot = dealt(stage);
        robot.playUntil([&robot] {
            return robot.myTurn() && room().flow().lastOutCards().empty() && room().hand().cards().size() < 13;
        });
        // As on his turn over a play, the ring has run a while.
        stage.wait(3s);
    });
    // The second round opens with the exchange: the first round's king chooses two cards to give back, the clock
    // running, and each seat wears its rank of the first round.
    // Early, the new hand has just laid itself out under the panel, the clock at its first seconds.
    catalog.addScreen("slave/room-exchange-early", [](Stage& stage) {
        auto robot = seated(stage);
        playMatchesUntil(robot, kKingsHand, {}, [&robot] { return kingGivesBack(robot); });
        stage.until([] { return room().hand().cards().size() == 13U && !room().handView().dealing(); },
                    "the hand laid out");
        stage.step();
    });
    catalog.addScreen("slave/room-exchange", [](Stage& stage) {
        auto robot = seated(stage);
        playMatchesUntil(robot, kKingsHand, {}, [&robot] { return kingGivesBack(robot); });
        stage.wait(1500ms);
    });
    // The exchange is made: early, the given cards fly to the partner's seat as the received ones come from there;
    // late, the hand has opened again and the received cards pulse.
    for (const auto& [name, moment] :
         {std::pair{"slave/room-exchange-flight", 250ms}, std::pair{"slave/room-exchange-pulse", 1300ms}}) {
        catalog.addScreen(name, [moment](Stage& stage) {
            auto robot = seated(stage);
            robot.stackHand(kKingsHand);
            robot.awaitDeal();
            robot.playUntil([] {
                const slave::Player* me = room().table().seats.getMyPlayer();
                return me && me->getLargess().has_value();
            });
            stage.wait(moment);
        });
    }
    // The user takes the crown from the first round's king: the crown and his badge have met in the middle, in a burst
    // of light, stars and coins.
    catalog.addScreen("slave/room-dethrone", [](Stage& stage) {
        auto robot = seated(stage);
        const int mine = robot.referee().seatOf(hall::MyUserData().getId());
        std::string deck;
        for (int seat = 1; seat <= slave::SEAT_COUNT; ++seat) {
            if (seat == mine)
                deck += "4c 4d 5c 5d 6c 6h 7c 7d 8c 8d 9h 10c Jd";
            else if (seat == mine % slave::SEAT_COUNT + 1)
                deck += "3c 2c 2d 2h 2s Ac Ad Ah As Kc Kd Kh Ks";
            deck += seat < slave::SEAT_COUNT ? " | " : "";
        }
        stage.server("slave-deck " + deck);
        stage.tap("btn_ready");
        robot.awaitDeal();
        robot.stackHand("2c 2d 2h 2s Ac Ad Ah As Kc Kd Kh Ks Qs");
        robot.playUntil([] { return room().flow().kingSwap().running(); });
        stage.wait(1200ms);
    });
    // The king of the first round gives back two cards of his choice: both lifted, the give-back button lit, the
    // clock running.
    catalog.addScreen("slave/room-give-back", [](Stage& stage) {
        auto robot = seated(stage);
        playMatchesUntil(robot, kKingsHand, {}, [&robot] { return kingGivesBack(robot); });
        robot.settle();
        const auto& slots = room().hand().slots();
        for (const slave::Card card : sandbox::slave::chooseReturn(room().hand().cards(), slave::Rank::King)) {
            const auto found = std::ranges::find(slots, card, &slave::HandState::Slot::card);
            stage.tapAt(room().handView().pointOf(static_cast<int>(found - slots.begin())));
            stage.step();
        }
        stage.wait(500ms);
    });
    // The user, king of the first round, is dethroned by another's crown in the second: the notice over his hand,
    // which stays grey and still, the slave's stamp in his bar.
    catalog.addScreen("slave/room-dethroned", [](Stage& stage) {
        auto robot = seated(stage);
        playMatchesUntil(robot, kKingsHand, kSlowHand, [] {
            const slave::Player* me = room().table().seats.getMyPlayer();
            return me && me->getKingToSlave();
        });
        stage.wait(1500ms);
    });
    // The second round's ranks all but settled: three stamped beside their portraits, each seat's first-round rank on
    // its outer side.
    catalog.addScreen("slave/room-round2-ranks", [](Stage& stage) {
        auto robot = dealt(stage);
        const auto ranked = [] {
            return std::ranges::count_if(room().table().seats.all(), [](const auto* player) {
                return player->getStatus().size() > 2 && player->getStatus()[2] != 0;
            });
        };
        robot.playUntil([&] { return room().table().state.getRound() == 2 && ranked() >= 3; });
        stage.wait(700ms);
    });
    // Late in the second round: the ranks earned so far stamped on the seats, the first round's beside them.
    catalog.addScreen("slave/room-ranks", [](Stage& stage) {
        auto robot = dealt(stage);
        robot.playUntil([&robot] {
            const auto ranked = std::ranges::count_if(room().table().seats.all(), [](const auto* player) {
                return player->getStatus().size() > 2 && player->getStatus()[2] != 0;
            });
            return ranked >= 1;
        });
        stage.wait(600ms);
    });
    // A rank is stamped on a seat as its player goes out: early, the light shrinks onto the badge as it drops; late,
    // the light bursts round the badge at rest.
    for (const auto& [name, moment] :
         {std::pair{"slave/room-stamp-early", 120ms}, std::pair{"slave/room-stamp-late", 700ms}}) {
        catalog.addScreen(name, [moment](Stage& stage) {
            auto robot = dealt(stage);
            robot.playUntil([&stage] { return stamping(stage); });
            stage.wait(moment);
        });
    }
    // Another player close to going out is marked beside his count.
    catalog.addScreen("slave/room-warning", [](Stage& stage) {
        auto robot = dealt(stage);
        robot.playUntil([] {
            return std::ranges::any_of(room().table().seats.all(), [](const auto* player) {
                return !player->isUser() && player->getCardNumber() > 0 && player->getCardNumber() <= 3;
            });
        });
        stage.wait(300ms);
    });
    // The room list, reached from the lobby's tile.
    catalog.addScreen("slave/room-list", [](Stage& stage) {
        stage.logIn();
        fillRooms(stage, slave::kGameId, std::array{4, 4, 3, 2});
        hall::app().getGame(slave::kGameId)->enterLobby();
        stage.until("btn_quickStart");
        stage.wait(1s); // the online counts, and the shade of the hall's popups
    });
    // Table talk on the user's turn: another player's line and face, and the user's own line over his plate.
    catalog.addScreen("slave/room-talk", [](Stage& stage) {
        [[maybe_unused]] auto robot = dealt(stage);
        stage.until([] { return room().table().seats.getMyPlayer()->getPlayCard(); }, "the user's turn", 60s);
        stage.server("bot chat รอแป๊ปนะ ขอคิดก่อน");
        stage.wait(300ms);
        stage.server("bot face 3");
        stage.sandboxServer().hall.send(hall::MyUserData().getId(),
                                        wire::SendChatRsp{.mid = hall::MyUserData().getId(), .msg = "เร็วหน่อยสิจ๊ะ"});
        stage.wait(700ms);
    });
    // A user stood up for not saying ready watches the table: his seat waits for him, empty, until he taps it.
    catalog.addScreen("slave/room-stood-up", [](Stage& stage) {
        seated(stage);
        stage.until([] { return room().table().seats.getMySeatId() == 0; }, "stood up", 40s);
        stage.wait(1s);
    });
    // The result of a match, and the rules.
    catalog.addScreen("slave/result", [](Stage& stage) {
        auto robot = dealt(stage);
        robot.playMatch();
        stage.until([] { return hall::windowManager().containsWindowByTag(slave::WindowTag::GameResultPopu); },
                    "the result");
        stage.wait(1s);
    });
    // The match's experience rises over the user's seat, before its result opens.
    catalog.addScreen("slave/room-exp", [](Stage& stage) {
        auto robot = dealt(stage);
        robot.playMatch();
        stage.until("view_anim/view_exp");
        stage.wait(900ms);
    });
    catalog.addScreen("slave/rules", [](Stage& stage) {
        stage.logIn();
        drive::SlaveRobot(stage).sitAtATable();
        stage.tap("btn_rule");
        stage.wait(1s);
    });
    // The server plays for the user, who may take the hand back.
    catalog.addScreen("slave/room-autoplay", [](Stage& stage) {
        dealt(stage);
        stage.until("btn_trusteeship", 120s);
        stage.wait(600ms);
    });
}

} // namespace gallery
