#pragma once

#include "hall/data/shop.h"
#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"

#include <memory>
#include <optional>

namespace ui {
class ScrollViewEx;
}

namespace screens {

/// How a channel shows its goods: priced tiles, or one form for a prepaid card whose value decides the credit.
enum class GoodsForm { Tiles, CardForm };

/// A channel that the shop knows, with the frames of its button.
struct ShopChannel {
    int pmode = 0;
    const char* icon = "";
    GoodsForm form = GoodsForm::Tiles;
};

/// The channels that the shop shows; any other that the server offers is left out. Null for an unknown one.
const ShopChannel* shopChannelOf(int pmode);

/// The shop: a tab for every channel that the server offers and the shop knows, each with its chips and its props.
/// A tap on goods hands them to the payment flow; what is bought arrives later by a hall broadcast.
class ShopPopu : public hall::Popup<hall::ShopArgs> {
public:
    using Popup::Popup;

    static constexpr int kColumns = 3;
    static constexpr int kChipPictures = 6;

private:
    void initView(const hall::ShopArgs& args) override;

    void initPayMode();
    void addChannel(const std::shared_ptr<hall::PayMode>& channel, const ShopChannel& known, int shown);
    void choose(const std::shared_ptr<hall::PayMode>& channel);
    void select(hall::PayMode& channel);
    void setMoney(base::Chips money);

    void fillTab(hall::PayMode& channel, hall::GoodsKind kind, ui::ScrollViewEx& view);
    core::Owned<core::DrawingBase> initGoodsByCash(int pmode, const std::shared_ptr<hall::Shop>& goods, int index);
    core::Owned<core::DrawingBase> initGoodsByCardNum(int pmode, const hall::GoodsList& list);

    ui::ScrollViewEx* m_channelList = nullptr;
    core::Weak<core::DrawingBase> m_namedButton;
    float m_channelHeight = 0; ///< a channel button and the gap under it
    std::optional<int> m_pmode;
    hall::ShopPage m_to = hall::ShopPage::Chips;
};

} // namespace screens
