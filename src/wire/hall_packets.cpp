/*
 * Chooses by broadcast type how a push carries its text. codingOf() is the one table behind
 * building a packet, decoding it and hasText(), which tells fields() whether a text is on the
 * wire.
 */
#include "wire/hall_packets.h"

#include "base/digest.h"

namespace wire {
namespace {

using base::Json;

enum class Coding { None, Plain, Object, Base64Object };

Coding codingOf(BroadcastType type) {
    using enum BroadcastType;
    switch (type) {
    case FriendAccepted:
        return Coding::Plain;
    case FriendRequest:
    case FriendSentChips:
        return Coding::Base64Object;
    case ChipsBought:
    case ActivityChips:
    case PropBought:
    case RoomInvite:
    case GiftSent:
    case PrivateRoomInvite:
    case PropGranted:
        return Coding::Object;
    // Numbers from the wire that the enum lacks land here too, so fields() leaves their text
    // unread.
    default:
        return Coding::None;
    }
}

} // namespace

BroadcastRsp BroadcastRsp::of(BroadcastType type, const Json& data) {
    // dump() would put JSON quotes around a lone text.
    const std::string text = data.isContainer() ? data.dump() : data.asText();
    return {type, codingOf(type) == Coding::Base64Object ? base::base64::encode(text) : text};
}

Json BroadcastRsp::data() const {
    const Coding coding = codingOf(type);
    if (coding == Coding::Plain)
        return text;
    Json object = Json::parse(coding == Coding::Base64Object ? base::base64::decode(text) : text);
    // Valid JSON that is no object, such as [1], also becomes null.
    return object.isObject() ? object : Json();
}

bool BroadcastRsp::hasText() const {
    return codingOf(type) != Coding::None;
}

} // namespace wire
