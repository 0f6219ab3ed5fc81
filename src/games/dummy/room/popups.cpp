/*
 * Registers the Dummy room's popups and fills them with data. The result popup and its details
 * popup take the same arguments and rank the players with the same sort, so a player keeps the
 * same row in both, and the details open from the arguments that the result holds. A timer counts
 * the result down and dismisses it at zero, and dismissal reports to the room through a callback.
 * The tips popup stores the player's "do not show again" choice in a small dictionary, which
 * tipsAfterLogin() reads back before tips are offered.
 */
#include "games/dummy/room/popups.h"

#include "common/toolkit.h"
#include "games/dummy/protocol/requests.h"
#include "games/dummy/room/card_view.h"
#include "hall/data/images.h"
#include "hall/net/socket_mgr.h"
#include "hall/shell/app.h"
#include "hall/shell/window_manager.h"
#include "screens/kit/scroll_cue.h"
#include "table/table.h"
#include "table/widgets/card_face.h"
#include "table/widgets/digits.h"
#include "ui/check_box.h"
#include "ui/image.h"
#include "ui/mask.h"
#include "ui/node.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <algorithm>

namespace dummy {

namespace {

constexpr std::string_view kFolder = "view/dummy/";
constexpr int kPopupLevel = 220;
constexpr int kClockSlot = 1;
// The largest alarm time taken as it comes; resultSeconds() swaps a larger one for kUsualSeconds
// instead of cutting it to 99.
constexpr int kMostSeconds = 99;
constexpr int kUsualSeconds = 15;
constexpr core::Millis kClockStep = 50ms;
// Sizes the backing behind the result's rows and also moves the buttons, so both follow the number
// of players together.
constexpr float kRowHeight = 100;
// A player with fewer chips than this after the settlement gets the bust mark: 999 shows it, 1000
// does not.
constexpr base::Chips kBust = 1000;
constexpr float kCardStep = 30;
constexpr float kTokenStep = 45;
constexpr int kBeginnersLevel = 101;
constexpr std::string_view kTipsFolder = "dummy/room/roomLevelTips/";
// saveChoice() writes under this key and tipsAfterLogin() reads under it; a different key would
// lose the choices already stored on the device.
constexpr std::string_view kTipsStore = "DummyRoomTipsPopu";
const core::Rect kNoMoreTipsBox{404, 297, 36, 30};
const core::Color kGain = core::Color::hex(0x9af072);
const core::Color kLoss = core::Color::hex(0xff8577);

// The portrait follows its data: one still on its way shows the default face until the download arrives. The frame
// goes with the row's next filling, and its binding with it.
void showHead(core::DrawingBase& holder, const ResultPlayer& player) {
    // Rows are filled again for later results, so the old portrait goes first, and a player
    // without one is left with an empty holder.
    holder.removeAllChildren();
    if (!player.head)
        return;
    auto& frame = holder.add<ui::Node>();
    frame.setSize(holder.getSize());
    UIEx::follow(frame, player.head->headName, [&frame](const std::string& face) {
        frame.removeAllChildren();
        const core::Size room = frame.getSize();
        auto& head = frame.add<ui::Mask>(core::ImageSource(face), core::ImageSource("dummy/head_mask.png"));
        head.setName("img_head");
        head.setSize(room.width - 8, room.height - 8);
        head.align(core::kAlignCenter);
    });
    // Asked for only after the binding is in place, so that a name changed by the download reaches
    // the frame.
    player.head->checkHeadAndDownload();
}

void fillRow(core::DrawingBase& row, const ResultPlayer& player) {
    // Undoes the hide() that the details popup gives a row when an earlier result had fewer
    // players.
    row.show();
    row.find("img_stripe").setVisible(player.isUser);
    row.find<ui::Text>("text_nick").setText(ToolKit::formatNick(player.nick, 10));
    row.find<ui::Text>("text_score").setText(std::to_string(player.totalScore));
    showHead(row.find("img_head_bg"), player);
}

/// The cards as a fan of faces as high as the area, the head card marked; a long meld closes up to fit.
void showCards(core::DrawingBase& area, const CardList& cards, Card head) {
    area.removeAllChildren();
    const core::Size room = area.getSize();
    float x = 0;
    float step = kCardStep;
    for (const Card card : cards) {
        auto& face = addCard(area, card, room.height);
        // Worked out once, at the first card, when the width of a face is known. With an area 300
        // wide, faces 60 wide and 13 cards, the step is 240 / 12 = 20 and the last face ends at
        // 300; with 5 cards, 240 / 4 = 60 is capped at 30. A single card skips this, which also
        // avoids dividing by zero.
        if (x == 0 && cards.size() > 1)
            step = std::min(kCardStep, (room.width - face.getSize().width) / static_cast<float>(cards.size() - 1));
        face.setPos(x, 0);
        if (card == head)
            markHeadCard(face, card);
        x += step;
    }
}

void showTokens(core::DrawingBase& area, const std::vector<Token>& tokens) {
    area.removeAllChildren();
    float x = 0;
    for (const Token token : tokens) {
        // The token's value is split into its high and low four bits: 0x23 gives 2 and 3.
        auto& flower = area.add<FlowerCard>(static_cast<int>(token) / 16, static_cast<int>(token) % 16);
        flower.setPos(x, (area.getSize().height - flower.getSize().height) / 2);
        x += kTokenStep;
    }
}

} // namespace

void dummyPopuInit(core::Object& room) {
    auto& windows = hall::windowManager();
    windows.addWindow<GameResultPopu>(room, WindowTag::GameResultPopu,
                                      {.layout = "gameResultLayout", .zOrder = kPopupLevel, .folder = kFolder});
    windows.addWindow<RoomLoadingPopu>(room, WindowTag::RoomLoadingPopu,
                                       {.layout = "loadingLayout", .zOrder = kPopupLevel, .folder = kFolder});
    windows.addWindow<GameRulePopu>(
        room, WindowTag::GameRulePopu,
        {.layout = "gameRuleLayout", .zOrder = kPopupLevel, .bgTouchHide = true, .folder = kFolder});
    windows.addWindow<ResultDetailPopu>(room, WindowTag::ResultDetailPopu,
                                        {.layout = "resultDetailLayout", .zOrder = kPopupLevel, .folder = kFolder});
    windows.addWindow<DummyRoomTipsPopu>(room, WindowTag::DummyRoomTipsPopu,
                                         {.layout = "dummyRoomTipsLayout", .zOrder = kPopupLevel, .folder = kFolder});
}

std::vector<ResultPlayer> rankByTotal(std::vector<ResultPlayer> players) {
    // Stable, so players with equal totals keep the order they came in: 50, 80, 50 becomes 80,
    // then the first 50, then the second. The list is taken by value, which leaves the caller's
    // own order alone.
    std::ranges::stable_sort(players, std::greater{}, &ResultPlayer::totalScore);
    return players;
}

int resultSeconds(int alarmTime) {
    // For example 120 gives 15, 99 stays 99, and -3 gives 0, a clock that stands still.
    if (alarmTime > kMostSeconds)
        return kUsualSeconds;
    return std::max(alarmTime, 0);
}

// ---- The result

void GameResultPopu::initView(const GameResultArgs& args) {
    closeOnClick("btn_close");
    // The handlers read m_args when clicked, not the args of this call, so after updateView() they
    // act on the newer hand.
    onClick("btn_detail", [this] {
        hall::windowManager().showWindow(WindowTag::ResultDetailPopu, m_args);
        dismiss();
    });
    onClick("btn_go_on", [this] {
        // The room hears onGoOn before dismiss() runs closeFunc, so it knows the player is ready
        // by the time it learns that the result has closed.
        table::send(ReadyReq{});
        if (m_args.onGoOn)
            m_args.onGoOn();
        dismiss();
    });
    showResult(args);
}

void GameResultPopu::showResult(const GameResultArgs& args) {
    // Replaces the callbacks along with the data, so a later dismissal runs the closeFunc of the
    // hand now shown.
    m_args = args;
    const std::vector<ResultPlayer> ranked = rankByTotal(args.resultPlayers);
    for (std::size_t i = 0; i < 4; ++i)
        find("img_rank_bg_" + std::to_string(i + 1)).setVisible(i < ranked.size());
    for (std::size_t i = 0; i < ranked.size() && i < 4; ++i) {
        const ResultPlayer& player = ranked[i];
        auto& row = find("img_rank_bg_" + std::to_string(i + 1));
        fillRow(row, player);
        row.find("img_bust").setVisible(player.chips < kBust);
        // A result of exactly 0 takes the gain colour; a loss brings its own minus sign.
        row.find<ui::Text>("text_chip")
            .setText(std::to_string(player.winMoney), {.color = player.winMoney < 0 ? kLoss : kGain});
        // The colour comes from the local seat and not from the rank, so it stays with the player
        // wherever the sort puts them.
        row.find<ui::Image>("img_head_color")
            .setFile("dummy/room/result/head_color_" + std::to_string(player.localSeatId) + ".png");
    }
    const auto shown = std::min<std::size_t>(ranked.size(), 4);
    auto& backing = find("img_rows_bg");
    backing.setVisible(shown > 0);
    backing.setHeight(static_cast<float>(shown) * kRowHeight);
    // The buttons rise with every row that is missing.
    const float missing = static_cast<float>(4 - shown);
    auto& bottom = find("view_bottom");
    const core::Vec2 at = bottom.getLayout().offset;
    // With two players, two rows are missing and 200 is added to the y offset; with four, nothing
    // moves.
    bottom.setPos(at.x, at.y + missing * kRowHeight);
    startClock(args.detailData.alarmTime);
}

void GameResultPopu::startClock(int alarmTime) {
    m_seconds = resultSeconds(alarmTime);
    find("img_clock_bg").removeProp(kClockSlot);
    showSeconds();
    // Without this reset, a clock started again in the middle of a second would cut its first
    // second short.
    m_frames = 0;
    m_clock = every(kClockStep, [this] { tickClock(); });
}

void GameResultPopu::tickClock() {
    // One second is 1000 / 50 = 20 ticks, so a clock of 15 runs out at tick 300. The test on
    // m_seconds keeps a clock that started at 0 from closing the result, and a finished one from
    // dismissing it again.
    if (++m_frames % (1000ms / kClockStep) != 0 || m_seconds <= 0)
        return;
    --m_seconds;
    showSeconds();
    if (m_seconds == 0)
        dismiss();
}

void GameResultPopu::showSeconds() {
    table::showNumber(find("img_clock_bg"), "dummy/room/alarm_number/", m_seconds, core::kAlignCenter)
        .setName("view_clock_number");
}

bool GameResultPopu::dismiss(const hall::Dismissal& how) {
    // When the base class refuses the dismissal, closeFunc stays in place for a later one.
    if (!Popup::dismiss(how))
        return false;
    // The callback is taken out of m_args before it runs, so a second dismissal, even one made
    // from inside the callback, finds nothing to call.
    if (auto closed = std::exchange(m_args.closeFunc, {}))
        closed();
    return true;
}

// ---- Its details

void ResultDetailPopu::initView(const GameResultArgs& args) {
    closeOnClick("btn_close");
    const std::vector<ResultPlayer> ranked = rankByTotal(args.resultPlayers);
    for (std::size_t i = 0; i < 4; ++i) {
        auto& row = find("view_rank_" + std::to_string(i + 1));
        if (i >= ranked.size()) {
            row.hide();
            continue;
        }
        const ResultPlayer& player = ranked[i];
        fillRow(row, player);
        row.find<ui::Image>("img_rank_color")
            .setFile("dummy/room/result/rank_color_" + std::to_string(player.localSeatId) + ".png");
        const auto& records = args.detailData.user;
        // Matched by seat, since the players are sorted by total while the records keep the
        // packet's order. A player without a record still shows name and total, but the three card
        // groups are hidden and the rest of the row is skipped.
        const auto entry = std::ranges::find(records, player.seatId, &ResultRecord::seatId);
        for (const char* group : {"img_make", "img_hand", "img_special"})
            row.find(group).setVisible(entry != records.end());
        if (entry == records.end())
            continue;
        row.find<ui::Text>("img_make/text_sub_score").setText("+" + std::to_string(entry->makeUpScore));
        showCards(row.find("img_make/view_card"), entry->makeUpCards, args.firstCard);
        row.find<ui::Text>("img_hand/text_sub_score").setText(std::to_string(entry->handScore));
        showCards(row.find("img_hand/view_card"), entry->handCards, args.firstCard);
        row.find<ui::Text>("img_special/text_sub_score").setText(std::to_string(entry->specialScore));
        showTokens(row.find("img_special/view_card"), entry->specialCards);
    }
}

// ---- The wait for a table

void RoomLoadingPopu::initView() {
    find("img_loading")
        .addPropRotate(
            kSpinSlot,
            {.kind = core::kAnimRepeat, .duration = core::Millis{1000}, .to = 360, .pivot = core::kCenterDrawing});
}

// ---- The rules

void GameRulePopu::initView() {
    closeOnClick("btn_close");
    auto& content = find<ui::ScrollViewEx>("sc_content");
    content.addChild(core::make<ui::Image>("dummy/room/rule/rule.png"));
    // The rules run on below the frame: the chevron says so until their end is in sight.
    screens::addScrollCue(content);
}

// ---- The tips of a room's level

void DummyRoomTipsPopu::initView(const DummyRoomTipsArgs& args) {
    closeOnClick("btn_iknow");
    const auto image = [](std::string_view name) {
        return core::ImageSource(std::string(kTipsFolder) + std::string(name));
    };
    auto& box = find("img_popuBg").add<ui::CheckBox>(ui::ItemImages{image("img_hookbg.png"), image("img_hook.png")});
    box.setName("check_notip");
    box.setPos(kNoMoreTipsBox.x, kNoMoreTipsBox.y);
    box.setSize(kNoMoreTipsBox.width, kNoMoreTipsBox.height);
    // saveChoice() picks its field by m_beginners, which showTips() sets below, before this method
    // returns.
    box.setOnChange({*this, [this](bool checked) { saveChoice(checked); }});
    showTips(args);
}

// The choice is kept at once, one for the beginners' room and one for the others: "false" is not to show it again.
void DummyRoomTipsPopu::saveChoice(bool noMoreTips) {
    m_noMoreTips = noMoreTips;
    // The stored text is the reverse of the tick: ticking the box in the beginners' room writes
    // "false" to isShowPrimary, and clearing it writes "true".
    ToolKit::setDict(std::string(kTipsStore),
                     {{m_beginners ? "isShowPrimary" : "isShowNormal", noMoreTips ? "false" : "true"}});
}

std::optional<DummyRoomTipsArgs> tipsAfterLogin(std::optional<int> replyLevel) {
    const int level = replyLevel.value_or(kBeginnersLevel);
    const ToolKit::StoredTexts stored = ToolKit::getDict(std::string(kTipsStore), {"isShowPrimary", "isShowNormal"});
    const auto field = stored.find(level == kBeginnersLevel ? "isShowPrimary" : "isShowNormal");
    // Only the exact text "false" holds the tips back; a field not yet stored lets them show. A
    // reply with level 205 reads isShowNormal, and one without a level reads isShowPrimary and
    // returns level 101.
    if (field != stored.end() && field->second == "false") {
        return std::nullopt;
    }
    return DummyRoomTipsArgs{level};
}

void DummyRoomTipsPopu::showTips(const DummyRoomTipsArgs& args) {
    // Decides both the pictures and the field that a later tick is saved in, by the same test on
    // the level that tipsAfterLogin() uses; the two must agree or a choice would be read from the
    // wrong field.
    m_beginners = args.gameLevel == kBeginnersLevel;
    const std::string kind = m_beginners ? "primary" : "normal";
    find<ui::Image>("img_title").setFile(core::ImageSource(std::string(kTipsFolder) + kind + "_title.png"));
    find<ui::Image>("img_content").setFile(core::ImageSource(std::string(kTipsFolder) + kind + "_content.png"));
}

} // namespace dummy
