#pragma once

#include "hall/data/gifts.h"
#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"
#include "screens/kit/paged_grid.h"

#include <memory>
#include <optional>
#include <vector>

namespace screens {

/// The gift store: the catalogue's priced gifts with their price and validity, bought for oneself, sent to one player
/// or to everybody at the table. It tests the chips, sends the request and closes; the answer's common handler
/// does the rest.
class GiftStorePopu : public hall::Popup<hall::GiftStoreArgs> {
public:
    using Popup::Popup;

    static constexpr int kPerLoad = 15;
    static constexpr int kNumInOneLine = 3;
    /// The gift that has its own money rules, and the horn mark on its cell.
    static constexpr int kHornGift = 21;
    static constexpr base::Chips kHornLeast = 1'000'000;
    static constexpr base::Chips kHornLeftToAll = 500'000;

private:
    void initView(const hall::GiftStoreArgs& args) override;
    void onShowEnd() override;

    void initButtons();
    void loadGift();
    core::Owned<core::DrawingBase> initGiftItem(const std::shared_ptr<hall::GiftItemData>& gift);
    void select(const std::shared_ptr<hall::GiftItemData>& gift, core::DrawingBase& cell);
    void showEmpty();

    void onBuy();
    void onSend();
    void onSendAll();
    void sendGift(const std::vector<int>& receivers, std::string_view button);
    void onGiftStoreGetList();

    /// The chips test of a purchase or of a single send; a refusal shows its notice.
    bool canAffordOne(const hall::GiftItemData& gift) const;

    std::vector<std::shared_ptr<hall::GiftItemData>> m_giftList;
    std::shared_ptr<hall::GiftItemData> m_selectGift;
    core::Weak<core::DrawingBase> m_selectItem;
    std::shared_ptr<hall::GiftItemData> m_firstGift;
    core::Weak<core::DrawingBase> m_firstCell;
    std::vector<int> m_broadcastId;
    std::vector<int> m_sendId;
    hall::GiftStoreFrom m_from = hall::GiftStoreFrom::None;
    std::optional<PagedGrid> m_grid;
    bool m_catalogueAnswered = false;
};

/// `giftArr` of a purchase, {"type": {"id": 1}}, and of a send, {"type": id}: the server takes both forms.
base::Json buyGiftArr(hall::GiftId gift);
base::Json sendGiftArr(hall::GiftId gift);

} // namespace screens
