/*
 * Flies chips over a hi-lo table: a bet is split into chips that scatter over an area, and a
 * gather sends an area's chips on to another place and then parks them off the screen. These chips
 * share one batch and go by their index in it, counted from 1; the owner bound to an index is what
 * later finds the chip by area and seat. Gathered chips keep index and owner, so a set of indexes
 * marks them as gone. Bets and gathers both end in the same landing step, which keeps the count of
 * chips in the air.
 */
#include "games/hilo/room/chip_flights.h"

#include "base/random.h"
#include "common/sound_names.h"
#include "common/sound_players.h"
#include "core/drawing_base.h"
#include "core/image_source.h"
#include "core/runtime.h"
#include "effects/anim_batch.h"
#include "engine/engine.h"
#include "games/hilo/rules/chips.h"
#include "table/talk.h"
#include "ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hilo {

using base::Millis;

namespace {

constexpr Millis kGatherFlight = 600ms;
constexpr Millis kUsualStep = 30ms;
constexpr Millis kCrowdTime = 600ms;
constexpr int kCrowd = 20;
constexpr float kFullSpreadFrom = 30;
constexpr float kTurn = 60;
constexpr core::Vec2 kParked{-1000, -1000};

base::Random& random() {
    return core::runtime().engine().random();
}

// The bounds lose their fractions first and are then put in order, so a chip larger than its
// target, whose free room is negative, still gives a valid range: 3.5 and -3.5 become -3 to 3.
int between(float low, float high) {
    const int a = static_cast<int>(low);
    const int b = static_cast<int>(high);
    return random().between(std::min(a, b), std::max(a, b));
}

std::string frameOf(base::Chips value) {
    return std::to_string(value) + ".png";
}

core::Vec2 middleOf(const core::Rect& box, core::Size chip) {
    return {box.x + (box.width - chip.width) / 2, box.y + (box.height - chip.height) / 2};
}

} // namespace

ChipFlights::ChipFlights(core::DrawingBase& layer, core::DrawingBase& gifts) : m_layer(layer), m_gifts(gifts) {
    m_batch = &layer.add<effects::AnimBacth<ChipOwner>>(core::atlas("pintu/hilo_chip"), "hilo/room/chip.png");
    m_batch->setName("chip_batch");
}

core::Vec2 ChipFlights::toLayer(core::Vec2 screen) const {
    return m_layer.convertSurfacePointToView(screen);
}

// A chip lands scattered over the middle of the area while few lie there, and anywhere in it once it is crowded.
void ChipFlights::bet(AreaId area, const core::DrawingBase& from, const core::DrawingBase& to, base::Chips amount,
                      int seatId) {
    const core::Rect start = from.getScreenRect();
    const core::Rect target = to.getScreenRect();
    for (const base::Chips value : getBetTypeByMoney(amount, kMostChips)) {
        // Up to 15 chips give .5, 24 give .8, and 30 or more give 1. It is worked out anew for
        // each chip, as those bound earlier in this loop already count.
        const float ratio = std::clamp(static_cast<float>(chipsIn(area)) / kFullSpreadFrom, .5f, 1.f);
        const int index = m_batch->add(frameOf(value));
        // Index 0 means that no chip was added: the rest of the amount is dropped, while chips
        // already launched fly on.
        if (index == 0)
            return;
        const core::Size chip = m_batch->getVertex(index).size();
        const core::Vec2 begin = toLayer(middleOf(start, chip));
        m_batch->setVertex(index, begin);
        const int a = between(0, (target.width - chip.width) / 2 * ratio);
        const int b = between(0, (target.height - chip.height) / 2 * ratio);
        // One random angle serves twice: as the direction from the middle, on an ellipse with
        // half-axes `a` and `b`, and as the tilt from which the chip starts its turn.
        const int turn = random().between(0, 360);
        const double radians = turn * std::numbers::pi / 180;
        const core::Vec2 end = toLayer(middleOf(target, chip)) + core::Vec2{static_cast<float>(a * std::cos(radians)),
                                                                            static_cast<float>(b * std::sin(radians))};
        ++m_flying;
        m_batch->move(index, {.duration = kBetFlight,
                              .easingX = core::Ease::SinOut,
                              .easingY = core::Ease::SinOut,
                              .from = begin,
                              .to = end,
                              .turn = effects::QuadTurn{core::Ease::SinIn, static_cast<float>(turn),
                                                        static_cast<float>(turn) + kTurn},
                              .callback = {*this, [this, index] { land(index, false); }}});
        // Bound at take-off, the chip counts towards its area while still in the air.
        m_batch->bind(index, {seatId, area});
    }
}

int ChipFlights::gather(AreaId area, std::optional<int> seatId, const core::DrawingBase& to, Millis lead,
                        float spread) {
    std::vector<int> chips;
    for (int index = m_batch->count(); index >= 1; --index) {
        const ChipOwner* owner = m_batch->getBindData(index);
        if (owner && owner->area == area && (!seatId || owner->seatId == *seatId) && !m_parked.contains(index))
            chips.push_back(index);
    }
    // Up to 20 chips leave 30 ms apart; more share out 600 ms, so 40 leave 15 ms apart and a big
    // pile takes no longer to set off.
    const Millis step =
        chips.size() > kCrowd ? Millis(kCrowdTime.count() / static_cast<long>(chips.size())) : kUsualStep;
    const core::Rect target = to.getScreenRect();
    for (std::size_t order = 0; order < chips.size(); ++order) {
        const int index = chips[order];
        const core::Rect box = m_batch->getVertex(index);
        const core::Size chip = box.size();
        // `spread` divides the free room, so a larger value makes a tighter pile: 100 free with a
        // spread of 4 lands up to 25 either side of the middle.
        const float d = (target.width - chip.width) / spread;
        const float e = (target.height - chip.height) / spread;
        const core::Vec2 end = toLayer(middleOf(target, chip)) +
                               core::Vec2{static_cast<float>(between(-d, d)), static_cast<float>(between(-e, e))};
        // Marked at take-off, not at landing: the owner still names the old area, and without the
        // mark a second gather would take the chip again.
        m_parked.insert(index);
        ++m_flying;
        m_batch->move(index, {.duration = kGatherFlight,
                              .delay = lead + step * static_cast<long>(order),
                              .easingX = core::Ease::SinOut,
                              .easingY = core::Ease::SinOut,
                              .from = box.origin(),
                              .to = end,
                              .callback = {*this, [this, index] { land(index, true); }}});
    }
    return static_cast<int>(chips.size());
}

void ChipFlights::land(int index, bool parked) {
    --m_flying;
    if (parked)
        m_batch->setVertex(index, kParked);
}

// The chip of the amount itself when the atlas has one, else the dearest below it.
void ChipFlights::give(const core::DrawingBase& from, const core::DrawingBase& to, base::Chips amount) {
    const std::vector<base::Chips> split = getBetTypeByMoney(amount, kMostChips);
    // An amount that splits into nothing keeps its own frame name, so `front()` is never read from
    // an empty split.
    const base::Chips value =
        std::ranges::find(kChipValues, amount) != kChipValues.end() || split.empty() ? amount : split.front();
    table::flyGivenChip(m_gifts, core::atlas("pintu/hilo_chip").find(frameOf(value)), from.getScreenRect(),
                        to.getScreenRect());
}

int ChipFlights::chipsIn(AreaId area) const {
    int count = 0;
    for (int index = 1; index <= m_batch->count(); ++index) {
        const ChipOwner* owner = m_batch->getBindData(index);
        if (owner && owner->area == area && !m_parked.contains(index))
            ++count;
    }
    return count;
}

// The parked indexes must go together with the batch they point into, or a new chip given an old
// index would be passed over by counts and gathers.
void ChipFlights::clear() {
    m_batch->clear();
    m_parked.clear();
    m_flying = 0;
}

} // namespace hilo
