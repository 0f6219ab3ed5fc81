#pragma once

#include "games/slave/room/models.h"
#include "hall/shell/game_window.h"

#include <functional>
#include <memory>
#include <optional>

namespace slave {

struct GameResultArgs;

/// The Slave room's popup tags. Other games use the same numbers for popups of their own, so the room registers its
/// rows for as long as it lives.
namespace WindowTag {
inline constexpr hall::Tag<GameResultArgs> GameResultPopu{1000};
inline constexpr hall::Tag<> GameRulePopu{1004};
} // namespace WindowTag

/// The match as its result shows it: the seats as the match left them, and the live seats for the ready button.
struct GameResultArgs {
    std::vector<std::shared_ptr<Player>> resultPlayers{};
    std::vector<Player*> players{};
    int times = 0; ///< capped at the table's most
    base::Chips ante = 0;
    base::Chips fee = 0;
    /// The seconds the user has left to say ready, counted on his seat, or nothing once he has.
    std::function<std::optional<int>()> readyLeft{};
    /// The user has said ready here: the table marks his seat so at once, as its own button does.
    std::function<void()> saidReady{};
};

/// Registers the room's popups for the life of `room`.
void zarnPopuInit(core::Object& room);

/// The players of a match, most points first.
std::vector<std::shared_ptr<Player>> rankByTotal(std::vector<std::shared_ptr<Player>> players);

/// The chips a player won: the win less the fee, both told by the server, held to the range of chips.
base::Chips netWon(base::Chips winMoney, base::Chips fee);

/// What a row shows as the chips a player won: the win less the fee, with its sign.
std::string wonText(base::Chips winMoney, base::Chips fee);

/// The match's result: each player's ranks and points of both rounds, his total and his chips, and the way to the
/// next match.
class GameResultPopu : public hall::Popup<GameResultArgs> {
public:
    using Arguments = GameResultArgs;
    using Popup::Popup;

private:
    void initView(const GameResultArgs& args) override;
    void fillRow(core::DrawingBase& row, const Player& player);
    void showReadyLeft();

    std::function<std::optional<int>()> m_readyLeft;
    core::Timer m_readyClock;
};

/// The rules of Slave as one picture that scrolls.
class GameRulePopu : public hall::Popup<> {
public:
    using Popup::Popup;

private:
    void initView() override;
};

} // namespace slave
