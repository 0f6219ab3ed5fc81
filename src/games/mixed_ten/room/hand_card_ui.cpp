/*
 * Runs a row of card nodes through its deal, touches, draws, discards and sorting. m_myCardInfo
 * holds the cards and m_myCardTable their nodes; the two are changed together but may differ in
 * length while a deal runs. Methods and gestures set a node's status and its stateChange mark, and
 * drawingCard then turns the marked statuses into positions. setMyCards comes first, then
 * showMyCard for a timed deal or reconnectShowMyCard for the whole row at once. A gesture goes
 * from onClick to endGesture, which reports to the owner through the callbacks.
 */
#include "games/mixed_ten/room/hand_card_ui.h"

#include "core/touch.h"

#include <algorithm>

namespace mixed_ten {

namespace {

// One fixed slot for the slide, so that a new sort can remove the slide of the last one.
constexpr int kSortSlot = 41;
constexpr base::Millis kSortSlide{150};
// Lifts the dragged card over the row, whose levels count up from 0.
constexpr int kDragLevel = 100;
constexpr core::Color kEnabledTint{255, 255, 255};
constexpr core::Color kDisabledTint{150, 150, 150};
constexpr core::Size kCanvas{1280, 720};

// Such a card has left the row's layout, though its node may still be in m_myCardTable.
bool isOut(const CardNode& card) {
    return card.getCardStatus() == CardState::End || card.getCardStatus() == CardState::Waiting;
}

// The span is shared among the gaps: 600 over seven cards is 100 a step. The clamp then has the
// last word, so a long row may outgrow the span and a short one does not fill it.
float spacing(std::size_t count) {
    const float spread = count > 1 ? (CardConfig::lastCardX - CardConfig::firstCardX) / float(count - 1) : 0;
    return std::clamp(spread, CardConfig::space, CardConfig::spaceMax);
}

} // namespace

// The row is laid out on a canvas of the design's size that stands at the foot of the screen, in its middle, so that
// the hand keeps to the bottom of a taller screen.
HandCardUI::HandCardUI() {
    setSize(kCanvas);
    align(core::kAlignBottom, 0, 0);
}

// With cards 100 wide and a step of 80, five cards take 4 * 80 + 100 = 420, so the row starts at
// (1280 - 420) / 2 = 430 and card 2 stands at 590, each plus leftX. The guard for a count of 0
// keeps the unsigned subtraction from wrapping round.
float HandCardUI::leftOf(std::size_t index, std::size_t count) {
    const float step = spacing(count);
    const float first =
        (kCanvas.width - (float(count > 0 ? count - 1 : 0) * step + CardConfig::width)) / 2 + CardConfig::leftX;
    return first + float(index) * step;
}

void HandCardUI::setMyCards(CardList cards) {
    // Only the list changes here. Nodes of an earlier hand stay in m_myCardTable until
    // removeMyCards, and a new deal would add to them.
    m_myCardInfo = std::move(cards);
}

// Makes the node but neither places it nor puts it in m_myCardTable: the caller does both. m_wild
// must be set before, as the marks are put on here.
CardNode& HandCardUI::createCard(Card card) {
    auto& node = add<CardNode>(card);
    node.setSize({CardConfig::width, CardConfig::height});
    if (m_wild)
        node.showWildMarks(m_wild);
    node.setCardStatus(CardState::Normal);
    node.stateChange = true;
    node.setEventTouch({*this, [this, &node](const core::TouchEvent& touch) { onClick(node, touch); }});
    // A card that comes while the hand is locked looks and acts locked with the rest.
    node.setColor(m_isCardsEnable ? kEnabledTint : kDisabledTint);
    node.setPickable(m_isCardsEnable);
    return node;
}

void HandCardUI::showMyCard(base::Millis step, Wild wild) {
    m_wild = wild;
    m_step = 0;
    m_dealTimer = after(step, [this, step] { dealNext(step); });
}

void HandCardUI::dealNext(base::Millis step) {
    ++m_step;
    // One tick more than there are cards: with ten cards, tick 11 ends the deal. The hand is then
    // left unpickable until a later call, such as setHandCardEnable, changes that.
    if (m_step > m_myCardInfo.size()) {
        drawingCard();
        setHandCardPickable(false);
        return;
    }
    m_myCardTable.push_back(&createCard(m_myCardInfo[m_step - 1]));
    // The row grows from its middle, each card arriving a step after the last.
    for (std::size_t i = 0; i < m_myCardTable.size(); ++i)
        m_myCardTable[i]->setPos(leftOf(i, m_myCardTable.size()), CardConfig::topY);
    m_dealTimer = after(step, [this, step] { dealNext(step); });
}

void HandCardUI::finishDeal() {
    if (!dealing())
        return;
    // The timer goes first, so that no later tick lays a card that the loop below has laid
    // already.
    m_dealTimer = {};
    // The number of nodes laid is the index of the next card, so the order of m_myCardInfo has to
    // hold while a deal runs.
    while (m_myCardTable.size() < m_myCardInfo.size())
        m_myCardTable.push_back(&createCard(m_myCardInfo[m_myCardTable.size()]));
    drawingCard();
}

void HandCardUI::reconnectShowMyCard(Wild wild) {
    if (m_myCardInfo.empty())
        return;
    m_wild = wild;
    for (std::size_t i = 0; i < m_myCardInfo.size(); ++i) {
        CardNode& node = createCard(m_myCardInfo[i]);
        // The full count is known from the start, so each card goes straight to its final place.
        node.setPos(leftOf(i, m_myCardInfo.size()), CardConfig::topY);
        node.setLevel(static_cast<int>(i));
        m_myCardTable.push_back(&node);
    }
}

void HandCardUI::drawingCard() {
    std::vector<CardNode*> row;
    for (CardNode* card : m_myCardTable) {
        if (!isOut(*card) && card->getCardStatus() != CardState::Dragging)
            row.push_back(card);
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
        CardNode& card = *row[i];
        card.setLevel(static_cast<int>(i));
        // An unmarked card gets a new level but keeps its position. The rest of the row therefore
        // stands still while one card is dragged, and whoever changes the number of cards must
        // mark them all.
        if (!card.stateChange)
            continue;
        const float x = leftOf(i, row.size());
        switch (card.getCardStatus()) {
        case CardState::Normal:
            card.setPos(x, CardConfig::topY);
            card.setCardSelected(false);
            break;
        // A card under the finger keeps its look and moves with the row.
        case CardState::NormalSelected:
            card.setPos(x, CardConfig::topY);
            break;
        case CardState::PopupSelected:
            card.setPos(x, CardConfig::topY - CardConfig::upCardY);
            break;
        case CardState::Popup:
            if (card.getLastCardStatus() == CardState::Normal ||
                card.getLastCardStatus() == CardState::NormalSelected) {
                // A card coming up from the row is set on the row's line first and rises from
                // there. One that was already raised or dragged is set at its raised height with
                // no animation.
                card.setPos(x, CardConfig::topY);
                card.addPopupAnim(-CardConfig::upCardY);
            } else {
                card.setPos(x, CardConfig::topY - CardConfig::upCardY);
            }
            card.setCardSelected(true);
            break;
        default:
            break;
        }
    }
    for (CardNode* card : m_myCardTable)
        card->stateChange = false;
}

CardNode* HandCardUI::selected() const {
    // The index is a place in m_myCardTable, not a card, so it is checked against the present size
    // and must be dropped when the nodes change order.
    return m_selectIndex && *m_selectIndex < m_myCardTable.size() ? m_myCardTable[*m_selectIndex] : nullptr;
}

void HandCardUI::onClick(CardNode& card, const core::TouchEvent& touch) {
    // The hand locked under the finger: the press ends as if it never was, and the card goes back into the row.
    if (touch.action != core::kFingerDown && touch.action != core::kFingerMove && m_gesture && !m_isCardsEnable) {
        // This ending calls none of the callbacks, so the owner hears of neither a tap nor a
        // throw.
        m_gesture = false;
        m_isMove = false;
        for (CardNode* each : m_myCardTable) {
            const CardState state = each->getCardStatus();
            if (state == CardState::NormalSelected || state == CardState::Dragging) {
                each->setCardStatus(CardState::Normal);
                each->stateChange = true;
            } else if (state == CardState::PopupSelected) {
                each->setCardStatus(CardState::Popup);
                each->stateChange = true;
            }
        }
        drawingCard();
        return;
    }
    // Moves and lifts count only after a press that was accepted below, and only while the hand is
    // enabled.
    if (touch.action != core::kFingerDown && (!m_gesture || !m_isCardsEnable))
        return;
    if (touch.action == core::kFingerDown) {
        // Cleared before the checks, so that a press on a refused card leaves no gesture for its
        // moves to continue.
        m_gesture = false;
        m_isMove = false;
        const auto place = std::find(m_myCardTable.begin(), m_myCardTable.end(), &card);
        if (place == m_myCardTable.end() || isOut(card) || card.getCardStatus() == CardState::Dragging)
            return;
        // A card left waiting after a drag comes back into the row.
        if (CardNode* before = selected(); before && before != &card && before->getCardStatus() != CardState::End) {
            // This also lowers the card that the last gesture raised, when another one is pressed.
            before->setCardStatus(CardState::Normal);
            before->stateChange = true;
        }
        // The pressed status remembers where the card stood, and endGesture turns it over: Normal
        // goes by NormalSelected to Popup, and Popup by PopupSelected back to Normal.
        card.setCardStatus(card.getCardStatus() == CardState::Normal ? CardState::NormalSelected
                                                                     : CardState::PopupSelected);
        card.stateChange = true;
        m_selectIndex = static_cast<std::size_t>(place - m_myCardTable.begin());
        m_gesture = true;
        m_shouldRedrawOnMove = true;
        drawingCard();
        return;
    }
    if (touch.action == core::kFingerMove) {
        CardNode* moving = selected();
        if (!moving || isOut(*moving))
            return;
        const core::Vec2 at = convertSurfacePointToView(touch.point);
        // Smaller y is higher. Once the finger has crossed the line the drag lasts until the lift:
        // with the line at 500, a move to 480 starts it and a return to 520 does not end it.
        m_isMove = m_isMove || at.y < CardConfig::cardLine;
        if (m_isMove) {
            moving->setCardStatus(CardState::Dragging);
            moving->stateChange = true;
            moving->setLevel(kDragLevel);
            // Holds the card by the middle of its foot, so that the finger does not cover its
            // face.
            moving->setPos(at.x - CardConfig::width / 2, at.y - CardConfig::height);
        }
        // One redraw for each press, at its first move; drawingCard leaves out a card being
        // dragged, so the position just set stands.
        if (std::exchange(m_shouldRedrawOnMove, false))
            drawingCard();
        return;
    }
    endGesture(touch);
}

void HandCardUI::endGesture(const core::TouchEvent& touch) {
    m_touchEndCallback();
    m_isMove = false;
    m_gesture = false;
    CardNode* thrown = nullptr;
    if (CardNode* moving = selected(); moving && moving->getCardStatus() == CardState::Dragging) {
        // The finger's last point decides, not the card's. A card brought back below the line
        // stays in the hand, raised.
        const bool beyond = convertSurfacePointToView(touch.point).y < CardConfig::cardLine;
        moving->setCardStatus(beyond ? CardState::Waiting : CardState::Popup);
        moving->stateChange = true;
        if (beyond)
            thrown = moving;
    }
    // Finishes a plain tap. A dragged card has got its new status above, so this loop passes it
    // by.
    for (CardNode* card : m_myCardTable) {
        if (card->getCardStatus() == CardState::NormalSelected || card->getCardStatus() == CardState::PopupSelected) {
            card->setCardStatus(card->getCardStatus() == CardState::NormalSelected ? CardState::Popup
                                                                                   : CardState::Normal);
            card->stateChange = true;
        }
    }
    // The room may empty the hand from either call, so nothing of it is touched after them.
    m_shouldRedrawOnMove = true;
    drawingCard();
    // The callback may destroy the hand itself, so the object is checked before its members are
    // used again.
    const core::Weak<HandCardUI> alive(*this);
    if (thrown)
        m_cardMoveOutCallback(*thrown);
    if (!alive)
        return;
    // Gathered after the throw was reported, so that the count holds whatever the owner changed in
    // that call.
    const std::vector<CardNode*> raised = get_card_popup();
    m_cardPopUpCallback(static_cast<int>(raised.size()), raised.empty() ? nullptr : raised.front());
}

// A card that comes while the deal is still laying the hand down ends the deal first: the deal lays only its own cards.
CardNode* HandCardUI::InCard(Card card) {
    if (m_myCardInfo.empty() && m_myCardTable.empty())
        return nullptr;
    // Has to come before the new card joins the list: the deal would otherwise lay it, and
    // createCard below would make a second node for it.
    finishDeal();
    m_myCardInfo.push_back(card);
    // One more card changes the step and the start of the row, so every card has to move.
    for (CardNode* node : m_myCardTable)
        node->stateChange = true;
    CardNode& node = createCard(card);
    const std::size_t place = m_myCardTable.size();
    node.setPos(leftOf(place, place + 1), CardConfig::topY);
    node.setLevel(static_cast<int>(place));
    m_myCardTable.push_back(&node);
    drawingCard();
    return &node;
}

CardNode* HandCardUI::onOutCard(Card card) {
    if (m_myCardInfo.empty() && m_myCardTable.empty())
        return nullptr;
    // A card that the deal has not yet laid needs its node now, to be found and handed out.
    finishDeal();
    std::erase(m_myCardInfo, card);
    CardNode* out = nullptr;
    for (CardNode* node : m_myCardTable) {
        if (node->getCardStatus() == CardState::End) {
            node->setColor(kEnabledTint);
            continue;
        }
        node->stateChange = true;
        if (node->card() == card && !out) {
            node->setCardStatus(CardState::End);
            node->setColor(kEnabledTint);
            out = node;
        } else {
            // The rest of the hand goes back to rest: raised cards come down, and a card left
            // waiting rejoins the row. This happens even when the given card is not found and the
            // answer is null.
            node->setPickable(true);
            node->setCardStatus(CardState::Normal);
        }
    }
    // Done after the loop, since erasing inside it would invalidate its iterators. The node itself
    // lives on for the caller.
    if (out)
        std::erase(m_myCardTable, out);
    if (m_selectIndex && selected() != nullptr && out)
        m_selectIndex.reset();
    drawingCard();
    return out;
}

void HandCardUI::sortCards() {
    m_myCardInfo = RoomCardTools::sortByMixedTen(m_myCardInfo, m_wild);
    if (m_myCardInfo.empty())
        return;
    // The places are taken in the old order before any node moves; the first sorted card then gets
    // the first place, and so on.
    std::vector<core::Vec2> places;
    for (CardNode* node : m_myCardTable)
        places.push_back(node->getPos());
    std::vector<CardNode*> sorted;
    for (const Card card : m_myCardInfo) {
        const auto node = std::find_if(m_myCardTable.begin(), m_myCardTable.end(),
                                       [&](CardNode* each) { return each->card() == card; });
        // A card still without a node, as in the middle of a deal, is passed over.
        if (node == m_myCardTable.end() || sorted.size() >= places.size())
            continue;
        CardNode& moved = **node;
        const core::Vec2 from = moved.getPos();
        const core::Vec2 to = places[sorted.size()];
        moved.stateChange = true;
        moved.removeProp(kSortSlot);
        moved.setPos(to.x, to.y);
        // The node is at its new place already and only looks as if it slides: going from x 300 to
        // 500 it starts with an offset of -200.
        moved.addPropTranslate(kSortSlot, {.duration = kSortSlide, .from = {from.x - to.x, 0}});
        sorted.push_back(&moved);
    }
    // A node that the information no longer holds keeps its place at the end, until its owner deletes it.
    for (CardNode* node : m_myCardTable) {
        if (std::find(sorted.begin(), sorted.end(), node) == sorted.end())
            sorted.push_back(node);
    }
    // Levels are not changed here; the next drawingCard numbers them in the new order.
    m_myCardTable = std::move(sorted);
    m_selectIndex.reset();
}

void HandCardUI::setOutCardTipsVisible(bool visible) {
    const CardList tips = visible ? getTipsArray() : CardList{};
    for (CardNode* node : m_myCardTable) {
        // Showing only adds flags: those of an earlier call stay until a call with false takes
        // them off.
        if (!visible)
            node->showTipsFlag(false);
        else if (std::find(tips.begin(), tips.end(), node->card()) != tips.end())
            node->showTipsFlag(true);
    }
}

CardList HandCardUI::getTipsArray() {
    // Reorders the list but not the nodes, so the two may stand in different orders until
    // sortCards.
    m_myCardInfo = RoomCardTools::sortByMixedTen(m_myCardInfo, m_wild);
    return RoomCardTools::getTipsArray(m_myCardInfo, m_wild);
}

void HandCardUI::setHandCardEnable(bool enable) {
    m_isCardsEnable = enable;
    for (CardNode* node : m_myCardTable) {
        // The condition reads as (End or enabled): a card already given up keeps its full colour
        // when the hand is locked.
        node->setColor(node->getCardStatus() == CardState::End || enable ? kEnabledTint : kDisabledTint);
        node->setPickable(enable);
    }
}

// Leaves the colour and m_isCardsEnable alone, so a card created later follows that flag and not
// this call.
void HandCardUI::setHandCardPickable(bool pickable) {
    for (CardNode* node : m_myCardTable)
        node->setPickable(pickable);
}

// Unlike the row in drawingCard, this includes a card that is being dragged.
std::vector<CardNode*> HandCardUI::getCurrentCard() const {
    std::vector<CardNode*> row;
    std::copy_if(m_myCardTable.begin(), m_myCardTable.end(), std::back_inserter(row),
                 [](CardNode* card) { return !isOut(*card); });
    return row;
}

std::vector<CardNode*> HandCardUI::get_card_popup() const {
    std::vector<CardNode*> raised;
    // A raised card under the finger is PopupSelected and does not count until the lift settles
    // it.
    std::copy_if(m_myCardTable.begin(), m_myCardTable.end(), std::back_inserter(raised),
                 [](CardNode* card) { return card->getCardStatus() == CardState::Popup; });
    return raised;
}

void HandCardUI::removeMyCards() {
    m_dealTimer = {};
    // A node that onOutCard handed out is no longer in the table, so it is left to its new owner.
    for (CardNode* node : m_myCardTable)
        node->destroy();
    m_myCardTable.clear();
    m_myCardInfo.clear();
    m_selectIndex.reset();
    // With the gesture dropped, the lift of a finger still down is ignored by onClick.
    m_gesture = false;
    m_isMove = false;
    // A card that was raised is no longer held: the room forgets it and its discard button goes off.
    m_cardPopUpCallback(0, nullptr);
}

} // namespace mixed_ten
