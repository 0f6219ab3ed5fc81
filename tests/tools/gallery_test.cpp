#include "base/files.h"
#include "drive/scene.h"
#include "gallery/exhibition.h"
#include "games/dummy/room/room_controller.h"
#include "hall/shell/state_change.h"
#include "ui/image.h"
#include "ui/text.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace gallery {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kSentence = "ยินดีต้อนรับสู่วงไพ่ของเรา";

std::vector<std::string> faultsOf(Catalog::Show show) {
    return inspect({std::move(show), startKernel}, {});
}

TEST(Gallery, FindsWhatIsMissingAndTextsWithoutRoom) {
    const std::pair<Catalog::Show, const char*> cases[]{
        {[](Stage& stage) { stage.root().add<ui::Image>("no/such.png"); }, "no/such.png"},
        {[](Stage& stage) { stage.root().add<ui::Text>("STR_NO_SUCH"); }, "missing string"},
        {[](Stage& stage) {
             stage.root().add<ui::Text>(kSentence, core::TextOptions{.size = {60, 0}});
         },
         "its box"},
        {[](Stage& stage) { stage.root().add<ui::Text>(kSentence).pos(1200, 0); }, "off the screen"},
        {[](Stage& stage) { stage.root().add<ui::Text>(kSentence).pos(0, 705); }, "off the screen"},
        {[](Stage& stage) { stage.tap("nothing"); }, "not on the screen"},
    };
    for (const auto& [show, fault] : cases)
        EXPECT_THAT(faultsOf(show), ElementsAre(HasSubstr(fault)));
}

TEST(Gallery, PassesTextsThatAreClippedHiddenOrAllowedOut) {
    const auto faults = faultsOf([](Stage& stage) {
        auto& list = stage.root().add<core::DrawingEmpty>().pos(100, 600).setSize(300, 120);
        list.setClipToBounds(true);
        list.add<ui::Text>(kSentence).pos(0, 105);
        stage.root().add<ui::Text>(kSentence).pos(1200, 0).hide();
        stage.allowOverflow(stage.root().add<ui::Text>(kSentence).pos(1200, 0));
    });
    EXPECT_THAT(faults, testing::IsEmpty());
}

// The lobby's ambient animations, popups, cards in flight across both tables, a moving text and particles: each frame
// drawn in parts over the one before equals it drawn whole, and each entry drew some frame in parts.
TEST(Gallery, EntriesDrawnInPartsEqualThemDrawnWhole) {
    Catalog catalog;
    addAllAreas(catalog);
    for (const char* name : {"lobby/hall", "popups/settings", "popups/user", "dummy/draw", "mixed_ten/flights",
                             "mixed_ten/room-playing", "effects/particle_firework", "effects/prop_bomb_flight",
                             "animations/coin_burst_early", "lobby/message-bar", "widgets/scroll_views"}) {
        SCOPED_TRACE(name);
        const Comparison comparison = compareParts(catalog.entries().at(name), {});
        EXPECT_THAT(comparison.faults, testing::IsEmpty());
        EXPECT_GT(comparison.framesInParts, 0) << "nothing moved, so nothing was compared";
    }
}

std::vector<std::string> textsShownBy(const Entry& entry, const app::Launch& launch) {
    Stage stage(launch, entry.program);
    entry.show(stage);
    stage.step();
    std::vector<std::string> texts;
    drive::forEachShown([&](const core::DrawingBase& drawing) { texts.push_back(drawing.shownText()); });
    return texts;
}

// What is wrong with a control opened over a table, at one screen size: each shown drawing of `clear` that it meets,
// and its leaving the drawing that should hold it, when one is named.
std::vector<std::string> placeFaults(const Entry& entry, engine::PixelSize screen, std::string_view control,
                                     std::string_view within, std::initializer_list<std::string_view> clear) {
    const app::Launch launch{.engine = {.screen = screen}};
    Stage stage(launch, entry.program);
    entry.show(stage);
    stage.step();
    const base::Rect over = stage.find(control).getScreenRect();
    std::vector<std::string> faults;
    for (const std::string_view path : clear) {
        for (const core::DrawingBase* drawing : drive::findShown(path)) {
            if (!over.intersection(drawing->getScreenRect()).empty())
                faults.push_back("over " + drive::pathOf(*drawing));
        }
    }
    if (!within.empty() && stage.find(within).getScreenRect().intersection(over) != over)
        faults.push_back("out of " + std::string(within));
    return faults;
}

// How far a control stands from the one it belongs to, edge to edge, in design units.
float gapBetween(const Entry& entry, engine::PixelSize screen, std::string_view control, std::string_view owner) {
    const app::Launch launch{.engine = {.screen = screen}};
    Stage stage(launch, entry.program);
    entry.show(stage);
    stage.step();
    const base::Rect a = stage.find(control).getScreenRect();
    const base::Rect b = stage.find(owner).getScreenRect();
    const float across = std::max({0.0f, a.x - (b.x + b.width), b.x - (a.x + a.width)});
    const float down = std::max({0.0f, a.y - (b.y + b.height), b.y - (a.y + a.height)});
    // The owner's own width tells how many screen units a design unit takes.
    return std::max(across, down) * stage.find(owner).getSize().width / b.width;
}

// The Dummy menu opens beside its button, past the table's number and ante, and the Slave result's close button stands
// inside its board, so that neither lies over the table's top buttons or a seat, on a tall screen or a wide one.
TEST(Gallery, TableMenusAndClosesKeepClearOfTheTableAtEverySize) {
    Catalog catalog;
    addAllAreas(catalog);
    for (const engine::PixelSize screen : {engine::PixelSize{1024, 768}, {1280, 720}, {2340, 1080}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        const Entry& menu = catalog.entries().at("dummy/menu");
        EXPECT_THAT(placeFaults(menu, screen, "img_moreBg", {},
                                {"img_table_id", "img_base_chip", "img_nickbg", "img_readytime", "img_cover",
                                 "img_headbg", "img_ai"}),
                    testing::IsEmpty());
        // Beside the button, with no more than the pills between them.
        EXPECT_LE(gapBetween(menu, screen, "img_moreBg", "btn_more"), 140.0f);
        EXPECT_THAT(placeFaults(catalog.entries().at("slave/result"), screen, "gameResultLayout/btn_close",
                                "gameResultLayout/img_board", {"btn_back", "btn_task", "btn_rule", "btn_chat"}),
                    testing::IsEmpty());
    }
}

// The long melds are a table that a hand can come to: every card that it shows, in a meld, on the pile or in the
// user's hand, is a card of the deck that lies nowhere else.
TEST(Gallery, DummyLongMeldsShowEachCardOnce) {
    Catalog catalog;
    addAllAreas(catalog);
    const Entry& entry = catalog.entries().at("dummy/long-melds");
    Stage stage({}, entry.program);
    entry.show(stage);
    stage.step();
    const auto& room = dynamic_cast<const dummy::RoomController&>(*hall::StateChange::currentController());
    std::vector<int> shown;
    for (const dummy::CardRow* row : {&room.hand(), &room.pile()}) {
        for (const dummy::Card card : row->cards())
            shown.push_back(card.byte);
    }
    for (int seat = 1; seat <= dummy::SEAT_COUNT; ++seat) {
        for (const auto& group : room.meldsOf(seat)) {
            for (const dummy::MeldedCard& card : group)
                shown.push_back(card.cardByte.byte);
        }
    }
    std::ranges::sort(shown);
    std::vector<int> twice;
    for (auto at = shown.begin(); (at = std::adjacent_find(at, shown.end())) != shown.end(); ++at)
        twice.push_back(*at);
    EXPECT_THAT(twice, testing::IsEmpty());
    EXPECT_GT(shown.size(), 30U);
}

// A reader shoots a whole run on one profile: an entry after one that spent the room card, read the notices or
// counted more invitations still shows its own state.
TEST(Gallery, EntriesInARowOnOneProfileShowTheirOwnState) {
    Catalog catalog;
    addAllAreas(catalog);
    const base::TempFolder profile;
    const app::Launch launch{.engine = {.profile = profile.path()}};
    for (const char* name : {"act-center/urgent-picture", "act-center/urgent-picture", "dummy/private-bill",
                             "dummy/private-bill-empty", "cash/invite-reward"}) {
        SCOPED_TRACE(name);
        EXPECT_THAT(inspect(catalog.entries().at(name), launch), testing::IsEmpty());
    }
    const auto texts = textsShownBy(catalog.entries().at("cash/invite-task"), launch);
    EXPECT_THAT(texts, testing::Contains("2/3"));
    EXPECT_THAT(texts, testing::Not(testing::Contains("3/3")));
}

} // namespace
} // namespace gallery
