#pragma once

#include "core/callback.h"
#include "games/mixed_ten/room/card_node.h"
#include "ui/node.h"

#include <optional>
#include <vector>

namespace ui {
class Image;
}

namespace mixed_ten {

/// One card crossing the table: it stands at the start point, moves by the difference to the end point, and then
/// calls back. Points are absolute canvas positions.
///
/// A play that is still on its way when the next one starts lands at once: its card shows where it was going, so a
/// draw right after the deal cannot leave the wild card hidden. stop() ends a play without landing it.
class CardFlight : public ui::Node {
public:
    void setOnAnimEnd(core::Callback<void()> landed) { m_landed = std::move(landed); }
    bool flying() const { return m_flying; }

    void stop();
    /// Ends the play at once as if it had arrived, so that the card it carries shows where it was going.
    void land();

protected:
    CardFlight(bool withBack);

    /// Stands at `from`, shows the face of `card` or, for none, the back, and moves to `to` while it turns once.
    void launch(std::optional<Card> card, core::Vec2 from, core::Vec2 to, base::Millis duration);
    void tick(base::Millis period, std::function<void(int)> step);

    CardNode& m_face;
    ui::Image* m_back = nullptr;

private:
    core::Callback<void()> m_landed;
    core::Callback<void()> m_pending; ///< the end of the play that is on its way
    bool m_flying = false;
    core::Timer m_ticker;
    int m_ticks = 0;
};

/// My draw from the new pile, and the deal's wild card: the back flies, shines and turns face up.
class EvertCardAnim : public CardFlight {
public:
    EvertCardAnim() : CardFlight(true) {}
    void play(std::optional<Card> card, core::Vec2 from, core::Vec2 to);
};

/// My draw from the discard pile, face up.
class InCardAnim : public CardFlight {
public:
    InCardAnim() : CardFlight(false) {}
    void play(std::optional<Card> card, core::Vec2 from, core::Vec2 to);
};

/// Another player's discard, growing from half its size as it nears the pile.
class OtherDisCardAnim : public CardFlight {
public:
    OtherDisCardAnim() : CardFlight(true) {}
    void play(std::optional<Card> card, core::Vec2 from, core::Vec2 to);
};

/// Another player's draw: face up from the discard pile, the back from the new pile. It shrinks into the seat.
class OtherGetCardAnim : public CardFlight {
public:
    OtherGetCardAnim() : CardFlight(true) {}
    void play(std::optional<Card> card, core::Vec2 from, core::Vec2 to);
};

/// My discard: the hand's own card flies to the pile, in sight even if it was still waiting for its draw flight.
class DisCardAnim : public core::Object {
public:
    void play(CardNode* card, core::Vec2 to);
    void setOnAnimEnd(core::Callback<void()> landed) { m_landed = std::move(landed); }

private:
    core::Callback<void()> m_landed;
};

/// The pointer that bobs over a place to draw from, for as long as it lives.
class GuideAnim : public ui::Node {
public:
    GuideAnim();

private:
    ui::Image& m_image;
    core::Timer m_frames;
    int m_frame = 1;
};

/// My six winning cards move to the middle of the table as three pairs, one after the other. Cards that have gone
/// since are left alone.
class WinCardAnim {
public:
    static constexpr std::size_t kMostCards = 6;

    /// `cloth` is the top left corner of the table's cloth on the screen, which the places keep to.
    void play(const std::vector<CardNode*>& cards, core::Vec2 cloth = {});
    void stop();

private:
    std::vector<core::Weak<CardNode>> m_cards;
};

} // namespace mixed_ten
