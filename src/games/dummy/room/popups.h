#pragma once

#include "base/chips.h"
#include "games/dummy/protocol/snapshots.h"
#include "hall/shell/game_window.h"

#include <array>
#include <memory>
#include <optional>

namespace hall {
class HeadData;
}

namespace dummy {

/// The Dummy room's popup tags. Other games use the same names with numbers of their own, so the room registers its
/// rows for as long as it lives.
struct GameResultArgs;
struct DummyRoomTipsArgs;

namespace WindowTag {
inline constexpr hall::Tag<GameResultArgs> GameResultPopu{1000};
inline constexpr hall::Tag<> RoomLoadingPopu{1002};
inline constexpr hall::Tag<> GameRulePopu{1004};
inline constexpr hall::Tag<GameResultArgs> ResultDetailPopu{1005};
inline constexpr hall::Tag<DummyRoomTipsArgs> DummyRoomTipsPopu{1006};

/// Registered with the others, though nothing in the room opens them: the loading panel, and the tips of a beginner
/// mode that is off.
inline constexpr std::array<hall::AnyTag, 2> kNeverOpened{RoomLoadingPopu, DummyRoomTipsPopu};
} // namespace WindowTag

/// A player of the hand as the result shows them, with the chips after the settlement.
struct ResultPlayer {
    int uid = 0;
    int seatId = 0;
    int localSeatId = 1; ///< gives the colour of the row
    std::string nick{};
    /// The result's own copy of the portrait, which it fetches when the picture is not on the device yet.
    std::shared_ptr<hall::HeadData> head{};
    bool isUser = false;
    int totalScore = 0;
    base::Chips winMoney = 0;
    base::Chips chips = 0;
};

/// What both result popups show: the players of the hand and the game-over packet as it came.
struct GameResultArgs {
    std::vector<ResultPlayer> resultPlayers{};
    GameOver detailData{};
    Card firstCard{};
    core::Callback<void()> onGoOn{};    ///< the player said ready for the next hand
    core::Callback<void()> closeFunc{}; ///< heard once, whichever way the result closes
};

/// The room whose tips are shown.
struct DummyRoomTipsArgs {
    int gameLevel = 0;
};

/// The tips that the login reply of a fresh table calls for while the beginner mode is on: none when the player chose
/// not to see those of that level again. A reply without a level counts as the beginners' room, both for the choice
/// that is read and for the tips that are shown, so that "do not show again" holds.
std::optional<DummyRoomTipsArgs> tipsAfterLogin(std::optional<int> replyLevel);

/// Registers the room's popups for the life of `room`.
void dummyPopuInit(core::Object& room);

/// The hand's result: the players by their totals, their chips won or lost, a clock that closes it, and the way on.
class GameResultPopu : public hall::Popup<GameResultArgs> {
public:
    using Arguments = GameResultArgs;
    using Popup::Popup;

    bool dismiss(const hall::Dismissal& how = {}) override;

private:
    void initView(const GameResultArgs& args) override;
    /// A result still open from an earlier hand shows the new one, its clock started again.
    void updateView(const GameResultArgs& args) override { showResult(args); }
    void showResult(const GameResultArgs& args);
    void startClock(int alarmTime);
    void tickClock();
    void showSeconds();

    GameResultArgs m_args;
    int m_seconds = 0;
    int m_frames = 0;
    core::Timer m_clock;
};

/// The same result card by card: what each player melded, what stayed in the hand, and the tokens.
class ResultDetailPopu : public hall::Popup<GameResultArgs> {
public:
    using Arguments = GameResultArgs;
    using Popup::Popup;

private:
    void initView(const GameResultArgs& args) override;
    void updateView(const GameResultArgs& args) override { initView(args); }
};

/// The players of the result, highest total first.
std::vector<ResultPlayer> rankByTotal(std::vector<ResultPlayer> players);

/// The seconds that the result's clock starts from.
int resultSeconds(int alarmTime);

/// The rules of Dummy as one picture that scrolls.
class GameRulePopu : public hall::Popup<> {
public:
    using Popup::Popup;

private:
    void initView() override;
};

/// The wait for a table, as a popup of its own: the ring's light turns once a second until the popup goes.
class RoomLoadingPopu : public hall::Popup<> {
public:
    static constexpr int kSpinSlot = 1;

    using Popup::Popup;

private:
    void initView() override;
};

/// What a room of the level asks of a newcomer, the beginners' room having a tip of its own.
class DummyRoomTipsPopu : public hall::Popup<DummyRoomTipsArgs> {
public:
    using Arguments = DummyRoomTipsArgs;
    using Popup::Popup;

    /// The player asked not to see the tip of this kind of room again.
    bool noMoreTips() const { return m_noMoreTips; }

private:
    void initView(const DummyRoomTipsArgs& args) override;
    void updateView(const DummyRoomTipsArgs& args) override { showTips(args); }
    void showTips(const DummyRoomTipsArgs& args);
    void saveChoice(bool noMoreTips);

    bool m_noMoreTips = false;
    bool m_beginners = true;
};

} // namespace dummy
