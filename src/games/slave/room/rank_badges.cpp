#include "games/slave/room/rank_badges.h"

#include "common/sound_players.h"
#include "games/slave/room/sounds.h"
#include "games/slave/rules/tribute.h"
#include "ui/image.h"

#include <array>
#include <span>

namespace slave {

namespace {

constexpr int kDropSlot = 1;
constexpr int kSquashSlot = 2;
constexpr int kRockSlot = 3;
constexpr int kRockBackSlot = 4;
constexpr int kLightSlot = 2;
constexpr core::Millis kLightShrink{270};
constexpr core::Millis kStampFrame{120};
constexpr core::Size kStampSize{210, 100};
constexpr core::Millis kDrop{100};
constexpr core::Millis kSquashStep{100};
constexpr core::Millis kLower{800};
constexpr core::Millis kRock{400};
constexpr core::Millis kPeopleRockBack{500};
constexpr core::Millis kSlaveRockBack{400};
constexpr core::Color kFirstRoundTint{160, 160, 160};

std::string badge(int rank) {
    return "zarn/room/score/" + std::to_string(rank) + ".png";
}

// The first round's rank carries the round's number, so that beside the rank being played for it reads as history.
std::string firstRoundBadge(int rank) {
    return "zarn/room/score/" + std::to_string(rank) + "_s.png";
}

int rankIn(const RoundList& ranks, int round) {
    return round >= 1 && round < static_cast<int>(ranks.size()) ? ranks[static_cast<std::size_t>(round)] : 0;
}

bool isRank(int rank) {
    return rank >= static_cast<int>(Rank::King) && rank <= static_cast<int>(Rank::Slave);
}

// A rank stands beside the portrait toward the middle, where the count of cards was until the player went out; a
// dethroned king, who still holds cards, wears it beyond his count. The user's count is his hand, so his stands
// beside the portrait.
core::Vec2 rankPlace(const Player& player) {
    const bool left = player.getLocalSeatId() == 1 || player.getLocalSeatId() == MY_LOCAL_SEAT_ID;
    const float beyondCount = !player.isUser() && player.getCardNumber() > 0 ? 66.0F : 0.0F;
    return {left ? 118.0F + beyondCount : -108.0F - beyondCount, 32};
}

// The first round's rank stands level with the portrait on its outer side, clear of the portrait and its ring, and of
// the count, the warning, the countdown and the round's own rank toward the middle.
core::Vec2 firstRankPlace(const Player& player) {
    const bool left = player.getLocalSeatId() == 1 || player.getLocalSeatId() == MY_LOCAL_SEAT_ID;
    return {left ? -116.0F : 122.0F, 35};
}

} // namespace

void showRanks(core::DrawingBase& seat, const Player& player, int round, bool held) {
    auto& now = seat.find<ui::Image>("img_status");
    const int rank = player.isEmpty() || held ? 0 : rankIn(player.getStatus(), round);
    now.setVisible(isRank(rank));
    now.setPos(rankPlace(player));
    if (isRank(rank))
        now.setFile({badge(rank)});
    auto& first = seat.find<ui::Image>("img_status1");
    const int earlier = player.isEmpty() || round < 2 ? 0 : rankIn(player.getStatus(), 1);
    first.setVisible(isRank(earlier));
    first.setPos(firstRankPlace(player));
    if (isRank(earlier)) {
        first.setFile({firstRoundBadge(earlier)});
        first.setColor(kFirstRoundTint);
    }
}

namespace {

struct StampLook {
    std::string_view light;
    std::string_view folder;
    std::span<const std::string_view> frames;
};

constexpr std::array<std::string_view, 13> kKingFrames{"0002", "0004", "0005", "0006", "0009", "0012", "0015",
                                                       "0019", "0024", "0030", "0037", "0044", "0054"};
constexpr std::array<std::string_view, 9> kQueenFrames{"0006", "0008", "0009", "0011", "0013",
                                                       "0015", "0018", "0020", "0022"};
constexpr std::array<std::string_view, 11> kLowFrames{"0002", "0005", "0008", "0011", "0015", "0020",
                                                      "0024", "0029", "0035", "0046", "0058"};

StampLook lookOf(int rank) {
    switch (static_cast<Rank>(rank)) {
    case Rank::King:
        return {"zarn/room/anim/king/light.png", "zarn/room/anim/king/", kKingFrames};
    case Rank::Queen:
        return {"zarn/room/anim/queen/light.png", "zarn/room/anim/queen/", kQueenFrames};
    default:
        return {"zarn/room/anim/pingmin/light.png", "zarn/room/anim/nuli/", kLowFrames};
    }
}

// The light shrinks onto the badge from three times its size, then bursts in its frames and goes.
void flashLight(core::DrawingBase& seat, const core::DrawingBase& badge, const StampLook& look) {
    auto& holder = seat.find("img_anim");
    holder.removeAllChildren();
    holder.setPos(badge.getPos() + badge.getSize().center());
    auto& light = holder.add<ui::Image>(std::string(look.light));
    light.setName("img_light");
    light.setPos(-light.getSize().center());
    core::FrameAnimation burst{.inteval = kStampFrame};
    for (const std::string_view frame : look.frames)
        burst.frames.emplace_back(std::string(look.folder) + std::string(frame) + ".png");
    light.addPropScale(kLightSlot, {.duration = kLightShrink, .from = 3, .to = 0, .pivot = core::kCenterDrawing})
        .setEvent({light, [&light, burst = std::move(burst)]() mutable {
                       light.removeProp(kLightSlot);
                       light.setFile({burst.frames.front()});
                       light.setSize(kStampSize);
                       light.setPos(-kStampSize.center());
                       burst.onComplete = {light, [&light] {
                                               light.stopAnimation();
                                               light.setVisible(false);
                                           }};
                       light.playAnimation(std::move(burst));
                   }});
}

// The high ranks drop onto the seat and squash twice, ever less, about their feet.
void dropBadge(core::DrawingBase& badge) {
    badge.addPropTranslate(kDropSlot, {.duration = kDrop, .from = {0, -50}, .to = {}})
        .setEvent({badge, [&badge] {
                       const core::Pivot feet{badge.getSize().width / 2, badge.getSize().height};
                       const auto squash = [&badge, feet](double from, double to) -> core::AnimBase& {
                           return badge.addPropScale(kSquashSlot, {.duration = kSquashStep,
                                                                   .from = core::Scale(1, from),
                                                                   .to = core::Scale(1, to),
                                                                   .pivot = feet});
                       };
                       squash(1, 0.8).setEvent(
                           {badge, [&badge, squash] {
                                squash(0.8, 1).setEvent(
                                    {badge, [&badge, squash] {
                                         squash(1, 0.95).setEvent({badge, [squash] { squash(0.95, 1); }});
                                     }});
                            }});
                   }});
}

// The low ranks float down to rest a little above their place, rocking on one corner and then the other.
void lowerBadge(core::DrawingBase& badge, core::Millis rockBack) {
    const core::Size size = badge.getSize();
    badge.addPropTranslate(kDropSlot, {.duration = kLower, .from = {0, -30}, .to = {0, -13}});
    badge.addPropRotate(kRockSlot,
                        {.duration = kRock, .from = 7, .to = -7, .pivot = core::Pivot{size.width, size.height}});
    badge.addPropRotate(
        kRockBackSlot,
        {.duration = kRock, .delay = rockBack, .from = -7, .to = 7, .pivot = core::Pivot{0, size.height}});
}

} // namespace

void stampRank(core::DrawingBase& seat, int rank, bool dethroned) {
    if (!isRank(rank))
        return;
    const bool high = rank <= static_cast<int>(Rank::Queen);
    common::kEffectPlayer().play(high ? AUDIO::CHANGE_HIGHT : dethroned ? AUDIO::KING_TO_SLAVE : AUDIO::CHANGE_LOW);
    auto& badge = seat.find("img_status");
    for (const int slot : {kDropSlot, kSquashSlot, kRockSlot, kRockBackSlot})
        badge.removeProp(slot);
    flashLight(seat, badge, lookOf(rank));
    if (high)
        dropBadge(badge);
    else
        lowerBadge(badge, rank == static_cast<int>(Rank::People) ? kPeopleRockBack : kSlaveRockBack);
}

} // namespace slave
