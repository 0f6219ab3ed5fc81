#include "games/slave/room/hand_view.h"

#include "games/slave/room/seat_looks.h"
#include "ui/image.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace slave {

namespace {

// A raised card stands this far out of the row.
constexpr float kLift = 30;
// Under the finger, and out of the play the table allows.
constexpr core::Color kFullColour{255, 255, 255};
constexpr core::Color kSweptTint{170, 170, 170};
constexpr core::Color kDisabledTint{110, 110, 110};
constexpr int kDealSlot = 10;
constexpr int kGrowSlot = 11;
constexpr int kShowSlot = 12;
constexpr core::Millis kReorderHalf{200};
constexpr double kClosedUp = 0.6; ///< of each card's distance from the middle, while the order changes
constexpr core::Millis kExchangeFlight{500};
constexpr float kPileScale = 0.65F;    ///< of a card at the partner's seat
constexpr double kExchangeClose = 0.4; ///< of each card's distance from the middle, as the received cards sort in
// A received card glows gold and comes back, ten steps of 30 ms each way: warmed, not dimmed, so that it never looks
// like a card that cannot be played.
constexpr core::Millis kPulseTick{30};
constexpr int kPulseStep = 10;
constexpr int kPulseLow = 128;
constexpr int kPulseHigh = 255;
constexpr core::Color kGlow{255, 206, 110};
// A dealt card still waiting on the middle one lies under every card that has left it, so that the pile never shows
// as a sliver between two cards on their way. The middle card itself keeps its place in the row's order, above its
// left neighbour and under its right one: as the last cards close in, its index shows between theirs.
constexpr int kWaitingLevel = -1;

// A dealt card takes 3 ms for each unit of its way from the middle of the row.
core::Millis dealTime(float way) {
    return core::Millis{static_cast<core::Millis::rep>(std::floor(3 * way))};
}

// At full brightness the tint itself; at the pulse's low, the tint warmed all the way to the glow.
core::Color glowing(core::Color tint, int brightness) {
    const int warmth = (kPulseHigh - brightness) * kPulseHigh / (kPulseHigh - kPulseLow);
    const auto warm = [warmth](int channel, int glow) {
        return channel - (channel - channel * glow / kPulseHigh) * warmth / kPulseHigh;
    };
    return {warm(tint.r, kGlow.r), warm(tint.g, kGlow.g), warm(tint.b, kGlow.b)};
}

} // namespace

HandView::HandView(core::DrawingBase& row, HandState& hand, Hooks hooks)
    : m_row(row), m_hand(hand), m_hooks(std::move(hooks)) {
    m_row.setEventTouch({*this, [this](const core::TouchEvent& touch) { onTouch(touch); }});
}

float HandView::step() const {
    return handStep(m_row.getSize().width, static_cast<int>(m_hand.slots().size()));
}

float HandView::left() const {
    const std::size_t count = m_hand.slots().size();
    const float width = count == 0 ? 0 : step() * static_cast<float>(count - 1) + cardSize().width;
    return (m_row.getSize().width - width) / 2;
}

// The cards are made again only when the hand changes; otherwise each keeps its picture and whatever flight it is on,
// and only its place and shade follow the hand.
void HandView::redraw() {
    // While the row closes up it keeps the order it had; the new one shows as it opens again.
    if (m_holdingRow)
        return;
    const auto& slots = m_hand.slots();
    const Cards cards = m_hand.cards();
    if (cards != m_drawn || m_row.getChildren().size() != cards.size()) {
        m_row.removeAllChildren();
        for (std::size_t place = 0; place < slots.size(); ++place) {
            auto& image = m_row.add<ui::Image>(cardFile(slots[place].card));
            image.setName("card_" + std::to_string(place + 1));
            image.setSize(cardSize());
        }
        m_drawn = cards;
    }
    float x = left();
    for (std::size_t place = 0; place < slots.size(); ++place) {
        const HandState::Slot& slot = slots[place];
        core::DrawingBase& image = *m_row.getChildren()[place];
        image.setPos({x, slot.selected ? 0.0F : kLift});
        const bool dimmed = !slot.enabled || slot.grey;
        const core::Color tint = !dimmed ? kFullColour : slot.grey && slot.enabled ? kSweptTint : kDisabledTint;
        image.setColor(holds(m_pulsing, slot.card) ? glowing(tint, m_brightness) : tint);
        x += step();
    }
}

// Every card starts on the middle one; in each half the outermost leaves first and those nearer the middle later,
// 3 ms for each unit of their way, so that the whole half lands at once.
void HandView::playDeal(std::function<void()> landed) {
    redraw();
    const auto& cards = m_row.getChildren();
    if (cards.empty())
        return;
    m_hand.lock(HandState::Lock::Animation, true);
    const std::size_t middle = cards.size() / 2;
    const float midX = cards[middle]->getPos().x;
    const float leftReach = std::abs(midX - cards.front()->getPos().x);
    const float rightReach = std::abs(midX - cards.back()->getPos().x);
    for (std::size_t place = 0; place < cards.size(); ++place) {
        core::DrawingBase& card = *cards[place];
        const float way = std::abs(midX - card.getPos().x);
        const float reach = place < middle ? leftReach : rightReach;
        const core::Millis waiting = dealTime(reach - way);
        card.addPropTranslate(
            kDealSlot, {.duration = dealTime(way), .delay = waiting, .from = {midX - card.getPos().x, 0}, .to = {}});
        if (waiting > core::Millis{0} && place != middle) {
            card.setLevel(kWaitingLevel);
            card.later(waiting, [&card] { card.setLevel(0); });
        }
    }
    m_landed = std::move(landed);
    m_deal = after(dealTime(std::max(leftReach, rightReach)), [this] { endDeal(); });
}

void HandView::endDeal() {
    for (core::DrawingBase* card : m_row.getChildren()) {
        card->removeProp(kDealSlot);
        card->setLevel(0);
    }
    m_hand.lock(HandState::Lock::Animation, false);
    if (auto landed = std::exchange(m_landed, {}))
        landed();
}

void HandView::closeUp(double from, double to) {
    const auto& cards = m_row.getChildren();
    if (cards.empty())
        return;
    const float middle = cards[cards.size() / 2]->getPos().x;
    for (core::DrawingBase* card : cards) {
        const float toMiddle = middle - card->getPos().x;
        card->addPropTranslate(kDealSlot, {.duration = kReorderHalf,
                                           .from = {static_cast<float>(toMiddle * from), 0},
                                           .to = {static_cast<float>(toMiddle * to), 0}});
    }
}

// The hand already holds its new order; the row still shows the old one until it has closed up.
void HandView::playReorder(std::function<void()> done) {
    m_hand.lock(HandState::Lock::Animation, true);
    closeUp(0, kClosedUp);
    m_holdingRow = true;
    m_reordered = std::move(done);
    m_reorder = after(kReorderHalf, [this] {
        m_holdingRow = false;
        redraw();
        closeUp(kClosedUp, 0);
        m_reorder = after(kReorderHalf, [this] { endReorder(); });
    });
}

void HandView::endReorder() {
    m_holdingRow = false;
    for (core::DrawingBase* card : m_row.getChildren())
        card->removeProp(kDealSlot);
    m_hand.lock(HandState::Lock::Animation, false);
    redraw();
    if (auto done = std::exchange(m_reordered, {}))
        done();
}

// The exchange is the server's and may come at any moment of a deal or a reorder, which end at once: it starts from a
// whole row that nothing else rebuilds or unlocks under it.
void HandView::finishRunning() {
    if (m_deal) {
        m_deal.reset();
        endDeal();
    }
    if (m_reorder) {
        m_reorder.reset();
        endReorder();
    }
}

// The row stands as it was while the cards change hands: the given cards fly to the partner, shrinking and fading, as
// the received ones come from there into their places. Then the row closes up, the received cards sort in, and it
// opens again.
void HandView::playExchange(const Cards& given, const Cards& received, core::Vec2 partner, core::DrawingBase& layer,
                            std::function<void()> done) {
    finishRunning();
    std::vector<core::Weak<core::DrawingBase>> places;
    const auto& row = m_row.getChildren();
    for (const Card card : given) {
        const auto found = std::ranges::find(m_drawn, card);
        if (found != m_drawn.end() && row.size() == m_drawn.size())
            places.emplace_back(*row[static_cast<std::size_t>(found - m_drawn.begin())]);
    }
    if (places.empty()) {
        done();
        return;
    }
    m_hand.lock(HandState::Lock::Animation, true);
    m_holdingRow = true;
    std::vector<core::Weak<core::DrawingBase>> flying;
    const auto fly = [&](Card card, core::Vec2 from, core::Vec2 to, bool coming) {
        auto& image = layer.add<ui::Image>(cardFile(card));
        image.setName(std::string(coming ? "coming_" : "going_") + toString(card));
        image.setSize(cardSize());
        image.setPos(layer.convertSurfacePointToView(to));
        image.addPropTranslate(kDealSlot, {.duration = kExchangeFlight, .from = from - to, .to = {}});
        image.addPropScale(
            kGrowSlot,
            {.duration = kExchangeFlight, .from = coming ? kPileScale : 1.0F, .to = coming ? 1.0F : kPileScale});
        image.addPropTransparency(kShowSlot,
                                  {.duration = kExchangeFlight, .from = coming ? 0.0 : 1.0, .to = coming ? 1.0 : 0.0});
        flying.emplace_back(image);
    };
    for (std::size_t j = 0; j < places.size(); ++j) {
        const core::Vec2 at = places[j]->getAbsolutePos();
        // A card that goes ends where it would stand at the partner's seat; the layer shows it as it leaves.
        fly(given[j], at, partner, false);
        if (j < received.size())
            fly(received[j], partner, at, true);
        places[j]->setVisible(false);
    }
    m_exchange = after(kExchangeFlight, [this, places, flying, received, done = std::move(done)]() mutable {
        for (const auto& image : flying) {
            if (image)
                image->destroy();
        }
        for (std::size_t j = 0; j < places.size() && j < received.size(); ++j) {
            auto* place = dynamic_cast<ui::Image*>(places[j].get());
            if (!place)
                continue;
            place->setFile({cardFile(received[j])});
            place->setPos({place->getPos().x, kLift});
            place->setColor(kFullColour);
            place->setVisible(true);
        }
        closeUp(0, kExchangeClose);
        m_exchange = after(kReorderHalf, [this, done = std::move(done)]() mutable {
            m_holdingRow = false;
            redraw();
            closeUp(kExchangeClose, 0);
            m_exchange = after(kReorderHalf, [this, done = std::move(done)] {
                m_hand.lock(HandState::Lock::Animation, false);
                redraw();
                done();
            });
        });
    });
}

void HandView::pulse(const Cards& cards, int times) {
    m_pulsing = cards;
    m_brightness = kPulseHigh;
    m_brightening = false;
    m_pulsesLeft = times;
    m_pulseClock = every(kPulseTick, [this] {
        if (!m_brightening) {
            m_brightness -= kPulseStep;
            if (m_brightness < kPulseLow) {
                m_brightness = kPulseLow;
                m_brightening = true;
            }
        } else {
            m_brightness += kPulseStep;
            if (m_brightness > kPulseHigh) {
                m_brightness = kPulseHigh;
                m_brightening = false;
                if (--m_pulsesLeft <= 0) {
                    m_pulsing.clear();
                    m_pulseClock.reset();
                }
            }
        }
        redraw();
    });
}

int HandView::columnAt(core::Vec2 point) const {
    const int count = static_cast<int>(m_hand.slots().size());
    const float x = m_row.convertSurfacePointToView(point).x - left();
    if (x < 0)
        return -1;
    // The last card shows whole; every other only as far as the next one covers it.
    const int column = static_cast<int>(std::floor(x / step()));
    if (column < count - 1)
        return column;
    return x <= step() * static_cast<float>(count - 1) + cardSize().width ? count - 1 : count;
}

// Above the resting cards only a lifted one is under the finger: the rightmost that reaches there, as it lies on top.
std::optional<int> HandView::pressedAt(core::Vec2 point, int column) const {
    const auto& slots = m_hand.slots();
    const int count = static_cast<int>(slots.size());
    if (column < 0 || column >= count)
        return std::nullopt;
    const core::Vec2 at = m_row.convertSurfacePointToView(point);
    if (at.y >= kLift || slots[static_cast<std::size_t>(column)].selected)
        return column;
    for (int place = column; place-- > 0;) {
        const float from = left() + step() * static_cast<float>(place);
        if (at.x >= from + cardSize().width)
            break;
        if (slots[static_cast<std::size_t>(place)].selected)
            return place;
    }
    return std::nullopt;
}

core::Vec2 HandView::pointOf(int place) const {
    const bool last = place == static_cast<int>(m_hand.slots().size()) - 1;
    const float across = last ? cardSize().width / 2 : step() / 2;
    return m_row.getAbsolutePos() + core::Vec2{left() + step() * static_cast<float>(place) + across,
                                               m_row.getSize().height - cardSize().height / 3};
}

std::optional<core::Vec2> HandView::cardPos(Card card) const {
    const auto& slots = m_hand.slots();
    const auto found = std::ranges::find(slots, card, &HandState::Slot::card);
    if (found == slots.end())
        return std::nullopt;
    const auto place = static_cast<float>(found - slots.begin());
    return m_row.getAbsolutePos() + core::Vec2{left() + step() * place, found->selected ? 0.0F : kLift};
}

void HandView::onTouch(const core::TouchEvent& touch) {
    const int column = columnAt(touch.point);
    switch (touch.action) {
    case core::kFingerDown:
        m_hand.press(pressedAt(touch.point, column));
        break;
    case core::kFingerMove:
        m_hand.sweepTo(column);
        break;
    case core::kFingerUp:
        m_hand.release(m_hooks.table(), m_hooks.tribute());
        break;
    case core::kFingerCancel:
        m_hand.sweepTo(-1);
        m_hand.release({}, -1);
        break;
    }
    redraw();
    if (touch.ends() || touch.action == core::kFingerDown)
        m_hooks.changed();
}

} // namespace slave
