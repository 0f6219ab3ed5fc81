#pragma once

#include "base/chips.h"
#include "hall/data/data_list.h"

#include <optional>
#include <string>

namespace legacy {

/// The first-purchase bag: whether it is offered, and what it gives.
class FirstPayBag : public hall::DataList<base::Json> {
public:
    PROPERTY(int, open, Open, 0);
    PROPERTY(std::string, title, Title);
    PROPERTY(base::Chips, money, Money, 0);
    PROPERTY(int, gif, Gif, 0);
    PROPERTY(int, award, Award, 2); ///< 2: the reward has been claimed
    PROPERTY(int, rmb, Rmb, 0);
    PROPERTY(std::string, btn, Btn, "购 买");

    /// Empties the list and sets every field back, the button's caption apart.
    void clear() override;
};

/// One row of the payment to recommend: chip balances from `min` up to, not including, `max` are offered `price`.
class MoneyRecommend {
public:
    PROPERTY(int, price, Price, 0);
    PROPERTY(base::Chips, min, Min, 0);
    PROPERTY(base::Chips, max, Max, 0);
};

class MoneyRecommendData : public hall::DataList<MoneyRecommend> {
public:
    /// The price of the row that holds the balance (the player's chips when absent); a balance that no row holds gets
    /// the row with the highest `min`. Absent until the list is filled, and for an empty one.
    std::optional<int> getPamountByMoney(std::optional<base::Chips> money = {});
};

} // namespace legacy
