/*
 * Moves cards across the table and calls back when they arrive. The CardFlight kinds carry a card
 * of their own: play() calls launch(), picks face or back, then counts ticks until land() hides
 * the node and fires the callback. launch() has to come first, since landing an earlier flight
 * clears the ticker and the scaling that play() sets up afterwards. DisCardAnim and WinCardAnim
 * move card nodes that belong to others, and hold them weakly as these may be gone before the end.
 */
#include "games/mixed_ten/room/card_flights.h"

#include "common/sound_names.h"
#include "common/sound_players.h"
#include "ui/image.h"

namespace mixed_ten {

namespace {

// CardNode raises a card in slot 1 too, so a setCardStatus() on a card that DisCardAnim is moving
// takes its movement away.
constexpr int kMoveSlot = 1;
constexpr int kTurnSlot = 2;
constexpr int kScaleSlot = 3;
constexpr int kWidenSlot = 1;
// Differs from slot 1, so that a status change, which clears that slot, leaves a winning card in
// its place.
constexpr int kWinSlot = 21;
constexpr core::Vec2 kCardCentre{CardConfig::width / 2, CardConfig::height / 2};
constexpr core::Vec2 kBackAt{-7, -17};

// The winning cards' places, as three pairs.
constexpr core::Vec2 kWinSlots[] = {{290, 300}, {403, 300}, {540, 300}, {653, 300}, {790, 300}, {903, 300}};

void playSound(std::string_view name) {
    common::kEffectPlayer().play(name);
}

std::string backFrame(int number) {
    return "mixedTen/anim/card_back" + std::to_string(number) + ".png";
}

} // namespace

CardFlight::CardFlight(bool withBack) : m_face(add<CardNode>(Card(Suit::Diamonds, kAce))) {
    m_face.setSize({CardConfig::width, CardConfig::height});
    if (withBack) {
        m_back = &add<ui::Image>(backFrame(1));
        m_back->setPos(kBackAt.x, kBackAt.y);
    }
    setVisible(false);
}

void CardFlight::launch(std::optional<Card> card, core::Vec2 from, core::Vec2 to, base::Millis duration) {
    // The play that is still on its way lands first, so that its card shows.
    if (m_flying)
        land();
    // Taken now, so that a setOnAnimEnd() during the flight counts from the next one on.
    m_pending = m_landed;
    m_flying = true;
    if (card)
        m_face.createFromOld(*card);
    // stop() does not touch the face's own slot, so the widening of an earlier EvertCardAnim is
    // cleared here.
    m_face.removeProp(kWidenSlot);
    setVisible(true);
    if (m_back)
        m_back->setFile(backFrame(1));
    // `from` is a canvas point and has to be put into the parent's coordinates. The movement below
    // needs just the difference: {100, 200} to {400, 150} gives {300, -50}.
    setPos(getParent() ? getParent()->convertSurfacePointToView(from) : from);
    addPropTranslate(kMoveSlot, {.duration = duration, .to = to - from});
    addPropRotate(kTurnSlot, {.duration = duration, .from = 0, .to = 360, .pivot = kCardCentre});
    playSound(common::Effects::AudioOutCard);
}

void CardFlight::tick(base::Millis period, std::function<void(int)> step) {
    m_ticks = 0;
    m_ticker = every(period, [this, step = std::move(step)] { step(++m_ticks); });
}

void CardFlight::land() {
    stop();
    setVisible(false);
    // Emptied before the call: the callback may launch this flight again, and clearing m_pending
    // afterwards would lose the new flight's end.
    const core::Callback<void()> landed = std::exchange(m_pending, {});
    landed();
}

// Leaves visibility and m_pending alone; land() relies on the latter still being there.
void CardFlight::stop() {
    m_flying = false;
    m_ticker = {};
    removeProp(kMoveSlot);
    removeProp(kTurnSlot);
    removeProp(kScaleSlot);
    if (m_back) {
        m_back->removeProp(kMoveSlot);
        m_back->removeProp(kTurnSlot);
    }
}

// In ticks of 50 ms, the back arrives at tick 10 (500 ms), the face takes over at 15 (750 ms) and
// widens for 150 ms, which is over at 18 (900 ms). A change to one of these times has to move the
// others.
void EvertCardAnim::play(std::optional<Card> card, core::Vec2 from, core::Vec2 to) {
    launch(card, from, to, base::Millis{500});
    m_back->setVisible(true);
    m_face.setVisible(false);
    tick(base::Millis{50}, [this](int ticks) {
        if (ticks == 10) {
            // A sheen runs over the back as it lands.
            m_back->setFile(backFrame(2));
            later(base::Millis{100}, [this] { m_back->setFile(backFrame(3)); });
            later(base::Millis{200}, [this] { m_back->setFile(backFrame(4)); });
            playSound(common::Effects::AudioEvertCard);
        } else if (ticks == 15) {
            m_back->setVisible(false);
            m_face.setVisible(true);
            m_face.addPropScale(kWidenSlot, {.duration = base::Millis{150},
                                             .from = core::Scale(0.2, 1.0),
                                             .to = core::Scale(1.0, 1.0),
                                             .pivot = core::kCenterDrawing});
        } else if (ticks == 18) {
            land();
        }
    });
}

void InCardAnim::play(std::optional<Card> card, core::Vec2 from, core::Vec2 to) {
    launch(card, from, to, base::Millis{500});
    m_face.setVisible(true);
    tick(base::Millis{500}, [this](int) { land(); });
}

void OtherDisCardAnim::play(std::optional<Card> card, core::Vec2 from, core::Vec2 to) {
    launch(card, from, to, base::Millis{400});
    m_face.setVisible(card.has_value());
    m_back->setVisible(!card);
    addPropScale(
        kScaleSlot,
        {.duration = base::Millis{200}, .delay = base::Millis{200}, .from = 0.5, .to = 1.0, .pivot = kCardCentre});
    tick(base::Millis{100}, [this](int ticks) {
        if (ticks == 4)
            land();
    });
}

void OtherGetCardAnim::play(std::optional<Card> card, core::Vec2 from, core::Vec2 to) {
    launch(card, from, to, base::Millis{500});
    m_face.setVisible(card.has_value());
    m_back->setVisible(!card);
    addPropScale(
        kScaleSlot,
        {.duration = base::Millis{300}, .delay = base::Millis{200}, .from = 1.0, .to = 0.5, .pivot = kCardCentre});
    // The card rests at the seat a moment before it goes.
    tick(base::Millis{100}, [this](int ticks) {
        // This is at 1000 ms, while the flight and the shrinking are over at 500.
        if (ticks == 10)
            land();
    });
}

void DisCardAnim::play(CardNode* card, core::Vec2 to) {
    // Without a card nothing flies, and the callback does not come either.
    if (!card)
        return;
    card->setVisible(true);
    card->setCardSelected(false);
    const core::Weak<CardNode> flying(*card);
    const core::Vec2 from = card->getAbsolutePos();
    card->addPropRotate(kTurnSlot, {.duration = base::Millis{400}, .from = 0, .to = 360, .pivot = kCardCentre});
    card->addPropTranslate(kMoveSlot, {.duration = base::Millis{400}, .to = to - from})
        .setEvent({*card, [this, flying] {
                       if (CardNode* landed = flying.get()) {
                           landed->removeProp(kMoveSlot);
                           landed->removeProp(kTurnSlot);
                       }
                       m_landed();
                   }});
    playSound(common::Effects::AudioOutCard);
}

GuideAnim::GuideAnim() : m_image(add<ui::Image>("mixedTen/anim/guide/guide1.png")) {
    m_frames = every(base::Millis{100}, [this] {
        // Runs from 1 to 13 and round again: 13 % 13 + 1 is 1.
        m_frame = m_frame % 13 + 1;
        m_image.setFile("mixedTen/anim/guide/guide" + std::to_string(m_frame) + ".png");
    });
}

void WinCardAnim::play(const std::vector<CardNode*>& cards, core::Vec2 cloth) {
    if (cards.empty())
        return;
    stop();
    m_cards.clear();
    for (std::size_t i = 0; i < cards.size() && i < kMostCards; ++i) {
        if (!cards[i])
            continue;
        CardNode& card = *cards[i];
        m_cards.emplace_back(card);
        card.setCardSelected(false);
        // The cards start together after 500 ms and take 150 ms longer per place, so the first
        // arrives at 650 ms and the sixth at 1400. The prop stays on afterwards and holds the card
        // there until stop().
        card.addPropTranslate(kWinSlot, {.duration = base::Millis{150 * static_cast<long>(i + 1)},
                                         .delay = base::Millis{500},
                                         .to = cloth + kWinSlots[i] - card.getAbsolutePos()});
    }
}

void WinCardAnim::stop() {
    for (const core::Weak<CardNode>& card : m_cards) {
        if (CardNode* alive = card.get())
            alive->removeProp(kWinSlot);
    }
}

} // namespace mixed_ten
