#pragma once

#include "table/table.h"
#include "wire/table_packets.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hall::message {
struct giftSendBroadcast;
struct sendChatFace;
struct sendChatWord;
} // namespace hall::message

namespace ui {
class Button;
}

namespace core {
class ImageSource;
}

namespace table {

/// One chip given by one player to another: it flies from the middle of one place to the middle of the other, easing
/// out, fades there and goes, and the call sounds as it sets off, also when there is no picture. The places are in the
/// screen's coordinates.
void flyGivenChip(core::DrawingBase& layer, const std::optional<core::ImageSource>& chip, const core::Rect& from,
                  const core::Rect& to);

/// Chat, faces, props and gifts at a table. Each is drawn when the server's echo arrives, the user's own included, and
/// only between people who sit here. It hears the echoes itself: a room only makes it and tells it where its seats are.
class Talk : public core::Object {
public:
    /// What differs between the games: their quick phrases with the voices that go with them, and their chat button.
    struct Setup {
        std::vector<std::string> phrases;
        std::vector<std::optional<std::string_view>> phraseSounds; ///< by position in `phrases`
        /// Where given, the phrases that `phraseSounds` voice, by position, in place of those offered.
        std::vector<std::string> voicedPhrases{};
        std::string_view chatButton = "btn_chat";
        std::string_view layer = "view_anim"; ///< where bubbles, faces, props and gifts play
        int places = 4;                       ///< the local seats that a chat bubble opens beside
        int leftFrom = 3; ///< the places from this one on sit on the left, and open their bubble to the right
        std::vector<int> leftPlaces{}; ///< where given, the places on the left, in place of `leftFrom`
        /// How far a place's bubble moves from beside its seat's top edge, where the table keeps something there that
        /// the bubble must not cover; a place not named opens in its usual spot.
        std::map<int, core::Vec2> bubbleShifts{};
        /// Where given, how far a place's bubble moves as it opens, where what it must not cover comes and goes; none
        /// from it: the place's entry in `bubbleShifts`.
        std::function<std::optional<core::Vec2>(int place)> bubbleShift{};
        /// Where given, how wide a place's bubble is, where the table leaves it less room than the usual width.
        std::map<int, float> bubbleWidths{};
        /// The places whose bubble, moved below the seat, points up at it with its tail on the top edge.
        std::vector<int> tailUpPlaces{};
        /// Where a player whom no seat holds speaks from, recorded under his id, and where a throw from or to him
        /// flies from or to; 0: such a line or throw shows nothing.
        int unseenPlace = 0;
        /// The room row's columns, from 1, of the chips a player may give from another's card; none offers no chips.
        std::vector<std::size_t> presentColumns{};
        bool chipGiftsCredit = false; ///< chips thrown at a player go onto the seat, by the throw's "addMoney"
        /// The atlas whose chip of the amount thrown flies from the giver's seat to the receiver's; none flies nothing.
        std::string_view chipAtlas{};
        /// Where given, the chat offers the game's own quick phrases for one who holds the bank or for the players,
        /// by what this says, in place of `phrases`, which still give their voices.
        std::function<bool()> holdsTheBank{};
    };

    Talk(Table& table, Setup setup);

    /// Where a seat shows, in the screen's coordinates. The room tells it, since each game lays out its own seats.
    std::function<std::optional<core::Rect>(int seatId)> seatRect;

    void onChat(const wire::SendChatRsp& chat);
    void onFace(const wire::SendFaceRsp& face);
    void onProp(const wire::SendPropRsp& prop);
    void onGift(const hall::message::giftSendBroadcast& gift);

    /// Wires a seat's gift button, once: it shows the gift its player last got and opens the gift store, to buy for
    /// oneself or the whole table on the user's own seat, to give to that player on another. Gifts fly from it.
    void wireGiftButton(ui::Button& button, const Player& seat);

    /// The player card of a seat, from which props, chips and gifts go.
    void showPlayerCard(int seatId);

private:
    void openChat();
    void say(const hall::message::sendChatWord& word);
    void showFace(const hall::message::sendChatFace& face);
    void showChatWord(const std::string& text, const core::Rect& seat, int local);
    void playPhraseSound(const std::string& text) const;
    core::DrawingBase& layer() const;
    std::optional<core::Rect> rectOf(int uid) const;
    std::optional<core::Vec2> giftButtonOf(int seatId) const;
    void flyGift(const std::string& image, core::Vec2 from, Player& receiver, hall::GiftId gift);

    Table& m_table;
    Setup m_setup;
    std::map<int, core::Weak<core::DrawingBase>> m_giftButtons; ///< by seat
};

} // namespace table
