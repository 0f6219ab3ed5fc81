/*
 * Small self-contained animations that build their pictures as child nodes and drive them with
 * props or a timer. The badge is built once and reused by later plays, and only a change of flag
 * moves it. The pop and fade runs once: it finds a picture and a place, animates, and its last
 * event reports completion and destroys the node. The digit strip is rebuilt by each play and
 * stays until stopped. Children are held weakly, so they are tested before use.
 */
#include "legacy/anims/small/small_anims.h"

#include "core/anim.h"
#include "core/drawing_image.h"
#include "core/event_dispatcher.h"
#include "core/logging.h"
#include "core/res.h"
#include "core/touch.h"
#include "effects/anim_add_money.h"
#include "ui/image.h"

namespace legacy {

namespace {

constexpr auto kAiLog = core::overridePrint("AnimAi");
constexpr auto kTemplateLog = core::overridePrint("AnimTemplate");
constexpr auto kCoinLog = core::overridePrint("Upgradecoinshow");

/// The picture that a drawing shows, when it is an image.
std::optional<core::ImageSource> pictureOf(const core::DrawingBase* node) {
    // A null node is allowed: dynamic_cast of null gives null, and the result is then none.
    const auto* image = dynamic_cast<const core::DrawingImage*>(node);
    const auto* res = image ? dynamic_cast<const core::ResImage*>(&image->getRes()) : nullptr;
    return res ? std::optional(res->getFile()) : std::nullopt;
}

} // namespace

// The auto-play badge

void AnimAi::play(std::optional<bool> autoPlay) {
    // An empty flag differs from false, so true, then none, slides the badge out just as false
    // would. The flag outlives release(), so the same flag returns here even when the badge is
    // gone.
    if (autoPlay == m_autoPlay) {
        kAiLog.info("重复播放托管动画");
        return;
    }
    m_autoPlay = autoPlay;
    stop();
    load();
    // Undoes the hide() that ends a slide out.
    show();
    // A slide may still be under way from the opposite flag; its prop goes before the slot is used
    // again.
    m_badge->removeProp(kSlideSlot);
    const float width = m_badge->getSize().width;
    const bool in = autoPlay.value_or(false);
    core::AnimBase* slide =
        m_badge->addPropTranslateEase(kSlideSlot, {.duration = kSlide,
                                                   .from = in ? core::Vec2{width, 0} : core::Vec2{},
                                                   .to = in ? core::Vec2{} : core::Vec2{width, 0},
                                                   .ease = in ? core::Ease::BackIn : core::Ease::BackOut});
    if (!slide) {
        return;
    }
    // The direction is captured by value, so the event acts on the slide it belongs to. After a
    // slide out the node is hidden as well, since without the prop the badge is back at its
    // aligned place.
    slide->setEvent({*this, [this, in] {
                         if (!in) {
                             hide();
                         }
                         if (m_badge) {
                             m_badge->removeProp(kSlideSlot);
                         }
                     }});
}

void AnimAi::load() {
    // The weak reference empties if the badge is destroyed, and the next play then builds a new
    // one.
    if (m_badge) {
        return;
    }
    auto& badge = add<ui::Image>("room/userAI.png");
    badge.align(core::kAlignBottomLeft, -badge.getSize().width, 0);
    // The badge keeps every touch; a finger going down asks for the play back.
    badge.setEventTouch({*this, [](const core::TouchEvent& touch) {
                             if (touch.action == core::kFingerDown) {
                                 core::dispatch(RequestAi{});
                             }
                         }});
    m_badge = badge;
}

void AnimAi::forceShow() {
    if (!m_badge) {
        return;
    }
    m_badge->removeProp(kSlideSlot);
    show();
}

void AnimAi::release() {
    kAiLog.info("销毁动画");
    stop();
    if (m_badge) {
        m_badge->destroy();
    }
    m_badge = nullptr;
}

// The pop and fade

void AnimFade::play(Params params) {
    // Kept as a member because onComplete is needed only at the end. The raw node pointer is read
    // only by load(), within this call, so the node need not outlive play().
    m_params = std::move(params);
    reload();
    load();
    playSate();
}

void AnimFade::load() {
    const std::optional<core::ImageSource> file = m_params.file ? m_params.file : pictureOf(m_params.node);
    core::Vec2 pos = m_params.pos.value_or(core::Vec2{});
    if (!m_params.pos && m_params.node) {
        const core::Size size = m_params.node->getSize();
        // A node at (100, 40) of size 60 by 20 gives (130, 50). With neither a position nor a node
        // the place stays (0, 0).
        pos = m_params.node->getAbsolutePos() + core::Vec2{size.width / 2, size.height / 2};
    }
    setPos(pos);
    auto& layer = add<ui::Node>();
    layer.setLevel(kRoomAnimLayer);
    // Without a picture no image is made; playSate() then releases at once, so onComplete is still
    // called.
    if (!file) {
        return;
    }
    if (m_params.showBg) {
        m_bg = layer.add<ui::Image>(*file).align(core::kAlignCenter);
    }
    m_image = layer.add<ui::Image>(*file).align(core::kAlignCenter).hide();
}

void AnimFade::playSate() {
    core::DrawingBase* image = m_image.get();
    if (!image) {
        release();
        return;
    }
    image->show();
    image->addPropTransparency(1, {.duration = m_params.fadeTime, .from = 0.5, .to = 0});
    // Without a delay the end of this scale ends the whole animation: with the default times that
    // is at 250 ms, whatever is left of the 600 ms fade.
    core::AnimBase* end = image->addPropScaleEase(2, {.duration = m_params.scaleTime,
                                                      .from = 1,
                                                      .to = m_params.fadeSize,
                                                      .pivot = core::kCenterDrawing,
                                                      .ease = core::Ease::SinIn});
    if (m_bg && m_params.bgSize != 1.0) {
        m_bg->addPropScaleEase(1, {.duration = core::Millis{100},
                                   .from = m_params.bgSize,
                                   .to = 1,
                                   .pivot = core::kCenterDrawing,
                                   .ease = core::Ease::SinIn});
    }
    // A transparency from 1 to 1 changes nothing to see and serves as a timer. With a fade of 600
    // ms and a delay of 400 ms the release comes at 1000 ms, in place of the scale's end.
    if (m_params.delayTime > core::Millis{}) {
        end = &addPropTransparency(1, {.duration = m_params.fadeTime + m_params.delayTime, .from = 1, .to = 1});
    }
    // No animation means no end event, so the release has to happen here or it would not come.
    if (!end) {
        release();
        return;
    }
    end->setEvent({*this, [this] { release(); }});
}

void AnimFade::release() {
    // Moved to a local so that the callback stays alive while it runs, even if it replaces
    // m_params. The node is destroyed only after it returns.
    core::Callback<void()> onComplete = std::move(m_params.onComplete);
    onComplete();
    destroy();
}

// The template

void AnimTemplate::play() {
    kTemplateLog.info("播放动画");
    stop();
    kTemplateLog.info("创建动画");
    add<ui::Image>("ui/image.png");
    m_anim = after(kLife, [this] {
        kTemplateLog.info("销毁动画");
        stop();
        release();
    });
}

void AnimTemplate::stop() {
    kTemplateLog.info("停止动画");
    AnimationBase::stop();
}

// The money digits

void Upgradecoinshow::play(const Params& params) {
    // Destroys the strip of an earlier play, so two never overlap.
    stop();
    if (params.pos) {
        setPos(*params.pos);
    }
    constexpr std::string_view kIcons[] = {"jin_icon.png", "bi_icon.png"};
    auto& digits = effects::addMoneyDigits(*this, params.money, kIcons);
    digits.show();
    // A switch rather than a fade: 1 ms long, after a second's delay.
    digits.addPropTransparency(121, {.duration = core::Millis{1}, .delay = core::Millis{1000}, .from = 0, .to = 1});
    digits.addPropScale(122, {.duration = core::Millis{100},
                              .delay = core::Millis{1000},
                              .from = 1,
                              .to = 1.3,
                              .pivot = core::kCenterDrawing});
    // Starts as the first scale ends, at 1100 ms. Both props stay on, and 1.3 * 0.77 = 1.001
    // brings the strip back to about its own size; removing just one would leave it too large or
    // too small.
    digits.addPropScale(123, {.duration = core::Millis{100},
                              .delay = core::Millis{1100},
                              .from = 1,
                              .to = 0.77,
                              .pivot = core::kCenterDrawing});
    m_digits = digits;
}

void Upgradecoinshow::stop() {
    kCoinLog.info("停止动画");
    AnimationBase::stop();
    if (m_digits) {
        m_digits->destroy();
    }
    m_digits = nullptr;
}

} // namespace legacy
