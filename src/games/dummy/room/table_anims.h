#pragma once

#include "core/callback.h"
#include "ui/node.h"

#include <memory>
#include <string_view>
#include <vector>

namespace core {
class ResImage;
}

namespace ui {
class Image;
}

namespace dummy {

/// The family of the table's bursts: a tick every 100 ms fires the steps of a fixed timeline, and its last step hides
/// the burst and calls the end callback once.
class TickAnim : public ui::Node {
public:
    /// Starts from tick 0; a timeline that is running is dropped without its callback.
    void play();
    void stop();
    void setOnAnimEnd(core::Callback<void()> onEnd) { m_onEnd = std::move(onEnd); }

protected:
    static constexpr int kMoveSlot = 1;

    /// Loads a layout as the only child, kept at the node's own size.
    void load(std::string_view layout);
    ui::Image& picture(std::string_view name) const;
    core::DrawingBase& layout() const { return *m_layout; }

    /// Shows the picture at once, then frames `first` to `last` of the file pattern every `interval`; hides it after.
    static void runFrames(ui::Image& image, std::string_view pattern, int first, int last, core::Millis interval);
    /// The card, name and score of a token's value, from a loaded layout.
    void showToken(bool bonus, int value);
    void popLabels();
    void settleLabels();
    /// Ends the moves of the card, its name and its score.
    void stopCard();

    void dtor() override;

private:
    virtual void begin() = 0;
    /// Runs the step of this tick, if any; true once the timeline is over.
    virtual bool step(int tick) = 0;
    virtual void stopSteps() = 0;

    void tick();

    core::DrawingBase* m_layout = nullptr;
    int m_tickCount = 0;
    core::Timer m_ticker;
    core::Callback<void()> m_onEnd;
};

/// The knock: the knock card grows out of nothing under a turning back light and a gold sparkle.
class KnockAnim : public TickAnim {
public:
    KnockAnim();

    /// The whole burst scales with the node.
    void setSize(float width, float height);

private:
    void begin() override;
    bool step(int tick) override;
    void stopSteps() override;
};

/// A token's burst: its card, name and score over the token's own layout, with its sound.
class TokenAnim : public TickAnim {
public:
    /// The token's value, the low four bits of its byte.
    void play(int value);

protected:
    TokenAnim(std::string_view layout, bool bonus, std::string_view sound);

private:
    void begin() override;

    bool m_bonus;
    std::string_view m_sound;
};

/// A bonus token with its name and its plus score.
class PraiseAnim : public TokenAnim {
public:
    PraiseAnim();

private:
    bool step(int tick) override;
    void stopSteps() override;
};

/// A penalty token falling in with its name, its minus score and falling leaves.
class DerogativeAnim : public TokenAnim {
public:
    DerogativeAnim();

private:
    bool step(int tick) override;
    void stopSteps() override;
};

/// The label over a meld group that has just been laid down or added to.
class CardGroupAnim : public TickAnim {
public:
    enum Kind { PickUpMeld = 1, HandMeld = 2, LayOff = 3 };

    CardGroupAnim();

    void play(int kind);

private:
    void begin() override;
    bool step(int tick) override;
    void stopSteps() override;

    ui::Image& m_star;
    ui::Image& m_label;
};

/// One light sweep over the button that the player should press.
class BtnLightAnim : public ui::Node {
public:
    BtnLightAnim();

    void play();
    void setOnAnimEnd(core::Callback<void()> onEnd) { m_onEnd = std::move(onEnd); }

private:
    ui::Image& m_light;
    core::Callback<void()> m_onEnd;
};

/// The picture of a token's name or score for its value, or empty where the value has none.
std::string tokenPicture(bool bonus, std::string_view part, int value);

/// The pictures that the table's bursts and captions open with, decoding on another thread from now on. Held while the
/// table stands, they are ready when a burst starts, and the frame that shows it is not held up by their decoding.
std::vector<std::shared_ptr<const core::ResImage>> effectPicturesAhead();

} // namespace dummy
