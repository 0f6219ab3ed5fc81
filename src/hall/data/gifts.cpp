/*
 * Reads gifts from JSON records, words their duration for the player and finds them in the
 * catalogue. A gift is identified by type and id together throughout, and a worn gift counts only
 * until its expiry time. Durations are in seconds and round up, so a started hour or day is shown
 * as a whole one.
 */
#include "hall/data/gifts.h"

#include "hall/data/now.h"
#include "strings/common.h"

#include <algorithm>

namespace hall {

namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;

// 3600 seconds are 1 hour, 3601 are 2, and 0 stays 0.
std::string roundedUp(std::int64_t seconds, std::int64_t unit) {
    return std::to_string(seconds / unit + (seconds % unit > 0 ? 1 : 0));
}

} // namespace

std::optional<GiftId> giftIdOf(const base::Json& record) {
    const auto type = record["giftType"].toInt();
    const auto id = record["giftId"].toInt();
    if (!type || !id)
        return std::nullopt;
    return GiftId{*type, *id};
}

std::optional<GiftId> wornGift(const base::Json& wearGift) {
    // The comparison is strict: a gift that expires in this very second is already gone.
    return wearGift["expireTime"].asInt64() > unixNow() ? giftIdOf(wearGift) : std::nullopt;
}

std::string giftValidityText(std::int64_t seconds) {
    // 86399 seconds read as 24 hours, 86400 as 1 day and 90000 as 2 days.
    return seconds < kDay ? roundedUp(seconds, kHour) + STR_HOUR : roundedUp(seconds, kDay) + STR_DAY;
}

std::string giftTimeLeftText(std::int64_t seconds) {
    if (seconds < kDay)
        return roundedUp(seconds, kHour) + STR_HOUR;
    std::int64_t days = seconds / kDay;
    // 90000 seconds leave 3600 beyond the first day, so the text says 1 day and 1 hour.
    std::int64_t hours = (seconds % kDay + kHour - 1) / kHour;
    // The last hour of a day rounds up into the next day: "1 วัน 24 ชั่วโมง" is two days.
    if (hours == kDay / kHour) {
        ++days;
        hours = 0;
    }
    const std::string text = std::to_string(days) + STR_DAY;
    return hours == 0 ? text : text + " " + std::to_string(hours) + STR_HOUR;
}

void GiftItemData::init(const base::Json& param) {
    setId(param["giftId"].asInt());
    setType(param["giftType"].asInt());
    setName(param["tName"].asText());
    setImgUrl(param["icon"].asText());
    setTime(param["time"].asInt64());
    // Needs the time set just above, since the text is made from it.
    setExpireTime(giftValidityText(getTime()));
    setPrice(param["price"].asInt64());
    setCostType(param["costType"].asInt(kCostInChips));
    setCount(param["count"].asInt());
}

// Searches from the back, and gives out the catalogue's own shared item, not a copy.
std::shared_ptr<GiftItemData> GiftList::find(GiftId gift) const {
    // Of two records for one gift, the later counts.
    const auto found = std::find_if(originalData.rbegin(), originalData.rend(), [&](const auto& item) {
        return GiftId{item->getType(), item->getId()} == gift;
    });
    return found == originalData.rend() ? nullptr : *found;
}

} // namespace hall
