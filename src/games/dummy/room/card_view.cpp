#include "games/dummy/room/card_view.h"

#include "core/logging.h"
#include "core/runtime.h"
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
/// A card rises or sinks to its height in this time when it is lifted or put down.
constexpr base::Millis kLiftGlide{100};
constexpr int kLiftSlot = 4;
/// A dragged card rides above the whole row.
constexpr int kDragLevel = 100;
/// A finger drags a card by this share of its width from the card's left edge.
constexpr float kDragHold = 2.0f / 3;
/// Where a panel lays its melds out, in the middle of its view; each meld keeps to a place of its own.
constexpr core::Size kMeldArea{410, 185}; ///< the most of a panel that its melds take
constexpr float kMeldMargin = 5;          ///< between a panel's melds and its edge
constexpr core::Size kGroupSize{131, 55};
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
constexpr core::Vec2 kDangerAt{5, 104};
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

// A card that would be dangerous to discard is flagged on the strip that the next card leaves uncovered, above the
// badges' place.
void showDangerFlag(table::CardFace& face, CardTools::Danger danger) {
    const bool feeds = danger == CardTools::Danger::Feeds;
    showOverlay(face, "img_danger", feeds ? "dummy/card/flag_danger_2.png" : "dummy/card/flag_danger_1.png")
        .setPos(kDangerAt.x, kDangerAt.y);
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
    setVisible(!m_style.hiddenWhenEmpty);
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

float CardRow::liftedTop(std::size_t index) const {
    return restingTop() - (index < m_lifted.size() && m_lifted[index] ? m_style.cardSize.height * kLiftShare : 0);
}

void CardRow::setCards(const CardList& cards) {
    const CardList lifted = selected();
    m_cards = cards;
    if (m_style.hiddenWhenEmpty)
        setVisible(!m_cards.empty());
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
    setCards(sorted(cards, type));
}

void CardRow::sortBy(Sort type) {
    // A sort or the deal's fan-out is on its way, or the hand is not the user's to touch (the server plays it).
    if (m_moving || !getPickable()) {
        core::printInfo("sortting!please wait a moment");
        return;
    }
    m_sort = type;
    arrange(sorted(m_cards, type));
}

void CardRow::slideIn(const CardList& cards, base::Millis duration) {
    const base::Millis now = core::runtime().now();
    for (const Card card : cards) {
        // A card that is still entering starts again.
        std::erase_if(m_entering, [card](const Entry& entry) { return entry.card == card; });
        m_entering.push_back({card, now, duration});
    }
    playEntries();
}

// The faces are made anew at every layout, so each entry under way carries on from where its time has come to.
void CardRow::playEntries() {
    const base::Millis now = core::runtime().now();
    std::erase_if(m_entering, [this, now](const Entry& entry) {
        return now >= entry.start + entry.duration || !CardTools::isContainValue(m_cards, entry.card);
    });
    for (const Entry& entry : m_entering) {
        auto* face = getChildByName(std::string(m_style.namePrefix) + toString(entry.card));
        if (!face)
            continue;
        const base::Millis left = entry.start + entry.duration - now;
        const double share = static_cast<double>(left.count()) / static_cast<double>(entry.duration.count());
        face->addPropTranslate(kGlideSlot, {.duration = left, .from = {static_cast<float>(kSlideFrom * share), 0}});
        face->addPropTransparency(kFadeSlot, {.duration = left, .from = 1 - share, .to = 1});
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
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        const bool lift = CardTools::isContainValue(cards, m_cards[i]);
        if (lift == m_lifted[i])
            continue;
        m_lifted[i] = lift;
        glideToHeight(i);
    }
}

void CardRow::clearSelection() {
    std::fill(m_lifted.begin(), m_lifted.end(), false);
    m_marks.clear();
    m_grey.assign(m_cards.size(), false);
    redraw();
}

void CardRow::refreshSelection() {
    if (onSelectionChanged)
        onSelectionChanged();
}

void CardRow::setDangerMarks(const std::vector<CardTools::Danger>& marks) {
    // The same marks need no new layout, which would cut short a deal or a sort under way.
    if (marks == m_marks && std::ranges::none_of(m_grey, [](bool grey) { return grey; }))
        return;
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

core::Vec2 CardRow::dropPoint(std::size_t from, std::size_t to) const {
    // The card goes before the one that its left edge comes near, so a card carried to the right is let go over the
    // card after its place, and one carried to the left a little short of its place itself: on a row closed up to
    // hold many cards, a finger let go right over it would have moved by less than a drag.
    const float step = spacing();
    const float left = to > from ? static_cast<float>(to + 1) * step : static_cast<float>(to) * step - step / 4;
    return convertPointToSurface(
        {left + m_style.cardSize.width * kDragHold, restingTop() + m_style.cardSize.height / 2});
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

core::DrawingBase* CardRow::faceOf(Card card) const {
    return getChildByName(std::string(m_style.namePrefix) + toString(card));
}

std::optional<std::size_t> CardRow::indexOf(Card card) const {
    const auto found = std::ranges::find(m_cards, card);
    return found == m_cards.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - m_cards.begin()));
}

void CardRow::redraw() {
    endGlide();
    // The faces are made anew, so a finger that is down has lost its card.
    m_touch.reset();
    removeAllChildren();
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        const Card card = m_cards[i];
        auto& face = addCard(*this, card, m_style.cardSize);
        face.setName(std::string(m_style.namePrefix) + toString(card));
        face.setVisible(!CardTools::isContainValue(m_awaited, card));
        face.setColor(tintOf(i));
        if (m_head.byte != 0 && card == m_head)
            markHeadCard(face, card);
        if (i < m_marks.size() && m_marks[i] != CardTools::Danger::None)
            showDangerFlag(face, m_marks[i]);
        if (m_style.selectable)
            face.setEventTouch({*this, [this, card](const core::TouchEvent& touch) { touchCard(card, touch); }});
    }
    place();
    playEntries();
}

void CardRow::place() {
    const float step = spacing();
    if (m_style.centred) {
        // The cards keep their places within the row; the row itself moves so that they stand in its middle.
        const float span = m_cards.empty() ? 0 : static_cast<float>(m_cards.size() - 1) * step + m_style.cardSize.width;
        const float centring = std::max(0.0f, (m_style.size.width - span) / 2);
        setPos(getPos().x + centring - m_centring, getPos().y);
        m_centring = centring;
    }
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        auto* face = faceOf(m_cards[i]);
        if (!face || (m_touch && m_touch->dragging && m_touch->card == m_cards[i]))
            continue;
        face->removeProp(kLiftSlot);
        face->setPos(static_cast<float>(i) * step, liftedTop(i));
        face->setLevel(static_cast<int>(i) + 1);
    }
}

void CardRow::touchCard(Card card, const core::TouchEvent& touch) {
    if (m_moving)
        return;
    const float x = convertSurfacePointToView(touch.point).x;
    switch (touch.action) {
    case core::kFingerDown:
        if (const auto index = indexOf(card)) {
            m_touch = Touch{.card = card, .fromX = x};
            greyStretch(*index, *index);
        }
        return;
    case core::kFingerMove:
        if (!m_touch)
            return;
        // In the hand a sliding finger drags its card; on the pile it sweeps over the stretch it means to take.
        if (m_style.reorderable)
            drag(x);
        else
            greySweep(x);
        return;
    case core::kFingerUp:
        lift();
        return;
    case core::kFingerCancel:
        m_grey.assign(m_cards.size(), false);
        redraw();
        return;
    }
}

void CardRow::lift() {
    // A finger that went down while the cards were on their way has nothing to lift.
    const std::optional<Touch> touch = std::exchange(m_touch, std::nullopt);
    if (!touch)
        return;
    std::vector<std::size_t> chosen;
    CardList swept;
    for (std::size_t i = 0; i < m_grey.size() && i < m_cards.size(); ++i) {
        if (m_grey[i]) {
            chosen.push_back(i);
            swept.push_back(m_cards[i]);
        }
    }
    m_grey.assign(m_cards.size(), false);
    const bool dragged = touch->dragging;
    // A hand put in a new order is laid down whole, its marks gone with the lifts.
    if (dragged) {
        if (vetoSelection)
            vetoSelection(swept);
        clearSelection();
    } else if (!vetoSelection || !vetoSelection(swept)) {
        toggle(chosen);
    }
    greyStretch(1, 0);
    refreshSelection();
}

void CardRow::drag(float x) {
    auto* face = faceOf(m_touch->card);
    if (!face)
        return;
    if (!m_touch->dragging) {
        // A finger that slides by half a card's strip or less is still a tap.
        if (std::abs(x - m_touch->fromX) <= spacing() / 2)
            return;
    }
    const float left = x - m_style.cardSize.width * kDragHold;
    face->setLevel(kDragLevel);
    face->removeProp(kLiftSlot);
    face->setPos(left, restingTop());
    // The move that starts the drag only takes the card up; the next ones look for its place.
    if (!std::exchange(m_touch->dragging, true))
        return;
    const std::optional<std::size_t> at = indexOf(m_touch->card);
    const std::optional<std::size_t> target = dropTarget(left);
    // The others close up around the gap where it would fall.
    if (at && target && *target != *at)
        moveCard(*at, *target);
}

std::optional<std::size_t> CardRow::dropTarget(float left) const {
    std::vector<float> others;
    for (const Card card : m_cards) {
        if (card == m_touch->card)
            continue;
        if (const auto* face = faceOf(card))
            others.push_back(face->getPos().x);
    }
    if (others.empty())
        return {};
    std::ranges::sort(others);
    const float near = spacing() / 2;
    for (std::size_t i = others.size(); i-- > 0;) {
        if (std::abs(others[i] - left) < near)
            return i;
    }
    if (left >= others.back() + near)
        return others.size();
    if (left <= others.front())
        return 0;
    return {};
}

void CardRow::moveCard(std::size_t from, std::size_t to) {
    const auto move = [from, to](auto& list) {
        if (from >= list.size() || to >= list.size())
            return;
        auto moved = list[from];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), moved);
    };
    move(m_cards);
    move(m_lifted);
    move(m_grey);
    move(m_marks);
    place();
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
    const float from = m_touch ? m_touch->fromX : x;
    const std::optional<std::size_t> left = cardAt(std::min(x, from));
    if (!left) {
        greyStretch(1, 0);
        return;
    }
    const std::optional<std::size_t> right = cardAt(std::max(x, from));
    greyStretch(*left, right.value_or(m_cards.size() - 1));
}

void CardRow::greyStretch(std::size_t first, std::size_t last) {
    m_grey.assign(m_cards.size(), false);
    for (std::size_t i = first; i <= last && i < m_cards.size(); ++i)
        m_grey[i] = true;
    tint();
}

void CardRow::setDimmed(bool dimmed) {
    if (dimmed == m_dimmed)
        return;
    m_dimmed = dimmed;
    tint();
}

core::Color CardRow::tintOf(std::size_t index) const {
    const bool grey = m_dimmed || (index < m_grey.size() && m_grey[index]);
    return grey ? kGreyTint : core::Color{255, 255, 255};
}

void CardRow::tint() {
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        if (auto* face = getChildByName(std::string(m_style.namePrefix) + toString(m_cards[i])))
            face->setColor(tintOf(i));
    }
}

void CardRow::toggle(const std::vector<std::size_t>& indices) {
    for (const std::size_t index : indices) {
        if (index < m_lifted.size()) {
            m_lifted[index] = !m_lifted[index];
            glideToHeight(index);
        }
    }
}

void CardRow::glideToHeight(std::size_t index) {
    auto* face = faceOf(m_cards[index]);
    if (!face)
        return;
    // The glide starts where the card is seen, also halfway through an earlier one.
    const float seen = face->getPos().y + face->getPose().offset.y;
    face->removeProp(kLiftSlot);
    face->setPos(face->getPos().x, liftedTop(index));
    face->addPropTranslate(kLiftSlot, {.duration = kLiftGlide, .from = {0, seen - liftedTop(index)}});
}

CardRow& addHandRow(core::DrawingBase& area, core::Size screen) {
    constexpr float kCorners = 170;
    constexpr float kHeight = 180;
    auto& row = area.add<CardRow>(CardRow::Style{.size = {screen.width - 2 * kCorners, kHeight},
                                                 .cardSize = CardConfig::kHand,
                                                 .spacing = 80,
                                                 .selectable = true,
                                                 .reorderable = true,
                                                 .hiddenWhenEmpty = true,
                                                 .centred = true});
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

MeldPanel::MeldPanel(core::Size size, int ownerSeat, float rowSpace, Gather gather)
    : m_area(size), m_owner(ownerSeat), m_rowSpace(rowSpace), m_gather(gather) {
    setSize(size);
}

void MeldPanel::setMelds(const Groups& groups, const std::function<int(int)>& colourOfSeat, const Marks& marks) {
    removeAllChildren();
    if (groups.empty())
        return;
    // Three melds to a row, rows as close as the panel needs to hold them all.
    const core::Size area{kMeldArea.width, std::min(kMeldArea.height, m_area.height - 2 * kMeldMargin)};
    core::Vec2 corner = (m_area.center() - area.center());
    const float across = kMeldArea.width / 3 + 3;
    // Rows close up to hold them all, and stay as close for the rest of the table's life.
    const std::size_t rows = (groups.size() - 1) / 3 + 1;
    if (rows > 1)
        m_rowSpace = std::min(m_rowSpace, (area.height - kGroupSize.height) / static_cast<float>(rows - 1));
    const float down = m_rowSpace;
    // One row stands in the middle of the panel's height, away from both the pile and the seats' plates. More rows
    // keep to the edge towards the pile, clear of the plates; a full panel fills it from edge to edge.
    const float spare = std::max(0.f, area.height - kGroupSize.height - static_cast<float>(rows - 1) * down);
    if (rows == 1)
        corner.y += spare / 2;
    else if (m_gather == Gather::Bottom)
        corner.y += spare;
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
