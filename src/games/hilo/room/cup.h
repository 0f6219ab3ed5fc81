#pragma once

#include "core/geometry.h"
#include "core/object.h"
#include "games/hilo/rules/areas.h"

#include <functional>

namespace core {
class DrawingBase;
}

namespace hilo {

/// The banker room's dice cup. It is shaken in the middle of the table, and then rests small on the banker's bar
/// beside his dice; the banker alone may lift its lid a moment to see what it holds before it goes there.
///
/// Every motion starts from where the cup stands in its layout, so that whatever was still moving, the next motion
/// puts it right.
class Cup : public core::Object {
public:
    /// `root` holds the cup's layout; `bar` is the spot on the banker's bar beside which the small cup rests.
    Cup(core::DrawingBase& root, core::DrawingBase& bar);

    /// Small on the bar at once, shown or not: where it waits between its shakes.
    void rest(bool shown);
    void hide();

    /// Full size in the middle of the table: the lid drops onto the base, the cup settles and is swayed from side to
    /// side; then `shaken` runs, with the cup still there.
    void shake(std::function<void()> shaken);

    /// The banker's peek button under the cup, as it waits in the middle for him.
    void offerPeek();
    /// The lid rises off these dice for a moment and drops back, and the cup goes to the bar.
    void peek(const Dice& dice);
    /// From the middle of the table onto the bar; a cup that is not in the middle stays where it is.
    void toTheBar();

    bool inTheMiddle() const { return m_place == Place::Middle; }
    bool onTheBar() const { return m_place == Place::Bar; }
    bool peeking() const { return m_peeking; }
    core::DrawingBase& peekButton() { return m_peekButton; }

    static constexpr double kSmall = .11;

private:
    enum class Place { Bar, Middle, Moving };

    void standStill();
    void land();
    void sway();
    /// The offset that takes the cup's top right corner, shrunk, to its place on the bar.
    core::Vec2 toTheBarOffset() const;
    void setDice(const Dice& dice);

    core::DrawingBase& m_cup;
    core::DrawingBase& m_shade; ///< dims the board while the cup stands in the middle
    core::DrawingBase& m_base;
    core::DrawingBase& m_lid;
    core::DrawingBase& m_peekButton;
    core::DrawingBase& m_bar;
    core::Timer m_step;
    core::Timer m_sound;
    std::function<void()> m_shaken;
    Place m_place = Place::Bar;
    bool m_peeking = false;
};

} // namespace hilo
