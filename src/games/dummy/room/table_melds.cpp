/*
 * Holds the melds of a hand by server seat and draws them on the seats' panels. layDown and
 * depositCard change only the stored groups; the screen follows at the next show, which builds the
 * panels anew and hides the cards still awaited. reveal, endOf and label look up what show has
 * drawn by the names of the children, so they have no effect or give nothing for a card or group
 * not yet drawn.
 */
#include "games/dummy/room/table_melds.h"

#include "core/logging.h"
#include "games/dummy/room/table_anims.h"

#include <algorithm>

namespace dummy {

namespace {

// A set keeps the order its cards came in; a run shows them in order of value, so a card laid off on it takes its
// place in the run.
void sortGroup(std::vector<MeldedCard>& group) {
    // The first two cards are enough to tell a set, because neighbours in a run differ in rank. A
    // card laid off is appended before the sort, so it does not disturb them.
    if (group.size() >= 2 && group[0].cardByte.rank() == group[1].cardByte.rank())
        return;
    CardList cards;
    for (const MeldedCard& card : group)
        cards.push_back(card.cardByte);
    const CardList order = CardTools::sortCardsByValue(cards);
    // The key is the card's place in the sorted list, which moves the whole MeldedCard and keeps
    // its source seat with it. With 5h 6h 7h and a new 4h the keys are 1, 2, 3, 0, so the 4h comes
    // first.
    std::ranges::stable_sort(group, {}, [&order](const MeldedCard& card) {
        return std::ranges::find(order, card.cardByte) - order.begin();
    });
}

} // namespace

// A seat without melds gets the shared empty list, so asking adds no entry to the map. The
// reference is into the map otherwise, and does not outlive an erase or clear.
const TableMelds::Groups& TableMelds::of(int seatId) const {
    const auto found = m_groups.find(seatId);
    return found == m_groups.end() ? m_none : found->second;
}

// The panel places and row spacings stay, since they belong to the table and not to the hand.
// Panels already drawn remain until the next show.
void TableMelds::clear() {
    m_groups.clear();
    m_awaited.clear();
    m_ownLayOffs.clear();
}

// The new group goes to the end, so the numbers of the seat's earlier groups do not change.
void TableMelds::layDown(const Player& owner, const CardList& cards) {
    std::vector<MeldedCard> group;
    for (const Card card : cards)
        group.push_back({card, owner.getId(), owner.getSeatId()});
    sortGroup(group);
    m_groups[owner.getSeatId()].push_back(std::move(group));
}

void TableMelds::depositCard(const MeldTarget& target, const MeldedCard& card) {
    auto& groups = m_groups[target.dstSeatId];
    // The target counts groups from 1. An index of 0 wraps to a huge number here, so the one test
    // below catches it as well as an index past the end.
    const auto index = static_cast<std::size_t>(target.dstGroupIndex - 1);
    if (index >= groups.size()) {
        core::printInfo("getGroup error");
        return;
    }
    groups[index].push_back(card);
    sortGroup(groups[index]);
    // A card laid off on one's own meld wears one's own colour, which a card of the meld itself does not.
    if (card.srcSeatId == target.dstSeatId)
        m_ownLayOffs.push_back(card.cardByte);
}

// The groups come by rising server seat, and within a seat in the order they were laid.
MeldList TableMelds::getAllPanelGroups() const {
    MeldList all;
    for (const auto& [seat, groups] : m_groups) {
        for (const auto& group : groups) {
            CardList cards;
            for (const MeldedCard& card : group)
                cards.push_back(card.cardByte);
            all.push_back(std::move(cards));
        }
    }
    return all;
}

void TableMelds::await(const CardList& cards) {
    for (const Card card : cards) {
        if (!CardTools::isContainValue(m_awaited, card))
            m_awaited.push_back(card);
    }
}

// The card leaves the awaited list, so a later show draws it open, and a face already on the
// screen is shown without a redraw. The four panels are searched because the caller names no seat.
void TableMelds::reveal(Card card) {
    std::erase(m_awaited, card);
    for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
        const auto* panel = panelView(seat).getChildByName("meld_panel");
        if (auto* face = panel ? panel->findChildByName("card_" + toString(card)) : nullptr)
            face->show();
    }
}

void TableMelds::show(Card head) {
    placePanels();
    // Old panels go from the four seats, not just the occupied ones, so a player who has left
    // leaves no melds on the screen.
    for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
        if (auto* old = panelView(seat).getChildByName("meld_panel"))
            old->destroy();
    }
    // The colour goes by the place on the user's screen, not by the server seat. If the player has
    // left, the colour of place 1 stands in.
    const auto colourOf = [this](int seatId) {
        const Player* player = m_table.seats.at(seatId);
        return player ? player->getLocalSeatId() : 1;
    };
    for (Player* player : m_table.seats.all()) {
        const int seat = player->getSeatId();
        auto& view = panelView(seat);
        const auto kept = m_rowSpaces.find(seat);
        // The places above the pile, 1 and 4, are those at the top of the screen.
        const int local = player->getLocalSeatId();
        const auto gather = local == 1 || local == 4 ? MeldPanel::Gather::Bottom : MeldPanel::Gather::Top;
        auto& panel = view.add<MeldPanel>(view.getSize(), seat,
                                          kept == m_rowSpaces.end() ? MeldPanel::kRowSpace : kept->second, gather);
        panel.setName("meld_panel");
        panel.setMelds(of(seat), colourOf, {.hidden = m_awaited, .ownLayOffs = m_ownLayOffs, .head = head});
        // The next panel for this seat starts from the spacing this one ended with, rather than
        // from kRowSpace.
        m_rowSpaces[seat] = panel.rowSpace();
    }
}

std::optional<CardFlights::End> TableMelds::endOf(int ownerSeat, Card card) const {
    const Player* owner = m_table.seats.at(ownerSeat);
    if (!owner)
        return {};
    const auto* panel = panelView(ownerSeat).getChildByName("meld_panel");
    const auto* face = panel ? panel->findChildByName("card_" + toString(card)) : nullptr;
    if (!face)
        return {};
    return CardFlights::endOf(face->getScreenRect());
}

void TableMelds::label(int seatId, std::size_t groupNumber, int kind) {
    const Player* owner = m_table.seats.at(seatId);
    if (!owner || groupNumber == 0)
        return;
    auto& panel = panelView(seatId);
    const auto* group = panel.findChildByPath("meld_panel/meld_" + std::to_string(groupNumber));
    if (!group)
        return;
    auto& label = panel.add<CardGroupAnim>();
    label.setName("anim_group");
    // The label is centred on the group: for a group at x 100 that is 60 wide, the centre is 130,
    // and a label 40 wide starts at 110.
    const core::Vec2 centre = group->getPos() + core::Vec2{group->getSize().width / 2, group->getSize().height / 2};
    label.setPos(centre.x - label.getSize().width / 2, centre.y - label.getSize().height / 2);
    // The handler is set before play, so it is in place whenever the animation ends.
    label.setOnAnimEnd({label, [&label] { label.destroy(); }});
    label.play(kind);
}

core::DrawingBase& meldPanelView(core::DrawingBase& screen, int seatId) {
    return screen.find("view_panel_" + std::to_string(seatId));
}

core::DrawingBase& TableMelds::panelView(int seatId) const {
    return meldPanelView(m_table.screen, seatId);
}

// Each seat's panel goes where the layout has the panel of the seat's place on the screen, so that the user's melds
// always lie before the user, whichever seat the server gave.
void TableMelds::placePanels() {
    // The places are read once, before the first setPos. Read later, they would be those of panels
    // already moved. If the user has server seat 3 and local seat 1, view 3 goes where view 1
    // stood.
    if (!m_places[1]) {
        for (int local = 1; local <= SEAT_COUNT; ++local)
            m_places[static_cast<std::size_t>(local)] = panelView(local).getPos();
    }
    for (const Player* player : m_table.seats.all()) {
        const auto local = static_cast<std::size_t>(player->getLocalSeatId());
        // Place 0 is never filled, and a negative local seat becomes a huge number in the cast, so
        // either leaves the panel where it is.
        if (local < m_places.size() && m_places[local])
            panelView(player->getSeatId()).setPos(*m_places[local]);
    }
}

} // namespace dummy
