#include "games/mixed_ten/room/card_node.h"

#include "ui/image.h"

namespace mixed_ten {

namespace {

constexpr int kRaiseSlot = 1;
constexpr base::Millis kRaiseTime{60};
constexpr core::Color kEnabledTint{255, 255, 255};
constexpr core::Color kDisabledTint{150, 150, 150};
constexpr core::Vec2 kIndexAt{1, 4};
constexpr core::Vec2 kTenIndexAt{-7, 4};

struct Badge {
    std::string_view name;
    std::string_view file;
    core::Vec2 at; ///< its top left corner on the face, partly above the card's top edge
};

constexpr Badge kBadges[] = {
    {CardNode::kWild, "mixedTen/card/main_card_sign.png", {33, -9}},
    {CardNode::kDead, "mixedTen/card/dis_card_sign.png", {33, -7}},
    {CardNode::kTip, "mixedTen/card/tips_sign.png", {33, -35}},
};

constexpr const char* kMarks[] = {"img_value", "img_stype", "img_btype"};

bool isRed(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts;
}

} // namespace

// A byte that is no card draws a plain face: the layout's own marks would read as a card of the deck.
CardNode::CardNode(Card card) : CardFace("view/mixedTen/cardLayout", "mixedTen/card/common_card"), m_card(card) {
    for (const char* mark : kMarks)
        root().find(mark).setVisible(false);
    draw();
}

void CardNode::createFromOld(Card card) {
    m_card = card;
    draw();
    if (m_state == CardState::Unset)
        setCardStatus(CardState::Normal);
}

void CardNode::draw() {
    // A byte that is no card leaves the face as it was.
    if (!m_card.valid())
        return;
    for (const char* mark : kMarks)
        root().find(mark).setVisible(true);
    setMarks({.rank = m_card.value(),
              .suit = static_cast<int>(m_card.suit()),
              .isRed = isRed(m_card.suit()),
              .hasCourtPicture = true});
    // The index stands in the middle of its picture; the ten's two digits keep to the card's edge instead, so that a
    // badge in the corner leaves them whole.
    root().find("img_value").setPos(m_card.value() == 10 ? kTenIndexAt : kIndexAt);
}

void CardNode::showWildMarks(Wild wild) {
    showWildFlag(isWild(m_card, wild));
    showDisFlag(isDead(m_card, wild));
}

void CardNode::showBadge(std::string_view name, bool show) {
    if (auto* shown = root().getChildByName(name)) {
        shown->setVisible(show);
        return;
    }
    if (!show)
        return;
    for (const Badge& badge : kBadges) {
        if (badge.name != name)
            continue;
        auto& image = root().add<ui::Image>(std::string(badge.file));
        image.setName(std::string(name));
        image.setPos(badge.at.x, badge.at.y);
        if (name != kTip)
            image.setTransparency(m_cornerCovered ? 0 : 1);
    }
}

bool CardNode::badgeShown(std::string_view name) const {
    const auto* badge = root().getChildByName(name);
    return badge && badge->getVisible();
}

void CardNode::setCornerCovered(bool covered) {
    m_cornerCovered = covered;
    for (const std::string_view name : {kWild, kDead}) {
        if (auto* badge = root().getChildByName(name))
            badge->setTransparency(covered ? 0 : 1);
    }
}

bool CardNode::badgeInSight(std::string_view name) const {
    return badgeShown(name) && (name == kTip || !m_cornerCovered);
}

void CardNode::setEnable(bool enable) {
    m_enable = enable;
    setColor(enable ? kEnabledTint : kDisabledTint);
}

void CardNode::showTipsFlag(bool show) {
    m_tipped = show;
    showBadge(kTip, show && m_state != CardState::Dragging);
}

void CardNode::setCardStatus(CardState state) {
    m_lastState = m_state;
    m_state = state;
    removeProp(kRaiseSlot);
    if (m_tipped)
        showBadge(kTip, state != CardState::Dragging);
}

void CardNode::addPopupAnim(float offset) {
    m_lastState = m_state;
    addPropTranslate(kRaiseSlot, {.duration = kRaiseTime, .to = {0, offset}}).setEvent({*this, [this, offset] {
                                                                                            removeProp(kRaiseSlot);
                                                                                            setPos(getPos().x,
                                                                                                   getPos().y + offset);
                                                                                        }});
}

void CardNode::setCardSelected(bool selected) {
    m_selected = selected;
    root().find<ui::Image>("img_select").setVisible(selected);
}

} // namespace mixed_ten
