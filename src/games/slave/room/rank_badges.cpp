#include "games/slave/room/rank_badges.h"

#include "common/sound_players.h"
#include "games/slave/room/sounds.h"
#include "games/slave/rules/tribute.h"
#include "ui/image.h"

namespace slave {

namespace {

constexpr int kDropSlot = 1;
constexpr core::Color kFirstRoundTint{160, 160, 160};

std::string badge(int rank) {
    return "zarn/room/score/" + std::to_string(rank) + ".png";
}

int rankIn(const RoundList& ranks, int round) {
    return round >= 1 && round < static_cast<int>(ranks.size()) ? ranks[static_cast<std::size_t>(round)] : 0;
}

bool isRank(int rank) {
    return rank >= static_cast<int>(Rank::King) && rank <= static_cast<int>(Rank::Slave);
}

// The user's rank stands in his bar, beside his name. Another's stands beside the portrait toward the middle, where
// the count of his cards was until he went out; a dethroned king, who still holds cards, wears it beyond his count.
core::Vec2 rankPlace(const Player& player) {
    if (player.isUser())
        return {380, 30};
    const bool left = player.getLocalSeatId() == 1 || player.getLocalSeatId() == MY_LOCAL_SEAT_ID;
    const float beyondCount = player.getCardNumber() > 0 ? 66.0F : 0.0F;
    return {left ? 118.0F + beyondCount : -108.0F - beyondCount, 32};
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
    if (isRank(earlier)) {
        first.setFile({badge(earlier)});
        first.setColor(kFirstRoundTint);
    }
}

void stampRank(core::DrawingBase& seat, int rank, bool dethroned) {
    if (!isRank(rank))
        return;
    const bool high = rank <= static_cast<int>(Rank::Queen);
    common::kEffectPlayer().play(high ? AUDIO::CHANGE_HIGHT : dethroned ? AUDIO::KING_TO_SLAVE : AUDIO::CHANGE_LOW);
    auto& now = seat.find("img_status");
    now.addPropTranslate(kDropSlot, {.duration = core::Millis{high ? 100 : 300}, .from = {0, -50}, .to = {}});
}

} // namespace slave
