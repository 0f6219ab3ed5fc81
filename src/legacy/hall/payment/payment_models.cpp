/*
 * Resets the first-purchase bag and picks the price to recommend for a chip balance.
 */
#include "legacy/hall/payment/payment_models.h"

#include "core/logging.h"
#include "hall/data/user_data.h"

namespace legacy {

void FirstPayBag::clear() {
    DataList::clear();
    setOpen(0).setTitle("").setMoney(0).setGif(0).setAward(2).setRmb(0);
}

std::optional<int> MoneyRecommendData::getPamountByMoney(std::optional<base::Chips> money) {
    if (!getInit() || count() == 0)
        return std::nullopt;
    const base::Chips balance = money ? *money : hall::MyUserData().getMoney();
    // The sort puts the highest min last, where the fallback reads it. With rows 0 to 100 and 100
    // to 500, a balance of 100 takes the second row, and 900 ends there too.
    sort([](const MoneyRecommend& left, const MoneyRecommend& right) { return left.getMin() < right.getMin(); });
    for (const auto& row : *this) {
        if (row->getMin() <= balance && balance < row->getMax())
            return row->getPrice();
    }
    const int last = getData().back()->getPrice();
    core::printInfo("找不到配置返回最后一个配置额度： {}", last);
    return last;
}

} // namespace legacy
