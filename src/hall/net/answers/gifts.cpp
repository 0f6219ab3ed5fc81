/*
 * Handles the answers of the gift shop: its list, a purchase, a gift to others and a change of the
 * worn gift. The results go into the shared user data, from which findGift() later looks gifts up.
 * Buying and sending share the part that takes the new chip total.
 */
#include "strings/gifts.h"

#include "effects/alarm_tip.h"
#include "hall/data/user_data.h"
#include "hall/net/answers/handling.h"
#include "hall/net/common_php_processer.h"

namespace hall {

using namespace answers;

namespace {

constexpr int kCodeTooFewChips = 4;
constexpr int kCodeTooSoon = 8;

void onGiftStoreGetList(const Json& data) {
    GiftList list;
    for (const Json& record : data["giftList"].items())
        list.originalData.push_back(makeModel<GiftItemData>(record));
    MyUserData().setGiftList(std::move(list));
    // An answer that names no worn gift leaves the present one as it is.
    if (const auto worn = wornGift(data["wearGift"]))
        MyUserData().setGiftId(worn);
}

void onGiftStoreSend(const WebAnswer& answer) {
    if (answer.ok())
        takeMoney(answer.data());
    else if (answer.code() == kCodeTooSoon)
        effects::AlarmTip::play(STR_GIFT_CD_TIME);
}

void onGiftStoreBuy(const WebAnswer& answer) {
    // The gift is put on before the money changes, so whoever hears the new total already finds
    // the new gift.
    if (answer.ok())
        MyUserData().setGiftId(giftIdOf(answer.data()));
    else if (answer.code() == kCodeTooFewChips)
        effects::AlarmTip::play(STR_SORRY_FOR_NO_MONEY);
    // Takes the new total after a purchase and explains a refusal for buying too soon. It ignores
    // the code for too few chips, so the player never gets two tips for one refusal.
    onGiftStoreSend(answer);
}

void onGiftUpdateMine(const Json& data) {
    if (const auto gift = giftIdOf(data)) {
        MyUserData().setGiftId(gift);
        effects::AlarmTip::play(STR_CHANGE_GIFT_SUCCESS);
    }
}

} // namespace

void CommonPhpProcesser::listenForGifts() {
    using enum WebCommand;
    onGoodAnswer(*this, GIFT_STORE_GET_LIST, onGiftStoreGetList);
    onAnswer(*this, GIFT_STORE_BUY, onGiftStoreBuy);
    onAnswer(*this, GIFT_STORE_SEND, onGiftStoreSend);
    onGoodAnswer(*this, GIFT_UPDATE_MINE, onGiftUpdateMine);
}

} // namespace hall
