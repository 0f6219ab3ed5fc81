#include "games/dummy/room/card_bindings.h"

#include "common/sound_players.h"
#include "games/dummy/room/sounds.h"
#include "games/dummy/room/table_anims.h"
#include "games/dummy/room/table_melds.h"
#include "table/seat_views.h"
#include "ui/image.h"

#include <map>

namespace dummy {

using namespace CardTools;

namespace {

constexpr int kMoveSlot = 1;
constexpr int kFadeSlot = 2;
constexpr int kScaleSlot = 3;

/// The cards of `cards` that the row holds, in the order of `cards`.
CardList heldBy(const CardRow& row, const CardList& cards) {
    CardList held;
    for (const Card card : cards) {
        if (isContainValue(row.cards(), card) && !isContainValue(held, card))
            held.push_back(card);
    }
    return held;
}

/// Where the row shows these cards now, before it changes.
void readStarts(const CardRow& row, const CardList& cards, std::map<std::uint8_t, TableFlights::End>& starts) {
    for (const Card card : cards) {
        if (const auto rect = row.rectOf(card))
            starts[card.byte] = CardFlights::endOf(*rect);
    }
}

} // namespace

CardBindings::CardBindings(Table& table, CardRow& hand, CardRow& pile, TableMelds& melds, TableFlights& flights,
                           const table::SeatViews& seats)
    : m_table(table), m_hand(hand), m_pile(pile), m_melds(melds), m_flights(flights), m_seats(seats) {
    for (Player* player : m_table.seats.all())
        bindSeat(*player);
}

void CardBindings::bindSeat(Player& player) {
    UIEx::bind(*this, player.cards, [this, &player](const auto& now, const auto&) { showHand(player, now); });
    UIEx::bind(*this, player.inCards, [this, &player](const CardList& now, const CardList&) { takeIn(player, now); });
    UIEx::bind(*this, player.makeUpCards,
               [this, &player](const CardList& now, const CardList&) { layMeld(player, now); });
    UIEx::bind(*this, player.initPanelCards,
               [this, &player](const TableRecord& now, const TableRecord&) { restoreMelds(player, now); });
    UIEx::bind(*this, player.inCardAnim, [this, &player](bool, bool) { playDraw(player); });
}

// A dealt hand fans out; one restored after a reconnect lies as it is, its deal long past. No hand at all empties the
// row and puts it away.
void CardBindings::showHand(const Player& player, const std::optional<CardList>& cards) {
    if (!player.isUser())
        return;
    if (!cards) {
        m_hand.setCards({});
        m_hand.hide();
        return;
    }
    m_hand.setSorted(*cards, CardRow::Sort::ByValue);
    if (!m_table.tableId.getReconn())
        m_hand.fanOut({});
    m_hand.show();
}

// A card the pile still holds leaves it for the hand; any other is new, fresh from the stock.
void CardBindings::takeIn(const Player& player, const CardList& cards) {
    if (!player.isUser() || cards.empty())
        return;
    if (const CardList fromPile = heldBy(m_pile, cards); !fromPile.empty())
        m_pile.setCards(removeCards(m_pile.cards(), fromPile));
    m_hand.setCards(joinCards(m_hand.cards(), cards));
    m_hand.slideIn(cards, kEntry);
}

void CardBindings::layMeld(const Player& player, const CardList& cards) {
    const int seatId = player.getSeatId();
    std::map<std::uint8_t, TableFlights::End> starts;
    CardList group;
    if (player.isUser()) {
        // The user's meld is made of cards that lie on the table: those of the hand, then those of the pile.
        const CardList fromHand = heldBy(m_hand, cards);
        const CardList fromPile = heldBy(m_pile, removeCards(cards, fromHand));
        readStarts(m_hand, fromHand, starts);
        readStarts(m_pile, fromPile, starts);
        for (const Card card : cards) {
            if (isContainValue(fromHand, card) || isContainValue(fromPile, card))
                group.push_back(card);
        }
        // The cards still lifted stay lifted, and the buttons follow what is left of the selection.
        m_hand.setCards(removeCards(m_hand.cards(), fromHand));
        m_pile.setCards(removeCards(m_pile.cards(), fromPile));
        m_hand.refreshSelection();
        m_table.onlineData.setHasMaked(true);
    } else {
        // Another player's cards come from the pile where it holds them, and from their hand beside the portrait.
        group = cards;
        readStarts(m_pile, heldBy(m_pile, cards), starts);
        if (const auto seat = m_flights.seat(seatId)) {
            for (const Card card : cards)
                starts.try_emplace(card.byte, *seat);
        }
    }
    if (group.empty())
        return;
    m_melds.layDown(player, group);
    m_melds.await(group);
    m_melds.show(m_table.onlineData.getFirstCardByte());
    m_flights.intoMelds(seatId, group, TableFlights::fromStarts(std::move(starts)));
    m_melds.label(seatId, m_melds.of(seatId).size(),
                  player.getIsFirst() ? CardGroupAnim::PickUpMeld : CardGroupAnim::HandMeld);
    common::kEffectPlayer().play(AUDIO::EFFECT_MAKEUP);
}

// A snapshot's melds lie where they are, with nothing to play.
void CardBindings::restoreMelds(const Player& player, const TableRecord& record) {
    m_melds.set(player.getSeatId(), record.groups);
    if (isMe(record.uid))
        m_table.onlineData.setHasMaked(!record.groups.empty());
    m_melds.show(m_table.onlineData.getFirstCardByte());
}

// Every draw takes the stock's top card away, for the user's own draw too; it stays gone until the next draw takes the
// next one. Another player's card back takes the card in. The top card sinks into the pile, never below its foot.
void CardBindings::playDraw(const Player& player) {
    auto& pile = m_table.screen.find("btn_remain_cards");
    auto& stock = pile.find("img_remain_cards");
    stock.setClip({0, 0, pile.getSize().width, pile.getSize().height});
    stock.addPropTranslate(kMoveSlot, {.duration = kDrawMove, .to = {0, kDrawRise}});
    stock.addPropTransparency(kFadeSlot, {.duration = kDrawMove, .delay = kStockDelay, .from = 1, .to = 0});
    if (player.isUser())
        return;
    core::DrawingBase* seat = m_seats.viewOf(player.getSeatId());
    if (!seat)
        return;
    const auto* cover = seat->findChildByName("img_cover");
    auto* taken = dynamic_cast<ui::Image*>(seat->findChildByName("img_cover_anim"));
    if (!cover || !taken)
        return;
    taken->setPos(cover->getPos());
    taken->setFile("dummy/room/card_back_" + std::to_string(player.getLocalSeatId()) + ".png");
    // The card drops in behind the counted back, so that the count stays in sight while it lands.
    taken->setLevel(cover->getLevel() - 1);
    taken->show();
    taken->addPropTransparency(kFadeSlot, {.duration = kDrawMove, .delay = kCoverDelay, .from = 1, .to = 0});
    taken->addPropScale(
        kScaleSlot, {.duration = kDrawMove, .delay = kCoverDelay, .from = 1.5, .to = 1, .pivot = core::kCenterDrawing});
    taken->addPropTranslate(kMoveSlot, {.duration = kDrawMove, .delay = kCoverDelay, .from = {0, -kDrawRise}})
        .setEvent({*taken, [taken] { taken->hide(); }});
}

} // namespace dummy
