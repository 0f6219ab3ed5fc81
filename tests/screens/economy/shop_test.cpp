/*
 * Plays the shop popup as a user would, by named taps and timed waits, with a sandbox server
 * behind it, and compares what the client shows with what the server has booked. The fixture logs
 * in and counts the web answers that bring channels and goods. Each test then opens the shop, most
 * through `open()`, and finds views by name under the shop's layout. Where a test needs other
 * channels or goods it replaces the server's answer before opening; for channels it also clears
 * the client's list, which would otherwise be kept from before. Purchases are measured as
 * differences from a balance read just before the tap.
 */
#include "hall/data/shop.h"

#include "core/event_dispatcher.h"
#include "core/runtime.h"
#include "hall/data/user_data.h"
#include "hall/net/web_answer.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "screens/economy/shop_popu.h"
#include "strings/shop.h"
#include "support/hall_test.h"
#include "ui/scroll_view.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <algorithm>
#include <map>

namespace screens {
namespace {

using namespace std::chrono_literals;
using base::Chips;

constexpr Chips kFirstTileChips = 6'500'000 + 500'000; // the goods with a bonus come first
constexpr int kPropGoods = 20;                         // interactive props of the first prop goods

class ShopTest : public support::HallTest {
protected:
    // The listener is in place before the wait, so answers that arrive during it are counted too.
    ShopTest() {
        logIn();
        core::listen<hall::WebAnswer>(core::runtime().owner(), [this](const hall::WebAnswer& answer) {
            using enum hall::WebCommand;
            // Answers are counted, not requests. The addition runs for all three commands at every
            // answer, adding 0 where the command differs, so the first answer of whatever kind
            // creates all three keys. Two snapshots of the map therefore differ in their counts
            // and not in which keys they hold.
            for (const auto command : {GET_PAY_MODE, GET_PAY_LIST, GET_PAY_PROP_LIST})
                asked[command] += answer.command == command;
        });
        wait(2500ms);
    }

    void open(hall::ShopArgs args = {}) {
        hall::windowManager().showWindow(hall::WindowTag::ShopPopu, args);
        wait(1500ms);
    }

    std::size_t channelsShown() { return find("sv_payList").getChildren().size(); }

    // Views of the same name can exist more than once, so the tiles of those on screen are summed
    // and hidden ones add nothing. A result of 0 means either an empty page or no such page in
    // view.
    int tilesOn(const char* page) {
        int tiles = 0;
        for (auto* view : findAll(page))
            tiles += view->isShown() ? int(view->getChildren().size()) : 0;
        return tiles;
    }

    // Lists matches in tree order, a parent before its children and siblings as they stand. Tests
    // rely on this when they take `at(1)` as the second channel, or pair two result lists by
    // index. Hidden views are included, so callers check visibility themselves where it matters.
    // The pointers belong to the popup that is open at the time.
    std::vector<core::DrawingBase*> findAll(const char* name) {
        std::vector<core::DrawingBase*> found;
        collect(find("shopLayout"), name, found);
        return found;
    }

    // The search goes on below a match, so nested views of the same name are found as well.
    static void collect(core::DrawingBase& node, std::string_view name, std::vector<core::DrawingBase*>& found) {
        if (node.getName() == name)
            found.push_back(&node);
        for (auto* child : node.getChildren())
            collect(*child, name, found);
    }

    // The balance as the server keeps it, read directly from its wallet, so that a client which
    // merely credits itself is told apart from a real purchase.
    Chips sandboxChips() { return sandboxServer().wallet.balance(hall::MyUserData().getId()); }

    std::map<hall::WebCommand, int> asked;
};

TEST_F(ShopTest, ChipsBoughtByTileArriveOnTheShopsOwnDisplay) {
    tap("btn_iconShop");
    wait(1500ms);
    const Chips before = hall::MyUserData().getMoney();
    expect("img_payModeBg/text_money", std::to_string(before));
    tap("sv_money/btn_buy");
    wait(1s);
    tap("btn_simSucceed");
    wait(3s);
    // Client, server and the shop's text are checked apart: each could miss the credit or take it
    // twice while the others are right. A balance of 1'000 must read 7'001'000 in all three.
    EXPECT_EQ(hall::MyUserData().getMoney(), before + kFirstTileChips);
    EXPECT_EQ(sandboxChips(), before + kFirstTileChips);
    expect("img_payModeBg/text_money", std::to_string(before + kFirstTileChips));
}

TEST_F(ShopTest, PropsBoughtByTileAreCountedOnce) {
    open({.to = hall::ShopPage::Props});
    const int before = hall::MyUserData().getPropCount();
    tap("sv_prop/btn_buy");
    wait(1s);
    tap("btn_simSucceed");
    wait(3s);
    // An exact sum, so a purchase credited both by the answer and by a later update would show as
    // 40 more instead of 20 and fail.
    EXPECT_EQ(hall::MyUserData().getPropCount(), before + kPropGoods);
    EXPECT_EQ(sandboxServer().bag.count(hall::MyUserData().getId(), sandbox::Prop::Interactive), before + kPropGoods);
}

// A prop buys no chips, so its rate line would read "1THB=0"; chip tiles keep theirs.
TEST_F(ShopTest, OnlyChipTilesShowAChipRate) {
    open({.to = hall::ShopPage::Props});
    int props = 0;
    int chips = 0;
    for (auto* info : findAll("text_goodinfo")) {
        bool onProps = false;
        // Climbs from the text towards the root and stops at the first `sv_prop`; reaching the
        // root without one means the text belongs to a chip tile. Both kinds are met although only
        // the prop page is open.
        for (const auto* node = info; node && !onProps; node = node->getParent())
            onProps = node->getName() == "sv_prop";
        (onProps ? props : chips) += 1;
        EXPECT_EQ(info->getVisible(), !onProps) << dynamic_cast<ui::Text&>(*info).getText();
    }
    // Without these two counts the test would pass if no tile of one kind had been built at all.
    EXPECT_GT(props, 0);
    EXPECT_GT(chips, 0);
}

// A bonus ribbon stands out of its tile's corner: the goods list leaves it room, so no ribbon of the first row is
// cut flat by the list's top edge.
TEST_F(ShopTest, TheBonusRibbonsOfTheFirstRowLieWhollyInsideTheList) {
    open();
    int ribbons = 0;
    for (auto* ribbon : findAll("img_extra")) {
        if (!ribbon->isShown())
            continue;
        ++ribbons;
        const core::DrawingBase* list = ribbon;
        // The list is looked up from the ribbon itself, so each ribbon is measured against the
        // page it lies on and not against a page of the same name elsewhere.
        while (list && list->getName() != "view_money")
            list = list->getParent();
        ASSERT_NE(list, nullptr);
        const base::Rect box = ribbon->getScreenRect();
        // The intersection equals the ribbon's box only if the box lies wholly inside. A ribbon
        // from y 90 to 120 in a list that starts at 100 would leave 100 to 120 and fail.
        EXPECT_EQ(box.intersection(list->getScreenRect()), box) << ribbon->find<ui::Text>("text_extra").getText();
    }
    EXPECT_GT(ribbons, 0);
}

TEST_F(ShopTest, ACardFormOrdersItsFirstGoods) {
    open({.pmode = 645});
    EXPECT_EQ(tilesOn("sv_money"), 1) << "one form for the whole list";
    const Chips before = hall::MyUserData().getMoney();
    // No goods are chosen before the tap, so this also checks that the form starts out with the
    // first entry selected; another entry would pay another sum.
    tap("shopItemLayout1/btn_buy");
    wait(1s);
    tap("btn_simSucceed");
    wait(3s);
    EXPECT_EQ(hall::MyUserData().getMoney(), before + kFirstTileChips);
}

TEST_F(ShopTest, APropCardFormOrdersItsFirstPropGoods) {
    open({.to = hall::ShopPage::Props, .pmode = 646});
    EXPECT_EQ(tilesOn("sv_prop"), 1) << "one form for the whole list";
    const int before = hall::MyUserData().getPropCount();
    tap("sv_prop/shopItemLayout1/btn_buy");
    wait(1s);
    tap("btn_simSucceed");
    wait(3s);
    EXPECT_EQ(hall::MyUserData().getPropCount(), before + kPropGoods);
    EXPECT_EQ(sandboxServer().bag.count(hall::MyUserData().getId(), sandbox::Prop::Interactive), before + kPropGoods);
}

// Geometry of both card forms, nested from the inside out: the text in its well, the well in the
// form, the form in the list's frame. The page is chosen to fit the form, chips for 645 and props
// for 646.
TEST_F(ShopTest, TheCardFormsListLiesInsideItWithRoomBesideTheLongestLine) {
    constexpr float kMargin = 16; // between a line and the edge of the list's box
    for (const int pmode : {645, 646}) {
        open({.to = pmode == 646 ? hall::ShopPage::Props : hall::ShopPage::Chips, .pmode = pmode});
        const base::Rect form = find("shopItemLayout1").getScreenRect();
        const base::Rect well = find("shopItemLayout1/img_listWell").getScreenRect();
        EXPECT_EQ(well.intersection(form), well) << pmode;
        const base::Rect frame = find("shopItemLayout1").getParent()->getScreenRect();
        EXPECT_EQ(form.intersection(frame), form) << pmode << ": the form ends inside the list's frame";
        const auto& goods = dynamic_cast<const ui::TextView&>(find("shopItemLayout1/tv_goods"));
        EXPECT_LE(goods.getTextSize().width + 2 * kMargin, well.width) << pmode;
        hall::windowManager().closeWindowByTag(hall::WindowTag::ShopPopu, true);
    }
}

TEST_F(ShopTest, OnlyKnownChannelsAreShownAndTheNamedOneIsSelected) {
    sandboxServer().web.replace("Payment.getPmode", [](const sandbox::WebCall&) {
        return base::Json::parse(R"([{"pmode": 5, "name": "?"}, {"pmode": 646}, {"pmode": 12}])");
    });
    // Channels already fetched would be used again, so the list is emptied to make the next
    // opening ask for the replaced answer.
    hall::MyPayMode().clear();
    open({.to = hall::ShopPage::Props});
    ASSERT_EQ(channelsShown(), 2U) << "the unknown 5 is left out";
    EXPECT_EQ(hall::MyPayMode().get(2)->getStatus(), 1) << "the first shown channel, on its prop tab";
    EXPECT_TRUE(find("view_prop").isShown());
    tap(*findAll("btn_bg").at(1));
    wait(500ms);
    EXPECT_TRUE(find("view_money").isShown()) << "another channel opens on its chips";

    EXPECT_TRUE(find("img_listBg").isShown());

    // A channel that is named but not shown selects none.
    hall::windowManager().closeWindowByTag(hall::WindowTag::ShopPopu, true);
    wait(500ms);
    open({.pmode = 600});
    for (const auto& channel : hall::MyPayMode())
        EXPECT_EQ(channel->getStatus(), 0) << channel->getId();
}

// A channel cut at the foot of the column is marked as more to come; once the last one is in view, and in a column
// that holds them all, the mark is gone.
TEST_F(ShopTest, ChannelsBelowTheColumnAreMarkedUntilTheyAreInView) {
    open();
    const auto& list = find("sv_payList");
    ASSERT_GT(channelsShown(), 5U) << "the sandbox's channels overflow the column";
    const core::DrawingBase& last = *list.getChildren().back();
    // Measures anew at each call, so it follows the scrolling. It holds references into the open
    // popup and may be called only until that is closed further down.
    const auto lastWhole = [&] { return last.getScreenRect().bottom() <= list.getScreenRect().bottom(); };
    EXPECT_FALSE(lastWhole());
    EXPECT_TRUE(shows("btn_scrollCue"));
    // Bounded at five taps, so a cue that never goes away ends in the failed checks below instead
    // of an endless loop.
    for (int taps = 0; taps < 5 && shows("btn_scrollCue"); ++taps) {
        tap("btn_scrollCue");
        wait(300ms);
    }
    EXPECT_TRUE(lastWhole());
    EXPECT_FALSE(shows("btn_scrollCue"));

    hall::windowManager().closeWindowByTag(hall::WindowTag::ShopPopu, true);
    wait(500ms);
    sandboxServer().web.replace("Payment.getPmode", [](const sandbox::WebCall&) {
        return base::Json::parse(R"([{"pmode": 646}, {"pmode": 12}])");
    });
    hall::MyPayMode().clear();
    open();
    EXPECT_EQ(channelsShown(), 2U);
    EXPECT_FALSE(shows("btn_scrollCue"));
}

// TrueMoney direct and TrueMoney through MOL share the card's icon; each button reads the server's name, and the
// chosen one's name turns dark on its gold tab.
// A name too long for one line at about the usual size takes two, its last word under the rest, each as large as
// the one-line names.
TEST_F(ShopTest, ChannelsOfOneCardAreToldApartByTheirNames) {
    open();
    std::vector<std::string> names;
    const auto& lines = findAll("text_name");
    const auto& feet = findAll("text_nameFoot");
    // The two lists are read by the same index from here on, which holds only if every button has
    // both a first line and a foot, the foot being hidden when unused.
    ASSERT_EQ(lines.size(), feet.size());
    for (std::size_t button = 0; button < lines.size(); ++button) {
        const auto& line = dynamic_cast<ui::Text&>(*lines[button]);
        const auto& foot = dynamic_cast<ui::Text&>(*feet[button]);
        // Puts a broken name together again: "MOL" over "TrueMoney" becomes "MOL TrueMoney", so
        // the counts below compare whole names however they were split.
        names.push_back(line.getText() + (foot.getVisible() ? " " + foot.getText() : ""));
        EXPECT_FALSE(line.runsOutOfBox()) << names.back();
        if (foot.getVisible()) {
            EXPECT_GE(foot.getTextSize().height, line.getTextSize().height - 1) << names.back();
            EXPECT_LE(line.getScreenRect().bottom(), foot.getScreenRect().y + 6) << names.back();
        }
    }
    ASSERT_EQ(names.size(), channelsShown());
    EXPECT_EQ(std::ranges::count(names, "TrueMoney"), 1);
    EXPECT_EQ(std::ranges::count(names, "MOL TrueMoney"), 1);
    const auto mol = std::ranges::find(names, "MOL TrueMoney") - names.begin();
    EXPECT_TRUE(feet[static_cast<std::size_t>(mol)]->getVisible()) << "in two lines";
    EXPECT_GE(dynamic_cast<ui::Text&>(*feet[static_cast<std::size_t>(mol)]).getTextSize().height,
              dynamic_cast<ui::Text&>(*lines[0]).getTextSize().height - 1)
        << "as large as a one-line name";

    // Looks the texts up afresh at each call, so the colours read after the tap are those of the
    // views then on screen.
    const auto colourOf = [&](std::size_t button) {
        return dynamic_cast<ui::Text&>(*findAll("text_name").at(button)).getStyle().color;
    };
    const base::Color chosen = colourOf(0);
    EXPECT_NE(chosen, colourOf(1));
    tap(*findAll("btn_bg").at(1));
    wait(500ms);
    EXPECT_EQ(colourOf(1), chosen);
    EXPECT_NE(colourOf(0), chosen);
}

TEST_F(ShopTest, WithoutChannelsTheShopSaysSoAndShowsNoEmptyColumn) {
    sandboxServer().web.replace("Payment.getPmode", [](const sandbox::WebCall&) { return base::Json::array(); });
    hall::MyPayMode().clear();
    open();
    ASSERT_TRUE(shows("img_popuBg/empty_note"));
    EXPECT_FALSE(shows("img_listBg"));
    EXPECT_NEAR(find("img_popuBg/empty_note").getScreenRect().center().x, find("img_popuBg").getScreenRect().center().x,
                1)
        << "with no column beside it, the note stands in the middle";
}

TEST_F(ShopTest, ListsAreFetchedOnceAndATapOnTheSelectedChannelAsksNothing) {
    open();
    // A copy, since the listener goes on counting in `asked`; with a reference the comparisons
    // below would compare the map with itself.
    const auto afterFirst = asked;
    EXPECT_EQ(afterFirst.at(hall::WebCommand::GET_PAY_LIST), 1);
    EXPECT_EQ(afterFirst.at(hall::WebCommand::GET_PAY_PROP_LIST), 1);
    tap("sv_payList/btn_bg"); // the selected one
    wait(1s);
    EXPECT_EQ(asked, afterFirst);

    hall::windowManager().closeWindowByTag(hall::WindowTag::ShopPopu, true);
    wait(500ms);
    open();
    EXPECT_EQ(asked, afterFirst) << "kept until logout";
    EXPECT_GT(tilesOn("sv_money"), 0);
}

TEST_F(ShopTest, AnEmptyListIsAskedForAgainAtTheNextSelection) {
    sandboxServer().web.replace("Payment.getAllPayList", [](const sandbox::WebCall&) { return base::Json::array(); });
    open();
    EXPECT_EQ(tilesOn("sv_money"), 0);
    const auto channels = findAll("btn_bg");
    ASSERT_GE(channels.size(), 2U);
    tap(*channels[1]);
    wait(1s);
    // Taken only after the switch to the second channel, whose own selection may have asked too.
    // The one answer counted from here comes from going back to the first channel, whose empty
    // list was not kept as a result.
    const int before = asked[hall::WebCommand::GET_PAY_LIST];
    tap(*channels[0]);
    wait(1s);
    EXPECT_EQ(asked[hall::WebCommand::GET_PAY_LIST], before + 1);
    EXPECT_EQ(hall::MyPayMode().get(1)->getPay(), nullptr);
    EXPECT_EQ(tilesOn("sv_money"), 0);
}

TEST_F(ShopTest, APageWhoseGoodsAnswerIsEmptySaysSoAndTheOtherPageShowsItsGoods) {
    sandboxServer().web.replace("Payment.getAllPayList", [](const sandbox::WebCall&) { return base::Json::array(); });
    open();
    // Finds the page in view and reads the note beside it, under the same parent. An empty string
    // stands for no note and also for no such page in view, which is why the prop page's tiles are
    // counted before its missing note is checked.
    const auto noteOn = [this](const char* page) {
        for (auto* view : findAll(page)) {
            auto* note = view->isShown() ? view->getParent()->getChildByName("empty_note") : nullptr;
            if (note && note->isShown())
                return note->find<ui::Text>("text_empty").getText();
        }
        return std::string();
    };
    EXPECT_EQ(noteOn("sv_money"), STR_SHOP_NO_GOODS.text());

    tap("btn_prop");
    wait(500ms);
    EXPECT_GT(tilesOn("sv_prop"), 0);
    EXPECT_EQ(noteOn("sv_prop"), "");
}

} // namespace
} // namespace screens
