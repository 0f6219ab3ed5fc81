/*
 * Registers the room's two popups and fills them: the result of a match and the page of rules. The
 * result takes two sets of players: those in resultPlayers are ranked by total score and fill the
 * rows from the top, while those in players are written to when the user says ready. Money passes
 * through one net sum, which gives a row both its text and its colour. The countdown beside the
 * ready button is asked for anew on a repeating clock.
 */
#include "games/slave/room/popups.h"

#include "base/log.h"
#include "common/toolkit.h"
#include "games/slave/protocol/requests.h"
#include "hall/data/user_data.h"
#include "hall/shell/window_manager.h"
#include "strings/zarn/room.h"
#include "table/table.h"
#include "table/widgets/digits.h"
#include "ui/image.h"
#include "ui/mask.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <algorithm>
#include <limits>

namespace slave {

namespace {

constexpr std::string_view kFolder = "view/zarn/";
constexpr int kPopupLevel = 220;
constexpr base::Chips kBankrupt = 1000;
constexpr std::array<std::string_view, SEAT_COUNT> kRows{"king_bg", "queen_bg", "people_bg", "slave_bg"};
const core::Color kGain = core::Color::hex(0x9af072);
const core::Color kLoss = core::Color::hex(0xff8577);
const core::Color kEven = core::Color::hex(0xffffff);

// A rank outside 1 to SEAT_COUNT, such as the 0 of a round not yet ranked, takes picture 0.
std::string rankIcon(int rank) {
    return "zarn/room/score/" + std::to_string(rank >= 1 && rank <= SEAT_COUNT ? rank : 0) + ".png";
}

// A list too short for the round reads as 0; the round itself must not be negative.
int at(const RoundList& list, int round) {
    return round < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(round)] : 0;
}

// A text and what stands before it, side by side from the cell's left; the cell takes their width.
void fitCell(core::DrawingBase& cell, core::DrawingBase& before, ui::Text& text) {
    // The text must be set before this, since its width is measured here: an icon 30 wide and a
    // text of 40 put the text at 32 and make the cell 72.
    const float left = before.getSize().width + 2;
    text.setX(left);
    cell.setWidth(left + text.getTextSize().width);
}

// The old head is removed first, so filling a row again does not stack pictures. The user's own
// face is named by his account data, the others' by the player; it is centred with 4 units free on
// each side.
void showHead(core::DrawingBase& holder, Player& player) {
    holder.removeAllChildren();
    player.checkHeadAndDownload();
    const std::string face = player.isUser() ? hall::MyUserData().getHeadName() : player.getHeadName();
    const core::Size room = holder.getSize();
    auto& head = holder.add<ui::Mask>(core::ImageSource(face), core::ImageSource("common/head_bg.png"));
    head.setName("img_head");
    head.setSize(room.width - 8, room.height - 8);
    head.align(core::kAlignCenter);
}

// Zero gets a plus as well; the sign of a loss is left to formatMoney.
std::string signedMoney(base::Chips won) {
    return (won >= 0 ? "+" : "") + ToolKit::formatMoney(won);
}

} // namespace

void zarnPopuInit(core::Object& room) {
    auto& windows = hall::windowManager();
    windows.addWindow<GameResultPopu>(room, WindowTag::GameResultPopu,
                                      {.layout = "gameResultLayout", .zOrder = kPopupLevel, .folder = kFolder});
    windows.addWindow<GameRulePopu>(
        room, WindowTag::GameRulePopu,
        {.layout = "gameRuleLayout", .zOrder = kPopupLevel, .bgTouchHide = true, .folder = kFolder});
}

// Works on its own copy of the list, so the caller's order is untouched. The sort is stable:
// totals of 5, 8 and 5 give 8 first, then the two fives in the order they came.
std::vector<std::shared_ptr<Player>> rankByTotal(std::vector<std::shared_ptr<Player>> players) {
    std::ranges::stable_sort(players, std::greater{}, [](const auto& player) { return player->getTotalScore(); });
    return players;
}

// A win of 500 less a fee of 50 is 450. When the difference does not fit, the result stops at the
// end of the range it ran past: only a negative fee can push it over the top, only a positive one
// under the bottom.
base::Chips netWon(base::Chips winMoney, base::Chips fee) {
    base::Chips won = 0;
    if (!__builtin_sub_overflow(winMoney, fee, &won))
        return won;
    base::log::warn("slave: a win of {} less a fee of {} is past the range of chips", winMoney, fee);
    return fee < 0 ? std::numeric_limits<base::Chips>::max() : std::numeric_limits<base::Chips>::min();
}

std::string wonText(base::Chips winMoney, base::Chips fee) {
    return signedMoney(netWon(winMoney, fee));
}

void GameResultPopu::initView(const GameResultArgs& args) {
    closeOnClick("btn_close");
    // The click handler runs after this call has returned, so it holds its own copy of the list.
    // The copy holds bare pointers: the players must still exist when the button is pressed.
    std::vector<Player*> live = args.players;
    onClick("btn_ready", [this, live, saidReady = args.saidReady] {
        table::send(ReadyReq{});
        for (Player* player : live) {
            if (player->isUser())
                player->setReady(false);
        }
        // The table's own ready button goes with the popup, not when the server answers.
        if (saidReady)
            saidReady();
        dismiss();
    });
    // The seconds left to say ready run on beside the button, so that a player reading the result sees his seat
    // go before it goes.
    m_readyLeft = args.readyLeft;
    // Drawn once right away, so the seconds do not wait for the clock's first tick; without a
    // source for them no clock is started and the picture stays hidden.
    showReadyLeft();
    if (m_readyLeft)
        m_readyClock = every(200ms, [this] { showReadyLeft(); });
    // The multiplier as a number and "times" in pictures, the stake beside its caption.
    auto& times = find("view_times");
    times.removeAllChildren();
    // A multiplier of 0 leaves the place empty.
    if (args.times != 0) {
        common::CharacterMap pictures = table::digitsIn("zarn/room/result/times/");
        // The letter b stands for the word's picture, so a multiplier of 12 is written as "12b"
        // and drawn in one row.
        pictures['b'] = core::ImageSource("zarn/room/result/times/beis.png");
        auto& number = times.add<common::ImageNumber>(std::move(pictures));
        number.setName("img_times");
        number.setNumber(std::to_string(args.times) + "b", 4);
        number.setPos({0, 2});
    }
    auto& ante = find("img_antetips");
    ante.removeAllChildren();
    auto& stake = ante.add<common::ImageNumber>(table::digitsIn("zarn/room/result/ante/"));
    stake.setName("img_ante");
    // A stake below zero is shown as 0.
    stake.setNumber(std::to_string(std::max<base::Chips>(args.ante, 0)), -2);
    stake.setPos({70, 5});
    const auto ranked = rankByTotal(args.resultPlayers);
    // Rows go by place in the total, not by a rank in some round: king_bg takes the highest total.
    // With fewer players than rows, the ones left over are hidden.
    for (std::size_t k = 0; k < kRows.size(); ++k) {
        auto& row = find(kRows[k]);
        row.setVisible(k < ranked.size());
        if (k < ranked.size())
            fillRow(row, *ranked[k]);
    }
}

void GameResultPopu::fillRow(core::DrawingBase& row, const Player& player) {
    // showHead needs a player it may change, because it starts the check of the portrait; the
    // players come from pointers to non-const objects.
    auto& shown = const_cast<Player&>(player);
    // The row has to be an image in the layout, or the cast throws.
    dynamic_cast<ui::Image&>(row).setFile(
        {player.isUser() ? "zarn/room/result/my_item_bg.png" : "zarn/room/result/item_bg.png"});
    row.find<ui::Text>("view_nick/text_nick").setText(ToolKit::formatNick(player.getNick(), 10));
    // These numbers serve both as index into the lists and as the end of the cell's name,
    // view_score1 and view_score2.
    for (int round = 1; round <= 2; ++round) {
        auto& cell = row.find("view_score" + std::to_string(round));
        auto& icon = cell.find<ui::Image>("img_status_icon");
        icon.setFile({rankIcon(at(player.getStatus(), round))});
        auto& score = cell.find<ui::Text>("text_score");
        score.setText(std::to_string(at(player.getScores(), round)));
        fitCell(cell, icon, score);
    }
    auto& total = row.find("view_totalscore");
    auto& label = total.find<ui::Text>("text_score_name");
    label.setText(std::string(strings::zarn::POINT) + ":");
    auto& points = total.find<ui::Text>("text_score");
    points.setText(std::to_string(player.getTotalScore()));
    fitCell(total, label, points);
    auto& money = row.find<ui::Text>("view_money/text_money");
    const base::Chips won = netWon(player.getWinMoney(), player.getFee());
    money.setText(signedMoney(won));
    // Coloured by the net sum, so a win that the fee eats up whole is white, and one smaller than
    // its fee is red.
    money.setColor(won > 0 ? kGain : won < 0 ? kLoss : kEven);
    // The mark shows below 1000 chips; exactly 1000 does not have it.
    row.find("view_money/img_bankrupt").setVisible(player.getChip() < kBankrupt);
    showHead(row.find("img_headbg"), shown);
}

// No value hides the clock, whereas 0 is a value and is still drawn.
void GameResultPopu::showReadyLeft() {
    auto& clock = find("img_readytime");
    const std::optional<int> left = m_readyLeft ? m_readyLeft() : std::nullopt;
    clock.setVisible(left.has_value());
    if (left)
        table::showNumber(clock, "zarn/room/anim/readytime/", *left, core::kAlignCenter);
}

void GameRulePopu::initView() {
    closeOnClick("btn_close");
    auto& page = find<ui::ScrollViewEx>("sc_content");
    page.addChild(core::make<ui::Image>("zarn/room/rule/rule.png"));
    // Once the bottom has been reached the hint goes, and scrolling back up does not bring it back
    // here.
    page.setOnReachBottom({*this, [this] { find("img_more").setVisible(false); }});
}

} // namespace slave
