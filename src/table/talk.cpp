/*
 * Turns chat, faces, throws and gifts at a table into bubbles and flights over the seats. What the
 * user says or picks only leaves here as a packet; the drawing starts in `onChat`, `onFace`,
 * `onProp` and `onGift` when the server's events come in. Those find a player by his id in the
 * table's seats, then ask `seatRect` where that seat shows, so the room has to set `seatRect`
 * before anything can be placed. A gift ends its flight by changing the receiver's gift id, which
 * the seat's button follows.
 */
#include "table/talk.h"

#include "base/json.h"
#include "common/sound_names.h"
#include "common/sound_players.h"
#include "core/image_source.h"
#include "effects/alarm_tip.h"
#include "effects/anim_chat.h"
#include "effects/anim_face.h"
#include "effects/animation_friend.h"
#include "hall/data/chat_faces.h"
#include "hall/data/room_state.h"
#include "hall/data/user_data.h"
#include "hall/net/messages.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "screens/popups/room_chat_popu.h"
#include "strings/table.h"
#include "ui/button.h"
#include "ui/image.h"

#include <algorithm>

namespace table {

using namespace hall;

namespace {

// The side of the square by which a face is centred on its seat: over a seat 90 wide it starts 10
// to the left of the seat's edge.
constexpr float kFaceSize = 110;
constexpr core::Millis kGiftFlight = 500ms;
// The slot of the move. A chip's fade takes the next one, since both belong to the same picture.
constexpr int kFlightSlot = 1;
// Where a gift starts when its giver has no seat on show.
constexpr core::Vec2 kScreenCentre{640, 360};
constexpr std::string_view kGiftIcon = "gift/icon_gift.png";

// Also the delay of the fade, so a chip begins to fade as it lands and is gone after 1700 ms.
constexpr core::Millis kChipFlight = 1200ms;
constexpr core::Millis kChipFade = 500ms;

// The chips that an atlas of chips draws, dearest first.
constexpr base::Chips kChipValues[] = {50'000'000, 10'000'000, 5'000'000, 1'000'000, 500'000, 100'000, 50'000,
                                       10'000,     5'000,      1'000,     500,       100,     50};

core::Vec2 centreOf(const core::Rect& rect) {
    return rect.center();
}

// The top left corner that centres a chip in the box: in a box at x 100, 90 wide, a chip of 50
// starts at 120.
core::Vec2 middleOf(const core::Rect& box, core::Size chip) {
    return {box.x + (box.width - chip.width) / 2, box.y + (box.height - chip.height) / 2};
}

// The chip of the amount itself when the atlas has one, else the dearest below it.
std::optional<core::ImageSource> chipOf(std::string_view atlas, base::Chips amount) {
    const core::AtlasMap& chips = core::atlas(atlas);
    if (auto exact = chips.find(std::to_string(amount) + ".png"))
        return exact;
    // The values run downwards, so the first one not above the amount is the dearest that fits:
    // 7,000,000 without a picture of its own takes the 5,000,000 chip.
    for (const base::Chips value : kChipValues) {
        if (value <= amount)
            return chips.find(std::to_string(value) + ".png");
    }
    // Reached by amounts under 50 that have no picture of their own, zero included. The throw then
    // sounds but no chip flies.
    return std::nullopt;
}

} // namespace

void flyGivenChip(core::DrawingBase& layer, const std::optional<core::ImageSource>& chip, const core::Rect& from,
                  const core::Rect& to) {
    common::kEffectPlayer().play(common::Effects::AudioCall);
    if (!chip)
        return;
    auto& flight = layer.add<ui::Image>(*chip);
    flight.setName("gift_chip");
    const core::Size size = flight.getSize();
    // The places are in screen coordinates while the picture is positioned within the layer, so
    // both ends are converted first.
    const core::Vec2 begin = layer.convertSurfacePointToView(middleOf(from, size));
    const core::Vec2 end = layer.convertSurfacePointToView(middleOf(to, size));
    flight.setPos(begin);
    // The move is an offset from the position just set, not a target: from (100, 200) to (400,
    // 260) it is (300, 60).
    flight.addPropTranslate(kFlightSlot, {.duration = kChipFlight, .to = end - begin, .ease = core::Ease::SinOut});
    // The end of the fade removes the picture, so that spent chips do not pile up in the layer.
    flight.addPropTransparency(kFlightSlot + 1, {.duration = kChipFade, .delay = kChipFlight, .from = 1, .to = 0})
        .setEvent({flight, [&flight] { flight.destroy(); }});
}

// The handlers hold `this`, so a Talk has to live for as long as the screen hands it events.
Talk::Talk(Table& table, Setup setup) : m_table(table), m_setup(std::move(setup)) {
    m_table.screen.onClick(m_setup.chatButton, [this] { openChat(); });
    m_table.screen.on<message::sendChatWord>([this](const message::sendChatWord& word) { say(word); });
    m_table.screen.on<message::sendChatFace>([this](const message::sendChatFace& face) { showFace(face); });
    // The server's echoes, the user's own included.
    m_table.on(*this, &Talk::onChat);
    m_table.on(*this, &Talk::onFace);
    m_table.on(*this, &Talk::onProp);
    m_table.on(*this, &Talk::onGift);
}

// Looked up by name at each use, so no reference to the layer is kept. The setup has to name a
// node of the screen.
core::DrawingBase& Talk::layer() const {
    return m_table.screen.find(m_setup.layer);
}

void Talk::openChat() {
    // Only a seated player speaks at the table.
    if (m_table.seats.getMySeatId() == 0) {
        effects::AlarmTip::play(STR_SORRY_FOR_SEND_CHAT_BEFORE_SITDOWN);
        return;
    }
    // Asked at each opening, so the window gets the role the user has at that moment. The phrases
    // are not passed on this route.
    if (m_setup.holdsTheBank) {
        windowManager().showWindow(WindowTag::RoomChat, {.gameid = m_table.gameId, .isDealer = m_setup.holdsTheBank()});
        return;
    }
    windowManager().showWindow(WindowTag::RoomChat, {.gameid = m_table.gameId, .chatwords = m_setup.phrases});
}

void Talk::say(const message::sendChatWord& word) {
    // An empty line is not sent; `onChat` would drop it anyway.
    if (!word.text.empty())
        table::send(wire::SendChatReq{word.text});
}

// Sends whatever type was picked. One without a config is dropped in `onFace`, not here.
void Talk::showFace(const message::sendChatFace& face) {
    table::send(wire::SendFaceReq{.faceType = face.face});
}

// Goes from id to player to seat to place. None comes back for an id that no seat holds, while
// `seatRect` is not set, and for a seat the room does not place; the callers take it as nothing to
// draw there.
std::optional<core::Rect> Talk::rectOf(int uid) const {
    const Player* player = m_table.seats.getUserByUid(uid);
    if (!player || !seatRect)
        return {};
    return seatRect(player->getSeatId());
}

void Talk::onChat(const wire::SendChatRsp& chat) {
    const Player* speaker = m_table.seats.getUserByUid(chat.mid);
    // With `unseenPlace` at 0, a line from someone whom no seat holds falls through to the next
    // check and is dropped, without a record.
    if (!speaker && m_setup.unseenPlace != 0 && seatRect && chat.msg && !chat.msg->empty()) {
        if (const std::optional<core::Rect> place = seatRect(m_setup.unseenPlace))
            showChatWord(*chat.msg, *place, m_setup.unseenPlace);
        // There is no Player to ask for a nick, so the id stands in for it. The line is recorded
        // even if the place has no rectangle.
        G_RoomCfg().addChatRecord(std::to_string(chat.mid), *chat.msg);
        return;
    }
    if (!speaker || !chat.msg || chat.msg->empty())
        return;
    // A line from a seat the table does not place shows no bubble, yet it was said and the record keeps it.
    const std::optional<core::Rect> seat = rectOf(chat.mid);
    // Bubbles go by local seat: with 4 places, a speaker at local seat 5 is recorded but gets no
    // bubble.
    const int local = speaker->getLocalSeatId();
    if (seat && local >= 1 && local <= m_setup.places)
        showChatWord(*chat.msg, *seat, local);
    G_RoomCfg().addChatRecord(speaker->getNick(), *chat.msg);
}

void Talk::showChatWord(const std::string& text, const core::Rect& seat, int local) {
    // One bubble at a time: a new line replaces the one still showing. It opens towards the middle of the table.
    for (int seatPlace = 1; seatPlace <= m_setup.places; ++seatPlace) {
        // Finds the bubbles by the names given further down, "chat_1" to "chat_4" with 4 places. A
        // place has to lie in that range for its bubble to be replaced.
        if (auto* old = layer().getChildByName("chat_" + std::to_string(seatPlace)))
            old->destroy();
    }
    // The bubble stands beside the seat, its middle level with the seat's top edge, and never above the screen.
    const bool onTheLeft = m_setup.leftPlaces.empty()
                               ? local >= m_setup.leftFrom
                               : std::ranges::find(m_setup.leftPlaces, local) != m_setup.leftPlaces.end();
    core::Size bubble = effects::AnimChat::bubbleSize();
    // The width has to be settled before the corner, because a bubble to the left of its seat is
    // placed by its own width.
    const auto width = m_setup.bubbleWidths.find(local);
    if (width != m_setup.bubbleWidths.end())
        bubble.width = width->second;
    // A seat at (100, 300), 90 wide, on the left puts a bubble 60 high at (190, 270). On the right
    // the bubble's width is taken off the seat's x, so that its far edge touches the seat.
    core::Vec2 corner{onTheLeft ? seat.x + seat.width : seat.x - bubble.width, seat.y - bubble.height / 2};
    // The two shifts do not add up: the entry in `bubbleShifts` counts only when the function is
    // not given or returns none.
    if (const std::optional<core::Vec2> now = m_setup.bubbleShift ? m_setup.bubbleShift(local) : std::nullopt)
        corner = corner + *now;
    else if (const auto shift = m_setup.bubbleShifts.find(local); shift != m_setup.bubbleShifts.end())
        corner = corner + shift->second;
    // Comes after the shifts, so that it also catches a bubble they lift too far: a seat at y 20
    // with a bubble 60 high gives -10, which becomes 0.
    corner.y = std::max(corner.y, 0.f);
    auto& shown = layer().add<effects::AnimChat>();
    shown.setName("chat_" + std::to_string(local));
    const bool tailUp = std::ranges::find(m_setup.tailUpPlaces, local) != m_setup.tailUpPlaces.end();
    // The tail is on the side facing the seat, so a bubble to the right of its seat has it on the
    // left. A width is passed only where the setup names one.
    shown.play({.chatInfo = text,
                .pos = corner,
                .tail = tailUp      ? (onTheLeft ? effects::AnimChat::Tail::TopLeft : effects::AnimChat::Tail::TopRight)
                        : onTheLeft ? effects::AnimChat::Tail::Left
                                    : effects::AnimChat::Tail::Right,
                .width = width != m_setup.bubbleWidths.end() ? std::optional(bubble.width) : std::nullopt});
    // Called from here, so a line that opens no bubble has no voice either.
    playPhraseSound(text);
}

void Talk::playPhraseSound(const std::string& text) const {
    // The text must equal a phrase as a whole, whether it was picked or typed. The position found
    // there picks the sound, and phrases beyond the end of `phraseSounds` stay silent.
    const std::vector<std::string>& voiced = m_setup.voicedPhrases.empty() ? m_setup.phrases : m_setup.voicedPhrases;
    for (std::size_t i = 0; i < voiced.size() && i < m_setup.phraseSounds.size(); ++i) {
        if (voiced[i] == text && m_setup.phraseSounds[i])
            common::kEffectPlayer().play(*m_setup.phraseSounds[i]);
    }
}

void Talk::onFace(const wire::SendFaceRsp& face) {
    const std::optional<core::Rect> seat = rectOf(face.mid);
    const std::optional<FaceConfig> config = faceConfig(face.type);
    // A negative `isVipFace` draws nothing, even with a seat and a config at hand.
    if (!seat || !config || face.isVipFace < 0)
        return;
    // Each face plays to its end and goes; the faces of different players may overlap.
    auto& shown = layer().add<effects::AnimFace>();
    shown.setName("face_" + std::to_string(face.mid));
    // `bind_front` fixes the type, so the animation gets a function that names the frames rather
    // than a list of names.
    shown.play({.faceName = std::bind_front(faceFrameName, face.type),
                .num = config->imgCount,
                .playCount = config->playCount,
                .pos = core::Vec2{seat->x + (seat->width - kFaceSize) / 2, seat->y + (seat->height - kFaceSize) / 2}});
}

void Talk::onProp(const wire::SendPropRsp& prop) {
    // A throw at the banker has nowhere to land at a table without one.
    if (prop.dest_mid == 0)
        return;
    // At a table that keeps a place for those it does not show, a throw from or to one of them flies from or to there.
    const auto placeOf = [this](int uid) {
        const std::optional<core::Rect> shown = rectOf(uid);
        return shown || m_setup.unseenPlace == 0 || !seatRect ? shown : seatRect(m_setup.unseenPlace);
    };
    const std::optional<core::Rect> from = placeOf(prop.mid);
    const std::optional<core::Rect> to = placeOf(prop.dest_mid);
    // At least one end must be a seat on show. Otherwise a throw between two unseen people would
    // fly from the kept place to itself.
    if (!from || !to || (!rectOf(prop.mid) && !rectOf(prop.dest_mid)))
        return;
    const effects::AnimationFriend thrower(layer());
    if (prop.type == wire::ThrowType::FriendRequest) {
        thrower.play(effects::PropId::AddFriend, from->origin(), to->origin());
    } else if (prop.type == wire::ThrowType::Prop) {
        // What `msg_info` holds depends on the type: "id" for a prop, "addMoney" for chips. A prop
        // without a whole number there is not thrown.
        if (const auto id = base::Json::parse(prop.msg_info)["id"].toInt())
            thrower.play(*id, from->origin(), to->origin());
    } else if (prop.type == wire::ThrowType::Chips) {
        // A throw that names no amount gives nothing; a seat's chips never go below 0.
        const base::Chips amount = base::Json::parse(prop.msg_info)["addMoney"].toInt64().value_or(0);
        Player* target = m_table.seats.getUserByUid(prop.dest_mid);
        // The seat is credited at once, before the chip lands, and nothing is taken from the giver
        // here. A receiver whom no seat holds gets no credit, though a chip may still fly to his
        // place.
        if (m_setup.chipGiftsCredit && target)
            target->addChip(amount);
        if (!m_setup.chipAtlas.empty())
            flyGivenChip(layer(), chipOf(m_setup.chipAtlas, amount), *from, *to);
    }
}

void Talk::onGift(const message::giftSendBroadcast& gift) {
    const GiftId pair{gift.giftType, gift.giftId};
    const auto item = MyUserData().findGift(pair);
    // Without the item there is neither a picture to fly nor a name to tell, so no receiver's gift
    // changes.
    if (!item)
        return;
    const Player* sender = gift.sender ? m_table.seats.getUserByUid(*gift.sender) : nullptr;
    const std::optional<core::Vec2> senderButton = sender ? giftButtonOf(sender->getSeatId()) : std::nullopt;
    for (const int uid : gift.receiver) {
        Player* receiver = m_table.seats.getUserByUid(uid);
        // Skips only this receiver; the others in the list still get theirs.
        if (!receiver || !giftButtonOf(receiver->getSeatId()))
            continue;
        // A gift to oneself would fly from a button to the same button, so it is set at once.
        if (sender && sender == receiver) {
            receiver->setGiftId(pair);
            continue;
        }
        // Tells of a giver whom no seat holds, unless it is the user. A broadcast without a sender
        // passes the comparison too, and its id is then given as 0.
        if (!sender && gift.sender != MyUserData().getId())
            effects::AlarmTip::play(STR_GIFT_GET_FROM_FRIEND(gift.name, gift.sender.value_or(0), item->getName()));
        flyGift(item->getImgName(), senderButton.value_or(kScreenCentre), *receiver, pair);
    }
}

// None means that the seat is not on show. The seat's own middle serves when its button was not
// wired, has been destroyed or is hidden.
std::optional<core::Vec2> Talk::giftButtonOf(int seatId) const {
    const std::optional<core::Rect> seat = seatRect ? seatRect(seatId) : std::nullopt;
    if (!seat)
        return {};
    const auto button = m_giftButtons.find(seatId);
    if (button == m_giftButtons.end() || !button->second || !button->second->isShown())
        return centreOf(*seat);
    return centreOf(core::Rect{button->second->getAbsolutePos(), button->second->getSize()});
}

void Talk::wireGiftButton(ui::Button& button, const Player& seat) {
    // Every gift's picture takes the size the seat's layout gives its button.
    const core::Size size = button.getSize();
    // The picture follows the seat's gift, so the flights only have to set the id. No gift, or one
    // that `findGift` does not know, shows the default icon.
    UIEx::follow(button, seat.giftId, [&button, size](const std::optional<GiftId>& gift) {
        const auto item = gift ? MyUserData().findGift(*gift) : nullptr;
        button.setFile(item ? core::ImageSource(item->getImgName()) : core::ImageSource(kGiftIcon));
        button.setSize(size.width, size.height);
    });
    // Held weakly under the seat's id, so a destroyed button reads as null in `giftButtonOf`.
    m_giftButtons[seat.getSeatId()] = button;
    // The seat changes hands; a tap goes to whoever sits there now.
    button.setOnClick({button, [this, &seat] {
                           const int uid = seat.getId();
                           // An id of 0 marks an empty seat, where a tap opens nothing.
                           if (uid == 0)
                               return;
                           // Carries the ids of the players at the table whichever seat was
                           // tapped; `sendId` is filled only for somebody else's seat.
                           GiftStoreArgs store{.broadcastId = m_table.seats.playerIds()};
                           if (uid == MyUserData().getId()) {
                               store.from = GiftStoreFrom::myInfoInGame;
                           } else {
                               store.from = GiftStoreFrom::otherInfoInGame;
                               store.sendId = {uid};
                           }
                           windowManager().showWindow(WindowTag::GiftStorePopu, std::move(store));
                       }});
}

void Talk::flyGift(const std::string& image, core::Vec2 from, Player& receiver, GiftId gift) {
    const std::optional<core::Vec2> end = giftButtonOf(receiver.getSeatId());
    if (!end)
        return;
    const core::Vec2 to = *end;
    auto& flight = layer().add<ui::Image>(image);
    flight.setName("gift_flight");
    const core::Size size = flight.getSize();
    // `from` and `to` are middles, so half the picture comes off: 60 by 60 from (640, 360) starts
    // at (610, 330). The offset `to - from` needs no such correction, as both ends shift alike.
    flight.setPos(from.x - size.width / 2, from.y - size.height / 2);
    // The receiver may have gone by the time it lands.
    const int uid = receiver.getId();
    flight.addPropTranslate(kFlightSlot, {.duration = kGiftFlight, .to = to - from, .ease = core::Ease::SinOut})
        .setEvent({flight, [this, &flight, uid, gift] {
                       // Finds the player by id, so one who changed seats during the flight still
                       // gets the gift, and for one who left nothing is set.
                       if (Player* landing = m_table.seats.getUserByUid(uid))
                           landing->setGiftId(gift);
                       // Comes last, because this handler hangs on the picture that it destroys.
                       flight.destroy();
                   }});
}

void Talk::showPlayerCard(int seatId) {
    const Player* player = m_table.seats.at(seatId);
    if (!player || player->isEmpty())
        return;
    // The chips that a player may give from another's card, as the room's row lists them.
    std::vector<base::Chips> presents;
    for (const std::size_t column : m_setup.presentColumns) {
        // A column of 0 or less is left out, so `present` holds only positive amounts, in the
        // order of the columns.
        if (const base::Chips amount = m_table.room.listed.column(column); amount > 0)
            presents.push_back(amount);
    }
    // `seatId` is the user's own seat, 0 when he has none; the player whose card it is goes in
    // `player`.
    windowManager().showWindow(WindowTag::RoomPlayerInfoPopu, {.player = {.id = player->getId(),
                                                                          .nick = player->getNick(),
                                                                          .chip = player->getChip(),
                                                                          .sex = player->getSex(),
                                                                          .headUrl = player->getHeadUrl(),
                                                                          .giftId = player->getGiftId()},
                                                               .present = std::move(presents),
                                                               .gameId = m_table.gameId,
                                                               .seatId = m_table.seats.getMySeatId(),
                                                               .playerIds = m_table.seats.playerIds()});
}

} // namespace table
