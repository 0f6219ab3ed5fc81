#pragma once

#include "base/chips.h"
#include "hall/shell/game_window.h"

#include <array>
#include <string_view>
#include <vector>

namespace hilo {

/// The bank's queue at a banker table.
struct BeDealerArgs {
    base::Chips dealerFee = 10'000'000; ///< the least chips that the table asks of a banker
};

struct GameResultArgs {
    base::Chips win = 0; ///< the user's result of the round: what came back less what was staked
};

struct HonourArgs {
    std::vector<int> expand; ///< the players at the table, who see the honour
};

/// The Hi-Lo rooms' popup tags, numbered from the game's own hundreds. Other games use other numbers for popups of
/// their own, so the room registers its rows for as long as it lives.
namespace WindowTag {
inline constexpr int kGamePopuStart = 1007 * 100;
inline constexpr hall::Tag<GameResultArgs> GameResultPopu{kGamePopuStart + 1};
inline constexpr hall::Tag<> HiloRulePopu{kGamePopuStart + 2};
inline constexpr hall::Tag<> RoomPlayersPopu{kGamePopuStart + 3};
inline constexpr hall::Tag<BeDealerArgs> RoomBeDealerPopu{kGamePopuStart + 4};
inline constexpr hall::Tag<HonourArgs> DealerHonourEmblemPopu{kGamePopuStart + 5};
inline constexpr hall::Tag<> DealerRulePopu{kGamePopuStart + 6};
/// The banker table's own popups: the nine-seat room links them too, and nothing there opens them.
inline constexpr std::array<hall::AnyTag, 4> kBankerTableOnly{RoomPlayersPopu, RoomBeDealerPopu, DealerHonourEmblemPopu,
                                                              DealerRulePopu};
} // namespace WindowTag

/// Registers the room's popups for the life of `room`.
void hiloPopuInit(core::Object& room);

/// What the round gave the user, in green on a win or an even round, in red on a loss, under his portrait and name.
class GameResultPopu : public hall::Popup<GameResultArgs> {
public:
    using Arguments = GameResultArgs;
    using Popup::Popup;

private:
    void initView(const GameResultArgs& args) override;
};

/// The text of the result's figure: a sign, then the money format.
std::string resultFigure(base::Chips win);

/// The shape that cuts every portrait of the room's popups round.
inline constexpr std::string_view kHeadMask = "hilo/head_mask.png";

/// The rules of Hi-Lo as one picture that scrolls: the board's areas, what wins each and what it pays.
class HiloRulePopu : public hall::Popup<> {
public:
    using Popup::Popup;

protected:
    /// The pictures, one under the other.
    virtual std::vector<std::string_view> pictures() const { return {"hilo/room/hilo_rule.png"}; }

private:
    void initView() override;
};

/// A banker's three wins in a row, at most once a day: the emblem and a share of it.
class DealerHonourEmblemPopu : public hall::Popup<HonourArgs> {
public:
    using Arguments = HonourArgs;
    using Popup::Popup;

private:
    void initView(const HonourArgs& args) override;
};

/// The banker table's rules: how the table bets against the one who holds the bank and how to hold it, then the
/// board's pays.
class DealerRulePopu : public HiloRulePopu {
public:
    using HiloRulePopu::HiloRulePopu;

private:
    std::vector<std::string_view> pictures() const override {
        return {"hilo/room/dealer_rule.png", "hilo/room/hilo_rule.png"};
    }
};

} // namespace hilo
