/*
 * Lays each play of a trick on the pile as a node of its own, with one image per card, and
 * animates it into place. Landing first sweeps or dims what lies there, then draws a random offset
 * kept apart from the last one, and at the end adds the flight. The list of plays and the pile's
 * child nodes grow and empty together.
 */
#include "games/slave/room/played_pile.h"

#include "base/random.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "games/slave/room/seat_looks.h"
#include "ui/image.h"
#include "ui/node.h"

#include <cmath>

namespace slave {

namespace {

constexpr float kScale = 0.65F;
constexpr float kOverlap = 30;
constexpr core::Color kDimmed{100, 100, 100};
constexpr int kFlySlot = 1;
constexpr int kTurnSlot = 2;
constexpr int kShrinkSlot = 11;
constexpr int kFadeSlot = 12;
constexpr double kFanStep = 18; ///< degrees between neighbouring cards of a play
constexpr core::Millis kFlight{200};

core::Size pileCard() {
    return {cardSize().width * kScale, cardSize().height * kScale};
}

// Works on one axis. With a last offset of 0 and a spacing of 30, a drawn 10 becomes 30 and a
// drawn -10 becomes -30, while 40 stays; a draw equal to the last goes down by 20.
float pushed(float drawn, float last, float spacing) {
    if (std::abs(drawn - last) >= spacing)
        return drawn;
    return drawn > last ? drawn + 20 : drawn - 20;
}

} // namespace

core::Vec2 PlayedPile::pushAway(core::Vec2 drawn, core::Vec2 last, float spacing) {
    return {pushed(drawn.x, last.x, spacing), pushed(drawn.y, last.y, spacing)};
}

void PlayedPile::land(const Cards& cards, std::optional<core::Vec2> from, bool opensTrick, bool byUser) {
    if (opensTrick)
        clear();
    // Must come before the new play is added, or that would be dimmed too.
    dim();
    m_plays.push_back(cards);
    auto& random = core::runtime().engine().random();
    const float spacing = byUser ? 20 : 30;
    m_last = pushAway({static_cast<float>(random.between(-50, 50)), static_cast<float>(random.between(-50, -20))},
                      m_last, spacing);

    const core::Size card = pileCard();
    auto& play = m_pile.add<ui::Node>();
    // Counted after the push, so the first play of a trick is play_1.
    play.setName("play_" + std::to_string(m_plays.size()));
    play.setSize(card);
    play.setPos({(m_pile.getSize().width - card.width) / 2 + m_last.x,
                 (m_pile.getSize().height - card.height) / 2 + m_last.y + 35});
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto& face = play.add<ui::Image>(cardFile(cards[i]));
        face.setName("card_" + toString(cards[i]));
        face.setSize(card);
        // The user's cards close up from their spread in the hand; then every play opens into its fan.
        if (from && byUser && i > 0)
            face.addPropTranslate(kFlySlot, {.duration = kFlight, .from = {kOverlap * static_cast<float>(i), 0}});
        // The turn waits out the flight, then takes as long again; a single card would stand
        // upright anyway and gets none.
        if (cards.size() > 1)
            face.addPropRotate(kTurnSlot, {.duration = kFlight,
                                           .delay = kFlight,
                                           .to = fanAngle(static_cast<int>(i), static_cast<int>(cards.size())),
                                           .pivot = core::Vec2{0, card.height}});
    }
    if (!from)
        return;
    // The user's play leaves his hand a little above its place and shrinks to the pile's size on the way.
    const core::Vec2 lift{0, byUser ? -20.0F : 0.0F};
    // The start is a point of the screen, so the play's absolute position is taken off to make it
    // an offset; setPos must have run by then.
    play.addPropTranslate(kFlySlot, {.duration = kFlight, .from = *from + lift - play.getAbsolutePos(), .to = {}});
    if (byUser)
        play.addPropScale(kShrinkSlot, {.duration = kFlight, .from = 1 / kScale, .to = 1});
    else
        play.addPropTransparency(kFadeSlot, {.duration = kFlight, .from = 0, .to = 1});
}

// Three cards get -18, 0 and 18 degrees, two get -9 and 9; dividing by 2.0 keeps the half step of
// an even count.
double PlayedPile::fanAngle(int index, int count) {
    return kFanStep * (index - (count - 1) / 2.0);
}

void PlayedPile::dim() {
    for (core::DrawingBase* play : m_pile.getChildren()) {
        for (core::DrawingBase* face : play->getChildren())
            face->setColor(kDimmed);
    }
}

// The last offset is kept, so the next trick's first play also lands away from the place of the
// last one.
void PlayedPile::clear() {
    m_pile.removeAllChildren();
    m_plays.clear();
}

} // namespace slave
