#include "games/slave/room/king_swap.h"

#include "ui/image.h"
#include "ui/node.h"

#include <array>
#include <cmath>
#include <numbers>

namespace slave {

namespace {

constexpr int kMoveSlot = 1;
constexpr int kScaleSlot = 2;
constexpr int kTurnSlot = 3;
constexpr int kFadeSlot = 12;
constexpr core::Millis kFlight{300};
constexpr core::Millis kBurst{50};
constexpr core::Millis kCrownFlies{2000};
constexpr core::Millis kBadgeFlies{2600};
constexpr core::Millis kCoinFrame{150};
constexpr int kCoinFrames = 12;
constexpr double kCrownSwell = 1.8;
constexpr float kCoinRing = 102;
constexpr std::array<core::Vec2, 5> kStars{{{0, -90}, {-120, -40}, {-150, 60}, {120, -40}, {150, 60}}};

std::string badge(int rank) {
    return "zarn/room/score/" + std::to_string(rank) + ".png";
}

core::Vec2 centreOf(const core::DrawingBase& drawing) {
    return drawing.getAbsolutePos() + drawing.getSize().center();
}

// The piece's place on the layer that puts its centre on a point of the screen.
core::Vec2 placeAt(const core::DrawingBase& layer, const core::DrawingBase& piece, core::Vec2 centre) {
    return layer.convertSurfacePointToView(centre) - piece.getSize().center();
}

} // namespace

void KingSwap::play(core::DrawingBase& newKing, core::DrawingBase& formerKing, int firstRound, Landed landed) {
    end();
    m_newKing = &newKing;
    m_formerKing = &formerKing;
    m_landed = std::move(landed);
    auto& scene = m_layer.add<ui::Node>();
    scene.setName("view_changebg1");
    scene.setSize(m_layer.getSize());
    m_scene = &scene;
    // The table darkens under the scene, so that the pile does not show through the burst.
    auto& shade = scene.add<ui::Image>("zarn/room/anim/change/shade.png");
    shade.setName("img_shade");
    shade.setSize(scene.getSize());
    shade.addPropTransparency(kFadeSlot, {.duration = kFlight, .from = 0, .to = 1});

    const core::Vec2 middle = m_layer.getAbsolutePos() + m_layer.getSize().center();
    const auto flyIn = [&](std::string_view name, std::string file, const core::DrawingBase& from) {
        auto& piece = scene.add<ui::Image>(std::move(file));
        piece.setName(std::string(name));
        piece.setPos(placeAt(scene, piece, middle));
        const core::Size start = from.getSize();
        piece.addPropTranslate(kMoveSlot, {.duration = kFlight, .from = centreOf(from) - middle});
        return &piece.addPropScale(kScaleSlot, {.duration = kFlight,
                                                .from = core::Scale(start.width / piece.getSize().width,
                                                                    start.height / piece.getSize().height),
                                                .to = 1,
                                                .pivot = core::kCenterDrawing});
    };
    flyIn("img_king", "zarn/room/anim/change/crown.png", formerKing.find("img_status1"));
    flyIn("img_slave", badge(firstRound), newKing.find("img_status1"))->setEvent({*this, [this] { collide(); }});
    m_crownFlies = after(kCrownFlies, [this] { crownFlies(); });
    m_badgeFlies = after(kBadgeFlies, [this] { badgeFlies(); });
}

// The two meet: the badge becomes the slave's, the crown swells in a burst of light, stars and coins.
void KingSwap::collide() {
    auto& scene = *m_scene;
    // The badge becomes the slave's behind the swelling crown, which it would otherwise seem to name; it shows once
    // the crown has flown to its new head, and then goes to the old one.
    auto& slave = scene.find<ui::Image>("img_slave");
    slave.setFile({badge(4)});
    const core::Vec2 middle = scene.getSize().center();
    auto& light = scene.add<ui::Image>("zarn/room/anim/change/light.png");
    light.setName("img_light");
    light.setPos(middle - light.getSize().center());
    light.addPropScale(kScaleSlot, {.duration = kBurst, .from = 0, .to = 1, .pivot = core::kCenterDrawing});
    light.addPropRotate(
        kTurnSlot,
        {.kind = core::kAnimRepeat, .duration = core::Millis{10'000}, .to = 360, .pivot = core::kCenterDrawing});
    for (std::size_t i = 0; i < kStars.size(); ++i) {
        auto& star = scene.add<ui::Image>("zarn/room/anim/change/star.png");
        star.setName("img_star" + std::to_string(i + 1));
        star.setPos(middle + kStars[i] - star.getSize().center());
        star.addPropScale(kScaleSlot, {.kind = core::kAnimLoop,
                                       .duration = core::Millis{1000},
                                       .from = 0.8,
                                       .to = 1.5,
                                       .pivot = core::kCenterDrawing});
        star.addPropTransparency(kFadeSlot,
                                 {.kind = core::kAnimLoop, .duration = core::Millis{1000}, .from = 0.6, .to = 1});
    }
    for (int i = 0; i < 6; ++i) {
        auto& coin = scene.add<ui::Image>("zarn/room/anim/change/1.png");
        coin.setName("img_coin" + std::to_string(i + 1));
        const double angle = std::numbers::pi / 3 * i;
        const core::Vec2 at{static_cast<float>(std::sin(angle) * kCoinRing),
                            static_cast<float>(-std::cos(angle) * kCoinRing)};
        coin.setPos(middle + at - coin.getSize().center());
        core::FrameAnimation spin{.inteval = kCoinFrame};
        for (int frame = 1; frame <= kCoinFrames; ++frame)
            spin.frames.emplace_back("zarn/room/anim/change/" + std::to_string(frame) + ".png");
        coin.playAnimation(std::move(spin));
    }
    // The light and the stars lie under the two pieces, and the badge under the crown.
    scene.find("img_king").setLevel(11);
    slave.setLevel(10);
    auto& crown = scene.find("img_king");
    crown.addPropScale(kScaleSlot, {.duration = kBurst, .from = 1, .to = kCrownSwell, .pivot = core::kCenterDrawing});
}

// The burst goes and the crown flies to the new king's seat, shrinking to its size.
void KingSwap::crownFlies() {
    auto& scene = *m_scene;
    for (core::DrawingBase* child : scene.getChildren()) {
        if (child->getName() != "img_king" && child->getName() != "img_slave")
            child->setVisible(false);
    }
    auto& crown = scene.find("img_king");
    const core::Vec2 to = centreOf(m_newKing->find("img_status")) - core::Vec2{0, 40};
    crown.addPropTranslate(kMoveSlot, {.duration = kFlight, .to = to - centreOf(crown)})
        .setEvent({*this, [this] {
                       m_scene->find("img_king").setVisible(false);
                       m_landed(*m_newKing, true);
                   }});
    crown.addPropScale(kScaleSlot, {.duration = kFlight, .from = kCrownSwell, .to = 1, .pivot = core::kCenterDrawing});
}

// The slave's badge flies to the former king's seat, and the scene is over when it lands.
void KingSwap::badgeFlies() {
    auto& badge = m_scene->find("img_slave");
    const core::Vec2 to = centreOf(m_formerKing->find("img_status")) - core::Vec2{0, 50};
    badge.addPropTranslate(kMoveSlot, {.duration = kFlight, .to = to - centreOf(badge)})
        .setEvent({*this, [this] {
                       core::DrawingBase& formerKing = *m_formerKing;
                       const Landed landed = m_landed;
                       end();
                       landed(formerKing, false);
                   }});
}

void KingSwap::end() {
    m_crownFlies.reset();
    m_badgeFlies.reset();
    if (m_scene)
        m_scene->destroy();
    m_scene = nullptr;
}

} // namespace slave
