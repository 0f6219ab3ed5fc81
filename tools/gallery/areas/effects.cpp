#include "core/image_source.h"
#include "effects/alarm_notice.h"
#include "effects/anim_add_money.h"
#include "effects/anim_batch.h"
#include "effects/anim_chat.h"
#include "effects/anim_face.h"
#include "effects/anim_frame.h"
#include "effects/anim_sprite.h"
#include "effects/animation_friend.h"
#include "effects/animation_particles.h"
#include "effects/particle_kinds.h"
#include "gallery/catalog.h"
#include "hall/data/chat_faces.h"
#include "screens/kit/portrait.h"
#include "ui/image.h"

#include <fmt/format.h>

#include <cmath>

namespace gallery {

namespace {

using effects::PropId;

constexpr core::Vec2 kSender{160, 470};
constexpr core::Vec2 kReceiver{1000, 180};
constexpr float kHeadShare = 104.0f / 124; ///< of the frame's width, the head inside it

/// Two portraits on felt, the props' sender and receiver, round and framed as a table shows its seats.
core::DrawingBase& table(Stage& stage) {
    auto& felt = stage.root().add<ui::Image>("common/table.jpg");
    felt.setSize(stage.root().getSize());
    const core::Size seatSize = effects::AnimationFriend::kSeatSize;
    for (const auto& [seat, picture] :
         {std::pair{kSender, "common/portrait_3.png"}, {kReceiver, "common/portrait_2.png"}}) {
        auto& frame = felt.add<ui::Image>("common/head_frame.png");
        frame.setSize(seatSize).setPos(seat);
        screens::showPortrait(frame, picture, {seatSize.width * kHeadShare, seatSize.height * kHeadShare});
    }
    return felt;
}

constexpr int kFacesARow = 7;
constexpr core::Size kFacePitch{101, 110};
constexpr float kFaceSize = 100;
constexpr float kFacesWide = (kFacesARow - 1) * kFacePitch.width + kFaceSize;
constexpr float kFacesHigh = 3 * kFacePitch.height + kFaceSize; ///< four rows

constexpr int kChips = 24;
constexpr core::Vec2 kPile{500, 330}; ///< the top left corner of the first stack's lowest chip
constexpr float kStackPitch = 62;
constexpr float kChipRise = 6; ///< a chip over the one below it on its stack

struct Prop {
    PropId id;
    std::string_view name;
    core::Millis impact; ///< well into the effect at the seat
};

constexpr Prop kProps[] = {
    {PropId::Egg, "egg", 1400ms},         {PropId::PourWater, "water", 1500ms}, {PropId::Rose, "rose", 2200ms},
    {PropId::Kiss, "kiss", 1100ms},       {PropId::Cheers, "cheers", 2000ms},   {PropId::Tomato, "tomato", 1600ms},
    {PropId::Dog, "dog", 2000ms},         {PropId::Hammer, "hammer", 1500ms},   {PropId::Bomb, "bomb", 2700ms},
    {PropId::Tissue, "tissue", 1500ms},   {PropId::Ghost, "ghost", 2200ms},     {PropId::Pumpkin, "pumpkin", 2500ms},
    {PropId::AddFriend, "friend", 880ms},
};

struct Kind {
    std::string_view name;
    effects::ParticleKind kind;
    std::string_view texture; ///< an image, or the map of a series of frames when the kind turns through them
    effects::ParticleOptions options;
    bool colours = false;
    float count = 40;
    core::Millis settle = 1500ms; ///< until the shot
    int type = effects::kParticleTypeForever;
    core::Vec2 origin{200, 200};            ///< in the emitter
    core::Vec2 pos{340, 120};               ///< of the emitter on the screen
    std::optional<core::Vec2> fromCentre{}; ///< in place of `pos`, the emitter's place from the screen's centre
};

std::vector<Kind> particleKinds() {
    using namespace effects;
    return {
        {"bubble",
         &makeParticle<ParticleBubble>,
         "animation/particles/bubble.png",
         {.h = 400, .w = 600, .scaleFlag = true}},
        // A firework is one burst from the middle of the screen, all its sparks at once.
        {"firework",
         &makeParticle<ParticleFireWork>,
         "animation/particles/spark.png",
         {.h = 330, .w = 330},
         false,
         60,
         450ms,
         kParticleTypeBlast,
         {0, 0},
         {},
         core::Vec2{0, 0}},
        // The ring goes round by slot: born together, the blossoms close it. It frames the banner of a win. Each edge
        // takes a quarter of the slots, so the ring stands well clear of the banner above and below and the short
        // edges hold their blossoms as far apart as the long ones nearly.
        {"flower",
         &makeParticle<ParticleFlower>,
         "animation/particles/flower.png",
         {.h = 300, .w = 700, .rotation = 6},
         false,
         28,
         350ms,
         kParticleTypeBlast,
         {0, 0},
         {},
         core::Vec2{-350, -150}},
        {"leaf", &makeParticle<ParticleLeaf>, "pintu/leaf", {.h = 200, .w = 600, .rotation = 3, .maxIndex = 7}},
        {"money",
         &makeParticle<ParticleMoney>,
         "pintu/coin_pin",
         {.h = 360, .w = 1280, .rotation = 4, .scale = 0.8f, .maxIndex = 7}},
        // Rays with colours are clear, for a blend of their own: plain, they show as they travel. Born together, a
        // slot for each angle, they leave their source as one ring.
        {"rays",
         &makeParticle<ParticleRadialLine>,
         "animation/particles/ray.png",
         {.r = 300},
         false,
         24,
         250ms,
         kParticleTypeBlast,
         {0, 0},
         {},
         core::Vec2{0, 0}},
        {"rain",
         &makeParticle<ParticleRain>,
         "animation/particles/drop.png",
         {.h = 300, .w = 1280},
         true,
         70,
         2500ms,
         kParticleTypeForever,
         {200, 200},
         {0, 90}},
        {"snow", &makeParticle<ParticleSnow>, "animation/snow/snow_1.png", {.h = 300, .w = 1280, .rotation = 4}},
    };
}

effects::ParticleTexture textureOf(const Kind& kind) {
    if (kind.options.maxIndex > 0)
        return &core::atlas(kind.texture);
    return std::string(kind.texture);
}

} // namespace

void addEffects(Catalog& catalog) {
    catalog.add("effects/notice", [](Stage& stage) {
        effects::AlarmNotice::play("ได้รับรางวัลแล้ว 5,000 ชิป");
        stage.wait(600ms);
    });
    catalog.add("effects/notice_loading", [](Stage& stage) {
        effects::AlarmNotice::play("กำลังเชื่อมต่อ", {.isTop = true, .time = 5000ms, .loading = true});
        stage.wait(1100ms);
    });
    catalog.add("effects/money", [](Stage& stage) {
        table(stage);
        // Each amount over the felt beside its player, toward the middle of the table.
        stage.root().add<effects::AnimAddMoney>().play({.money = 12500, .pos = kSender + core::Vec2{210, 30}});
        stage.root().add<effects::AnimAddMoney>().play({.money = -1500, .pos = kReceiver + core::Vec2{-90, 52}});
        stage.wait(1000ms);
    });
    catalog.add("effects/chat", [](Stage& stage) {
        table(stage);
        // Each bubble beside its speaker, its tail at the height of his face.
        stage.root().add<effects::AnimChat>().play(
            {.chatInfo = "สวัสดีจ้า!", .seat = 5, .isGame = true, .pos = core::Vec2{272, 465}});
        stage.root().add<effects::AnimChat>().play(
            {.chatInfo = "ฝากเนื้อฝากตัวด้วยน๊า! วันนี้โชคดีมาก", .seat = 2, .isGame = true, .pos = core::Vec2{718, 175}});
        stage.wait(500ms);
    });
    for (const auto& [moment, wait] : {std::pair{"start", 150ms}, {"middle", 700ms}}) {
        catalog.add(fmt::format("effects/faces_{}", moment), [wait](Stage& stage) {
            table(stage);
            for (int face = 1; face <= hall::kFaceCount; ++face) {
                const hall::FaceConfig config = *hall::faceConfig(face);
                // Every face at once, a sheet of seven a row on the felt between the two seats.
                const int row = (face - 1) / kFacesARow;
                const core::Size screen = stage.root().getSize();
                const float between = (kSender.x + effects::AnimationFriend::kSeatSize.width + kReceiver.x) / 2;
                const core::Vec2 corner{between - kFacesWide / 2, (screen.height - kFacesHigh) / 2};
                const core::Vec2 place{corner.x + static_cast<float>((face - 1) % kFacesARow) * kFacePitch.width,
                                       corner.y + static_cast<float>(row) * kFacePitch.height};
                stage.root().add<effects::AnimFace>().play({.faceName = std::bind_front(hall::faceFrameName, face),
                                                            .num = config.imgCount,
                                                            .playCount = config.playCount,
                                                            .pos = place});
            }
            stage.wait(wait);
        });
    }
    for (const Prop& prop : kProps) {
        for (const auto& [moment, wait] : {std::pair{"flight", 420ms}, {"impact", prop.impact}}) {
            catalog.add(fmt::format("effects/prop_{}_{}", prop.name, moment), [id = prop.id, wait](Stage& stage) {
                const effects::AnimationFriend props(table(stage));
                props.play(id, kSender, kReceiver);
                stage.wait(wait);
            });
        }
    }
    catalog.add("effects/coins_falling", [](Stage& stage) {
        effects::AnimationParticles::playDropCoin();
        stage.wait(250ms);
    });
    catalog.add("effects/coins_bounce", [](Stage& stage) {
        effects::AnimationParticles::playDropCoin();
        stage.wait(700ms);
    });
    catalog.add("effects/snow", [](Stage& stage) {
        effects::AnimationParticles::playDropSnow();
        stage.wait(3s);
    });
    for (const Kind& kind : particleKinds()) {
        catalog.add(fmt::format("effects/particle_{}", kind.name), [kind](Stage& stage) {
            auto emitter = effects::ParticleSystem::getInstance().create(
                textureOf(kind), kind.kind, kind.origin, kind.colours, kind.type, kind.count, kind.options);
            emitter->start();
            emitter->resume();
            if (kind.name == "flower")
                stage.root().add<ui::Image>("animation/fx/award_banner.png").setAlign(core::kAlignCenter);
            const core::Size screen = stage.root().getSize();
            const core::Vec2 place = kind.fromCentre
                                         ? core::Vec2{screen.width / 2, screen.height / 2} + *kind.fromCentre
                                         : core::Vec2{kind.options.w >= 1280 ? 0 : kind.pos.x, kind.pos.y};
            stage.root().addChild(std::move(emitter)).setPos(place.x, place.y);
            stage.wait(kind.settle);
        });
    }
    catalog.add("effects/chips", [](Stage& stage) {
        table(stage);
        auto& batch = stage.root().add<effects::QuadBatch>(core::atlas("pintu/chip"), "chip.png");
        const std::string_view chips[] = {"100.png", "500.png", "1000.png", "5000.png", "10000.png"};
        // Thrown from beside the player's portrait, the chips land in the middle on a stack of their value, each a
        // little above the last; the still shows them all landed, five stacks standing apart.
        const core::Vec2 from = kSender + core::Vec2{100, 8};
        for (int chip = 0; chip < kChips; ++chip) {
            const int stack = chip % 5;
            const core::Vec2 to =
                kPile + core::Vec2{static_cast<float>(stack) * kStackPitch, -static_cast<float>(chip / 5) * kChipRise};
            batch.move(batch.add(chips[stack], from), {.duration = 300ms,
                                                       .delay = chip * 20ms,
                                                       .easingX = core::Ease::SinOut,
                                                       .easingY = core::Ease::SinOut,
                                                       .from = from,
                                                       .to = to,
                                                       .turn = effects::QuadTurn{core::Ease::SinIn, -90, 0}});
        }
        stage.wait((kChips - 1) * 20ms + 300ms + 100ms);
    });
}

} // namespace gallery
