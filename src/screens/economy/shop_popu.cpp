#include "screens/economy/shop_popu.h"

#include "base/strings.h"
#include "common/toolkit.h"
#include "core/image_source.h"
#include "hall/bridge/native_event.h"
#include "hall/data/user_data.h"
#include "hall/net/web_answer.h"
#include "hall/pay/pay.h"
#include "hall/shell/app.h"
#include "screens/kit/empty_note.h"
#include "screens/kit/paged_grid.h"
#include "screens/kit/scroll_cue.h"
#include "strings/common.h"
#include "strings/player_card.h"
#include "strings/shop.h"
#include "strings/user.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace screens {

using namespace hall;

namespace {

constexpr int kGooglePlay = 12;
constexpr float kChannelGap = 10;
constexpr float kTileGap = 10;
constexpr float kTileLeft = 20;
constexpr float kTileTop = 6; ///< room above the first row for a tile's bonus ribbon, which stands out of its corner
constexpr float kPropIconDrop = 8;  ///< a prop stands lower, where a chip pile has its shadow
constexpr float kPropNameDrop = 12; ///< and its name takes the place of the rate line, which a prop has not
constexpr float kPropNameWidth = 176;
constexpr base::Color kChannelName{0xd2, 0xbd, 0xf5};
constexpr base::Color kChosenName{0x5e, 0x30, 0x05}; ///< dark on the gold of the chosen tab

constexpr std::array kShopChannels{
    ShopChannel{12, "shop.google_"},
    ShopChannel{240, "shop.JMT_"},
    ShopChannel{645, "shop.onetwocall_", GoodsForm::CardForm},
    ShopChannel{646, "shop.truemoney_", GoodsForm::CardForm},
    ShopChannel{474, "shop.truemoney_", GoodsForm::CardForm},
    ShopChannel{600, "shop.e2p_"},
    ShopChannel{601, "shop.linePay_"},
    ShopChannel{99, "shop.appStore_"},
    ShopChannel{741, "shop.JMT_"},
    ShopChannel{621, "shop.onetwocall_", GoodsForm::CardForm},
    ShopChannel{623, "shop.truemoney_", GoodsForm::CardForm},
    ShopChannel{625, "shop.e2p_"},
    ShopChannel{763, "shop.linePay_"},
};

core::ImageSource shopFrame(const std::string& name) {
    return core::atlas("pintu/shop")[name];
}

/// A channel's name that would have to shrink below this share of its size to fit in one line takes two.
constexpr float kLeastNameScale = 0.85F;
constexpr float kTwoLineDrop = 14; ///< each line from the middle of the button

/// The server's name of a channel on its button: in one line where it reads at about the usual size, else in two,
/// its last word under the rest.
void showChannelName(core::DrawingBase& button, const std::string& full) {
    auto& name = button.find<ui::Text>("text_name");
    auto& foot = button.find<ui::Text>("text_nameFoot");
    const core::Vec2 at = name.getLayout().offset;
    const float room = name.getStyle().box.width;
    name.setFit(ui::TextFit::Grow);
    name.setText(full);
    const float natural = name.getTextSize().width;
    name.setFit(ui::TextFit::Shrink);
    const auto space = full.rfind(' ');
    if (natural * kLeastNameScale <= room || space == std::string::npos) {
        name.setText(full);
        foot.hide();
        return;
    }
    name.setText(full.substr(0, space));
    name.setPos(at.x, at.y - kTwoLineDrop);
    foot.setText(full.substr(space + 1));
    foot.show();
}

core::ImageSource tabFrame(int status) {
    return core::atlas("pintu/popu")[fmt::format("popu.public.tab_{}.png", status)];
}

/// Shows one of the two pages of a channel's goods.
void showPage(core::DrawingBase& goodsView, ShopPage page) {
    const bool props = page == ShopPage::Props;
    goodsView.find("view_money").setVisible(!props);
    goodsView.find("img_money").setVisible(!props);
    goodsView.find("view_prop").setVisible(props);
    goodsView.find("img_prop").setVisible(props);
}

// An empty answer attaches nothing to the channel, which keeps what it had; a page that still has nothing says so.
void sayWhenEmpty(ui::ScrollViewEx& page, WebCommand command, GoodsKind kind, int pmode) {
    onAnswer(page, command, [&page, kind, pmode](const WebAnswer& answer) {
        if (!answer.ok() || answer.request["pmode"].asInt() != pmode || !page.getChildren().empty())
            return;
        if (GoodsList::read(answer.data(), kind)->count() == 0 && page.getParent())
            showEmptyNote(*page.getParent(), true, STR_SHOP_NO_GOODS.text());
    });
}

/// The picture at its layout height and its own proportions.
void setPicture(ui::Image& image, const core::ImageSource& source) {
    const float height = image.getSize().height;
    image.setFile(source);
    const core::Size own = image.getResSize();
    if (own.height > 0)
        image.setSize(own.width * height / own.height, height);
}

std::string priceOf(const Shop& goods) {
    return base::numberText(goods.getPamount()) + goods.getCurrency();
}

std::string bonusOf(const Shop& goods) {
    return "+" + ToolKit::formatChip(goods.getExtra());
}

} // namespace

const ShopChannel* shopChannelOf(int pmode) {
    const auto* found = std::ranges::find(kShopChannels, pmode, &ShopChannel::pmode);
    return found == kShopChannels.end() ? nullptr : found;
}

void ShopPopu::initView(const ShopArgs& args) {
    m_pmode = args.pmode;
    m_to = args.to;
    nativeEvent().checkUnfinishIAP();
    closeOnClick("btn_back");
    UIEx::follow(find("img_payModeBg/text_money"), MyUserData().money, [this](base::Chips now) { setMoney(now); });
    onGoodAnswer(*this, WebCommand::GET_PAY_MODE, [this](const base::Json&) { initPayMode(); });
    if (MyPayMode().getInit())
        initPayMode();
    else
        execHttpCmd(WebCommand::GET_PAY_MODE, {}, {.continueLast = true, .parentNode = &find("view_loading")});
}

void ShopPopu::setMoney(base::Chips money) {
    find<ui::Text>("img_payModeBg/text_money").setText(std::to_string(money));
}

void ShopPopu::initPayMode() {
    if (!MyPayMode().getInit())
        return;
    auto& area = find("view_paylist");
    area.removeAllChildren();
    find("view_shoplist").removeAllChildren();
    auto& list = area.add<ui::ScrollViewEx>(core::Rect{{}, area.getSize()});
    list.setName("sv_payList");
    list.setScrollBarWidth(0);
    m_channelList = &list;

    // A copy: selecting a channel may send a request whose answer changes the list.
    const auto channels = MyPayMode().getData();
    int shown = 0;
    std::shared_ptr<PayMode> selected;
    for (const auto& channel : channels) {
        const ShopChannel* known = shopChannelOf(channel->getId());
        if (!known)
            continue;
        addChannel(channel, *known, ++shown);
        const bool wanted = m_pmode ? channel->getId() == *m_pmode : shown == 1;
        if (wanted && !selected)
            selected = channel;
    }
    list.setViewLength(kChannelGap + m_channelHeight * float(shown));
    // The column shows five channels whole; a sixth, cut at the foot, is marked as more to come.
    addScrollCue(list);
    // Without a channel the column that would list them is not left standing empty beside the note, and the note
    // takes the middle of the whole popup rather than of the goods' side.
    showEmptyNote(find("img_popuBg"), shown == 0, STR_SHOP_NO_CHANNEL.text());
    find("img_listBg").setVisible(shown > 0);
    if (!selected)
        return;
    select(*selected);
    if (auto* button = m_namedButton.get())
        list.scrollItemToView(*button);
}

void ShopPopu::addChannel(const std::shared_ptr<PayMode>& channel, const ShopChannel& known, int shown) {
    auto& goodsArea = find("view_shoplist");
    auto& goodsView = goodsArea.addChild(ui::SceneLoader::load(common::hallLayout("shopSwitchButton")));
    goodsView.setAlign(core::kAlignCenter);
    for (const char* caption : {"btn_money/text_button", "view_select/text_money"})
        goodsView.find<ui::Text>(caption).setText(STR_CHIP);
    for (const char* caption : {"btn_prop/text_button", "view_select/text_prop"})
        goodsView.find<ui::Text>(caption).setText(STR_PROP);
    auto& chips = goodsView.find<ui::ScrollViewEx>("sv_money");
    auto& props = goodsView.find<ui::ScrollViewEx>("sv_prop");
    chips.setScrollBarWidth(0);
    props.setScrollBarWidth(0);
    goodsView.find<ui::Button>("btn_money").setOnClick({goodsView, [&goodsView] {
                                                            showPage(goodsView, ShopPage::Chips);
                                                        }});
    goodsView.find<ui::Button>("btn_prop").setOnClick({goodsView, [&goodsView] {
                                                           showPage(goodsView, ShopPage::Props);
                                                       }});
    // Only the channel that the opening selects may start on its prop tab.
    const bool selectedNow = m_pmode ? channel->getId() == *m_pmode : shown == 1;
    showPage(goodsView, selectedNow ? m_to : ShopPage::Chips);

    auto& button = m_channelList->addChild(ui::SceneLoader::load(common::hallLayout("shopPayItemLayout")));
    auto& background = button.find<ui::Button>("btn_bg");
    auto& icon = button.find<ui::Image>("img_icon");
    // Channels of one card share their icon; the server's name tells them apart.
    auto& name = button.find<ui::Text>("text_name");
    auto& foot = button.find<ui::Text>("text_nameFoot");
    showChannelName(button, channel->getName());
    const std::string iconBase = known.icon;
    UIEx::bind(button, channel->status, [&, iconBase](int status, int) {
        background.setFile(tabFrame(status));
        background.setSize(background.getResSize());
        icon.setFile(shopFrame(fmt::format("{}{}.png", iconBase, status)));
        icon.setSize(icon.getResSize());
        name.setTextColor(status == 1 ? kChosenName : kChannelName);
        foot.setTextColor(status == 1 ? kChosenName : kChannelName);
        button.setSize(background.getSize());
        goodsView.setVisible(status == 1);
    });

    // The channel outlives neither binding: its fields hold them.
    PayMode* model = channel.get();
    UIEx::bind(chips, channel->pay,
               [this, model, &chips](const auto&, const auto&) { fillTab(*model, GoodsKind::Chips, chips); });
    UIEx::bind(props, channel->prop,
               [this, model, &props](const auto&, const auto&) { fillTab(*model, GoodsKind::Props, props); });
    background.setOnClick({button, [this, channel] { choose(channel); }});
    sayWhenEmpty(chips, WebCommand::GET_PAY_LIST, GoodsKind::Chips, channel->getId());
    sayWhenEmpty(props, WebCommand::GET_PAY_PROP_LIST, GoodsKind::Props, channel->getId());

    channel->setGoods(std::nullopt).setStatus(0);
    if (m_pmode == channel->getId() && !m_namedButton)
        m_namedButton = &button;
    m_channelHeight = button.getSize().height + kChannelGap;
    button.setPos(0, kChannelGap + m_channelHeight * float(shown - 1));
}

void ShopPopu::choose(const std::shared_ptr<PayMode>& channel) {
    for (const auto& other : std::vector(MyPayMode().getData())) {
        if (other != channel && other->getStatus() != 0)
            other->setStatus(0);
    }
    if (channel->getStatus() == 0)
        select(*channel);
    app().postFrontStaticstics(channel->getId() == kGooglePlay ? "clickCheckout" : "clickJMT");
}

void ShopPopu::select(PayMode& channel) {
    channel.setStatus(1);
    // Written again, so that a tab that has no goods yet asks for them.
    channel.pay.refresh();
    channel.prop.refresh();
}

void ShopPopu::fillTab(PayMode& channel, GoodsKind kind, ui::ScrollViewEx& view) {
    const auto& list = kind == GoodsKind::Chips ? channel.getPay() : channel.getProp();
    if (!list) {
        execHttpCmd(kind == GoodsKind::Chips ? WebCommand::GET_PAY_LIST : WebCommand::GET_PAY_PROP_LIST,
                    {{"pmode", channel.getId()}}, {.continueLast = true, .parentNode = &find("view_loading")});
        return;
    }
    if (!view.getChildren().empty())
        return;
    if (auto* page = view.getParent())
        showEmptyNote(*page, list->count() == 0, STR_SHOP_NO_GOODS.text());
    // The page is sized by its layout once it is shown; the goods area has its measure now.
    const float width = find("view_shoplist").getSize().width;
    const ShopChannel* known = shopChannelOf(channel.getId());
    if (known->form == GoodsForm::CardForm) {
        if (list->count() == 0)
            return;
        auto& form = view.addChild(initGoodsByCardNum(channel.getId(), *list));
        form.setPos((width - form.getSize().width) / 2, 0);
        view.setViewLength(form.getSize().height);
        return;
    }
    float rowPitch = 0;
    for (int index = 1; index <= list->count(); ++index) {
        auto& tile = view.addChild(initGoodsByCash(channel.getId(), list->get(index), index));
        rowPitch = tile.getSize().height + kTileGap;
        tile.setPos(cellPos({.columns = kColumns,
                             .origin = {kTileLeft, kTileTop},
                             .columnWidth = width / kColumns,
                             .rowPitch = rowPitch},
                            index - 1));
    }
    const int rows = (list->count() + kColumns - 1) / kColumns;
    view.setViewLength(rows == 0 ? 0 : kTileTop + rowPitch * float(rows) - kTileGap);
}

core::Owned<core::DrawingBase> ShopPopu::initGoodsByCash(int pmode, const std::shared_ptr<Shop>& goods, int index) {
    auto tile = ui::SceneLoader::load(common::hallLayout("shopItemLayout"));
    auto& icon = tile->find<ui::Image>("img_icon");
    std::string iconFile;
    if (const auto prop = MyUserData().findPropCfg(goods->getPcard())) {
        const std::string frame = "shop.icon_" + prop->getKeyName() + ".png";
        const auto found = core::atlas("pintu/shop").find(frame);
        iconFile = found ? frame : prop->getImgName();
        setPicture(icon, found ? *found : core::ImageSource(iconFile));
        icon.setY(icon.getPos().y + kPropIconDrop);
        tile->find("img_shadow").setVisible(false);
        auto& name = tile->find<ui::Text>("text_goodcount");
        name.setWidth(kPropNameWidth);
        name.setY(name.getPos().y + kPropNameDrop);
        name.setText(prop->getName() + ":" + std::to_string(goods->getCount()));
        // The rate line counts chips per unit of money, and a prop buys none: "1THB=0" would tell the player the
        // goods are worth nothing.
        tile->find("text_goodinfo").setVisible(false);
    } else {
        iconFile = fmt::format("shop.chip_{}.png", std::min(index, kChipPictures));
        setPicture(icon, shopFrame(iconFile));
        tile->find<ui::Text>("text_goodcount").setText(ToolKit::skipMoney(goods->getPchips()));
    }
    if (goods->getExtra() > 0) {
        tile->find("img_extra").setVisible(true);
        tile->find<ui::Text>("text_extra").setText(bonusOf(*goods));
    }
    tile->find<ui::Text>("text_goodinfo").setText(goods->getPdesc());
    tile->find<ui::Text>("text_money").setText(priceOf(*goods));
    tile->find<ui::Button>("btn_buy").setOnClick(
        {*tile, [pmode, goods, iconFile] { MyPay().payOrder(pmode, *goods, iconFile); }});
    return tile;
}

core::Owned<core::DrawingBase> ShopPopu::initGoodsByCardNum(int pmode, const GoodsList& list) {
    auto form = ui::SceneLoader::load(common::hallLayout("shopItemLayout1"));
    std::string text;
    bool props = false;
    for (int index = 1; index <= list.count(); ++index) {
        const Shop& goods = *list.get(index);
        std::string amount;
        std::string kind;
        if (const auto prop = MyUserData().findPropCfg(goods.getPcard())) {
            props = true;
            amount = std::to_string(goods.getCount());
            kind = prop->getName();
        } else {
            amount = ToolKit::skipMoney(goods.getPchips());
            kind = STR_CHIP;
        }
        if (goods.getExtra() > 0)
            amount += bonusOf(goods);
        text += fmt::format("{}) {}{} {} {} {}\n\n", index, base::numberText(goods.getPamount()), goods.getCurrency(),
                            STR_BUY.text(), amount, kind);
    }
    form->find("img_prop").setVisible(props);
    form->find("img_propContent").setVisible(props);
    form->find("img_chip").setVisible(!props);
    form->find("img_textContent").setVisible(!props);
    auto& goods = form->find<ui::TextView>("tv_goods");
    goods.setScrollBarWidth(0);
    goods.setText(text);
    // The card's value decides what is credited; the order only names the first goods.
    const auto first = list.get(1);
    form->find<ui::Button>("btn_buy").setOnClick({*form, [pmode, first] { MyPay().payOrder(pmode, *first); }});
    return form;
}

} // namespace screens
