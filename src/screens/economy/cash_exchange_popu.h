#pragma once

#include "hall/data/cash.h"
#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ui {
class ScrollViewEx;
}

namespace screens {

/// The stock line of a goods card.
std::string stockLine(int remain, bool multiUse);

/// The length of the invite task's bar on its track of 122, from the picture's own width.
float inviteBarLength(int finished, int aim, float ownWidth);

/// One past exchange, as the record list shows it.
struct CashRecord {
    std::string title;
    std::string content; ///< the card's details; empty for chips, whose row does not open
    std::string time;
    std::int64_t recordTime = 0;
};

/// The phone cards and chips of the records answer, newest first; other kinds are left out.
std::vector<CashRecord> readCashRecords(const base::Json& data);

/// The cash-point exchange: the balance, the goods by category, the exchange itself and the past exchanges.
class CashExchangePopu : public hall::Popup<> {
public:
    using Popup::Popup;

private:
    enum Tab { ExchangeTab = 1, CashTaskTab = 2 };

    void initView() override;
    void onShowEnd() override;
    void dtor() override;

    void selectTab(Tab tab);
    void drawBalance(std::int64_t points);
    void initAwards();
    ui::ScrollViewEx& initGoodsList(const hall::CashCategory& category);
    void initGoodsItem(const std::shared_ptr<hall::CashAwardData>& goods, ui::ScrollViewEx& grid, int k);
    void selectCategory(int position);
    void exchange(const std::shared_ptr<hall::CashAwardData>& goods, core::DrawingBase& card);
    void showLackOfPoints();
    void showSoldOut(bool multiUse);
    void showRecords();
    void initRecord();
    void sayNoRecord(bool none);

    void onGetCashAwards(const base::Json& data);
    void onExchangeAwardById(const hall::WebAnswer& answer);
    void onExchanged(const base::Json& data);
    void onGetCashRecord(const hall::WebAnswer& answer);

    // The invite-friends task.
    void initTaskList();
    void initFriendTaskItem(const hall::CashTask& task);
    void initAttendenceItem(float y);
    void initFriendProgress(core::DrawingBase& row, int finished, int aim);
    void onGetCashTaskFriend(const base::Json& data);
    void onGetCashTaskFriendReward(const hall::WebAnswer& answer);

    std::optional<std::vector<hall::CashCategory>> m_award;
    std::optional<std::vector<CashRecord>> m_record;
    std::vector<core::DrawingBase*> m_btnAwardType;
    std::vector<ui::ScrollViewEx*> m_svAwardList;
    bool m_isShopTime = true;
    std::string m_successTitle;
    core::Weak<core::DrawingBase> m_curBuyGoods;
    std::shared_ptr<hall::CashAwardData> m_curGoodsData;
    std::set<std::string> m_data; ///< the tab bodies that have something to draw
    bool m_fetched[3] = {};
    std::optional<int> m_btnAwardTypeLast;
    std::optional<hall::CashTask> m_task;
    bool m_rewardAsked = false; ///< the task's reward is asked for and not yet answered
};

/// The details of a bought phone card, with the one button that closes it.
class CashBuyConfirmPopu : public hall::Popup<hall::CashBuyConfirmArgs> {
public:
    using Popup::Popup;

private:
    void initView(const hall::CashBuyConfirmArgs& args) override;
};

} // namespace screens
