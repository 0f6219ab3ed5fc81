#pragma once

#include "games/dummy/protocol/snapshots.h"
#include "games/dummy/rules/hints.h"
#include "ui/node.h"

#include <functional>

namespace table {
class CardFace;
}

namespace dummy {

/// The sizes of a card, by where it lies.
struct CardConfig {
    static constexpr core::Size kHand{100, 132};
    static constexpr core::Size kPile{80, 106};
    static constexpr core::Size kSmall{40, 53};
};

/// A face of Dummy's deck, at the given height; the width follows the card's shape. A speto card wears its badge and
/// glow from the start.
table::CardFace& addCard(core::DrawingBase& parent, Card card, float height);
/// A face of Dummy's deck, stretched to the given size.
table::CardFace& addCard(core::DrawingBase& parent, Card card, core::Size size);

/// The crown of the head card, low on the strip that the next card of a row leaves uncovered, and its glow.
void markHeadCard(table::CardFace& face, Card card);

/// A row of cards that overlap, each showing its index, from the left end along the bottom edge of the row's box. In
/// the hand the player lifts cards by tapping them.
class CardRow : public ui::Node {
public:
    struct Style {
        core::Size size{940, 180}; ///< the row's box: a long row packs its cards closer to stay inside it
        core::Size cardSize = CardConfig::kHand;
        float spacing = 80; ///< between the left edges of neighbours
        bool selectable = false;
        bool reorderable = false;     ///< a finger may drag a card to another place in the row
        bool hiddenWhenEmpty = false; ///< a row with no cards is put away, and comes back with its next cards
        bool centred = false;         ///< the row moves along its line so that its cards stand in the middle of its box
        std::string_view namePrefix = "card_";
    };

    explicit CardRow(const Style& style);

    /// The row keeps the order it was given; the lifted cards stay lifted if they are still there. A glide under way
    /// is cut short, and counts as finished.
    void setCards(const CardList& cards);

    /// The same cards in another order: each glides from where it stood to its new place.
    void arrange(const CardList& cards);

    enum class Sort { ByValue, BySuit };
    /// The order last asked for with `sortBy`; new cards and a clear keep it.
    Sort sortType() const { return m_sort; }
    /// Takes these cards in that order, at once; the order last asked for stays.
    void setSorted(const CardList& cards, Sort type);
    /// Its own cards in that order, each gliding to its place.
    void sortBy(Sort type);

    /// These cards of the row come in from a little to the right, fading in; a new layout puts them straight in place.
    void slideIn(const CardList& cards, base::Millis duration);

    /// The deal's fan-out: the cards spread from the middle one to their places, and then `done` is heard. An empty row
    /// has nothing to spread and never calls back.
    void fanOut(std::function<void()> done);

    /// A gliding row ignores taps, so that a finger cannot lift a card on its way.
    bool moving() const { return m_moving; }
    const CardList& cards() const { return m_cards; }

    CardList selected() const;
    /// Lifts these cards of the row and lowers the rest, each gliding to its height.
    void select(const CardList& cards);
    /// Lowers every card at once, and takes the danger marks away.
    void clearSelection();
    /// Tells the room the selection again, after the row lost cards that were not its own to choose.
    void refreshSelection();

    /// A mark above each card, in the row's order; an empty list takes them away.
    void setDangerMarks(const std::vector<CardTools::Danger>& marks);

    /// The head card of the hand wears its crown while it is in the row; an empty card marks none.
    void setHeadCard(Card head);

    /// Every card of the row dimmed, while they are not the user's to play; the cards stay where they are.
    void setDimmed(bool dimmed);
    bool dimmed() const { return m_dimmed; }

    /// Asked when a finger lifts, with the cards it touched or swept; true keeps them as they were.
    std::function<bool(const CardList& swept)> vetoSelection;
    /// Heard after every finger that lifts or lowers cards, also when nothing changed.
    std::function<void()> onSelectionChanged;
    /// Heard each time the row is given its cards, once they are laid out.
    std::function<void()> onLaidOut;

    /// Where a card of the row stands, for a robot's finger or an animation.
    core::Vec2 centreOf(std::size_t index) const;
    /// Where a finger that drags the card at `from` lets go of it, for the card to take place `to`.
    core::Vec2 dropPoint(std::size_t from, std::size_t to) const;

    /// The card as it is drawn on the screen, if the row holds it.
    std::optional<core::Rect> rectOf(Card card) const;

    /// These cards of the row stay hidden until they arrive: they are still on their way to it.
    void await(const CardList& cards);
    void arrive(Card card);
    bool awaiting() const { return !m_awaited.empty(); }

private:
    /// What the finger that is down on the row has done so far.
    struct Touch {
        Card card;
        float fromX = 0; ///< in the row
        bool dragging = false;
    };

    void redraw();
    /// Every card to its slot, lifted or not, over its left neighbour; a card under a dragging finger stays with it.
    void place();
    core::DrawingBase* faceOf(Card card) const;
    std::optional<std::size_t> indexOf(Card card) const;
    void touchCard(Card card, const core::TouchEvent& touch);
    void lift();
    /// The card in sight at this x of the row, if any.
    std::optional<std::size_t> cardAt(float x) const;
    /// The cards between where the finger went down and this x are dimmed: those a sweep would take.
    void greySweep(float x);
    void greyStretch(std::size_t first, std::size_t last);
    core::Color tintOf(std::size_t index) const;
    /// Each face of the row takes its tint again.
    void tint();
    void toggle(const std::vector<std::size_t>& indices);
    void glideToHeight(std::size_t index);
    void drag(float x);
    /// The place that a dragged card whose left edge is at this x would take, if it has one there.
    std::optional<std::size_t> dropTarget(float left) const;
    void moveCard(std::size_t from, std::size_t to);
    /// A card's way along the row to its place: it starts this far from it.
    struct Slide {
        float from = 0;
        base::Millis duration{};
        base::Millis delay{};
    };
    void glide(const std::vector<Slide>& slides, std::function<void()> done);
    void playEntries();
    void endGlide();
    float spacing() const;
    float restingTop() const;
    float liftedTop(std::size_t index) const;

    Style m_style;
    /// How far a centred row stands right of where it was put, to bring its cards to the middle of its box.
    float m_centring = 0;
    CardList m_cards;
    std::vector<bool> m_lifted;
    std::vector<CardTools::Danger> m_marks;
    std::vector<bool> m_grey;
    bool m_dimmed = false;
    CardList m_awaited;
    /// Cards that slide in from the right, fading in, since `start`.
    struct Entry {
        Card card;
        base::Millis start{};
        base::Millis duration{};
    };
    std::vector<Entry> m_entering;
    Card m_head;
    Sort m_sort = Sort::ByValue;
    bool m_moving = false;
    std::optional<Touch> m_touch;
    int m_glides = 0;
    std::function<void()> m_onGlided;
};

/// The user's hand, in the middle of the area between the bottom corners of a screen of this size.
CardRow& addHandRow(core::DrawingBase& area, core::Size screen);

/// The discard pile, right of the stock on its strip of the cloth.
CardRow& addPileRow(core::DrawingBase& strip);

/// The melds of one player, in rows of small cards. A card that another player laid off wears that player's colour.
class MeldPanel : public ui::Node {
public:
    using Groups = std::vector<std::vector<MeldedCard>>;

    static constexpr float kRowSpace = 60;

    /// Which edge of the panel its rows keep to once there are more than one: the one towards the pile.
    enum class Gather { Top, Bottom };

    /// `rowSpace` is how close the seat's rows had to close up before; they never spread apart again.
    MeldPanel(core::Size size, int ownerSeat, float rowSpace = kRowSpace, Gather gather = Gather::Top);

    struct Marks {
        CardList hidden;     ///< take their places but are not seen yet: they are still flying in
        CardList ownLayOffs; ///< wear their owner's colour, as a card laid off by another player wears theirs
        Card head;           ///< wears its crown
    };

    void setMelds(const Groups& groups, const std::function<int(int)>& colourOfSeat, const Marks& marks = {});
    float rowSpace() const { return m_rowSpace; }

private:
    core::Size m_area;
    int m_owner;
    float m_rowSpace;
    Gather m_gather;
};

/// A bonus or penalty token as the result's details list it, the size of a small card. A token without a picture
/// still takes its place.
class FlowerCard : public ui::Node {
public:
    FlowerCard(int type, int value);

    int getType() const { return m_type; }
    int getValue() const { return m_value; }
    int getByte() const { return m_type * 16 + m_value; }

private:
    int m_type;
    int m_value;
};

} // namespace dummy
