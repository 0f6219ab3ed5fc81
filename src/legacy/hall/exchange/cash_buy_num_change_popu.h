#pragma once

#include "base/json.h"
#include "core/callback.h"
#include "hall/shell/game_window.h"

#include <optional>
#include <string>

namespace hall {

/// Tag 117: how many pieces of one goods item of the cash-point exchange to take.
struct CashBuyNumChangeArgs {
    base::Json cost{}; ///< of one piece: a number or a numeric text; anything else counts as 0
    int max = 1;       ///< the item's limit; no more than 10 can be chosen all the same
    std::optional<std::string> title{};
    core::Callback<void(int quantity)> confirmFunc{};
};

} // namespace hall

namespace legacy {

/// The quantity, from 1 up to the cap, and its total cost. A limit is greyed, and told, with the tap that reaches it.
class CashBuyNumChangePopu : public hall::Popup<hall::CashBuyNumChangeArgs> {
public:
    static constexpr int kMostPieces = 10;

    using Popup::Popup;

    int quantity() const { return m_quantity; }

private:
    void initView(const hall::CashBuyNumChangeArgs& args) override;
    void decrease();
    void increase();
    void confirm();
    void showQuantity();

    std::int64_t m_unitPrice = 0;
    int m_cap = 1;
    int m_quantity = 1;
    bool m_confirmed = false;
    core::Callback<void(int)> m_confirmFunc;
};

void linkCashBuyNumChange();

} // namespace legacy
