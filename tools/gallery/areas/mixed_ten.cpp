#include "gallery/catalog.h"
#include "games/mixed_ten/room/hand_card_ui.h"
#include "ui/image.h"

namespace gallery {

namespace {

using namespace mixed_ten;

// Threes are wild, so the seven is dead; the drawn queen waits for its partner and the eight has found its two.
void showHand(Stage& stage) {
    auto& felt = stage.root().add<ui::Image>("common/table.jpg");
    felt.setSize(stage.root().getSize());
    constexpr Wild kWild = 3;
    auto& hand = felt.add<HandCardUI>();
    hand.setMyCards(RoomCardTools::sortByMixedTen(parseCards("Ks Kd 8h 2c 3s").value(), kWild));
    hand.reconnectShowMyCard(kWild);
    hand.InCard(parseCards("7c").value().front());
    hand.setOutCardTipsVisible(true);
    stage.tapAt({hand.nodes().at(1)->getPos().x + 50, 640});
    stage.wait(std::chrono::milliseconds(300));
}

// Every face of the deck in the server's suit order, and a byte that is no card.
void showDeck(Stage& stage) {
    auto& felt = stage.root().add<ui::Image>("common/table.jpg");
    felt.setSize(stage.root().getSize());
    const CardList deck = fullDeck();
    for (std::size_t i = 0; i < deck.size(); ++i) {
        auto& card = felt.add<CardNode>(deck[i]);
        card.setSize({CardConfig::width * 0.8f, CardConfig::height * 0.8f});
        card.setPos(30 + float(i % 13) * 94, 40 + float(i / 13) * 140);
    }
    felt.add<CardNode>(Card(0x0E)).setPos(30, 600);
}

} // namespace

void addMixedTen(Catalog& catalog) {
    catalog.add("mixed_ten/hand", showHand);
    catalog.add("mixed_ten/deck", showDeck);
}

} // namespace gallery
