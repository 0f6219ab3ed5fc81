#pragma once

#include "base/chips.h"
#include "hall/data/images.h"

#include <memory>
#include <optional>
#include <vector>

namespace hall {

/// Names a gift: its id is unique only within its type.
struct GiftId {
    int type = 0;
    int id = 0;

    bool operator==(const GiftId&) const = default;
};

/// A record's `giftType` and `giftId`, when both are numbers.
std::optional<GiftId> giftIdOf(const base::Json& record);

/// The gift of an answer's `wearGift` record, unless it has expired.
std::optional<GiftId> wornGift(const base::Json& wearGift);

/// Whole hours below a day and whole days from there on, both rounded up.
std::string giftValidityText(std::int64_t seconds);

/// What is left of a gift in the bag: hours rounded up below a day, else whole days and the hours beyond them.
std::string giftTimeLeftText(std::int64_t seconds);

class GiftItemData : public ImgData {
public:
    static constexpr int kCostInChips = 1;

    PROPERTY(int, id, Id, 0);
    PROPERTY(int, type, Type, 0);
    PROPERTY(std::string, name, Name);
    PROPERTY(std::string, expireTime, ExpireTime); ///< `time` as the player reads it.
    PROPERTY(base::Chips, price, Price, 0);
    PROPERTY(int, costType, CostType, kCostInChips);
    PROPERTY(int, count, Count, 0);
    PROPERTY(std::int64_t, time, Time, 0); ///< How long the gift lasts, in seconds.

    void init(const base::Json& param);
};

/// The gift store's catalogue.
struct GiftList {
    /// In the server's order.
    std::vector<std::shared_ptr<GiftItemData>> originalData;

    /// Null for a gift that the catalogue lacks.
    std::shared_ptr<GiftItemData> find(GiftId gift) const;
};

} // namespace hall
