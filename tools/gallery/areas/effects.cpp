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

struct Prop {
    PropId id;
    std::string_view name;
    core::Millis impact; ///< well into the effect at the seat
};

constexpr Prop kProps[] = {
    {PropId::Egg, "egg", 1400ms},          {PropId::PourWater, "water", 1500ms}, {PropId::Rose, "rose", 2200ms},
    {PropId::Kiss, "kiss", 1100ms},        {PropId::Cheers, "cheers", 2000ms},   {PropId::Tomato, "tomato", 1600ms},
    {PropId::Dog, "dog", 2000ms},          {PropId::Hammer, "hammer", 1500ms},   {PropId::Bomb, "bomb", 1900ms},
    {PropId::Tissue, "tissue", 1500ms},    {PropId::Ghost, "ghost", 2200ms},     {PropId::Pumpkin, "pumpkin", 2500ms},
    {PropId::AddFriend, "friend", 1100ms},
};

struct Kind {
    std::string_view name;
    effects::ParticleKind kind;
    std::string_view texture; ///< an image, or the map of a series of frames when the kind turns through them
    effects::ParticleOptions options;
    bool colours = false;
    float count = 40;
    core::Millis settle = 1500ms; ///< until the shot
};

std::vector<Kind> particleKinds() {
    using namespace effects;
    return {
        {"bubble",
         &makeParticle<ParticleBubble>,
         "animation/particles/bubble.png",
         {.h = 400, .w = 600, .scaleFlag = true}},
        {"firework", &makeParticle<ParticleFireWork>, "animation/particles/spark.png", {.h = 300, .w = 300}},
        // The ring goes round by slot, and a slot is taken again only when its blossom fades: a ring of as many
        // blossoms as live at once closes.
        {"flower",
         &makeParticle<ParticleFlower>,
         "animation/particles/flower.png",
         {.h = 300, .w = 500, .rotation = 6},
         false,
         20,
         3s},
        {"leaf", &makeParticle<ParticleLeaf>, "pintu/leaf", {.h = 200, .w = 600, .rotation = 3, .maxIndex = 7}},
        {"money",
         &makeParticle<ParticleMoney>,
         "pintu/coin_pin",
         {.h = 360, .w = 1280, .rotation = 4, .scale = 0.8f, .maxIndex = 7}},
        // Rays with colours are clear, for a blend of their own: plain, they show as they travel.
        {"rays", &makeParticle<ParticleRadialLine>, "animation/particles/ray.png", {.r = 260}, false, 24},
        {"rain", &makeParticle<ParticleRain>, "animation/particles/drop.png", {.h = 300, .w = 600}, true},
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
        stage.root().add<effects::AnimAddMoney>().play({.money = 12500, .pos = core::Vec2{420, 300}});
        stage.root().add<effects::AnimAddMoney>().play({.money = -1500, .pos = core::Vec2{860, 300}});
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
                const int row = (face - 1) / 9;
                const core::Vec2 place{40 + static_cast<float>((face - 1) % 9) * 135,
                                       150 + static_cast<float>(row) * 140};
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
            auto emitter =
                effects::ParticleSystem::getInstance().create(textureOf(kind), kind.kind, {200, 200}, kind.colours,
                                                              effects::kParticleTypeForever, kind.count, kind.options);
            emitter->start();
            stage.root().addChild(std::move(emitter)).setPos(kind.options.w >= 1280 ? 0 : 340, 120);
            stage.wait(kind.settle);
        });
    }
    catalog.add("effects/chips", [](Stage& stage) {
        table(stage);
        auto& batch = stage.root().add<effects::QuadBatch>(core::atlas("pintu/chip"), "chip.png");
        const std::string_view chips[] = {"100.png", "500.png", "1000.png", "5000.png", "10000.png"};
        for (int chip = 0; chip < 60; ++chip) {
            const int index = batch.add(chips[chip % 5], kSender);
            const float angle = static_cast<float>(chip * 37 % 90);
            const int row = chip / 10;
            batch.move(index, {.duration = 300ms,
                               .delay = chip * 12ms,
                               .easingX = core::Ease::SinOut,
                               .easingY = core::Ease::SinOut,
                               .from = kSender,
                               .to = {560 + static_cast<float>(chip % 10) * 18, 300 + static_cast<float>(row) * 16},
                               .turn = effects::QuadTurn{core::Ease::SinIn, angle, angle + 60}});
        }
        stage.wait(600ms);
    });
}

} // namespace gallery
