/*
 * Keeps a list of discarded cards and shows its newest in a fixed row of slots. A change travels
 * one way: the list is altered, updateDisCardView hands visibleDiscards of it to the shared
 * OnlineData, and the binding made in the constructor calls show, which repaints the slots and
 * then the marks on covered cards. The position getters count the list, not the slots, so they
 * already reckon with a card that no refresh has shown. No list at all and a list without cards
 * are different states, and topSlot and getCurrentDisCardPos answer differently for them.
 */
#include "games/mixed_ten/room/discard_pile.h"

#include "core/property.h"
#include "core/touch.h"
#include "ui/image.h"

#include <algorithm>
#include <string>

namespace mixed_ten {

namespace {

constexpr core::Color kLit{255, 255, 255};
constexpr core::Color kDim{150, 150, 150};
// Replaces the constructor's smaller size each time show fills a slot.
constexpr core::Size kSlotCard{CardConfig::width * 1.2f, CardConfig::height * 1.25f};

} // namespace

DiscardPile::DiscardPile(core::DrawingBase& view, OnlineData& online) : m_view(view), m_online(online) {
    for (std::size_t number = 1; number <= MAX_DIS_CARD; ++number) {
        auto& card = m_view.find("view_card" + std::to_string(number)).add<CardNode>(Card(Suit::Hearts, 2));
        card.setSize({CardConfig::width * 1.1f, CardConfig::height * 1.1f});
        card.setVisible(false);
        card.setClickAble(false);
        // The handler stays on the node for good, so it asks getClickAble at each touch: show
        // moves that right to whichever slot is on top.
        card.setEventTouch({*this, [this, &card](const core::TouchEvent& touch) {
                                if (card.getClickAble() && touch.action == core::kFingerUp)
                                    takeTop();
                            }});
        m_slots[number - 1] = &card;
    }
    UIEx::bind(*this, m_online.discards, [this](const CardList& visible, const CardList&) { show(visible); });
}

void DiscardPile::show(const CardList& visible) {
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        CardNode& card = *m_slots[i];
        // Every refresh dims all the slots, so setDiscardsEnable(true) has to come after it to
        // leave the top card lit.
        card.getParent()->setColor(kDim);
        if (i >= visible.size()) {
            card.setVisible(false);
            continue;
        }
        card.setVisible(true);
        card.createFromOld(visible[i]);
        card.setSize(kSlotCard);
        if (m_wild)
            card.showWildMarks(m_wild);
        card.setClickAble(i + 1 == visible.size());
    }
    if (core::DrawingBase* empty = m_view.findChildByName("img_discard_empty"))
        empty->setVisible(visible.empty());
    showBuriedMarks(visible.size());
}

namespace {

// Converts both corners and subtracts, so that any scaling between the node and the surface is in
// the size too.
core::Rect surfaceRect(const core::DrawingBase& node) {
    const core::Vec2 corner = node.convertPointToSurface({});
    const core::Vec2 end = node.convertPointToSurface({node.getSize().width, node.getSize().height});
    return {corner, core::Size{end.x - corner.x, end.y - corner.y}};
}

} // namespace

// Each card of the row lies over the right of the one before, where its wild or dead badge stands. A covered card
// shows only a strip at its left, its index at the top: its badge leaves the corner, half under the next card, and
// stands over the row inside that strip instead, below the index and hanging over the card's foot onto the pile's
// panel, as large as that room allows, so that it reads at a glance and hides neither the index nor the card laid on
// it. Each card wears one badge; the top card wears its own in its corner.
void DiscardPile::showBuriedMarks(std::size_t shown) {
    constexpr float kGap = 2;
    core::DrawingBase& marks = m_view.find("view_marks");
    marks.removeAllChildren();
    const core::DrawingBase* panel = m_view.getParent();
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        m_slots[i]->setCornerCovered(i + 1 < shown);
    for (std::size_t i = 0; i + 1 < shown && i < m_slots.size(); ++i) {
        const CardNode& card = *m_slots[i];
        const core::Rect face = surfaceRect(card);
        // With a face from x 100 to 180 and the next card at 140, the strip is 40 wide. A gap of 2
        // at each side leaves a badge of 36, set at 102, if the height allows it.
        const float stripRight = std::min(face.x + face.width, surfaceRect(*m_slots[i + 1]).x);
        float indexBottom = face.y;
        for (const char* part : {"img_value", "img_stype"}) {
            if (const core::DrawingBase* image = card.root().findChildByName(part)) {
                const core::Rect rect = surfaceRect(*image);
                indexBottom = std::max(indexBottom, rect.y + rect.height);
            }
        }
        const float top = indexBottom + kGap;
        float bottom = face.y + face.height;
        if (panel) {
            const core::Rect under = surfaceRect(*panel);
            bottom = std::max(bottom, under.y + under.height - kGap);
        }
        const float side = std::min(stripRight - face.x - 2 * kGap, bottom - top);
        if (side <= 0)
            continue;
        const float left = face.x + (stripRight - face.x - side) / 2;
        for (const std::string_view name : {CardNode::kWild, CardNode::kDead}) {
            const core::DrawingBase* badge = card.badgeShown(name) ? card.root().getChildByName(name) : nullptr;
            if (!badge)
                continue;
            auto& mark = marks.add<ui::Image>(dynamic_cast<const ui::Image&>(*badge).getFile());
            mark.setName(std::string(name) + "_" + std::to_string(i + 1));
            // Both corners are converted, since a length on the surface need not be the same
            // length inside the marks' view.
            const core::Vec2 at = marks.convertSurfacePointToView({left, top});
            const core::Vec2 end = marks.convertSurfacePointToView({left + side, top + side});
            mark.setPos(at.x, at.y);
            mark.setSize(end.x - at.x, end.y - at.y);
            mark.setColor(kDim);
        }
    }
}

void DiscardPile::addDisCard(Card card) {
    if (!m_disCardList)
        m_disCardList.emplace();
    m_disCardList->push_back(card);
}

// A pile emptied here keeps its list, now without cards, so topSlot then answers 0 and no slot is
// lit.
std::optional<Card> DiscardPile::popDisCard() {
    if (!m_disCardList || m_disCardList->empty())
        return std::nullopt;
    const Card top = m_disCardList->back();
    m_disCardList->pop_back();
    updateDisCardView();
    return top;
}

void DiscardPile::cleanDisCard() {
    m_disCardList.emplace();
    updateDisCardView();
}

void DiscardPile::updateDisCardView() {
    if (m_disCardList)
        m_online.setDiscards(visibleDiscards(*m_disCardList));
}

// Counts slots from 1. Before there is a list it answers 1, the first slot; for an empty list it
// answers 0, which callers must not use as an index.
std::size_t DiscardPile::topSlot() const {
    if (!m_disCardList)
        return 1;
    return std::min(m_disCardList->size(), MAX_DIS_CARD);
}

void DiscardPile::setDiscardsEnable(bool enable) {
    if (const std::size_t top = topSlot(); top > 0)
        m_slots[top - 1]->getParent()->setColor(enable ? kLit : kDim);
}

core::Vec2 DiscardPile::slotPos(std::size_t number) const {
    return m_view.find("view_card" + std::to_string(number)).getAbsolutePos();
}

core::Vec2 DiscardPile::getNextDisCardPos() const {
    const std::size_t count = m_disCardList ? m_disCardList->size() : 0;
    // Two cards on the list give slot 3. A full row gives the last slot, as the older cards move
    // down to make room.
    return slotPos(std::min(count + 1, MAX_DIS_CARD));
}

core::Vec2 DiscardPile::getCurrentDisCardPos(core::Vec2 otherwise) const {
    if (!m_disCardList)
        return otherwise;
    // The card is already off the list, so the size plus one is its old slot: a pile of four is
    // now three, and the card lay in slot 4.
    return slotPos(std::min(m_disCardList->size() + 1, MAX_DIS_CARD));
}

std::optional<core::Vec2> DiscardPile::getDisCardPos() const {
    if (!m_disCardList || m_disCardList->empty())
        return std::nullopt;
    return slotPos(topSlot());
}

} // namespace mixed_ten
