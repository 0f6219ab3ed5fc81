/*
 * Lets a player step a quantity up and down and hands the chosen number to the opener's callback.
 * initView copies the price, the cap and the callback out of the arguments. The two step handlers
 * change m_quantity, swap a button for its greyed image at a limit, and redraw through
 * showQuantity. confirm closes the popup first and calls back afterwards.
 */
#include "legacy/hall/exchange/cash_buy_num_change_popu.h"

#include "effects/alarm_tip.h"
#include "hall/shell/window_manager.h"
#include "strings/common.h"
#include "strings/legacy.h"
#include "ui/text.h"

#include <algorithm>

namespace legacy {

namespace {

std::int64_t priceOf(const base::Json& cost) {
    if (cost.isNumber())
        return cost.asInt64();
    // A text counts only when it is a whole number.
    const std::string text = cost.asText();
    // all_of is true for an empty text, hence the separate test. "-5" and "1.5" fail on their sign
    // and point, and cost 0.
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return cost.asInt64();
}

} // namespace

void CashBuyNumChangePopu::initView(const hall::CashBuyNumChangeArgs& args) {
    m_unitPrice = priceOf(args.cost);
    m_cap = std::min(args.max, kMostPieces);
    m_confirmFunc = args.confirmFunc;

    closeOnClick("btn_close");
    onClick("btn_confirm", [this] { confirm(); });
    onClick("btn_decrease", [this] { decrease(); });
    onClick("btn_increase", [this] { increase(); });

    find<ui::Text>("text_confirm").setText(STR_EXIT_GAME_CONFIRM);
    find<ui::Text>("text_title").setText(args.title.value_or(""));
    find<ui::Text>("text_labelNum").setText(STR_EXCHANGE_GOODS_NUMBER);
    find<ui::Text>("text_cost_label").setText(STR_EXCHANGE_COST);
    showQuantity();
}

void CashBuyNumChangePopu::decrease() {
    find("btn_increase").setVisible(true);
    find("img_increase").setVisible(false);
    if (--m_quantity <= 1) {
        m_quantity = 1;
        effects::AlarmTip::play(STR_EXCHANGE_NUM_MIN);
        find("img_decrease").setVisible(true);
        find("btn_decrease").setVisible(false);
    }
    showQuantity();
}

void CashBuyNumChangePopu::increase() {
    find("btn_decrease").setVisible(true);
    find("img_decrease").setVisible(false);
    if (++m_quantity >= m_cap) {
        // A cap below 1 must not pull the quantity under one piece: with m_cap 0 a tap makes 2,
        // which is past the cap, and max brings it back to 1.
        m_quantity = std::max(m_cap, 1);
        effects::AlarmTip::play(STR_EXCHANGE_NUM_MAX);
        find("img_increase").setVisible(true);
        find("btn_increase").setVisible(false);
    }
    showQuantity();
}

void CashBuyNumChangePopu::showQuantity() {
    find<ui::Text>("text_buyNum").setText(std::to_string(m_quantity));
    find<ui::Text>("text_cost").setText(std::to_string(m_unitPrice * m_quantity));
}

void CashBuyNumChangePopu::confirm() {
    // One order an opening, also when the finger comes down again while the popup grows or shrinks.
    if (m_confirmed)
        return;
    m_confirmed = true;
    // Callback and quantity go into locals so that nothing after the dismissal reads a member.
    const core::Callback<void(int)> ordered = m_confirmFunc;
    const int quantity = m_quantity;
    // A refused dismissal is repeated with direct set, before the order goes out.
    if (!dismiss())
        dismiss({.direct = true});
    if (ordered)
        ordered(quantity);
}

void linkCashBuyNumChange() {
    hall::windowManager().link<CashBuyNumChangePopu>(hall::WindowTag::CashBuyNumChangePopu);
}

} // namespace legacy
