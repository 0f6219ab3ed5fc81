#include "games/slave/room/hand_view.h"

#include "games/slave/room/seat_looks.h"
#include "ui/image.h"

#include <algorithm>
#include <cmath>

namespace slave {

namespace {

// A raised card stands this far out of the row.
constexpr float kLift = 30;
// Under the finger, and out of the play the table allows.
constexpr core::Color kFullColour{255, 255, 255};
constexpr core::Color kSweptTint{170, 170, 170};
constexpr core::Color kDisabledTint{110, 110, 110};
constexpr int kDealSlot = 10;
constexpr core::Millis kDealFlight{400};
constexpr core::Millis kDealStagger{30};
constexpr int kGrowSlot = 11;
constexpr int kShowSlot = 12;
constexpr core::Millis kReorderHalf{200};
constexpr double kClosedUp = 0.6; ///< of each card's distance from the middle, while the order changes
constexpr core::Millis kFlyIn{500};
constexpr float kPileScale = 0.65F; ///< of a card as it comes from the partner's seat
constexpr core::Millis kBlinkHalf{200};
constexpr int kBlinkHalves = 6;
constexpr float kBlinkDim = 0.35F;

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
    if (m_closingUp)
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
        image.setColor(!dimmed ? kFullColour : slot.grey && slot.enabled ? kSweptTint : kDisabledTint);
        image.setTransparency(m_blinks % 2 == 1 && holds(m_blinking, slot.card) ? kBlinkDim : 1.0F);
        x += step();
    }
}

void HandView::playDeal(std::function<void()> landed) {
    m_hand.lock(HandState::Lock::Animation, true);
    redraw();
    const float middle = (m_row.getSize().width - cardSize().width) / 2;
    core::Millis delay{};
    for (core::DrawingBase* card : m_row.getChildren()) {
        card->addPropTranslate(kDealSlot, {.duration = kDealFlight,
                                           .delay = delay,
                                           .from = {middle - card->getPos().x, 0},
                                           .to = {},
                                           .ease = core::Ease::SinOut});
        delay += kDealStagger;
    }
    m_deal = after(kDealFlight + delay, [this, landed = std::move(landed)] {
        m_hand.lock(HandState::Lock::Animation, false);
        landed();
    });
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
    m_closingUp = true;
    m_reorder = after(kReorderHalf, [this, done = std::move(done)]() mutable {
        m_closingUp = false;
        redraw();
        closeUp(kClosedUp, 0);
        m_reorder = after(kReorderHalf, [this, done = std::move(done)] {
            m_hand.lock(HandState::Lock::Animation, false);
            redraw();
            done();
        });
    });
}

void HandView::flyIn(const Cards& cards, core::Vec2 from, std::function<void()> landed) {
    m_hand.lock(HandState::Lock::Animation, true);
    redraw();
    const auto& slots = m_hand.slots();
    for (std::size_t place = 0; place < slots.size(); ++place) {
        if (!holds(cards, slots[place].card))
            continue;
        core::DrawingBase& card = *m_row.getChildren()[place];
        card.addPropTranslate(kDealSlot, {.duration = kFlyIn, .from = from - card.getAbsolutePos(), .to = {}});
        card.addPropScale(kGrowSlot, {.duration = kFlyIn, .from = kPileScale, .to = 1});
        card.addPropTransparency(kShowSlot, {.duration = kFlyIn, .from = 0, .to = 1});
    }
    m_flyIn = after(kFlyIn, [this, landed = std::move(landed)] {
        m_hand.lock(HandState::Lock::Animation, false);
        landed();
    });
}

void HandView::flyAway(const Cards& cards, core::Vec2 to, core::DrawingBase& layer) {
    std::vector<core::Weak<core::DrawingBase>> flying;
    for (const Card card : cards) {
        const auto from = cardPos(card);
        if (!from)
            continue;
        auto& image = layer.add<ui::Image>(cardFile(card));
        image.setName("flying_" + toString(card));
        image.setSize(cardSize());
        image.setPos(layer.convertSurfacePointToView(*from));
        image.addPropTranslate(kDealSlot, {.duration = kDealFlight, .to = to - *from, .ease = core::Ease::SinOut});
        flying.emplace_back(image);
    }
    m_flightsEnd = after(kDealFlight, [flying] {
        for (const auto& image : flying) {
            if (image)
                image->destroy();
        }
    });
}

void HandView::blink(const Cards& cards) {
    m_blinking = cards;
    m_blinks = kBlinkHalves;
    m_blinkClock = every(kBlinkHalf, [this] {
        if (--m_blinks <= 0) {
            m_blinks = 0;
            m_blinkClock.reset();
        }
        redraw();
    });
    redraw();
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
    const int count = static_cast<int>(m_hand.slots().size());
    switch (touch.action) {
    case core::kFingerDown:
        m_hand.press(column >= 0 && column < count ? std::optional(column) : std::nullopt);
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
