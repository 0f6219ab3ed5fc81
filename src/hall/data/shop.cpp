/*
 * Builds the shop's goods from JSON and finds goods by price. GoodsList::read() makes one Shop for
 * each row and sorts once after the last of them. The searches in ShopData compare prices for
 * exact equality, so a caller has to pass a price just as the list holds it.
 */
#include "hall/data/shop.h"

#include "base/strings.h"
#include "common/toolkit.h"

namespace hall {

namespace {

base::Chips chipsPerUnit(const Shop& goods) {
    // Keeps the division away from a price of 0. Props leave `pchips` at 0, so their rate is 0 as
    // well.
    if (goods.getPchips() <= 0 || goods.getPamount() <= 0)
        return 0;
    return base::truncateToInt64(double(goods.getPchips()) / goods.getPamount());
}

bool comesFirstInShop(const Shop& left, const Shop& right) {
    const bool leftHasBonus = left.getExtra() > 0;
    const bool rightHasBonus = right.getExtra() > 0;
    // A bonus outweighs the price: goods at 300 with a bonus come before goods at 50 without one.
    return leftHasBonus == rightHasBonus ? left.getPamount() < right.getPamount() : leftHasBonus;
}

} // namespace

void Shop::init(const base::Json& row, GoodsKind kind) {
    setId(row["id"].asInt());
    setPamount(row["pamount"].asDouble());
    setCurrency(row["currency"].asText("$"));
    if (kind == GoodsKind::Chips)
        setPchips(row["pchips"].asInt64());
    else
        setCount(row["pnum"].asInt());
    setDiscount(row["discount"].asDouble(1));
    setPcard(row["pcard"].asInt());
    setName(row["getname"].asText());
    // Has to follow the price, the currency and the chips, which it reads. 1000 chips for 30 give
    // a rate of 33, as the fraction is cut off.
    setPdesc("1" + getCurrency() + "=" + ToolKit::skipMoney(chipsPerUnit(*this)));
    setExtra(row["extrasend"].asInt64());
}

std::shared_ptr<GoodsList> GoodsList::read(const base::Json& rows, GoodsKind kind) {
    auto list = std::make_shared<GoodsList>();
    for (const base::Json& row : rows.items()) {
        auto goods = std::make_shared<Shop>();
        goods->init(row, kind);
        list->add(std::move(goods));
        // The channel comes with the rows but belongs to the list, so the last row decides;
        // without rows it stays 0.
        list->setMode(row["pmode"].asInt());
    }
    list->sort(comesFirstInShop);
    return list;
}

void GoodsList::clear() {
    DataList::clear();
    setTime("").setInfo({});
}

void PayMode::init(const base::Json& row) {
    setId(row["pmode"].asInt()).setName(row["name"].asText()).setTime(row["time"].asInt64());
}

std::optional<ShopData::Found> ShopData::getGoodsInfoByPamount(double pamount) const {
    // Positions count from 1 up to and including count(). The index found is the place in the
    // list's present order, unlike that of getIndexByPamount().
    for (int index = 1; getInit() && index <= count(); ++index) {
        if (get(index)->getPamount() == pamount)
            return Found{index, get(index)};
    }
    return std::nullopt;
}

int ShopData::getIndexByPamount(double pamount) const {
    if (std::none_of(begin(), end(), [=](const Item& goods) { return goods->getPamount() == pamount; }))
        return 1;
    // Counts the cheaper goods, so the list's order does not matter: among 100, 20 and 50, the
    // price 50 gives 2.
    return 1 + int(std::count_if(begin(), end(), [=](const Item& goods) { return goods->getPamount() < pamount; }));
}

} // namespace hall
