#pragma once

#include "core/drawing_base.h"
#include "hall/data/gifts.h"

#include <memory>
#include <vector>

namespace base {
class Json;
}

namespace screens {

/// The bag page of the player's popup: the props and room cards, then every gift still valid, each worn by a tap.
class UserBag {
public:
    /// Cells in one row of the bag.
    static constexpr int NUM_IN_ONE_LINE = 4;

    explicit UserBag(core::DrawingBase& page);

    /// The gifts that the player owns, with the seconds at which each runs out.
    void onGiftAllMine(const base::Json& data);
    /// A gift bought in the store opened from this popup.
    void onGiftStoreBuy(const base::Json& data);

private:
    void initGiftList();
    void refreshNote();
    void initGiftItem(const std::shared_ptr<hall::GiftItemData>& gift, int cell);
    core::Vec2 cellPosition(int cell) const;
    std::shared_ptr<hall::GiftItemData> bagGift(const hall::GiftItemData& entry, std::int64_t time) const;

    core::DrawingBase& m_page;
    std::vector<std::shared_ptr<hall::GiftItemData>> giftList;
    std::vector<core::Weak<core::DrawingBase>> m_cells;
    core::Weak<core::DrawingBase> m_noteArea;
    bool m_giftsKnown = false;
};

} // namespace screens
