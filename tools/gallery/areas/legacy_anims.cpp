/*
 * Fills the gallery's catalog with scenes that build older animations, card faces, layouts and
 * popups. Each entry is a callback that receives a Stage; most lay a felt table on its root, add
 * the piece and start it, while the popup entries log in and open a window over a live screen.
 * Timed pieces go in as an early and a late entry that share one build and differ only in how long
 * the stage waits after it, so a build must give the same scene on each run. addLegacyAnims is the
 * way in from outside, and it runs the group functions, which register entries and leave the
 * building to the callbacks.
 */
#include "common/image_number.h"
#include "core/image_source.h"
#include "drive/dummy_robot.h"
#include "gallery/catalog.h"
#include "games/dummy/room/popups.h"
#include "hall/shell/window_manager.h"
#include "legacy/anims/chips/batch2d.h"
#include "legacy/anims/friends/prop_throws.h"
#include "legacy/anims/mahjong/mahjong_anims.h"
#include "legacy/anims/small/anim_shake.h"
#include "legacy/anims/small/small_anims.h"
#include "legacy/engine/transition/transition.h"
#include "legacy/games/dummy_countdown/number_timer.h"
#include "legacy/games/mixed_ten/action.h"
#include "legacy/games/mixed_ten/jigsaw_util.h"
#include "legacy/games/mixed_ten/table_light.h"
#include "legacy/games/mixed_ten_card/card2.h"
#include "legacy/games/score_popups/score_popu.h"
#include "legacy/games/slave_emoticon_play/play_emoticon.h"
#include "screens/kit/portrait.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <fmt/format.h>

#include <array>

namespace gallery {

namespace {

/// Every older animation shows at two moments: early in its run, and later.
struct Moments {
    // Both times count from the end of the build, because addTwice hands them to the stage's wait
    // after it. Nothing checks their order.
    core::Millis early;
    core::Millis late;
};

// Registers one build under two names: "shake" becomes legacy-anims/shake_early and
// legacy-anims/shake_late. The build runs anew for each entry, so the late scene does not continue
// the early one.
void addTwice(Catalog& catalog, std::string_view name, Moments moments, const std::function<void(Stage&)>& build) {
    for (const auto& [moment, wait] : {std::pair{"early", moments.early}, std::pair{"late", moments.late}}) {
        // The build is copied into the callback, because the parameter refers to a temporary made
        // from the caller's lambda, which is gone once addTwice returns. The wait is copied too,
        // as it belongs to a single turn of the loop.
        catalog.add(fmt::format("legacy-anims/{}_{}", name, moment), [build, wait = wait](Stage& stage) {
            build(stage);
            stage.wait(wait);
        });
    }
}

core::DrawingBase& felt(Stage& stage) {
    auto& table = stage.root().add<ui::Image>("common/table.jpg");
    // The felt takes the root's size as it is at build time. Most scenes place their pieces at
    // fixed coordinates on it, so a root of another size moves the felt's edges but not the
    // pieces.
    table.setSize(stage.root().getSize());
    return table;
}

/// A seated player: a round head of `head` units whose top left corner is `corner`, in the seats' gold frame. Gives
/// the frame, which holds the head.
core::DrawingBase& seatHead(core::DrawingBase& table, const char* picture, core::Vec2 corner, float head) {
    // The frame rings a head of 104 within its 124.
    const float frame = head * 124 / 104;
    // The ring starts half the surplus up and left of the corner, so that the head itself lands on
    // the corner. For a head of 104 at 570, 430 the frame is 124 and stands at 560, 420. For a
    // head of 110 it is about 131.2 and starts about 10.6 outside the corner.
    auto& ring =
        table.add<ui::Node>().setSize(frame, frame).pos(corner.x - (frame - head) / 2, corner.y - (frame - head) / 2);
    // The frame is the seat's ground: the head lies on it, within its ring.
    ring.add<ui::Image>("common/head_frame.png").setSize(frame, frame);
    // Positions here are relative to the ring, so this offset cancels the ring's own shift: 560
    // plus 10 is 570 again. The face is added after the frame picture to lie over it.
    auto& face = ring.add<ui::Node>().setSize(head, head).pos((frame - head) / 2, (frame - head) / 2);
    screens::showPortrait(face, picture);
    // Callers get the ring and not the face, so whatever they add or measure covers the whole
    // frame, 124 wide for a head of 104.
    return ring;
}

void addEngineHelpers(Catalog& catalog) {
    addTwice(catalog, "chips_scatter", {250ms, 700ms}, [](Stage& stage) {
        auto& table = felt(stage);
        const std::vector<legacy::ChipKind> kinds{{8, "1000.png"}, {6, "5000.png"}, {6, "100000.png"}};
        auto& pile = table.add<legacy::Batch2d>(core::Vec2{300, 420}, core::Size{56, 56}, core::atlas("pintu/chip"),
                                                "chip.png", kinds);
        // 250ms is halfway through the 500ms given to start, and 700ms is past it, so the two
        // entries catch the pile on its way and afterwards.
        pile.setScatterPos({860, 260}, 90);
        pile.start(500ms);
    });
    addTwice(catalog, "chips_assemble", {150ms, 700ms}, [](Stage& stage) {
        auto& table = felt(stage);
        // This pile starts with an empty list of kinds and gets its chips one by one below,
        // whereas chips_scatter passes its kinds to the constructor.
        auto& pile = table.add<legacy::Batch2d>(core::Vec2{640, 360}, core::Size{56, 56}, core::atlas("pintu/chip"),
                                                "chip.png", std::span<const legacy::ChipKind>{});
        const std::string_view frames[] = {"500.png", "1000.png", "10000.png", "50000.png"};
        for (int chip = 0; chip < 16; ++chip) {
            // Sixteen steps of 0.39 radians make 6.24, just short of a full turn of about 6.28, so
            // the chips form one closed ring without the last landing on the first. The ring is an
            // ellipse, 320 by 200 from its middle, and the four pictures repeat around it.
            const float turn = static_cast<float>(chip) * 0.39f;
            pile.addChips(frames[chip % 4], {std::cos(turn) * 320, std::sin(turn) * 200});
        }
        // 612 and 332 are the pile's 640 and 360 less 28, half of a chip's 56. A change of chip
        // size needs these changed as well.
        pile.setAssemblePos({612, 332});
        pile.start(500ms);
    });

    addTwice(catalog, "tweens", {150ms, 1100ms}, [](Stage& stage) {
        auto& table = felt(stage);
        const char* files[] = {"common/chip.png", "common/sparkle.png", "common/light.png"};
        std::vector<core::DrawingBase*> marks;
        marks.reserve(std::size(files));
        // The marks stand in one column at heights 120, 300 and 480, and the tweens below pick
        // them by index, so the order of the files decides which picture moves, grows or turns.
        for (int row = 0; row < 3; ++row)
            marks.push_back(
                &table.add<ui::Image>(files[row]).setSize(96, 96).pos(160, 120 + static_cast<float>(row) * 180));
        // Fields not named here keep their defaults, so each set of arguments states just what its
        // tween is about. Only this one and the scale name an easing.
        legacy::TweenArgs move{.sequence = 1, .easing = "bounceOut", .x = 900.0f};
        legacy::transition::moveTo(*marks[0], move);
        legacy::TweenArgs scale{.sequence = 1, .easing = "backOut", .scale = 2.5};
        legacy::transition::scaleTo(*marks[1], scale);
        legacy::TweenArgs turn{.sequence = 1, .angle = 270};
        legacy::transition::rotateTo(*marks[2], turn);
        // The third mark already has the turn, so it shows two tweens on one node. The tint goes
        // in with sequence 2, where the others use 1.
        legacy::TweenArgs tint{.sequence = 2, .color = base::Color{255, 80, 80}};
        legacy::transition::tintTo(*marks[2], tint);
    });

    addTwice(catalog, "actions", {400ms, 1300ms}, [](Stage& stage) {
        auto& table = felt(stage);
        auto& chip = table.add<ui::Image>("common/chip.png").setSize(110, 110).pos(180, 300);
        // The table owns the runner, because a local one would be destroyed when this lambda
        // returns, before the stage's wait begins.
        auto& actions = table.own<legacy::FrameActions>();
        // Both actions take 1.2 seconds and run together, so 400ms is a third of the way and
        // 1300ms is just past the end. From 180, 300 the offset leads to 1000, 160.
        actions.apply(
            chip, std::make_unique<legacy::ActionSpawn>(std::make_unique<legacy::ActionMoveBy>(1.2, 820.0f, -140.0f),
                                                        std::make_unique<legacy::ActionFadeTo>(1.2, 0.25)));
    });
}

void addSmallAnims(Catalog& catalog) {
    addTwice(catalog, "shake", {200ms, 700ms}, [](Stage& stage) {
        auto& table = felt(stage);
        auto& chip = table.add<ui::Image>("common/chip.png").setSize(160, 160).pos(560, 280);
        // The shake gets the chip's address, so the chip has to outlive it. Both hang from the
        // same table.
        table.add<legacy::AnimShake>().play(&chip);
    });
    addTwice(catalog, "win_game", {200ms, 700ms}, [](Stage& stage) {
        auto& table = felt(stage);
        table.add<ui::Image>("common/chip.png").setSize(200, 200).pos(540, 260);
        // The animation hangs from the root and receives the table as an argument, unlike the
        // other scenes in this function, which add theirs to the table or to a seat on it.
        stage.root().add<legacy::AnimationWinGame>(table).play();
    });
    addTwice(catalog, "table_light", {200ms, 900ms}, [](Stage& stage) {
        auto& table = felt(stage);
        auto& light = table.add<legacy::TableLight>("mixedTen/room/table_light.png");
        light.setRotation({220, 620});
    });
    addTwice(catalog, "auto_play", {150ms, 600ms}, [](Stage& stage) {
        auto& table = felt(stage);
        auto& seat = seatHead(table, "common/portrait_5.png", {570, 430}, 104);
        auto& ai = seat.add<legacy::AnimAi>();
        // The size comes from the ring, so the overlay spans the 124 of the frame and not just the
        // head. It is set before play.
        ai.setSize(seat.getSize());
        ai.play(true);
    });
    addTwice(catalog, "fade", {80ms, 200ms}, [](Stage& stage) {
        auto& table = felt(stage);
        table.add<legacy::AnimFade>().play({.file = core::ImageSource("common/chip.png"),
                                            .pos = core::Vec2{640, 360},
                                            .showBg = true,
                                            .fadeSize = 2.2,
                                            .bgSize = 1.5});
    });
    // It shows its image for a second and then releases itself: one moment while it shows, one after. A second one,
    // played half a second later, still shows in the late moment, at the right of the first.
    addTwice(catalog, "template", {100ms, 1100ms}, [](Stage& stage) {
        auto& table = felt(stage);
        auto& anim = table.add<legacy::AnimTemplate>();
        anim.setPos(560, 328);
        anim.play();
        auto& second = table.add<legacy::AnimTemplate>();
        second.setPos(660, 328);
        // The capture refers to the node in the table and not to a variable on the stack, so it
        // stays valid after the build returns for as long as the table keeps the node. The early
        // moment, at 100ms, comes before this call runs.
        table.later(500ms, [&second] { second.play(); });
    });
    // The strip shows after a second: as it pops, and once it has settled.
    addTwice(catalog, "coins", {1050ms, 1300ms}, [](Stage& stage) {
        auto& table = felt(stage);
        // One gain and one loss, 140 apart, show both signs in the same picture.
        table.add<legacy::Upgradecoinshow>().play({.money = 12500, .pos = core::Vec2{640, 300}});
        table.add<legacy::Upgradecoinshow>().play({.money = -800, .pos = core::Vec2{640, 440}});
    });
    addTwice(catalog, "countdown", {100ms, 2100ms}, [](Stage& stage) {
        auto& table = felt(stage);
        // On the clock face of the Dummy room's result, where a countdown of seconds stands.
        auto& clock = table.add<ui::Image>("dummy/room/result/clock_bg.png").pos(598, 318);
        auto& digits = clock.add<common::ImageNumber>(common::digitsOf("pintu/expNumber"));
        digits.setAlign(core::kAlignCenter);
        // The timer hangs from the table but is given digits that hang from the clock, so the
        // clock must stay while it counts. The late moment comes when two of the five seconds have
        // passed.
        table.add<legacy::NumberTimer>(5, digits);
    });
}

/// The thrower's and the target's seats, as the older throws took them: a portrait's top left corner.
constexpr core::Vec2 kThrower{160, 470};
// The target is 840 to the right of the thrower and 290 higher, so a throw crosses the table on a
// slant.
constexpr core::Vec2 kTarget{1000, 180};

// Uses the same two points that addThrow passes to the animation, so heads and flight stay matched
// when a constant changes. The heads are 110 here, not the 104 of the other scenes.
core::DrawingBase& seats(Stage& stage) {
    auto& table = felt(stage);
    seatHead(table, "common/portrait_3.png", kThrower, 110);
    seatHead(table, "common/portrait_2.png", kTarget, 110);
    return table;
}

// The animation's type is the template argument, so a new throw needs one line in addThrows,
// provided its constructor takes one of the two argument lists below.
template <class Throw>
void addThrow(Catalog& catalog, std::string_view name, Moments moments) {
    addTwice(catalog, name, moments, [](Stage& stage) {
        auto& table = seats(stage);
        // AnimationChip is built from the two points alone, while the others also take the two
        // seats. The choice has to be made at compile time, since a plain if would need both
        // constructor calls to compile for each type.
        if constexpr (std::is_same_v<Throw, legacy::AnimationChip>)
            table.add<Throw>(kThrower, kTarget).play();
        else
            table.add<Throw>(kThrower, kTarget, legacy::kSeatMy, legacy::kSeatOppo).play();
    });
}

// The moments are chosen for each throw. The soap's early one is 1100ms, where the others use 400
// or 500.
void addThrows(Catalog& catalog) {
    addThrow<legacy::AnimationThrowRock>(catalog, "throw_rock", {400ms, 1400ms});
    addThrow<legacy::AnimationThrowBomb>(catalog, "throw_bomb", {400ms, 1300ms});
    addThrow<legacy::AnimationThrowEgg>(catalog, "throw_egg", {400ms, 1450ms});
    addThrow<legacy::AnimationThrowSoap>(catalog, "throw_soap", {1100ms, 2600ms});
    addThrow<legacy::AnimationCheers>(catalog, "cheers", {500ms, 1800ms});
    addThrow<legacy::AnimationSendKiss>(catalog, "send_kiss", {400ms, 2100ms});
    addThrow<legacy::AnimationToPraise>(catalog, "to_praise", {400ms, 2300ms});
    addThrow<legacy::AnimationChip>(catalog, "chip", {500ms, 1300ms});
}

void addMahjong(Catalog& catalog) {
    addTwice(catalog, "mahjong_dice", {150ms, 900ms},
             [](Stage& stage) { felt(stage).add<legacy::AniShaiziAnim>().play({.eastSeatId = 3, .bankSeatId = 1}); });
    addTwice(catalog, "mahjong_faces", {300ms, 1500ms}, [](Stage& stage) {
        auto& table = felt(stage);
        auto& faces = table.add<legacy::ExpressionAnim>();
        // Gives a function that turns a frame number into a picture name, padded to three digits:
        // face 2 and frame 7 give expression-Magic2007.png. The face is copied into the inner
        // function, which outlives the call that made it.
        const auto frames = [](int face) {
            return [face](int frame) { return fmt::format("expression-Magic{}{:03}.png", face, frame); };
        };
        // The seats' own places are the older table's, at its left edge: here each face sits on the felt, at the
        // bottom, left and right seats of this table, whatever the screen's shape.
        const core::Size size = table.getSize();
        // Takes a point as fractions of the table and centres a square of 137 on it, 68 being half
        // of that rounded down. On a table of 1280 by 720, .5 and .68 give a left edge of 572 and
        // a top of 421.6.
        const auto seat = [size](float x, float y) {
            return core::Rect{size.width * x - 68, size.height * y - 68, 137, 137};
        };
        // One animation object plays all three faces, each call bringing its own seat and place.
        // Both moments, 300ms and 1500ms, fall within the 2000ms duration.
        faces.play({.seat = 1, .formatName = frames(2), .num = 8, .duration = 2000ms, .place = seat(.5F, .68F)});
        faces.play({.seat = 2, .formatName = frames(2), .num = 8, .duration = 2000ms, .place = seat(.22F, .45F)});
        faces.play({.seat = 3, .formatName = frames(2), .num = 8, .duration = 2000ms, .place = seat(.78F, .45F)});
    });
    // Each name becomes part of two entry names, as in mahjong_chi_early, so names must differ.
    // Fields left out keep their defaults, and the position is not given here because it is the
    // same for all.
    const std::pair<std::string_view, legacy::OperateAnim::Params> claims[] = {
        {"chi", {.opValue = 0x004, .cardValue = 0x13, .cards = {0x12, 0x13, 0x14}}},
        {"peng", {.opValue = 0x008, .cardValue = 0x17, .cards = {0x17, 0x17}}},
        {"gang", {.opValue = 0x010, .cardValue = 0x05}},
        {"angang", {.opValue = 0x200, .cardValue = 0x05}},
        {"hu", {.opValue = 0x800}},
        {"game_start", {.opValue = 0x122000}},
    };
    for (const auto& [name, params] : claims) {
        // The parameters are copied into the callback, since the claims array is local and ends
        // with this function.
        addTwice(catalog, fmt::format("mahjong_{}", name), {200ms, 600ms}, [params = params](Stage& stage) {
            // The parameters are rebuilt field by field to add the position. A further field set
            // in the claims above has no effect until it is copied here too.
            felt(stage).add<legacy::OperateAnim>().play(legacy::OperateAnim::Params{.opValue = params.opValue,
                                                                                    .cardValue = params.cardValue,
                                                                                    .cards = params.cards,
                                                                                    .pos = core::Vec2{640, 300}});
        });
    }
}

void addMixedTenCards(Catalog& catalog) {
    catalog.add("legacy-games/mixed_ten_cards", [](Stage& stage) {
        auto& table = felt(stage);
        // One card from each suit number, 0 to 3, with values 1, 7, 12 and 13. They stand 130
        // apart, from 300 to 690.
        const std::pair<int, int> faces[] = {{0, 1}, {1, 7}, {2, 12}, {3, 13}};
        float x = 300;
        for (const auto& [suit, value] : faces) {
            table.add<legacy::Card2>(suit, value).pos(x, 200);
            x += 130;
        }
        // The same face as one mesh: the card, its index, its small suit and its big one.
        const std::map<std::string, core::Vec2, std::less<>> layout{
            {"card", {0, 0}}, {"value", {0, 0}}, {"small", {0, 46}}, {"big", {0, 0}}};
        // The second name in each pair is a key of the layout above, which gives that picture its
        // place: s_2 goes to "small", 46 down. Renaming a key means changing both lists.
        auto block =
            legacy::Jigsaw_util::createBlock(table, layout, core::atlas("mixedTen/card/common_card"),
                                             {{"bg", "card"}, {"2_5", "value"}, {"s_2", "small"}, {"b_2", "big"}});
        block.card.setPos(300, 400);
    });
}

void addHiloLayouts(Catalog& catalog) {
    catalog.add("legacy-games/hilo_layouts", [](Stage& stage) {
        auto& table = felt(stage);
        table.addChild(ui::SceneLoader::load("view/hilo/dealerRoomListItemLayout")).setPos(120, 120);
        // The history's panel fills what holds it.
        auto& history = table.add<ui::Node>().setSize(244, 514).pos(980, 100);
        history.addChild(ui::SceneLoader::load("view/hilo/gameHistoryLayout"));
        // The layout is the panel alone: the rows are what a room's history would lay over it, the newest first.
        constexpr std::array<std::array<int, 3>, 8> kRolls{
            {{6, 5, 4}, {1, 2, 2}, {3, 4, 4}, {6, 6, 2}, {1, 3, 5}, {2, 2, 2}, {5, 4, 3}, {1, 1, 4}}};
        for (std::size_t row = 0; row < kRolls.size(); ++row) {
            // Rows are 60 apart, so the eighth starts at 444 and its dice end at 484, inside the
            // panel's 514. Across, the dice start at 16, 60 and 104, and the last ends at 144,
            // just before the text at 152.
            const float y = 24 + static_cast<float>(row) * 60;
            int total = 0;
            for (std::size_t i = 0; i < 3; ++i) {
                total += kRolls[row][i];
                history.add<ui::Image>(core::ImageSource(fmt::format("hilo/room/history/{}.png", kRolls[row][i])))
                    .setSize(40, 40)
                    .pos(16 + static_cast<float>(i) * 44, y);
            }
            // A total of 11 is a case of its own and is tested first below, because this flag is
            // false for it and would label it low. The roll 6, 5, 4 makes 15 and is high, 1, 2, 2
            // makes 5 and is low, and 3, 4, 4 makes 11.
            const bool high = total > 11;
            const char* side = total == 11 ? "ไฮโล" : high ? "สูง" : "ต่ำ";
            history
                .add<ui::Text>(fmt::format("{} {}", total, side),
                               core::TextOptions{.fontSize = 22,
                                                 .color = total == 11 ? core::Color::hex(0xffd75e)
                                                          : high      ? core::Color::hex(0xff8a7a)
                                                                      : core::Color::hex(0x9fd8ff)})
                .pos(152, y + 6);
        }
        // The bubble's tip is the room's to give.
        auto& tips = table.addChild(ui::SceneLoader::load("view/hilo/newerTipsLayout"));
        tips.setPos(480, 150);
        // The text view is found by its name and type, so this depends on the layout keeping a
        // text_tip of that kind.
        tips.find<ui::TextView>("text_tip").setText("แตะช่องที่ต้องการ เพื่อวางเดิมพัน");
    });
    catalog.add("legacy-games/hilo_loading",
                [](Stage& stage) { felt(stage).addChild(ui::SceneLoader::load("view/hilo/loadingLayout")); });
}

// Pairs the two moments by hand instead of through addTwice, because that function registers with
// add under legacy-anims, while these entries go through addScreen under legacy-games.
void addDummyLoading(Catalog& catalog) {
    // Nothing in the room opens it: the gallery does, at a table, while its ring's light turns.
    for (const auto& [moment, wait] : {std::pair{"early", 250ms}, std::pair{"late", 700ms}}) {
        catalog.addScreen(fmt::format("legacy-games/dummy_room_loading_{}", moment), [wait = wait](Stage& stage) {
            stage.logIn();
            // The robot is a temporary that is gone once this line ends. It runs after the login
            // and before the popup, so the window opens over a table.
            drive::DummyRobot(stage).sitAtATable();
            hall::windowManager().showWindow(dummy::WindowTag::RoomLoadingPopu);
            stage.wait(wait);
        });
    }
}

void addScorePopu(Catalog& catalog) {
    catalog.addScreen("legacy-games/slave_score", [](Stage& stage) {
        stage.logIn();
        // The screen reached by the login gets 2.5 seconds before the popup is opened over it.
        stage.wait(2500ms);
        // The popup is linked to the stage's root first, and only then is the window manager asked
        // to show it by its tag.
        legacy::linkSlaveScorePopu(stage.root());
        hall::windowManager().showWindow(legacy::kSlaveScorePopu);
        stage.wait(1000ms);
    });
}

void addEmoticons(Catalog& catalog) {
    addTwice(catalog, "slave_emoticons", {150ms, 500ms}, [](Stage& stage) {
        auto& table = felt(stage);
        // The number picks the portrait, the emoticon and the seat, and the files count from 1, so
        // the column uses one less. Columns stand at 160, 420, 680 and 940: number 5 starts the
        // second row at 160, 430.
        for (int number = 1; number <= 8; ++number) {
            const std::string picture = fmt::format("common/portrait_{}.png", number);
            auto& seat =
                seatHead(table, picture.c_str(),
                         {160 + static_cast<float>((number - 1) % 4) * 260, number <= 4 ? 180.0f : 430.0f}, 104);
            // Takes both the seat's ring and the table, so the emoticon is tied to one seat while
            // all eight share the felt.
            legacy::playEmoticon(number, seat, table);
        }
    });
}

} // namespace

// Entries reach the catalog in the order of these calls, from the dummy room's loading popup to
// the throws.
void addLegacyAnims(Catalog& catalog) {
    addDummyLoading(catalog);
    addEmoticons(catalog);
    addScorePopu(catalog);
    addHiloLayouts(catalog);
    addMixedTenCards(catalog);
    addMahjong(catalog);
    addEngineHelpers(catalog);
    addSmallAnims(catalog);
    addThrows(catalog);
}

} // namespace gallery
