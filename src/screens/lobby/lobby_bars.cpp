// The lobby's top and bottom bars: the player, the buttons that open the hall's popups, their red dots, and the
// entrance of both bars after a login.
#include "base/files.h"
#include "base/user_level.h"
#include "common/base_layer.h"
#include "common/image_number.h"
#include "common/toolkit.h"
#include "common/toolkit_nodes.h"
#include "core/image_source.h"
#include "core/runtime.h"
#include "effects/notice_bar.h"
#include "engine/engine.h"
#include "engine/images.h"
#include "hall/bridge/native_event.h"
#include "hall/data/base_info.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/shell/app.h"
#include "hall/shell/window_config.h"
#include "hall/shell/window_manager.h"
#include "screens/kit/portrait.h"
#include "screens/lobby/game_tab.h"
#include "screens/lobby/lobby_controller.h"
#include "screens/lobby/marquee.h"
#include "screens/social/private_room_popu.h"
#include "strings/lobby.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/text.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

namespace screens {

using namespace hall;
using namespace std::chrono_literals;
using core::Ease;

namespace {

// These numbers start at 21 because lobby_controller.cpp animates nodes of the same lobby with
// slots 11 to 13 under similar names; keep the two ranges apart. Within one node, motions that run
// side by side need different slots, as the slide and the settle do.
enum Slot { kSlideSlot = 21, kSettleSlot, kFadeSlot, kScaleSlot, kTurnSlot, kPulseSlot };

constexpr float kLevelBarWidth = 170;
constexpr float kLevelBarLeast = 5;
// Also the end of the range read from base::userLevelExp: levelPercent looks up rows 0 to 58, for
// levels 1 to 59.
constexpr int kTopLevel = 60;
constexpr int kShopStarFrames = 30;

// One row drives both the tap handler made in loadBars and the pictures gathered in
// decodePopupsAhead. The caption stays empty for a button whose text is not to be set; a row with
// a caption needs a "text_button" node inside its button.
struct BarButton {
    const char* name;
    std::optional<common::StringId> caption;
    AnyTag tag;
    const char* event;
};

// Built on the first call and kept for the whole run. Two rows open ShopPopu, so readers must not
// take the tags for unique.
const std::vector<BarButton>& barButtons() {
    static const std::vector<BarButton> table{
        {"btn_head", {}, WindowTag::UserPopu, "clickPerInfo"},
        {"btn_iconShop", {}, WindowTag::ShopPopu, "clickShoppingMall"},
        {"btn_cashShop", {}, WindowTag::CashExchangePopu, "clickCashExchangePopu"},
        {"btn_invite", {}, WindowTag::FbInvitePopu, "clickInviteFriends"},
        {"btn_exchange", {}, WindowTag::ShopPopu, "clickShoppingMall"},
        {"btn_message", STR_LOBBY_MSG, WindowTag::NoticePopu, "clickMessage"},
        {"btn_friend", STR_LOBBY_FRIEND, WindowTag::FriendPopu, "clickFriends"},
        {"btn_task", STR_LOBBY_TASK, WindowTag::TaskPopu, "clickTask"},
        {"btn_feedback", STR_LOBBY_FEEDBACK, WindowTag::FeedbackPopu, "clickFeedback"},
        {"btn_setting", STR_LOBBY_SETTING, WindowTag::SettingPopu, "clickSet"},
        {"btn_activity", STR_LOBBY_ACTIVITY, WindowTag::ActCenterPopu, "clickActivity"},
    };
    return table;
}

// A pulse about the centre, every three seconds.
void pulse(core::DrawingBase& node, double from, double to) {
    // Growing and shrinking take 1000 ms each, which leaves about a second of rest in each period
    // of 3000 ms. The timer sits on the node whose reference the callback holds.
    node.schedule(
        [&node, from, to] {
            node.addPropScale(
                    kPulseSlot,
                    {.duration = 1000ms, .from = from, .to = to, .pivot = core::kCenterDrawing, .ease = Ease::SinInOut})
                .setEvent({node, [&node, from, to] {
                               // The way back starts at the scale where the first half ended and
                               // uses the same slot, so the size does not jump: 0.9 to 1.1, then
                               // 1.1 to 0.9.
                               node.addPropScale(kPulseSlot, {.duration = 1000ms,
                                                              .from = to,
                                                              .to = from,
                                                              .pivot = core::kCenterDrawing,
                                                              .ease = Ease::SinInOut});
                           }});
        },
        3000ms);
}

void turnForever(core::DrawingBase& node) {
    node.addPropRotate(kTurnSlot,
                       {.kind = core::kAnimLoop, .duration = 5000ms, .to = 360, .pivot = core::kCenterDrawing});
}

} // namespace

/// The share of the level that the experience has reached, 0 to 99.
int levelPercent(int level, std::int64_t exp) {
    // Has to come before the range check below, which would turn the top level into 0. Level 60
    // gives 99, level 61 gives 0.
    if (level == kTopLevel)
        return 99;
    // Keeps the index level - 1 from going below 0 or past row 58.
    if (level < 1 || level >= kTopLevel)
        return 0;
    const auto [x1, x2] = base::userLevelExp[static_cast<std::size_t>(level - 1)];
    // Besides experience that has not passed the start of the level, this catches a row without
    // any width, so the division below never has 0 under it.
    if (exp <= x1 || x2 <= x1)
        return 0;
    // Rounding up lets the first point of experience show. With a row of 100 to 300, 101 gives 0.5
    // and so 1, 150 gives 25, and 299 gives 99.5, rounded to 100 and cut to 99 below. Experience
    // beyond the row ends at 99 too.
    const int percent = static_cast<int>(std::ceil(static_cast<double>(exp - x1) / static_cast<double>(x2 - x1) * 100));
    return std::min(percent, 99);
}

namespace {

constexpr core::Millis kRestBeforeDecoding = 2s;

/// The image files that a layout's nodes show, as their builders find them; a name that finds none is left out.
void gatherFiles(const ui::LayoutNode& record, std::set<std::string>& files) {
    const engine::Images& images = core::runtime().engine().images();
    if (const std::string file = record.text("file"); !file.empty()) {
        const std::string packFile = record.text("packFile");
        // A plain file goes in under its own name. Otherwise the pack's name up to its first dot
        // selects the atlas, and the last part of the path selects the frame. The file inserted is
        // then the one that holds the frame, so many nodes may add the same name.
        if (packFile.empty() && images.exists(file))
            files.insert(file);
        else if (const auto frame = core::atlas(packFile.substr(0, packFile.find('.'))).find(base::fileName(file)))
            files.insert(frame->file);
    }
    for (const ui::LayoutNode& child : record.children)
        gatherFiles(child, files);
}

} // namespace

// A popup's atlas pages are large, and decoding one on the tap would hold up the popup's first frame: the lobby's
// popups are those of its bars, its private rooms tile and its back key.
void LobbyController::decodePopupsAhead() {
    // The wait lets the lobby settle before the work starts. The timer is held in a member, as
    // with the other delayed steps of this class.
    m_decodeAhead = after(kRestBeforeDecoding, [this] {
        std::vector<AnyTag> popups{WindowTag::PrivateRoomPopu, WindowTag::LobbyExitGamePopu};
        for (const BarButton& button : barButtons())
            popups.push_back(button.tag);
        // A set, because popups share files and ShopPopu is in the list twice; each file is loaded
        // once.
        std::set<std::string> files;
        for (const AnyTag& tag : popups)
            if (const WindowConfig* config = hallWindowConfig(tag))
                gatherFiles(ui::requireview(common::hallLayout(config->layout)), files);
        // A popup that cannot fetch what it shows says so in the notice bar, on its first frame.
        files.emplace(effects::NoticeBar::kBackground);
        // The private rooms popup darkens the lobby, and draws the room card beside the price of a room.
        files.emplace(WindowManager::kShade);
        files.emplace(PrivateRoomPopu::kRoomCardIcon);
        engine::Images& images = core::runtime().engine().images();
        // The member keeps the pictures after this callback has ended. Emptying it first keeps a
        // second run from adding the same pictures again.
        m_popupPictures.clear();
        for (const std::string& file : files) {
            m_popupPictures.push_back(images.load(file));
            images.decodeAhead(m_popupPictures.back(), engine::Images::Ahead::Texture);
        }
    });
}

void LobbyController::loadBars() {
    for (const BarButton& button : barButtons()) {
        // Tag, event and name are copied into the handler; the two pointers refer to string
        // literals, so they stay valid as long as the button does.
        auto& node = onClick(button.name, [tag = button.tag, event = button.event, name = button.name] {
            windowManager().showWindow(tag);
            app().postFrontStaticstics(event);
            if (std::string_view(name) == "btn_cashShop")
                httpModule().execute(WebCommand::GET_CASH_ON_CLICK_STATISTICS, {}, Earlier::Keep);
            // Opening the activities counts as having seen them: the 0 reaches the haveActivity
            // binding in bindUiNotice, which lights the dot for 1 alone.
            if (std::string_view(name) == "btn_activity")
                MyUserData().setHaveActivity(0);
        });
        if (button.caption)
            node.find<ui::Text>("text_button").setText(*button.caption);
    }
    // Not a row of the table, since it opens a page on the phone's side instead of a hall window.
    // It reports the same event as btn_activity.
    onClick("btn_oldAct", [] {
        nativeEvent().openActivity();
        app().postFrontStaticstics("clickActivity");
    });
    bindUiNotice();
    startDecorations();
}

void LobbyController::startDecorations() {
    pulse(find("btn_invite"), 0.9, 1.1);
    turnForever(find("img_inviteLight"));
    // Turns even while hidden, so enterHallAnim has only to make it visible again.
    turnForever(find("img_oldAct"));
    find("img_oldAct").setVisible(MyUserData().getIsShowOldAct());
    if (MyUserData().getIsShowOldAct())
        pulse(find("btn_oldAct"), 0.9, 1.1);

    std::vector<core::ImageSource> frames;
    // The files are numbered 1 to 30, while the image index used below runs from 0 to 29.
    for (int frame = 1; frame <= kShopStarFrames; ++frame)
        frames.push_back(core::atlas("pintu/lobby")[fmt::format("lobby.anim.shopStar{}.png", frame)]);
    auto& stars = find("btn_exchange").add<ui::Images>(frames);
    stars.setAlign(core::kAlignCenter);
    stars.setPos(-78, -16);
    // The counter lives inside the callback. The first tick shows index 1, and 29 is followed by
    // 0, so a full round takes 30 times 120 ms, or 3.6 seconds.
    stars.schedule([&stars, frame = 0]() mutable { stars.setImageIndex(frame = (frame + 1) % kShopStarFrames); },
                   120ms);
}

void LobbyController::bindUiNotice() {
    auto& user = MyUserData();
    UIEx::bind(*this, user.money, [this](base::Chips now, base::Chips) { setMoney(now); });
    UIEx::bind(*this, user.nick, [this](const std::string& nick, const std::string&) {
        ToolKit::formatTextLength(nick, find<ui::Text>("text_nick"), find("view_nick").getSize().width);
    });
    // The bar depends on level and experience together, so both bindings redraw it. Between the
    // two updates a new level may meet the old experience; levelPercent answers 0 when that lies
    // below the level's start.
    UIEx::bind(*this, user.level, [this](int level, int) {
        find<ui::Text>("text_level").setText(fmt::format("Lv.{}", level));
        setExpProgress();
    });
    UIEx::bind(*this, user.exp, [this](std::int64_t, std::int64_t) { setExpProgress(); });
    UIEx::bind(*this, user.headName, [this](const std::string& file, const std::string&) {
        setHeadImg(file);
        MyUserData().checkHeadAndDownload();
    });
    // The friend dot stands for three counts at once, so any one of them above 0 keeps it lit.
    UIEx::bind(*this, user.unreadGigt, [this](int, int) { showFriendDot(); });
    UIEx::bind(*this, user.unreadApply, [this](int, int) { showFriendDot(); });
    UIEx::bind(*this, user.unreadBankruptHelp, [this](int, int) { showFriendDot(); });
    UIEx::bind(*this, user.hasUnckeckMsg,
               [this](bool unread, bool) { find("btn_message").find("img_tip").setVisible(unread); });
    UIEx::bind(*this, user.haveActivity,
               [this](int have, int) { find("btn_activity").find("img_tip").setVisible(have == 1); });
    // Handles the logout alone; after a login the portrait comes from setHeadImg. The child is
    // missing until a portrait has been made, hence the pointer check.
    UIEx::bind(*this, user.isLogin, [this](bool loggedIn, bool) {
        if (auto* head = find("btn_head").getChildByName("headImage"); head && !loggedIn)
            head->setVisible(false);
    });
    UIEx::bind(*this, user.taskAward,
               [this](int count, int) { find("btn_task").find("img_tip").setVisible(count > 0); });
    // The reward for friends is shown on the cash shop's button, not on the friends' button.
    UIEx::bind(*this, user.hasFriendReward,
               [this](bool reward, bool) { find("btn_cashShop").find("img_tip").setVisible(reward); });
}

void LobbyController::showFriendDot() {
    const auto& user = MyUserData();
    const bool unread = user.getUnreadGigt() > 0 || user.getUnreadApply() > 0 || user.getUnreadBankruptHelp() > 0;
    find("btn_friend").find("img_tip").setVisible(unread);
}

void LobbyController::updateUserInfo() {
    auto& user = MyUserData();
    // Without a login the bars keep what they show.
    if (!user.getIsLogin())
        return;
    setHeadImg(user.getHeadName());
    setMoney(user.getMoney());
    // Goes through the setter rather than to the label, because fitting the nick into view_nick is
    // the work of its binding in bindUiNotice.
    user.setNick(std::string(user.getNick()));
    setExpProgress();
    find<ui::Text>("text_level").setText(fmt::format("Lv.{}", user.getLevel()));
    // The numbered bubbles take their counts from the base info; the red dot on btn_task follows
    // user.taskAward and is a separate sign.
    setTaskAwardsNum(MyBaseInfoData().getTaskAward());
    setRankAwardsNum(MyBaseInfoData().getRankAward());
}

void LobbyController::setMoney(base::Chips amount) {
    auto& holder = find("view_imgMoney");
    // The number is built anew on each call, so the old one has to go first or the two would
    // overlap.
    holder.removeAllChildren();
    auto& digits = holder.add<common::ImageNumber>(common::digitsOf("pintu/lobby", "lobby.lobby_moneynumber."));
    digits.setNumber(ToolKit::formatMoney(amount));
    // The largest sums are wider than the plate: they shrink rather than run over the shop button.
    const core::Size room = holder.getLayout().size;
    const core::Size size = digits.getLayout().size;
    // Shrinks but never enlarges. In a room 200 wide, a number of 250 gets 0.8 and starts at 0;
    // one of 120 keeps 1 and starts at 40. The offsets below use the scaled size to centre it.
    const float scale = size.width > room.width ? room.width / size.width : 1.0F;
    digits.addPropScaleSolid(kScaleSlot, scale);
    digits.align(core::kAlignTopLeft, (room.width - size.width * scale) / 2, (room.height - size.height * scale) / 2);
    moneyIncreaseShare(amount);
}

void LobbyController::setHeadImg(const std::string& file) {
    auto& button = find("btn_head");
    const core::Size size = button.getSize();
    // The portrait is 10 smaller than the button in both directions. showPortrait may return
    // nothing, so the result is checked before use.
    if (auto* head = showPortrait(button, file, {size.width - 10, size.height - 10}))
        head->setLevel(-1);
}

void LobbyController::setExpProgress() {
    const auto& user = MyUserData();
    fillLevelBar(find("img_levelProgress"), kLevelBarLeast, kLevelBarWidth,
                 levelPercent(user.getLevel(), user.getExp()));
}

void LobbyController::setTaskAwardsNum(int count) {
    auto& image = find("bubble_task_img");
    // At 0 or less the old number stays in the text, but hidden with the bubble.
    image.setVisible(count > 0);
    if (count > 0)
        find<ui::Text>("bubble_task_txt").setText(std::to_string(count));
}

void LobbyController::setRankAwardsNum(int count) {
    auto& image = find("bubble_rank_img");
    image.setVisible(count > 0);
    if (count > 0)
        find<ui::Text>("bubble_rank_txt").setText(std::to_string(count));
}

void LobbyController::enterHallAnim() {
    // Delays count from the start of enterHallAnim. The callers pass a settleDelay equal to delay
    // plus duration, such as 300 + 500 = 800 ms, so the small overshoot begins just as the slide
    // ends. Change these together.
    const auto slideIn = [](core::DrawingBase& node, float from, core::Millis duration, core::Millis delay,
                            core::Millis settleDelay, float settle) {
        node.addPropTranslate(kSlideSlot,
                              {.duration = duration, .delay = delay, .from = {from, 0}, .ease = Ease::SinOut});
        node.addPropTranslate(kSettleSlot,
                              {.duration = 500ms, .delay = settleDelay, .from = {settle, 0}, .ease = Ease::BackOut});
    };
    auto& player = find("view_player");
    // Starts 10 beyond the left edge: at x 20 with a width of 300 the offset is -330, which puts
    // the right side at -10.
    slideIn(player, -(player.getPos().x + player.getSize().width + 10), 500ms, 300ms, 800ms, 10);

    auto& plate = find("img_moneyBg");
    auto& shop = find("img_iconShop");
    // Both stay hidden until their turn: the plate appears at 800 ms, and the shop icon when the
    // plate's 200 ms of stretching are over.
    plate.setVisible(false);
    shop.setVisible(false);
    plate.performWithDelay(
        [&plate, &shop] {
            plate.setVisible(true);
            plate
                .addPropScale(kScaleSlot, {.duration = 200ms,
                                           .from = core::Scale(0.1, 1),
                                           .to = 1,
                                           .pivot = core::Pivot(0, 28),
                                           .ease = Ease::SinInOut})
                .setEvent({shop, [&shop] {
                               shop.setVisible(true);
                               shop.addPropRotate(kTurnSlot, {.duration = 1000ms,
                                                              .to = 180,
                                                              .pivot = core::kCenterDrawing,
                                                              .ease = Ease::BackOut});
                               shop.addPropTransparency(kFadeSlot, {.duration = 300ms, .from = 0.5, .to = 1});
                           }});
        },
        800ms);

    const bool oldAct = MyUserData().getIsShowOldAct();
    for (const char* name : {"btn_invite", "btn_oldAct", "btn_cashShop"}) {
        auto& button = find(name);
        const core::Millis delay = std::string_view(name) == "btn_cashShop" ? 600ms : 500ms;
        // Starts beyond the right edge. On a screen 1280 wide, a button 100 wide at 1100 is moved
        // by 290, to 1390. The settle is -10 here, as these buttons come from the other side than
        // the player.
        slideIn(button, screenWidth(*this) + button.getSize().width - button.getAbsolutePos().x + 10, 300ms, delay,
                delay + 300ms, -10);
    }
    find("img_inviteLight").setVisible(false);
    find("img_oldAct").setVisible(false);
    auto& invite = find("btn_invite");
    // Must come before the new delay is set on the same button, so that it can only reach actions
    // already there.
    invite.stopActionByTag(0);
    // At 1300 ms the invite button has finished its slide (500 to 800 ms) and its settle (800 to
    // 1300 ms), so the pulse does not mix with the entrance.
    invite.performWithDelay(
        [this, oldAct] {
            find("img_inviteLight").setVisible(true);
            find("img_oldAct").setVisible(oldAct);
            pulse(find("btn_invite"), 1.0, 1.1);
            if (oldAct)
                pulse(find("btn_oldAct"), 1.0, 1.1);
        },
        1300ms);

    auto& bottom = find("view_bottom").find("img_bg");
    const float below = bottom.getSize().height + 10;
    bottom.addPropTranslate(kSlideSlot, {.duration = 300ms, .delay = 500ms, .from = {0, below}, .ease = Ease::SinOut});
    bottom.addPropTranslate(kSettleSlot, {.duration = 500ms, .delay = 800ms, .from = {0, -10}, .ease = Ease::BackOut});

    auto& exchange = find("btn_exchange");
    exchange.addPropTransparency(kFadeSlot, {.duration = 300ms, .delay = 500ms, .from = 0, .to = 1});
    exchange
        .addPropScale(kScaleSlot, {.duration = 300ms,
                                   .delay = 500ms,
                                   .from = 0.7,
                                   .to = 1,
                                   .pivot = core::kCenterDrawing,
                                   .ease = Ease::QuadInOut})
        .setEvent(
            {exchange, [&exchange] {
                 // A short bounce once the button has reached full size: it jumps to 1.1 and falls
                 // back to 1 in the same slot.
                 exchange.addPropScale(
                     kScaleSlot,
                     {.duration = 150ms, .from = 1.1, .to = 1, .pivot = core::kCenterDrawing, .ease = Ease::QuadInOut});
             }});
    int order = 1;
    for (const char* name : {"btn_friend", "btn_task", "btn_activity", "btn_message", "btn_feedback", "btn_setting"}) {
        auto& button = find(name);
        // With order starting at 1 the buttons follow one another at 600, 700 and so on up to 1100
        // ms; the order of the names is the order of appearance.
        const auto delay = 500ms + 100ms * order;
        button.addPropTransparency(kFadeSlot, {.duration = 300ms, .delay = delay, .from = 0, .to = 1});
        button.addPropTranslate(kSlideSlot, {.duration = 300ms, .delay = delay, .to = {10, 0}, .ease = Ease::BackOut});
        // The slide leaves the button 10 to the right, and this second slot takes it 10 to the
        // left, so the two add up to its place in the layout. Changing one distance without the
        // other would leave the button shifted.
        button.addPropTranslate(
            kSettleSlot,
            {.duration = 300ms, .delay = delay + 300ms, .from = {0, 0}, .to = {-10, 0}, .ease = Ease::BackOut});
        ++order;
    }

    // The tab may be gone, as loadGameList clears its holder and builds a new one, so the pointer
    // is checked.
    if (auto* tab = m_gameTab.get())
        tab->enterHallAnim();
    // The path after a fresh login; chooseFace makes the same call when the lobby opens with a
    // user already logged in.
    m_marquee->getSysMsg();
}

} // namespace screens
