/*
 * Stores collected chips gifts in a device dictionary as JSON text and reads them back. write
 * numbers the entries it keeps from key "2" upward and puts their count under "1"; read goes by
 * that count to know how many keys to visit. Both apply the same age limit, so a gift that was
 * stored may still drop out at a later reading.
 */
#include "screens/social/gift_history.h"

#include "core/dict.h"
#include "hall/data/friends.h"

#include <algorithm>
#include <string>

namespace screens::gift_history {

namespace {

constexpr const char* kStore = "FriendGift";
constexpr const char* kCountKey = "1";
constexpr int kFirstGiftKey = 2;

base::Json recordOf(const hall::FriendData& gift) {
    return base::Json{{"fid", gift.getId()},
                      {"roomid", gift.getRoomid()},
                      {"gameid", gift.getGameid()},
                      {"gameName", gift.getGameName()},
                      {"name", gift.getName()},
                      {"money", gift.getMoney()},
                      {"exp", gift.getExp()},
                      {"level", gift.getLevel()},
                      {"isOnline", gift.getIsOnline()},
                      {"mltime", gift.getMltime()},
                      {"visible", gift.getVisible()},
                      {"gift", false},
                      {"canSendMoney", gift.getCanSendMoney()},
                      {"giftid", gift.getGiftid()},
                      {"lv", gift.getLv()},
                      {"time", gift.getTime()}};
}

// With a limit of 21600 seconds, a gift 21599 seconds old is kept and one of exactly 21600 is
// dropped.
bool young(base::UnixTime time, base::UnixTime now) {
    return now - time < kKeptFor;
}

} // namespace

void write(const std::vector<std::shared_ptr<hall::FriendData>>& gifts, base::UnixTime now) {
    core::Dict store(kStore);
    store.load();
    int count = 0;
    for (const auto& gift : gifts) {
        if (!gift || gift->getGift() || !young(gift->getTime(), now))
            continue;
        store.setString(std::to_string(kFirstGiftKey + count), recordOf(*gift).dump());
        // Moves on for stored gifts alone, so the keys have no gaps: if the second of three is
        // skipped, the others take "2" and "3".
        ++count;
    }
    // Must match the records just written, because read stops there and ignores keys left over
    // from a longer list.
    store.setString(kCountKey, base::Json{{"count", count}}.dump());
    store.save();
}

std::vector<base::Json> read(base::UnixTime now) {
    core::Dict store(kStore);
    store.load();
    const int count = base::Json::parse(store.getString(kCountKey))["count"].asInt();
    std::vector<base::Json> records;
    for (int i = 0; i < count; ++i) {
        base::Json record = base::Json::parse(store.getString(std::to_string(kFirstGiftKey + i)));
        if (record.isObject() && young(record["time"].asInt64(), now))
            records.push_back(std::move(record));
    }
    std::ranges::stable_sort(records, [](const base::Json& a, const base::Json& b) {
        return a["canSendMoney"].asInt() > b["canSendMoney"].asInt();
    });
    return records;
}

} // namespace screens::gift_history
