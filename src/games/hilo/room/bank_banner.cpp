/*
 * Plays one of two banners over the room's screen and hands control back to the caller once its
 * moment has passed. show() clears whatever ran before, builds the layout if needed, then queues
 * the pop, the fades and the shrink together, told apart by their delays, and starts the picture
 * sequences. The caller's `then` hangs on one of two clocks: the end of the right-hand confetti
 * for a new banker, the closing timer for a lost bank. m_showing marks the running banner even
 * while it is unseen, and both the timer and a new show() go through hide() to clear it.
 */
#include "games/hilo/room/bank_banner.h"

#include "common/toolkit_nodes.h"
#include "core/drawing_base.h"
#include "core/drawing_image.h"
#include "core/image_source.h"
#include "ui/scene_loader.h"
#include "ui/text.h"

#include <fmt/format.h>

#include <span>

namespace hilo {

using base::Millis;

namespace {

// The pop and the later shrink are queued at the same moment, as are the two fades, so each needs
// a slot of its own. hide() removes animations by these numbers: a slot added here must be added
// there too.
constexpr int kPopSlot = 1;
constexpr int kShowSlot = 2;
constexpr int kShrinkSlot = 3;
constexpr int kFadeSlot = 4;

constexpr Millis kPop = 300ms;
constexpr Millis kFadeIn = 100ms;
constexpr Millis kFadeInAfter = 200ms;
// Counted from the start of show(). The confetti's 18 pictures of 150ms, after a delay of 100ms,
// end at 2800ms, before the shrink at 3000ms and hide() at 3300ms. A stay too short for that would
// stop the confetti early, and the new banker's `then` would be lost with it.
constexpr Millis kStays = 3000ms;
constexpr Millis kFramesAfter = 100ms;

/// One moving part of a banner: its pictures, numbered from `first` to `last` by `step`, each shown for `period`.
struct Frames {
    const char* image;
    const char* pattern;
    int first;
    int last;
    int step;
    Millis period;
    int plays;
};

constexpr Frames kNewBankerFrames[] = {
    {"img_leftlihua", "hilo/room/anim/be_dealer/caidai_l/cd{:04}.png", 1, 52, 3, 150ms, 1},
    {"img_rightlihua", "hilo/room/anim/be_dealer/caidai_r/lihua{:04}.png", 1, 52, 3, 150ms, 1},
    {"img_daxiang", "hilo/room/anim/be_dealer/daxiang/dax{:04}.png", 1, 17, 2, 100ms, 3},
};
constexpr Frames kBankLostFrames[] = {
    {"img_shuye", "hilo/room/anim/be_nondealer/shuye/3{:04}.png", 1, 55, 3, 150ms, 1},
    {"img_daxiang", "hilo/room/anim/be_nondealer/daxiang/dax{:04}.png", 1, 17, 2, 100ms, 3},
};
/// The new banker's confetti: its end lets the round go on.
constexpr std::string_view kLeadsOn = "img_rightlihua";

std::vector<core::ImageSource> framesOf(const Frames& frames) {
    std::vector<core::ImageSource> list;
    // `last` is included when the steps land on it: 1 to 52 by 3 gives 1, 4, ... 52, 18 pictures.
    for (int number = frames.first; number <= frames.last; number += frames.step)
        list.emplace_back(fmt::format(fmt::runtime(frames.pattern), number));
    return list;
}

} // namespace

core::DrawingBase& BankBanner::build(Kind kind) {
    // A reference to the member itself, so the layout loaded below is kept there and later calls
    // reuse it.
    core::DrawingBase*& banner = kind == Kind::NewBanker ? m_newBanker : m_bankLost;
    if (!banner) {
        banner = &m_screen.addChild(ui::SceneLoader::load(kind == Kind::NewBanker ? "view/hilo/beDealerAnimLayout"
                                                                                  : "view/hilo/beNonDealerAnimLayout"));
        banner->setVisible(false);
    }
    return *banner;
}

void BankBanner::show(Kind kind, std::string_view nick, std::function<void()> then) {
    hide();
    core::DrawingBase& banner = build(kind);
    auto& view = banner.find("View1");
    view.addPropScale(kPopSlot, {.duration = kPop, .from = 0, .to = 1, .pivot = core::kCenterDrawing});
    view.addPropTransparency(kShowSlot, {.duration = kFadeIn, .delay = kFadeInAfter, .from = 0, .to = 1});
    view.addPropScale(kShrinkSlot,
                      {.duration = kPop, .delay = kStays, .from = 1, .to = 0, .pivot = core::kCenterDrawing});
    view.addPropTransparency(kFadeSlot, {.duration = kFadeIn, .delay = kStays, .from = 1, .to = 0});
    auto& shade = banner.find("img_shade");
    shade.addPropTransparency(kShowSlot, {.duration = kPop, .from = 0, .to = 1});
    shade.addPropTransparency(kFadeSlot, {.duration = kPop, .delay = kStays, .from = 1, .to = 0});
    const bool newBanker = kind == Kind::NewBanker;
    for (const Frames& frames : newBanker ? std::span<const Frames>(kNewBankerFrames) : std::span(kBankLostFrames)) {
        core::FrameAnimation run{
            .frames = framesOf(frames), .inteval = frames.period, .repeatCount = frames.plays, .delay = kFramesAfter};
        // The name must match an entry of kNewBankerFrames, or a new banker's `then` has nothing
        // to run it.
        if (newBanker && frames.image == kLeadsOn && then)
            run.onComplete = {*this, [then] { then(); }};
        view.find<core::DrawingImage>(frames.image).playAnimation(std::move(run));
    }
    ToolKit::formatTextLength(nick, view.find<ui::Text>("Image5/text_name"), newBanker ? 115 : 120);
    // Asked once for each show(); a banner already in sight is put out of it by hush().
    banner.setVisible(!(hushed && hushed()));
    m_showing = &banner;
    // A new banker's timer gets an empty function, since the confetti already carries `then` and
    // it must not run twice.
    m_gone = after(kStays + kPop, [this, then = newBanker ? std::function<void()>() : std::move(then)] {
        hide();
        if (then)
            then();
    });
}

void BankBanner::hush() {
    if (m_showing)
        m_showing->setVisible(false);
}

void BankBanner::hide() {
    m_gone = {};
    for (core::DrawingBase* banner : {m_newBanker, m_bankLost}) {
        if (!banner)
            continue;
        auto& view = banner->find("View1");
        for (int slot : {kPopSlot, kShowSlot, kShrinkSlot, kFadeSlot})
            view.removeProp(slot);
        for (int slot : {kShowSlot, kFadeSlot})
            banner->find("img_shade").removeProp(slot);
        // Both lists are tried on either banner; a picture that this one lacks is passed over.
        for (const auto& list : {std::span<const Frames>(kNewBankerFrames), std::span<const Frames>(kBankLostFrames)})
            for (const Frames& frames : list)
                if (auto* image = dynamic_cast<core::DrawingImage*>(view.findChildByPath(frames.image)))
                    image->stopAnimation();
        banner->setVisible(false);
    }
    m_showing = nullptr;
}

core::DrawingBase* BankBanner::shown() const {
    return m_showing && m_showing->getVisible() ? m_showing : nullptr;
}

} // namespace hilo
