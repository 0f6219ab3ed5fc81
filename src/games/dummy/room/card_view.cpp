#include "games/dummy/room/card_view.h"

#include "table/widgets/card_face.h"
#include "ui/button.h"
#include "ui/image.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dummy {

namespace {

constexpr core::Size kCardArt{134, 178};
constexpr float kLift = 26;
constexpr int kGlideSlot = 1;
constexpr base::Millis kGlide{300};
constexpr int kDragSlot = 2;
/// Less than this is a finger that trembles on a tap.
constexpr float kDragStart = 14;

bool isRed(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts;
}

} // namespace

table::CardFace& addCard(core::DrawingBase& parent, Card card, float height) {
    auto& face = parent.add<table::CardFace>("view/dummy/cardLayout", "dummy/card/dummy_common_card");
    face.setMarks({.rank = card.rank(), .suit = static_cast<int>(card.suit()), .isRed = isRed(card.suit())});
    face.setSize(kCardArt.width * height / kCardArt.height, height);
    return face;
}

void markHeadCard(table::CardFace& face) {
    auto& crown = face.root().add<ui::Image>("dummy/card/first_flag.png");
    crown.setName("img_first");
    crown.align(core::kAlignBottomLeft, 4, 6);
}

CardRow::CardRow(const Style& style) : m_style(style) {}

float CardRow::spacing() const {
    const float width = kCardArt.width * m_style.cardHeight / kCardArt.height;
    if (m_cards.size() < 2)
        return m_style.spacing;
    return std::min(m_style.spacing, (m_style.maxWidth - width) / static_cast<float>(m_cards.size() - 1));
}

void CardRow::setCards(const CardList& cards) {
    const CardList lifted = selected();
    m_cards = cards;
    m_lifted.assign(m_cards.size(), false);
    for (std::size_t i = 0; i < m_cards.size(); ++i)
        m_lifted[i] = CardTools::isContainValue(lifted, m_cards[i]);
    std::erase_if(m_awaited, [this](Card card) { return !CardTools::isContainValue(m_cards, card); });
    m_marks.clear();
    redraw();
}

void CardRow::arrange(const CardList& cards) {
    std::vector<float> before(cards.size(), 0);
    const float step = spacing();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto old = std::ranges::find(m_cards, cards[i]);
        if (old != m_cards.end())
            before[i] = static_cast<float>(old - m_cards.begin()) * step;
    }
    setCards(cards);
    std::vector<float> offsets(cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i)
        offsets[i] = before[i] - static_cast<float>(i) * spacing();
    glide(offsets, {});
}

void CardRow::fanOut(std::function<void()> done) {
    endGlide();
    std::vector<float> offsets(m_cards.size());
    for (std::size_t i = 0; i < m_cards.size(); ++i)
        offsets[i] = -static_cast<float>(i) * spacing();
    glide(offsets, std::move(done));
}

void CardRow::glide(const std::vector<float>& offsets, std::function<void()> done) {
    m_moving = true;
    m_onGlided = std::move(done);
    std::size_t i = 0;
    for (auto* child : getChildren()) {
        if (i < offsets.size())
            child->addPropTranslate(kGlideSlot,
                                    {.duration = kGlide, .from = {offsets[i], 0}, .ease = core::Ease::SinOut});
        ++i;
    }
    performWithDelay(
        [this, glide = ++m_glides] {
            if (glide == m_glides)
                endGlide();
        },
        kGlide);
}

void CardRow::endGlide() {
    if (!m_moving)
        return;
    // Whatever ends the glide, on time or cut short by a new layout, gives the row back to the finger.
    m_moving = false;
    if (auto done = std::exchange(m_onGlided, {}))
        done();
}

CardList CardRow::selected() const {
    CardList chosen;
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        if (m_lifted[i])
            chosen.push_back(m_cards[i]);
    }
    return chosen;
}

void CardRow::select(const CardList& cards) {
    for (std::size_t i = 0; i < m_cards.size(); ++i)
        m_lifted[i] = CardTools::isContainValue(cards, m_cards[i]);
    redraw();
}

void CardRow::clearSelection() {
    std::fill(m_lifted.begin(), m_lifted.end(), false);
    redraw();
}

void CardRow::setDangerMarks(const std::vector<CardTools::Danger>& marks) {
    m_marks = marks;
    redraw();
}

void CardRow::setHeadCard(Card head) {
    if (head == m_head)
        return;
    m_head = head;
    redraw();
}

core::Vec2 CardRow::centreOf(std::size_t index) const {
    const core::Rect frame = getScreenRect();
    const float width = kCardArt.width * m_style.cardHeight / kCardArt.height;
    // The uncovered strip of each card but the last is what a finger can reach.
    const bool last = index + 1 == m_cards.size();
    const float reach = last ? width / 2 : std::min(spacing(), width) / 2;
    return {frame.x + static_cast<float>(index) * spacing() + reach, frame.y + m_style.cardHeight / 2 + kLift};
}

std::optional<core::Rect> CardRow::rectOf(Card card) const {
    const auto* face = getChildByName(std::string(m_style.namePrefix) + toString(card));
    if (!face)
        return {};
    return face->getScreenRect();
}

void CardRow::await(const CardList& cards) {
    for (const Card card : cards) {
        if (!CardTools::isContainValue(m_cards, card) || CardTools::isContainValue(m_awaited, card))
            continue;
        m_awaited.push_back(card);
        if (auto* face = getChildByName(std::string(m_style.namePrefix) + toString(card)))
            face->hide();
    }
}

void CardRow::arrive(Card card) {
    std::erase(m_awaited, card);
    if (auto* face = getChildByName(std::string(m_style.namePrefix) + toString(card)))
        face->show();
}

void CardRow::redraw() {
    endGlide();
    removeAllChildren();
    const float width = kCardArt.width * m_style.cardHeight / kCardArt.height;
    const float step = spacing();
    const float rowWidth = m_cards.empty() ? 0 : static_cast<float>(m_cards.size() - 1) * step + width;
    setSize(rowWidth, m_style.cardHeight + kLift);
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        auto& face = addCard(*this, m_cards[i], m_style.cardHeight);
        face.setName(std::string(m_style.namePrefix) + toString(m_cards[i]));
        face.setPos(static_cast<float>(i) * step, m_lifted[i] ? 0 : kLift);
        face.setVisible(!CardTools::isContainValue(m_awaited, m_cards[i]));
        if (m_head.byte != 0 && m_cards[i] == m_head)
            markHeadCard(face);
        if (i < m_marks.size() && m_marks[i] != CardTools::Danger::None) {
            const bool feeds = m_marks[i] == CardTools::Danger::Feeds;
            auto& mark = face.add<ui::Image>(feeds ? "dummy/card/flag_danger_2.png" : "dummy/card/flag_danger_1.png");
            mark.setName("img_danger");
            // The strip of a card that the next one leaves uncovered is on its left.
            mark.align(core::kAlignBottomLeft, 6, 6);
        }
        if (m_style.selectable)
            face.setEventTouch({*this, [this, i](const core::TouchEvent& touch) {
                                    if (touch.isTap() && !m_moving && !m_dragged)
                                        toggle(i);
                                }});
        if (m_style.reorderable)
            face.setEventDrag({*this, [this, i, &face](const core::TouchEvent& touch) { drag(i, face, touch); }});
    }
}

void CardRow::drag(std::size_t index, core::DrawingBase& face, const core::TouchEvent& touch) {
    if (touch.action == core::kFingerDown) {
        m_dragFrom = touch.point;
        m_dragged = false;
        return;
    }
    const float dx = touch.point.x - m_dragFrom.x;
    if (m_moving || (!m_dragged && std::abs(dx) < kDragStart))
        return;
    m_dragged = true;
    if (!touch.ends()) {
        // The card rides above its neighbours under the finger.
        face.setLevel(1);
        face.removeProp(kDragSlot);
        face.addPropTranslateSolid(kDragSlot, {dx, 0});
        return;
    }
    const float step = spacing();
    const long last = static_cast<long>(m_cards.size()) - 1;
    const long to = std::clamp(std::lround((static_cast<float>(index) * step + dx) / step), 0L, last);
    moveCard(index, static_cast<std::size_t>(to));
}

void CardRow::moveCard(std::size_t from, std::size_t to) {
    const auto shift = [from, to](auto& list) {
        if (from >= list.size() || to >= list.size())
            return;
        // A copy, not vector<bool>'s proxy, which would follow the erase.
        const typename std::decay_t<decltype(list)>::value_type item = list[from];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), item);
    };
    shift(m_cards);
    shift(m_lifted);
    shift(m_marks);
    redraw();
}

void CardRow::toggle(std::size_t index) {
    if (index >= m_lifted.size())
        return;
    m_lifted[index] = !m_lifted[index];
    redraw();
    if (onSelectionChanged)
        onSelectionChanged();
}

MeldPanel::MeldPanel(core::Size size, int ownerSeat) : m_area(size), m_owner(ownerSeat) {
    setSize(size);
}

void MeldPanel::setMelds(const Groups& groups, const std::function<int(int)>& colourOfSeat, const CardList& hidden,
                         Card head) {
    removeAllChildren();
    if (groups.empty())
        return;
    // Two rows of melds fit a panel; a long hand wraps into a third with smaller cards.
    const float cardHeight = groups.size() > 6 ? 56 : 80;
    const float cardWidth = kCardArt.width * cardHeight / kCardArt.height;
    const float step = cardWidth * 0.42f;
    float x = 6;
    float y = 6;
    int index = 0;
    for (const auto& group : groups) {
        const float width = static_cast<float>(group.size() - 1) * step + cardWidth;
        if (x + width > m_area.width && x > 6) {
            x = 6;
            y += cardHeight + 8;
        }
        auto& meld = add<ui::Node>();
        meld.setName("meld_" + std::to_string(++index));
        meld.setPos(x, y);
        meld.setSize(width, cardHeight);
        float cardX = 0;
        for (const MeldedCard& melded : group) {
            auto& face = addCard(meld, melded.cardByte, cardHeight);
            face.setName("card_" + toString(melded.cardByte));
            face.setPos(cardX, 0);
            face.setVisible(!CardTools::isContainValue(hidden, melded.cardByte));
            if (head.byte != 0 && melded.cardByte == head)
                markHeadCard(face);
            if (melded.srcSeatId != 0 && melded.srcSeatId != m_owner) {
                auto& rim = face.root().add<ui::Image>("dummy/card/flag_" +
                                                       std::to_string(colourOfSeat(melded.srcSeatId)) + ".png");
                rim.setName("img_giver");
            }
            cardX += step;
        }
        x += width + 12;
    }
}

FlowerCard::FlowerCard(int type, int value) : m_type(type), m_value(value) {
    setSize(40, 53);
    const bool bonus = type == static_cast<int>(TokenKind::Bonus);
    const bool penalty = type == static_cast<int>(TokenKind::Penalty);
    // The speto bonus has no picture of its own.
    if ((bonus && value >= 1 && value <= 8 && value != 2) || (penalty && value >= 1 && value <= 7))
        add<ui::Image>("dummy/card/" + std::string(bonus ? "p_" : "d_") + std::to_string(value) + ".png")
            .setSize(40, 53);
}

} // namespace dummy
