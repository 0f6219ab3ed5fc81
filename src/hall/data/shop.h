#pragma once

#include "base/chips.h"
#include "core/service.h"
#include "hall/data/data_list.h"

#include <memory>
#include <optional>
#include <string>

namespace hall {

enum class GoodsKind { Chips, Props };

/// Goods that are bought with real money.
class Shop {
public:
    PROPERTY(int, id, Id, 0);
    PROPERTY(double, pamount, Pamount, 0); ///< The price, in units of `currency`.
    PROPERTY(base::Chips, pchips, Pchips, 0);
    PROPERTY(std::string, currency, Currency);
    PROPERTY(std::string, pdesc, Pdesc); ///< The rate: "1THB=59,400".
    PROPERTY(int, count, Count, 0);      ///< How many props.
    PROPERTY(double, discount, Discount, 1);
    PROPERTY(int, pcard, Pcard, 0); ///< The prop id, or 0 for chips.
    PROPERTY(std::string, name, Name);
    PROPERTY(std::int64_t, extra, Extra, 0); ///< The bonus on top.

    void init(const base::Json& row, GoodsKind kind);
};

/// One channel's chip goods or prop goods.
class GoodsList : public DataList<Shop> {
public:
    PROPERTY(int, mode, Mode, 0); ///< The channel.
    PROPERTY(std::string, time, Time);
    PROPERTY(base::Json, info, Info);

    /// The goods of an answer, in the shop's order: those with a bonus first, then the cheaper first.
    static std::shared_ptr<GoodsList> read(const base::Json& rows, GoodsKind kind);

    void clear() override;
};

/// A payment channel. Its lists are null until they have been fetched.
class PayMode {
public:
    PROPERTY(int, id, Id, 0);
    PROPERTY(std::string, name, Name);
    PROPERTY(std::int64_t, time, Time, 0);
    PROPERTY(int, status, Status, 0);           ///< 1 while its tab is selected in the shop.
    PROPERTY(std::optional<int>, goods, Goods); ///< Free for the screen that shows the channel.
    PROPERTY(std::shared_ptr<GoodsList>, pay, Pay);
    PROPERTY(std::shared_ptr<GoodsList>, prop, Prop);

    void init(const base::Json& row);
};

/// The channels offered to this player. getInit() is false until the server has listed them for this login.
using PayModes = DataList<PayMode>;

inline PayModes& MyPayMode() {
    return core::service<PayModes>();
}

/// A list of goods that is searched by price.
class ShopData : public DataList<Shop> {
public:
    struct Found {
        int index = 0;
        Item goods;
    };

    /// The first goods at that price, once the list is marked as filled.
    std::optional<Found> getGoodsInfoByPamount(double pamount) const;

    /// The place of a price among all prices, cheapest first; 1 when nothing has it.
    int getIndexByPamount(double pamount) const;
};

inline ShopData& MyPayData() {
    return core::service<ShopData>();
}

} // namespace hall
