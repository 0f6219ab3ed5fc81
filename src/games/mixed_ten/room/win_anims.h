#pragma once

#include "base/chips.h"
#include "core/callback.h"
#include "games/mixed_ten/room/card_flights.h"
#include "ui/node.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {
class Image;
class Mask;
class Text;
} // namespace ui

namespace mixed_ten {

/// A banner that shows for a while and then hides itself. A new play starts it over, and the one that was running
/// never calls back.
class Banner : public ui::Node {
public:
    static constexpr base::Millis kUsualTime{5000};

    void setOnAnimEnd(core::Callback<void()> ended) { m_ended = std::move(ended); }
    virtual void stop();

protected:
    /// Ticks every 100 ms from 1, and ends on the tick that reaches the play's time.
    void startTicks(base::Millis time);
    virtual void onTick(int /*tick*/) {}
    virtual void onEnd() {}

private:
    core::Callback<void()> m_ended;
    core::Timer m_ticker;
    int m_tick = 0;
    int m_lastTick = 0;
};

/// The banner of a win, built from gameWinLayout: light behind, the winner's head and nick, and the six cards.
class WinBanner : public Banner {
public:
    void stop() override;

    /// What the winner takes from the pot, in gold beside the nick; nothing for none.
    void setWinChip(base::Chips chips);

protected:
    WinBanner();

    void begin(bool withCards, base::Millis time);
    void onTick(int tick) override;
    void setHead(const std::string& file);

    core::DrawingBase& m_root;
    ui::Image& m_title;
    ui::Image& m_light;
    ui::Image& m_particle;
    ui::Mask* m_head = nullptr;
};

/// My own win: my winning cards move to the middle of the table. The cards stay the hand's; the banner only moves and
/// at its end hides those that are still there.
class GameWinAnim : public WinBanner {
public:
    GameWinAnim();
    /// `cloth` is the top left corner of the table's cloth on the screen, where the six gather.
    void play(const std::vector<CardNode*>& cards, base::Millis time = kUsualTime, core::Vec2 cloth = {});

private:
    void onEnd() override;

    std::vector<core::Weak<CardNode>> m_cards;
    WinCardAnim m_move;
};

/// Another player's win: that player's head and nick, and the six cards face up, wild ones marked.
class OthersWinAnim : public WinBanner {
public:
    struct Winner {
        std::optional<std::string> nick;
        std::optional<std::string> headName;
    };

    /// Where the six cards stand, from the banner's corner.
    static constexpr core::Vec2 kSlots[] = {{118, 140}, {231, 140}, {368, 140}, {481, 140}, {618, 140}, {731, 140}};

    OthersWinAnim();
    void play(const CardList& cards, Wild wild, const std::optional<Winner>& winner, base::Millis time = kUsualTime);

    const std::vector<CardNode*>& cardNodes() const { return m_cardTable; }

private:
    std::vector<CardNode*> m_cardTable;
};

/// The hand that nobody won: the title drops into place while the light and the banner fade in.
class GameLoseAnim : public Banner {
public:
    GameLoseAnim();
    void play(base::Millis time = kUsualTime);
    void stop() override;

private:
    void onTick(int tick) override;

    ui::Image& m_light;
    ui::Image& m_bg;
    ui::Image& m_title;
    ui::Image& m_pot;
    ui::Text& m_caption;
};

/// Four chips in a trail between a seat and the pot. The room deletes it when it calls back.
class GetChipAnim : public ui::Node {
public:
    static constexpr int kChips = 4;

    GetChipAnim();
    void play(core::Vec2 from, core::Vec2 to);
    void setOnAnimEnd(core::Callback<void()> landed) { m_landed = std::move(landed); }
    void stop();

private:
    std::vector<ui::Image*> m_chips;
    core::Callback<void()> m_landed;
};

} // namespace mixed_ten
