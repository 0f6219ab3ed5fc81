#include "games/dummy/room/card_view.h"

#include "table/widgets/card_face.h"
#include "ui/button.h"
#include "ui/image.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace dummy {

namespace {

constexpr core::Size kCardArt{134, 178};
/// A lifted card rises by a seventh of its height.
constexpr float kLiftShare = 1.0f / 7;
constexpr int kGlideSlot = 1;
/// A sort moves each card to its new place in this time.
constexpr base::Millis kGlide{150};
/// The deal's sound: the cards of a fan-out all reach their places as it ends.
constexpr double kFanOutMillis = 750;
constexpr int kDragSlot = 2;
/// Where a panel lays its melds out, in the middle of its view; each meld keeps to a place of its own.
constexpr core::Size kMeldArea{410, 185};
constexpr core::Size kGroupSize{131, 55};
constexpr float kRowSpace = 60;
constexpr float kCardSpace = 20;
/// A card under the finger, or marked as dangerous to discard, is drawn this dim.
constexpr core::Color kGreyTint{156, 156, 156};
constexpr int kFadeSlot = 3;
constexpr float kSlideFrom = 20;

bool isRed(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts;
}

// The badges sit in the strip that the next card of a row leaves uncovered; sizes and places are in the face's own
// 134 x 178 units, so they scale with the card.
constexpr core::Vec2 kBadgeAt{2, 108};
// The glow lies over the face itself.
constexpr int kGlowLevel = 100;

// Each overlay is made the first time a card needs it, and afterwards only shown, hidden or given another picture.
ui::Image& showOverlay(table::CardFace& face, std::string_view name, const std::string& file) {
    if (auto* shown = dynamic_cast<ui::Image*>(face.root().getChildByName(name))) {
        shown->setFile(file);
        shown->show();
        return *shown;
    }
    auto& overlay = face.root().add<ui::Image>(file);
    overlay.setName(std::string(name));
    return overlay;
}

void hideOverlay(table::CardFace& face, std::string_view name) {
    if (auto* shown = face.root().getChildByName(name))
        shown->hide();
}

void showGlow(table::CardFace& face) {
    auto& glow = showOverlay(face, "img_glow", "dummy/card/out_border.png");
    glow.align(core::kAlignCenter);
    glow.setLevel(kGlowLevel);
}

// A speto card is marked wherever it lies: in a hand, on the pile, in a meld or a result.
void showSpetoBadge(table::CardFace& face, bool show) {
    if (!show) {
        hideOverlay(face, "img_speto");
        hideOverlay(face, "img_glow");
        return;
    }
    showOverlay(face, "img_speto", "dummy/card/special_flag.png").setPos(kBadgeAt.x, kBadgeAt.y);
    showGlow(face);
}

} // namespace

table::CardFace& addCard(core::DrawingBase& parent, Card card, float height) {
    return addCard(parent, card, {kCardArt.width * height / kCardArt.height, height});
}

table::CardFace& addCard(core::DrawingBase& parent, Card card, core::Size size) {
    auto& face = parent.add<table::CardFace>("view/dummy/cardLayout", "dummy/card/dummy_common_card");
    face.setMarks({.rank = card.rank(), .suit = static_cast<int>(card.suit()), .isRed = isRed(card.suit())});
    face.setSize(size);
    if (isSpeto(card))
        showSpetoBadge(face, true);
    return face;
}

void markHeadCard(table::CardFace& face, Card card) {
    // A speto head card wears one badge that says both.
    const bool speto = isSpeto(card);
    if (speto)
        showSpetoBadge(face, false);
    showOverlay(face, "img_first", speto ? "dummy/card/first_special_flag.png" : "dummy/card/first_flag.png")
        .setPos(kBadgeAt.x, kBadgeAt.y);
    showGlow(face);
}

CardRow::CardRow(const Style& style) : m_style(style) {
    setSize(m_style.size);
}

float CardRow::spacing() const {
    if (m_cards.size() < 2)
        return m_style.spacing;
    const float room = (m_style.size.width - m_style.cardSize.width) / static_cast<float>(m_cards.size() - 1);
    return std::min(m_style.spacing, room);
}

float CardRow::restingTop() const {
    return m_style.size.height - m_style.cardSize.height;
}

void CardRow::setCards(const CardList& cards) {
    const CardList lifted = selected();
    m_cards = cards;
    m_lifted.assign(m_cards.size(), false);
    for (std::size_t i = 0; i < m_cards.size(); ++i)
        m_lifted[i] = CardTools::isContainValue(lifted, m_cards[i]);
    std::erase_if(m_awaited, [this](Card card) { return !CardTools::isContainValue(m_cards, card); });
    m_marks.clear();
    m_grey.assign(m_cards.size(), false);
    redraw();
    if (onLaidOut)
        onLaidOut();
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
    std::vector<Slide> slides(cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i)
        slides[i] = {.from = before[i] - static_cast<float>(i) * spacing(), .duration = kGlide};
    glide(slides, {});
}

namespace {

CardList sorted(const CardList& cards, CardRow::Sort type) {
    return type == CardRow::Sort::BySuit ? CardTools::sortCardsByType(cards) : CardTools::sortCardsByValue(cards);
}

} // namespace

void CardRow::setSorted(const CardList& cards, Sort type) {
    m_sort = type;
    setCards(sorted(cards, type));
}

void CardRow::sortBy(Sort type) {
    m_sort = type;
    arrange(sorted(m_cards, type));
}

void CardRow::slideIn(const CardList& cards, base::Millis duration) {
    for (const Card card : cards) {
        auto* face = getChildByName(std::string(m_style.namePrefix) + toString(card));
        if (!face)
            continue;
        face->addPropTranslate(kGlideSlot, {.duration = duration, .from = {kSlideFrom, 0}});
        face->addPropTransparency(kFadeSlot, {.duration = duration, .from = 0, .to = 1});
    }
}

void CardRow::fanOut(std::function<void()> done) {
    endGlide();
    const std::size_t count = m_cards.size();
    if (count == 0)
        return;
    // The cards start stacked on the middle one and spread both ways, the outermost leaving first, so that all arrive
    // together as the deal's sound ends.
    const float step = spacing();
    const std::size_t middleCard = count / 2;
    const float middle = static_cast<float>(middleCard) * step;
    const float rightEnd = static_cast<float>(count - 1) * step - middle;
    const double perUnit = middle > 0 ? kFanOutMillis / middle : 0;
    const auto millis = [](double value) { return base::Millis{static_cast<base::Millis::rep>(std::floor(value))}; };
    std::vector<Slide> slides(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float x = static_cast<float>(i) * step;
        const float away = std::abs(middle - x);
        const float farthest = i >= count / 2 ? rightEnd : middle;
        slides[i] = {
            .from = middle - x, .duration = millis(away * perUnit), .delay = millis((farthest - away) * perUnit)};
    }
    glide(slides, std::move(done));
}

void CardRow::glide(const std::vector<Slide>& slides, std::function<void()> done) {
    m_moving = true;
    m_onGlided = std::move(done);
    for (std::size_t i = 0; i < m_cards.size() && i < slides.size(); ++i) {
        if (auto* face = getChildByName(std::string(m_style.namePrefix) + toString(m_cards[i])))
            face->addPropTranslate(kGlideSlot, {.duration = slides[i].duration,
                                                .delay = slides[i].delay,
                                                .from = {slides[i].from, 0},
                                                .ease = core::Ease::SinOut});
    }
    // The last card's arrival ends the glide.
    const base::Millis end = slides.empty() ? base::Millis{} : slides.back().delay + slides.back().duration;
    performWithDelay(
        [this, glide = ++m_glides] {
            if (glide == m_glides)
                endGlide();
        },
        end);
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
    m_grey.assign(m_cards.size(), false);
    for (std::size_t i = 0; i < m_cards.size() && i < m_marks.size(); ++i)
        m_grey[i] = m_marks[i] != CardTools::Danger::None;
    redraw();
}

void CardRow::setHeadCard(Card head) {
    if (head == m_head)
        return;
    m_head = head;
    redraw();
}

core::Vec2 CardRow::centreOf(std::size_t index) const {
    const float width = m_style.cardSize.width;
    // The uncovered strip of each card but the last is what a finger can reach.
    const bool last = index + 1 == m_cards.size();
    const float reach = last ? width / 2 : std::min(spacing(), width) / 2;
    return convertPointToSurface(
        {static_cast<float>(index) * spacing() + reach, restingTop() + m_style.cardSize.height / 2});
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
    const float step = spacing();
    const float lift = m_style.cardSize.height * kLiftShare;
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        auto& face = addCard(*this, m_cards[i], m_style.cardSize);
        face.setName(std::string(m_style.namePrefix) + toString(m_cards[i]));
        face.setPos(static_cast<float>(i) * step, restingTop() - (m_lifted[i] ? lift : 0));
        face.setVisible(!CardTools::isContainValue(m_awaited, m_cards[i]));
        if (i < m_grey.size() && m_grey[i])
            face.setColor(kGreyTint);
        if (m_head.byte != 0 && m_cards[i] == m_head)
            markHeadCard(face, m_cards[i]);
        if (i < m_marks.size() && m_marks[i] != CardTools::Danger::None) {
            const bool feeds = m_marks[i] == CardTools::Danger::Feeds;
            auto& mark = face.add<ui::Image>(feeds ? "dummy/card/flag_danger_2.png" : "dummy/card/flag_danger_1.png");
            mark.setName("img_danger");
            // The strip of a card that the next one leaves uncovered is on its left.
            mark.align(core::kAlignBottomLeft, 6, 6);
        }
        if (m_style.selectable)
            face.setEventTouch({*this, [this, i](const core::TouchEvent& touch) { touchCard(i, touch); }});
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
    // A finger that slides by half a card's strip or less is still a tap.
    if (m_moving || (!m_dragged && std::abs(dx) <= spacing() / 2))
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
    if (from >= m_cards.size() || to >= m_cards.size())
        return;
    const Card moved = m_cards[from];
    m_cards.erase(m_cards.begin() + static_cast<std::ptrdiff_t>(from));
    m_cards.insert(m_cards.begin() + static_cast<std::ptrdiff_t>(to), moved);
    // A hand put in a new order is laid down whole, its marks gone with the lifts.
    m_lifted.assign(m_cards.size(), false);
    m_grey.assign(m_cards.size(), false);
    m_marks.clear();
    redraw();
    if (onSelectionChanged)
        onSelectionChanged();
}

void CardRow::touchCard(std::size_t index, const core::TouchEvent& touch) {
    if (m_moving)
        return;
    switch (touch.action) {
    case core::kFingerDown:
        m_sweepFrom = convertSurfacePointToView(touch.point).x;
        greyStretch(index, index);
        return;
    case core::kFingerMove:
        // On the pile a finger sweeps over the stretch it means to take; in the hand it drags instead.
        if (!m_style.reorderable)
            greySweep(convertSurfacePointToView(touch.point).x);
        return;
    case core::kFingerUp: {
        std::vector<std::size_t> chosen;
        for (std::size_t i = 0; i < m_grey.size(); ++i) {
            if (m_grey[i])
                chosen.push_back(i);
        }
        // In the hand a finger that slid too little to drag still taps the card it went down on, wherever it lifts.
        if (m_style.reorderable)
            chosen = m_dragged ? std::vector<std::size_t>{} : std::vector<std::size_t>{index};
        if (chosen.empty()) {
            // Only the tint goes: the faces stay, for a drag's drop follows.
            greyStretch(1, 0);
            return;
        }
        m_grey.assign(m_cards.size(), false);
        toggle(chosen);
        return;
    }
    case core::kFingerCancel:
        m_grey.assign(m_cards.size(), false);
        redraw();
        return;
    }
}

std::optional<std::size_t> CardRow::cardAt(float x) const {
    const float step = spacing();
    // Each card lies over its left neighbour, so the right-most that holds the point is the one in sight.
    for (std::size_t i = m_cards.size(); i-- > 0;) {
        const float left = static_cast<float>(i) * step;
        if (x >= left && x < left + m_style.cardSize.width)
            return i;
    }
    return {};
}

void CardRow::greySweep(float x) {
    const std::optional<std::size_t> left = cardAt(std::min(x, m_sweepFrom));
    if (!left) {
        greyStretch(1, 0);
        return;
    }
    const std::optional<std::size_t> right = cardAt(std::max(x, m_sweepFrom));
    greyStretch(*left, right.value_or(m_cards.size() - 1));
}

void CardRow::greyStretch(std::size_t first, std::size_t last) {
    m_grey.assign(m_cards.size(), false);
    for (std::size_t i = first; i <= last && i < m_cards.size(); ++i)
        m_grey[i] = true;
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        if (auto* face = getChildByName(std::string(m_style.namePrefix) + toString(m_cards[i])))
            face->setColor(m_grey[i] ? kGreyTint : core::Color{255, 255, 255});
    }
}

void CardRow::toggle(const std::vector<std::size_t>& indices) {
    for (const std::size_t index : indices) {
        if (index < m_lifted.size())
            m_lifted[index] = !m_lifted[index];
    }
    redraw();
    if (onSelectionChanged)
        onSelectionChanged();
}

CardRow& addHandRow(core::DrawingBase& area, core::Size screen) {
    constexpr float kCorners = 170;
    constexpr float kHeight = 180;
    auto& row = area.add<CardRow>(CardRow::Style{.size = {screen.width - 2 * kCorners, kHeight},
                                                 .cardSize = CardConfig::kHand,
                                                 .spacing = 80,
                                                 .selectable = true,
                                                 .reorderable = true});
    row.setName("view_hand_row");
    // Six sevenths of the box stand above the screen's bottom edge; its area lifts it so the cards stand whole.
    row.setPos(kCorners, screen.height - kHeight * 6 / 7);
    return row;
}

CardRow& addPileRow(core::DrawingBase& strip) {
    auto& row = strip.add<CardRow>(CardRow::Style{
        .size = {750, 180}, .cardSize = CardConfig::kPile, .spacing = 50, .selectable = true, .namePrefix = "pile_"});
    row.setName("view_pile_row");
    // The box reaches above the strip, so that its cards sit level with the stock.
    row.setPos(110, -48);
    return row;
}

MeldPanel::MeldPanel(core::Size size, int ownerSeat) : m_area(size), m_owner(ownerSeat) {
    setSize(size);
}

void MeldPanel::setMelds(const Groups& groups, const std::function<int(int)>& colourOfSeat, const Marks& marks) {
    removeAllChildren();
    if (groups.empty())
        return;
    // Three melds to a row, rows as close as the panel needs to hold them all.
    const core::Vec2 corner = (m_area.center() - kMeldArea.center());
    const float across = kMeldArea.width / 3 + 3;
    const std::size_t rows = (groups.size() - 1) / 3 + 1;
    const float down = rows < 2
                           ? kRowSpace
                           : std::min(kRowSpace, (kMeldArea.height - kGroupSize.height) / static_cast<float>(rows - 1));
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const auto& group = groups[index];
        auto& meld = add<ui::Node>();
        meld.setName("meld_" + std::to_string(index + 1));
        const std::size_t row = index / 3;
        const std::size_t column = index % 3;
        meld.setPos(corner + core::Vec2{static_cast<float>(column) * across, static_cast<float>(row) * down});
        // The second card stands its own distance from the first; a long meld packs the rest to stay in its place.
        const float width = CardConfig::kSmall.width;
        const float later =
            group.size() < 3
                ? kCardSpace
                : std::min(kCardSpace, (kGroupSize.width - width - kCardSpace) / static_cast<float>(group.size() - 2));
        float cardX = 0;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const MeldedCard& melded = group[i];
            auto& face = addCard(meld, melded.cardByte, CardConfig::kSmall);
            face.setName("card_" + toString(melded.cardByte));
            face.setPos(cardX, 0);
            face.setVisible(!CardTools::isContainValue(marks.hidden, melded.cardByte));
            if (marks.head.byte != 0 && melded.cardByte == marks.head)
                markHeadCard(face, melded.cardByte);
            const bool laidOff =
                melded.srcSeatId != m_owner || CardTools::isContainValue(marks.ownLayOffs, melded.cardByte);
            if (melded.srcSeatId != 0 && laidOff) {
                auto& rim = face.root().add<ui::Image>("dummy/card/flag_" +
                                                       std::to_string(colourOfSeat(melded.srcSeatId)) + ".png");
                rim.setName("img_giver");
            }
            if (i + 1 < group.size())
                cardX += i == 0 ? kCardSpace : later;
        }
        // As wide as the cards it shows, so that its label stands over them.
        meld.setSize(cardX + width, CardConfig::kSmall.height);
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
