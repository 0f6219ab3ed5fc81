/*
 * Flies single cards over the table as short-lived children of one node. launch() builds a face or
 * a card back, lists it in m_inAir and starts its growth and its movement together. The end of the
 * movement calls land(), which landAll() can also do early; either way the card is destroyed and
 * its callback runs.
 */
#include "games/dummy/room/card_flights.h"

#include "games/dummy/room/card_view.h"
#include "table/widgets/card_face.h"
#include "ui/image.h"

#include <utility>

namespace dummy {

namespace {

constexpr int kFlySlot = 1;
constexpr int kGrowSlot = 2;
/// The back that other players' cards show, the stock's own.
constexpr std::string_view kBack = "dummy/room/stock_top.png";
constexpr float kBackAspect = 80.0f / 106.0f;

} // namespace

CardFlights::CardFlights() {
    setName("view_flights");
}

void CardFlights::launch(Flight flight) {
    // At least 1, because the growth factor divides by it.
    const float from = std::max(flight.from.height, 1.0f);
    core::DrawingBase* card = nullptr;
    if (flight.face) {
        card = &addCard(*this, *flight.face, from);
    } else {
        auto& back = add<ui::Image>(std::string(kBack));
        back.setSize(from * kBackAspect, from);
        card = &back;
    }
    card->setName("flying_card");
    const core::Size size = card->getSize();
    card->setPos(convertSurfacePointToView(flight.from.centre) - core::Vec2{size.width / 2, size.height / 2});
    const int id = ++m_lastId;
    m_inAir.push_back({id, *card, std::move(flight.landed)});
    // From 106 high to 53 high gives 0.5; a target without height keeps the card's size.
    const double grow = flight.to.height > 0 ? flight.to.height / from : 1.0;
    card->addPropScale(kGrowSlot, {.duration = flight.duration,
                                   .delay = flight.delay,
                                   .to = grow,
                                   .pivot = core::kCenterDrawing,
                                   .ease = core::Ease::SinOut});
    card->addPropTranslate(kFlySlot, {.duration = flight.duration,
                                      .delay = flight.delay,
                                      .to = flight.to.centre - flight.from.centre,
                                      .ease = core::Ease::SinOut})
        .setEvent({*this, [this, id] { land(id); }});
}

void CardFlights::land(int id) {
    const auto found = std::ranges::find(m_inAir, id, &InAir::id);
    // An id no longer listed has already landed, so its callback can't run twice.
    if (found == m_inAir.end())
        return;
    // Moved out and erased before the callback runs, so flying() no longer counts this card there.
    InAir arrived = std::move(*found);
    m_inAir.erase(found);
    if (auto* card = arrived.card.get())
        card->destroy();
    if (arrived.landed)
        arrived.landed();
}

// Lands the earliest launched first.
void CardFlights::landAll() {
    // A landing may launch nothing, but it may end in code that asks whether anything still flies.
    while (!m_inAir.empty())
        land(m_inAir.front().id);
}

} // namespace dummy
