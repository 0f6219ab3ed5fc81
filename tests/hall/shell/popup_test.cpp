/*
 * Runs popups through the hall's window manager above a probe screen and checks what the back key,
 * taps, timing and a change of screen do to them. A test registers a tag with addTag, opens it,
 * lets time pass, and compares the journal in which the probes note their steps. Since taken()
 * empties that journal, an expectation sees just what was written after the last one. A popup
 * opened with the NORMAL style is shown and closed at once, while the POPUP style takes time, so
 * the waits place a check before, within or after a movement.
 */
#include "base/log.h"
#include "hall/shell/probes.h"
#include "ui/image.h"

namespace hall {
namespace {

using namespace probes;

constexpr Tag<Note> kLow{1000}, kHigh{1001};
// On the 1280 by 720 screen kPanel is the centre, inside the 400 by 300 panel that spans x 440 to
// 840 and y 210 to 510. kOutside misses that panel and meets what lies behind it.
constexpr base::Vec2 kOutside{20, 20}, kPanel{640, 360};

class PopupTest : public ShellTest {
protected:
    void SetUp() override {
        // Has to come first, since it writes the probe layouts and brings the hall to its lobby.
        ShellTest::SetUp();
        // The screen is set before the change of state, so that entering the room already builds
        // the probe whose steps appear as "room.".
        StateChange::setScreen<ProbeScreen>(States::GameRoom, Note{&journal, "room"});
        StateChange::changeState(States::GameRoom);
        step();
    }

    // The current controller owns the tag, so a tag added in the room is gone once the room is
    // left. The config comes by value because the folder and an empty layout are filled in here.
    void addTag(Tag<Note> tag, WindowConfig config) {
        config.folder = "view/probe/";
        config.layout = config.layout.empty() ? "popup" : config.layout;
        windowManager().addWindow<ProbePopup>(*StateChange::currentController(), tag, config);
    }

    // The tag decides the name in the journal: kLow writes as "low", any other tag as "high".
    void open(Tag<Note> tag, WindowStyle style = WindowStyle::POPUP) {
        windowManager().showWindow(tag, {&journal, tag == kLow ? "low" : "high"}, style);
    }

    // The result is dereferenced unchecked, so the tag must have a window at that moment; one that
    // was removed after closing has none.
    GameWindow& window(AnyTag tag) { return *windowManager().containsWindowByTag(tag); }
    core::DrawingBase& shade() { return windowManager().find("shade"); }
};

TEST_F(PopupTest, TheBackKeyClosesStackedPopupsFromTheTopAndThenReachesTheScreen) {
    addTag(kLow, {.zOrder = 180});
    addTag(kHigh, {.zOrder = 288});
    // The higher level is opened first, so the order of closing below shows that the level decides
    // and not the order of opening.
    open(kHigh);
    open(kLow);
    wait(620ms);
    EXPECT_EQ(taken(), "high.init low.init high.shown low.shown ");
    // The shade lies one level beneath the highest popup: 288 gives 287, and 180 gives 179 once
    // the high one has gone.
    EXPECT_EQ(shade().getLevel(), 287);

    back();
    wait(250ms);
    EXPECT_EQ(taken(), "");
    // The closing ends between 250 and 320 ms after the key, and hidden and gone are noted only
    // then.
    wait(70ms);
    EXPECT_EQ(taken(), "high.hidden high.gone ");
    EXPECT_EQ(shade().getLevel(), 179);

    back();
    // The shade outlasts its popup: the popup is gone after 320 ms at the latest, while the shade
    // is still visible at 400 and has vanished by 550.
    wait(400ms);
    EXPECT_TRUE(shade().getVisible());
    wait(150ms);
    EXPECT_FALSE(shade().getVisible());

    // With no popup left, an entry on the controller's stack takes the next back key, and only the
    // one after that reaches the screen. The journal still holds the closing of the low popup.
    StateChange::currentController()->pushStateStack({shade(), [this] { journal += "pushed "; }});
    back();
    back();
    EXPECT_EQ(taken(), "low.hidden low.gone pushed room.back ");
}

TEST_F(PopupTest, APopupThatIsOpeningPassesTheBackKeyDownAndClosesOnlyDirectly) {
    addTag(kLow, {.zOrder = 180});
    addTag(kHigh, {.zOrder = 288, .autoRemove = false});
    open(kLow, WindowStyle::NORMAL);
    open(kHigh);
    // No time has passed since the high popup began to open, so the key goes past it and closes
    // the low one beneath.
    back();
    EXPECT_EQ(taken(), "low.init low.shown high.init low.hidden low.gone ");

    // While opening, a plain dismissal is refused and a direct one accepted. The second direct
    // call returns false because the popup is closed by then.
    EXPECT_FALSE(window(kHigh).dismiss());
    EXPECT_TRUE(window(kHigh).dismiss({.direct = true}));
    EXPECT_FALSE(window(kHigh).dismiss({.direct = true}));
    wait(1s);
    // There is no shown, as the opening was cut short, and no gone, as autoRemove is off and the
    // window is kept.
    EXPECT_EQ(taken(), "high.hidden ");
    EXPECT_FALSE(shade().getVisible());

    // The kept window is updated rather than built again. Its full-screen rectangle proves that
    // the interrupted opening left no scale or offset behind.
    open(kHigh, WindowStyle::NORMAL);
    EXPECT_EQ(taken(), "high.update high.shown ");
    EXPECT_EQ(window(kHigh).getScreenRect(), base::Rect(0, 0, 1280, 720));
}

TEST_F(PopupTest, AClosingPopupAnswersNoTouchAndLetsNoneThroughUntilItOpensAgain) {
    // The low popup would close on a tap that reached the shade, which makes a touch that slips
    // through visible in the journal.
    addTag(kLow, {.zOrder = 180, .bgTouchHide = true});
    addTag(kHigh, {.zOrder = 288, .autoRemove = false});
    open(kLow, WindowStyle::NORMAL);
    open(kHigh);
    wait(620ms);
    // The reference stays valid across the closing because autoRemove is off. The handler set on
    // the panel therefore works again after the second opening.
    auto& panel = window(kHigh).find("img_popuBg");
    panel.setEventTouch({panel, [this](const core::TouchEvent& touch) {
                             if (touch.isTap())
                                 journal += "tapped ";
                         }});
    taken();

    EXPECT_TRUE(window(kHigh).dismiss());
    // The taps fall in the middle of the closing, which takes more than 250 ms.
    wait(100ms);
    tapAt(kPanel);
    tapAt(kOutside);
    EXPECT_EQ(taken(), "") << "neither the closing popup nor the one beneath it heard the taps";
    wait(300ms);
    EXPECT_EQ(taken(), "high.hidden ");

    open(kHigh);
    wait(620ms);
    tapAt(kPanel);
    EXPECT_EQ(taken(), "high.update high.shown tapped ");
}

TEST_F(PopupTest, TheShadeClosesTheHighestPopupThatAllowsItAndTheBackdropAnyPopup) {
    addTag(kLow, {.zOrder = 180, .bgTouchHide = true});
    addTag(kHigh, {.zOrder = 288});
    open(kLow, WindowStyle::NORMAL);
    open(kHigh, WindowStyle::NORMAL);
    taken();
    tapAt(kPanel);
    EXPECT_EQ(taken(), "");
    tapAt(kOutside);
    // The first tap passes over the high popup, which does not allow it, and closes the low one.
    // The second finds no popup that allows it, so nothing more is noted.
    tapAt(kOutside);
    EXPECT_EQ(taken(), "low.hidden low.gone ");

    // The backdrop layout has an img_bg that fills the screen, and a tap on it closes the popup
    // although bgTouchHide is not set. Level 290 puts it above the high popup that is still open.
    addTag(kLow, {.layout = "backdrop", .zOrder = 290});
    open(kLow, WindowStyle::NORMAL);
    tapAt(kPanel);
    EXPECT_EQ(taken(), "low.init low.shown ");
    tapAt(kOutside);
    EXPECT_EQ(taken(), "low.hidden low.gone ");
}

TEST_F(PopupTest, OpeningAgainOnlyUpdatesAndAnOpeningKeepsAFadingShade) {
    addTag(kLow, {.zOrder = 180});
    open(kLow, WindowStyle::NORMAL);
    // The popup is already up, so there is no second shown, but the new style governs its closing:
    // it leaves upwards instead of vanishing at once.
    open(kLow, WindowStyle::TRANSLATE_DOWN);
    EXPECT_EQ(taken(), "low.init low.shown low.update ");

    windowManager().closeWindowByTag(kLow);
    wait(450ms);
    EXPECT_LT(window(kLow).getAbsolutePos().y, -300);
    // Opening during the closing updates the window but does not stop the closing, so hidden and
    // gone still follow.
    open(kLow);
    wait(100ms);
    EXPECT_EQ(taken(), "low.update low.hidden low.gone ");

    // The shade of the closed popup is still fading here. If that fade ran on, it would hide the
    // shade under the new popup.
    open(kLow);
    wait(400ms);
    EXPECT_TRUE(shade().getVisible());
}

TEST_F(PopupTest, AClearShadeLastsOnlyAsLongAsItsPopupAndAFreshOneWaitsForAnOpening) {
    // The cast to a reference throws if the shade is not an image, so a wrong type fails the test
    // at once.
    const auto shadeFile = [this] { return dynamic_cast<ui::Image&>(shade()).getFile().file; };
    addTag(kLow, {.zOrder = 180});
    windowManager().showWindow(kLow, {&journal, "low"}, WindowStyle::NORMAL, Shade::Clear);
    EXPECT_EQ(shadeFile(), "ui/blank.png");
    back();
    open(kLow, WindowStyle::NORMAL);
    EXPECT_EQ(shadeFile(), "ui/shade.png");

    // The popup is still open, yet a newly created shade stays hidden. Opening the same tag again,
    // which only updates the window, is enough to show it.
    windowManager().createBgShade(Shade::Dark);
    EXPECT_FALSE(shade().getVisible());
    open(kLow);
    EXPECT_TRUE(shade().getVisible());
}

TEST_F(PopupTest, AChangeOfScreenRemovesFlaggedPopupsAndTheRoomsTags) {
    addTag(kLow, {.zOrder = 180, .stateRemove = false});
    addTag(kHigh, {.zOrder = 288});
    open(kLow, WindowStyle::NORMAL);
    open(kHigh);
    taken();

    StateChange::changeState(States::Lobby);
    wait(1s);
    // Only the popup with the default stateRemove goes. It is removed without a hidden, as it is
    // not closed in the usual way.
    EXPECT_EQ(taken(), "high.gone ");
    EXPECT_TRUE(window(kLow).isShown());
    // The tag went with the room's controller, so opening it is an error and not a silent nothing.
    EXPECT_THROW(open(kHigh), std::logic_error);
}

TEST_F(PopupTest, OnlyTheTopmostPopupShowsItsTitleRibbonAndCloseButton) {
    writeScript("view/probe/chrome.xml", R"(<View name="popup" fill="both">
        <View name="img_popuBg" width="600" height="400" nodeAlign="center">
            <Image name="Image1" file="popu.public.popu_bg_title.png" packFile="pintu/popu" nodeAlign="top"/>
            <Button name="btn_close" file="popu.public.lobby_btn_close.png" packFile="pintu/popu" nodeAlign="topRight"/>
            <Button name="btn_ok" file="popu.public.lobby_btn_close.png" packFile="pintu/popu" nodeAlign="bottom"/>
        </View></View>)");
    addTag(kLow, {.layout = "chrome", .zOrder = 180});
    addTag(kHigh, {.layout = "chrome", .zOrder = 180});
    const auto opacity = [this](AnyTag tag, std::string_view name) {
        // A node without an opacity of its own counts as fully opaque.
        return window(tag).find(name).getPose().opacity.value_or(1);
    };
    const auto chromeOf = [&](AnyTag tag) {
        // The order is title ribbon, close button, ok button. The last stays at 1 throughout and
        // shows that the rest of the panel is not faded.
        return std::vector{opacity(tag, "Image1"), opacity(tag, "btn_close"), opacity(tag, "btn_ok")};
    };
    using V = std::vector<float>;

    // Of one level the newer lies on top, and covers the older as a higher one would.
    open(kLow);
    open(kHigh);
    wait(650ms);
    EXPECT_EQ(chromeOf(kLow), (V{0, 0, 1}));
    EXPECT_EQ(chromeOf(kHigh), (V{1, 1, 1}));

    back();
    wait(250ms);
    EXPECT_EQ(chromeOf(kLow), (V{0, 0, 1})) << "covered until the one on top has gone";
    wait(300ms);
    EXPECT_EQ(chromeOf(kLow), (V{1, 1, 1}));
    EXPECT_FALSE(window(kLow).find("Image1").hasProp(1003));

    open(kHigh, WindowStyle::NORMAL);
    wait(250ms);
    // Closes directly, part of the way through the fade of the lower chrome, which must still come
    // back to full opacity.
    windowManager().closeWindowByTag(kHigh, true);
    wait(250ms);
    EXPECT_EQ(chromeOf(kLow), (V{1, 1, 1}));

    // A small dialog in the middle leaves the title and the way out in sight, under its shade.
    writeScript("view/probe/dialog.xml", R"(<View name="popup" fill="both">
        <View name="img_popuBg" width="300" height="120" nodeAlign="center"/></View>)");
    // The 300 by 120 panel lies within x 490 to 790 and y 300 to 420, clear of the ribbon and
    // button at the upper edge of the 600 by 400 panel.
    addTag(kHigh, {.layout = "dialog", .zOrder = 180});
    open(kHigh);
    wait(650ms);
    EXPECT_EQ(chromeOf(kLow), (V{1, 1, 1}));
}

// A popup nearly the size of the one beneath hides it, whose edges would frame it twice; a small dialog lets it show.
TEST_F(PopupTest, APopupNearlyTheSizeOfTheOneBeneathHidesItAndASmallOneDoesNot) {
    const auto panelOf = [this](std::string_view name, int width, int height) {
        writeScript(fmt::format("view/probe/{}.xml", name),
                    fmt::format(R"(<View name="popup" fill="both"><View name="img_popuBg" width="{}" height="{}"
                        nodeAlign="center"/></View>)",
                                width, height));
    };
    panelOf("wide", 1000, 600);
    // Against 1000 by 600 this is 76 percent of the width and 93 of the height, and it hides the
    // panel beneath. The small one has 52 and 50 percent and does not.
    panelOf("near", 760, 560);
    panelOf("small", 520, 300);
    const auto beneath = [this] { return window(kLow).find("img_popuBg").getPose().opacity.value_or(1); };
    for (const auto& [over, shown] : {std::pair{"near", 0.F}, std::pair{"small", 1.F}}) {
        // Each round can register both tags anew with other layouts, because the round before has
        // closed both popups.
        addTag(kLow, {.layout = "wide", .zOrder = 180});
        addTag(kHigh, {.layout = over, .zOrder = 180});
        open(kLow);
        open(kHigh);
        wait(650ms);
        EXPECT_EQ(beneath(), shown) << over;
        back();
        wait(600ms);
        EXPECT_EQ(beneath(), 1) << "on top again under " << over;
        back();
        wait(600ms);
    }
}

TEST_F(PopupTest, AHallTagWithoutAClassOpensNothing) {
    // A manager of its own, in which no class was registered for the hall's tags. The request is
    // logged with the tag's number 7 and no child is created.
    WindowManager& bare = windowManager().own<WindowManager>();
    const base::log::Capture log;
    bare.showWindow(WindowTag::ShopPopu);
    EXPECT_TRUE(log.contains("popup 7"));
    EXPECT_TRUE(bare.getChildren().empty());
}

TEST_F(PopupTest, TheLoadingIndicatorWaitsForTheLatestRequest) {
    StateChange::changeState(States::Lobby);
    logIn();
    addTag(kLow, {.zOrder = 180});
    open(kLow, WindowStyle::NORMAL);
    // The two delays are used up in order: the first request is answered after one second, the
    // second after two.
    sandboxServer().faults.arm("any", {.kind = sandbox::Fault::Kind::Delay, .delay = 1s});
    sandboxServer().faults.arm("any", {.kind = sandbox::Fault::Kind::Delay, .delay = 2s});

    window(kLow).execHttpCmd(WebCommand::FRONTSTATISTICS);
    // Lets the first request leave before the second, so that it meets the shorter delay.
    step();
    window(kLow).execHttpCmd(WebCommand::UPDATE_GAME_EVENT);
    // At 1.5 s the first answer has come and the second has not, so the indicator must still run.
    // At 2.5 s both are in.
    wait(1500ms);
    EXPECT_TRUE(window(kLow).find("view_loading").isShown());
    wait(1s);
    EXPECT_FALSE(window(kLow).find("view_loading").isShown());

    // A command that is refused gets no answer that could stop the indicator.
    window(kLow).execHttpCmd(WebCommand{});
    EXPECT_FALSE(window(kLow).find("view_loading").isShown());
}

} // namespace
} // namespace hall
