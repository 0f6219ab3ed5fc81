#pragma once

#include "core/callback.h"
#include "core/object.h"
#include "games/hilo/rules/areas.h"

#include <functional>

namespace core {
class DrawingBase;
}

namespace common {
class ImageNumber;
}

namespace effects {
class AnimSprite;
}

namespace hilo {

/// The three dice named `img_dice1` to `img_dice3` inside `holder`, the large bowl or the banker's cup, show these
/// faces, in the order thrown.
void showDice(core::DrawingBase& holder, const Dice& dice);

/// The croupier at the head of the table with the small bowl in her hands, the large bowl that she sets down over the
/// board to show the dice, the round's tips and the betting clock.
///
/// A round starts with its tip and the croupier's shake; the result brings the large bowl out and lifts its lid. A new
/// round or a table shown anew puts everything back at once, whatever was still moving, and nothing of the last open
/// is heard again.
class Bowl : public core::Object {
public:
    /// What the open leads to: the dice are in sight (the areas light, the history takes them), then the bowl goes.
    struct Then {
        core::Callback<void()> shown{};
        core::Callback<void()> done{};
    };

    explicit Bowl(core::DrawingBase& root);

    /// The round's start tip, then the croupier shakes.
    void shake();
    /// The end tip; as it lands the large bowl comes out over the board and its lid lifts off the dice. Without the tip
    /// the bowl comes out at once, as the banker, who knows the round is over, sees it.
    void open(const Dice& dice, Then then, bool withTip = true);
    /// The large bowl out and open at once, for a table seen again while it settles.
    void showOpened(const Dice& dice);
    /// The large bowl out at its place, shut over dice that nobody sees yet: the banker room's, as its betting time
    /// runs out. The round's result then lifts the lid where the bowl stands.
    void comeOut();
    /// The banker lifts the lid himself before the result: the dice that he peeked at show, silently, and nothing
    /// lights; the result that follows lights the areas and pays at once.
    void openAhead(const Dice& dice);
    bool isOut() const { return m_out; }
    /// Out and grown to its place in the middle of the table.
    bool standsOut() const { return m_out && m_grown; }
    bool openedAhead() const { return m_openedAhead; }
    /// Everything back in its place and still: the small bowl in the croupier's hands, the large one gone.
    void rest();
    bool isOpen() const { return m_open; }

    /// Counts the betting time down from `seconds`, with the tip that betting is open, and shakes over the last five.
    void startClock(int seconds);
    /// The clock alone, for a table seen again while it takes bets: the betting opened before.
    void showClock(int seconds);
    void stopClock();
    int secondsLeft() const { return m_left; }

    /// The banker room's: the clock reaches 0 and goes, and this runs. Without it the clock stands at 0.
    std::function<void()> ranOut;
    /// The large bowl has grown to its place in the middle of the table.
    std::function<void()> arrived;
    /// Each second that the clock shows as it counts down.
    std::function<void(int seconds)> counted;

    /// While it holds, the start tip runs its time unseen: a popup of the table's own shows alone over the table.
    std::function<bool()> hushed = [] { return false; };
    /// The start tip that is showing goes from sight; its time runs on.
    void hushStartTip();

    /// The banker room's table has no croupier: once the start tip is over `shakes` runs in place of her shake, and
    /// the large bowl comes out of `outOf`.
    void withoutCroupier(std::function<void()> shakes, core::DrawingBase& outOf);

    static constexpr base::Millis kStartTip = 2000ms;
    static constexpr base::Millis kEndTipBounce = 800ms;
    static constexpr base::Millis kShown = 1550ms; ///< from the open, when the dice are in sight
    static constexpr base::Millis kHeld = 3950ms;  ///< from the open, when the bowl goes

private:
    void playStartTip();
    void hideStartTip();
    void croupierShakes();
    void croupierSitsBack();
    /// The croupier and the small bowl in her hands, at a table that has her.
    void showCroupier();
    void growOut();
    void placeBelowItsSource();
    void pressAndLift(bool loud);
    void liftLid(bool loud);
    void setDice(const Dice& dice);
    void playTip(core::DrawingBase& tip);
    void tick();
    bool period();
    void showFace(int face);
    void showSeconds();

    core::DrawingBase& m_root;
    core::DrawingBase& m_croupier;
    core::DrawingBase& m_small;
    core::DrawingBase& m_bowl;
    core::DrawingBase& m_lid;
    core::DrawingBase& m_light;
    core::DrawingBase& m_dice; ///< the bowl's own picture, which holds the dice
    core::DrawingBase& m_clock;
    core::DrawingBase& m_clockFaces;
    common::ImageNumber* m_clockDigits = nullptr;
    effects::AnimSprite* m_flash = nullptr;
    effects::AnimSprite* m_big = nullptr; ///< the croupier drawn large while she shakes
    int m_shakes = 0;                     ///< counts the rests: a motion of an earlier shake that ends does nothing
    core::DrawingBase& m_startTip;
    core::DrawingBase& m_betTip;
    core::DrawingBase& m_endTip;
    core::DrawingBase* m_outOf = nullptr; ///< what the large bowl grows out of: the small bowl in the croupier's hands
    std::function<void()> m_shake;        ///< the table's own shake, where there is no croupier
    core::Timer m_ticking;
    core::Timer m_step;
    core::Timer m_shown;
    core::Timer m_done;
    core::Timer m_sound;
    core::Timer m_growing;
    Then m_then;
    int m_left = 0;
    int m_periods = 0;           ///< of the clock's count, since it began
    base::Millis m_clockStart{}; ///< the engine's time as the count began
    int m_face = 0;              ///< the clock's face showing: 0 the still one, 1 to 4 the shaking ones
    bool m_open = false;
    bool m_out = false;         ///< the large bowl stands out over the table
    bool m_grown = false;       ///< and has reached its place there
    bool m_openedAhead = false; ///< by the banker, before the result
};

} // namespace hilo
